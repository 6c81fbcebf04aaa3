#pragma once
// The circular sector window: a sector from radius and angle, radius and
// chord, or chord and angle.

#include "planeframe.h"

class Форма37 : public plane::PlaneWindow {
public:
    Форма37();

    void AAA();
    void Очистить();

private:
    void choose(int n);

    QRadioButton *m_opt[3];
    QLabel *m_cap1, *m_cap2, *m_cap3, *m_angle;
    QLabel *m_la, *m_lA, *m_lR;
    QLineEdit *m_t1, *m_t2, *m_t3, *m_S, *m_P, *m_L;
};
