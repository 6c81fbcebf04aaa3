#pragma once
// The taper thread window of gas valves and cylinders: diameters in the gauge
// plane, lengths and designation by nominal diameter.

#include "threadframe.h"

class Rez_KW : public threads::ThreadWindow {
public:
    Rez_KW();

    void AA();

private:
    QListWidget *Список1;
    QLabel *Метка3, *Метка4, *Метка5, *Метка6, *Метка7, *Метка9;
};
