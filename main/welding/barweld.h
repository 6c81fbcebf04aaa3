#pragma once
// The bar weld window: butt joint С25 of two round bars, weld width and the
// consumption of electrodes and wire.

#include "weldframe.h"

class Форма41 : public welding::WeldFrame {
public:
    Форма41();

    // Defaults of gap, blunting and convexity by the picked diameter.
    void Условие();
    void AA() override;

private:
    QComboBox *Комбо1 = nullptr;   // material
    QComboBox *Комбо2 = nullptr;   // bar diameter
    QComboBox *Комбо3 = nullptr;   // weld position
    QLineEdit *Текст1 = nullptr;   // number of welds
    QLineEdit *Текст2 = nullptr;   // gap b
    QLineEdit *Текст3 = nullptr;   // blunting c
    QLineEdit *Текст4 = nullptr;   // bevel angle A
    QLineEdit *Текст5 = nullptr;   // convexity g
    QLineEdit *Текст6 = nullptr;   // weld width e
    QLineEdit *Текст7 = nullptr;   // electrodes, kg
    QLineEdit *Текст8 = nullptr;   // wire, kg
};
