#pragma once
// The circle and ring window: area and perimeter, recomputed at every change.

#include "planeframe.h"

class Форма34 : public plane::PlaneWindow {
public:
    Форма34();

    void A_00();
    void AAA();

private:
    QRadioButton *m_diam, *m_rad, *m_circle, *m_ring;
    QLineEdit *m_t1, *m_t4, *m_area, *m_per;
    QLabel *m_outer, *m_inner;
};
