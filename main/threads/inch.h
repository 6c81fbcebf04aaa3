#pragma once
// The inch thread window (55° profile): pitch, profile height and diameters
// by size in inches, for screw or nut.

#include "threadframe.h"

class Rez_D : public threads::ThreadWindow {
public:
    Rez_D();

    void AA();

private:
    QListWidget *Список1;
    QRadioButton *Опция7, *Опция8;
    QLabel *Изображение4, *Изображение5;
    QLabel *Метка2, *Метка3, *Метка4, *Метка5, *Метка19, *Метка20;
};
