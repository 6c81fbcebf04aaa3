#pragma once
// The triangle window: a general triangle from three sides, two sides and
// the angle between them, or one side and the two angles at its ends.

#include "planeframe.h"

class Форма20 : public plane::PlaneWindow {
public:
    Форма20();

    void AAA();
    void Очистить();

private:
    void choose(int n);
    void tail();

    QRadioButton *m_opt[3];
    QLineEdit *m_a, *m_b, *m_c;
    QLabel *m_lbl[6];
    QLineEdit *m_AA, *m_BB, *m_CC, *m_P, *m_S, *m_R1, *m_R2;
    QLabel *m_ang[3];
};
