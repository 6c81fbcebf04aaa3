#pragma once
// The cone development window: the flat blank of a truncated cone (an
// annular sector) from its base diameters and height; prints itself.

#include "devframe.h"

class Форма23 : public dev::DevWindow {
public:
    Форма23();

    // "Развертка".
    void Развертка();
    // "Печатать".
    void Печатать();

private:
    QLabel *Метка2, *Метка3, *Метка4, *Метка5;
    QLineEdit *D, *D1, *h;
    QLabel *Рисунок2, *Рисунок3;
    QLineEdit *Текст1, *Текст2, *Текст3, *Текст4, *Текст5;
    QLineEdit *Текст11, *Текст22, *Текст33, *Текст44, *Текст55;
    QPushButton *Комманда1, *Комманда2, *Комманда3;
};
