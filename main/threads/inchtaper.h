#pragma once
// The inch taper thread window: pitch, diameters in the gauge plane, working
// height, lengths, minor diameter at the pipe end and designation by size.

#include "threadframe.h"

#include <QComboBox>

class Rez_KD : public threads::ThreadWindow {
public:
    Rez_KD();

    void AA();

private:
    QComboBox *Комбо1;
    QLabel *Метка1, *Метка2, *Метка3, *Метка4, *Метка5, *Метка6, *Метка7, *Метка8, *Метка9;
};
