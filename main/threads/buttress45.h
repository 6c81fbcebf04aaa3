#pragma once
// The reinforced 45° buttress thread window: the two pitches of a nominal
// diameter and the profile dimensions and designation for screw or nut.

#include "threadframe.h"

class Rez_up45 : public threads::ThreadWindow {
public:
    Rez_up45();

    void Шаг();
    void AA();

private:
    QListWidget *Список1, *Список2;
    QRadioButton *Опция1, *Опция2;
    QLabel *Изображение1, *Изображение2;
    QLabel *Метка2, *Метка3, *Метка4, *Метка5, *Метка6, *Метка7, *Метка9;
};
