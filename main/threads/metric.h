#pragma once
// The metric thread window: pitch, profile height and diameters of a coarse
// or fine metric thread for the screw or the nut, with the limit deviations
// of a chosen tolerance field.

#include "threadframe.h"

#include <QComboBox>

class Rez_metr : public threads::ThreadWindow {
public:
    Rez_metr();

    void AA();
    void Очистить1();
    void Очистить();
    void Профиль();

    // The designation lists, in list order.
    static QStringList coarseItems();
    static QStringList fineItems();

private:
    QRadioButton *Опция1, *Опция2, *Опция3, *Опция4;
    QComboBox *N, *Комбо1;
    QLabel *Изображение1;
    QLabel *D1, *D2, *D3, *P, *h;
    QLabel *Метка5, *Метка6, *Метка7, *Метка8, *Метка9, *Метка10;
};
