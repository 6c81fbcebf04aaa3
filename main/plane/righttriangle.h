#pragma once
// The right triangle window: a right triangle from one of five pairs of givens.

#include "planeframe.h"

class Форма36 : public plane::PlaneWindow {
public:
    Форма36();

    void Дано();
    void AAA();
    void Очистить();

private:
    QRadioButton *m_opt[5];
    QLabel *m_cap[5];
    QLineEdit *m_t[10]; // Текст1 .. Текст9 at their numbers
    QLabel *m_ang1, *m_ang2;
};
