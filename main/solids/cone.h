#pragma once
// Truncated cone, solid or hollow, with the apex angles.

#include "solidframe.h"

class Форма5 : public solids::SolidFrame {
public:
    Форма5();

    void AA();
    void Очистить();
    // The packed angle (degrees, comma, two digits of minutes and of
    // seconds) of the outer cone or of the bore, computed from the inputs;
    // empty when the inputs give no angle.
    QString packedAngle(bool bore) const;

private:
    void layout(bool hollow);

    QLineEdit *m_D1, *m_D2, *m_L, *m_D3, *m_D4, *m_angle, *m_angle1, *m_area, *m_volume, *m_mass;
    QLabel *m_l3, *m_l4, *m_lL, *m_angleCaption, *m_picture;
    QRadioButton *m_solid, *m_hollow;
};

