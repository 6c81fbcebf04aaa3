#pragma once
// The parallel pipe thread window (55° profile): pitch, profile depth,
// diameters and designation by size in inches, for screw or nut.

#include "threadframe.h"

class Rez_trub_z : public threads::ThreadWindow {
public:
    Rez_trub_z();

    void ATRZ();

private:
    QListWidget *Список3;
    QRadioButton *Опция7, *Опция8;
    QLabel *Изображение4, *Изображение5;
    QLabel *Метка19, *Метка20, *Метка21, *Метка22, *Метка23, *Метка24;
};
