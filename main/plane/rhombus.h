#pragma once
// The rhombus window: side, angles, inscribed circle, perimeter and area from
// the two diagonals.

#include "planeframe.h"

class Форма51 : public plane::PlaneWindow {
public:
    Форма51();

    void AAA();

private:
    void emptyResults();

    QLineEdit *m_t[10]; // Текст1, Текст2, Текст4 .. Текст9 at their numbers
    QLabel *m_ang1, *m_ang2;
};
