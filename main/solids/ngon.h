#pragma once
// Straight prism on a regular N-gon.

#include "solidframe.h"

class Форма19 : public solids::SolidFrame {
public:
    Форма19();

    void AAA();
    void Очистить();
    // The packed central angle of the N chosen now (empty without an N).
    QString packedAngle() const;

private:
    QComboBox *m_N;
    QLineEdit *m_D1, *m_h, *m_L, *m_angle, *m_D2, *m_M, *m_volume, *m_base, *m_side, *m_full;
};
