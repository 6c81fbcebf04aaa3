#pragma once
// Spherical sector from the sphere radius and the half-chord of its cap.

#include "spherical.h"

class Форма9 : public solids::SphericalFrame {
public:
    Форма9();

    void AAA();
    void zzz() { emptyResults(); }
};
