#pragma once
// Sphere from its diameter or radius.

#include "solidframe.h"

class Форма6 : public solids::SolidFrame {
public:
    Форма6();

    void AAA();

private:
    QLineEdit *m_size, *m_area, *m_volume, *m_mass;
    QRadioButton *m_radius;
};
