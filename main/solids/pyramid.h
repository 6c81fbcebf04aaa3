#pragma once
// Pyramid or frustum of any base from the two areas and the height.

#include "solidframe.h"

class Форма7 : public solids::SolidFrame {
public:
    Форма7();

    void AA();
    void Очистить();

private:
    QLineEdit *m_So, *m_Sv, *m_h, *m_volume, *m_mass;
};
