#pragma once
// Spherical segment (cap) from the sphere radius and the cap height.

#include "spherical.h"

class Форма8 : public solids::SphericalFrame {
public:
    Форма8();

    void AAA();
    void Очистить() { emptyResults(); }
};
