#pragma once
// The metric taper thread window: designation, pitch, diameters, working
// profile height and lengths by nominal diameter.

#include "threadframe.h"

#include <QComboBox>

class Rez_metr_K : public threads::ThreadWindow {
public:
    Rez_metr_K();

    void AMK();

private:
    QComboBox *Комбо4;
    QLabel *Метка41, *Метка42, *Метка43, *Метка44, *Метка45, *Метка46, *Метка47, *Метка48, *Метка49;
};
