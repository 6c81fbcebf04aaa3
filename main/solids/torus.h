#pragma once
// Torus from the radius of rotation and the diameter of the turning circle.

#include "solidframe.h"

class Форма38 : public solids::SolidFrame {
public:
    Форма38();

    void AAA();
    void Очистить();

private:
    QLineEdit *m_R, *m_d, *m_V, *m_S, *m_M;
};
