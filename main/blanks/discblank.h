#pragma once
// The disc and ring blank window: the blank of a disc or ring cut by gas from
// steel sheet, its mass and its weight for costing.

#include "blankkit.h"

class Форма55 : public blankkit::BlankWindow {
public:
    Форма55();

    // Theoretical blank from the finished sizes.
    void Теория();
    // Shows the inner diameters for a ring only.
    void Форма();
    // Masses of the blank as its boxes now hold it.
    void Считать();

private:
    // Mass of the blank from its boxes.
    void mass();
    // Weight for costing, both masses rounded, the theory-done flag.
    void finish(double k);

    QRadioButton *Опция1, *Опция2;
    QLabel *Метка3, *Метка8;
    QLineEdit *Текст1, *Текст2, *Текст3, *Текст4, *Текст5, *Текст6, *Текст7, *Текст8, *Текст9;
    QCheckBox *Проверка1;
};
