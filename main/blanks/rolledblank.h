#pragma once
// The rolled-stock blank window: the blank cut from round bar for parts of
// round, rectangular or hexagonal section: bar diameter, blank length for a
// number of parts, blank mass and weight of one part for costing.

#include "blankkit.h"

class Форма54 : public blankkit::BlankWindow {
public:
    Форма54();

    // Relabels the inputs for the chosen section.
    void Сечение();
    // Theoretical blank from the part.
    void Теория();
    // Masses of the blank as its boxes now hold it.
    void Считать();

private:
    // Blank mass and weight for costing into their boxes.
    void masses(double rho, double Dz, double Lz, double n);

    QRadioButton *Опция1, *Опция2, *Опция3;
    QLabel *Метка1, *Метка2;
    QLineEdit *Текст1, *Текст2, *Текст3, *Текст4, *Текст5, *Текст6, *Текст7, *Текст8, *Текст9;
    QCheckBox *Проверка1;
};
