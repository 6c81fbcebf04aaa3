#pragma once
// The taper pipe thread window: pitch, diameters in the gauge plane, lengths,
// working profile height and the designations by size in inches.

#include "threadframe.h"

#include <QComboBox>

class Rez_trub_K : public threads::ThreadWindow {
public:
    Rez_trub_K();

    void ATK();

private:
    QComboBox *Комбо3;
    QLabel *Метка32, *Метка33, *Метка34, *Метка35, *Метка36, *Метка37, *Метка38, *Метка39, *Метка40;
};
