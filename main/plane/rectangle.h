#pragma once
// The rectangle and square window: area, perimeter and diagonal, recomputed
// at every change.

#include "planeframe.h"

class Форма35 : public plane::PlaneWindow {
public:
    Форма35();

    void AAA();

private:
    QRadioButton *m_rect, *m_square;
    QLabel *m_cap1, *m_cap2;
    QLineEdit *m_t1, *m_t2, *m_area, *m_per, *m_diag;
};
