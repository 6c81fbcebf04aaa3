#pragma once
// The single-start trapezoidal thread window: the pitches of a nominal
// diameter and the profile dimensions and designation for screw or nut.

#include "threadframe.h"

class Rez_Trap : public threads::ThreadWindow {
public:
    Rez_Trap();

    void Шаг();
    void ATR();

private:
    QListWidget *Список2, *Комбо2;
    QRadioButton *Опция5, *Опция6;
    QLabel *Изображение2, *Изображение3;
    QLabel *Метка11, *Метка12, *Метка13, *Метка14, *Метка15, *Метка16, *Метка17, *Метка18;
};
