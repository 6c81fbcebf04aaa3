#pragma once
// The ellipse window: perimeter, area and eccentricity from the two axes,
// recomputed at every change; the larger axis is kept in the first box.

#include "planeframe.h"

class Форма58 : public plane::PlaneWindow {
public:
    Форма58();

    void AAA();

private:
    QLineEdit *m_t1, *m_t2, *m_per, *m_area, *m_ecc;
    int m_depth = 0;
};
