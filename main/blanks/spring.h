#pragma once
// The spring window: developed wire length and mass of a cylindrical coil
// spring, compression or extension; prints itself.

#include "devframe.h"

class Форма24 : public dev::DevWindow {
public:
    Форма24();

    // "Считать".
    void Считать();
    // "Печатать".
    void Печатать();

private:
    void kind(bool compression);

    QRadioButton *Опция1, *Опция2;
    QLabel *Метка1, *Метка2, *Метка3, *Метка4, *Метка5, *Метка6, *Метка7;
    QLabel *Рисунок1, *Рисунок2;
    QLineEdit *D, *D1, *h, *t, *L, *M;
    QPushButton *Комманда1, *Комманда2, *Комманда3;
};
