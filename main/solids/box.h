#pragma once
// Rectangular box: live compute, opens on top of other windows.

#include "solidframe.h"

class Форма3 : public solids::SolidFrame {
public:
    Форма3();

    void AA();
    void Очистить();

private:
    void showPin(bool pressed);

    QLineEdit *m_L, *m_B, *m_H, *m_mass, *m_area, *m_volume;
    QLabel *m_pin;
    QCheckBox *m_onTop;
};
