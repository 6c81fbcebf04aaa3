#pragma once
// Straight prism on a trapezoid.

#include "solidframe.h"

class Форма60 : public solids::SolidFrame {
public:
    Форма60();

    void AAA();
    void Очистить();

private:
    QLineEdit *m_e, *m_t, *m_c, *m_b, *m_h, *m_M, *m_volume, *m_base, *m_side, *m_full;
};
