#pragma once
// The parallelogram window: sides, angle, diagonals, perimeter and area from
// the height, the acute angle and the overall length.

#include "planeframe.h"

class Форма50 : public plane::PlaneWindow {
public:
    Форма50();

    void AAA();
    void Очистить();

private:
    QLineEdit *m_t[11]; // Текст1 .. Текст10 at their numbers
};
