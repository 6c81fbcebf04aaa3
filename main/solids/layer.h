#pragma once
// Spherical layer between two parallel planes on one side of the centre.

#include "spherical.h"

class Форма10 : public solids::SphericalFrame {
public:
    Форма10();

    void AAA();
    void zzz() { emptyResults(); }
};
