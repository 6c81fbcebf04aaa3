#pragma once
// The buttress thread window (3° and 30° flanks): the pitches of a nominal
// diameter and the profile dimensions and designation for screw or nut.

#include "threadframe.h"

class Rez_upor : public threads::ThreadWindow {
public:
    Rez_upor();

    void Шаг_уп();
    void AUP();

private:
    QListWidget *Список4, *Список5;
    QRadioButton *Опция9, *Опция10;
    QLabel *Изображение6, *Изображение7;
    QLabel *Метка26, *Метка27, *Метка28, *Метка29, *Метка30, *Метка31;
};
