#pragma once
// The sheet blank window: the rectangular blank cut by gas from steel sheet
// for one part or several in a row, its mass and the weight of one part for
// costing.

#include "blankkit.h"

class Форма53 : public blankkit::BlankWindow {
public:
    Форма53();

    // Theoretical blank from the finished sizes.
    void Теория();
    // Layout picture.
    void Схема();
    // Masses of the blank as its boxes now hold it.
    void Считать();

private:
    // Leaving the count box.
    void countLeft();
    // The count read as a number is 1 (a text that is no number is not).
    bool single() const;
    // Steps of the blank's masses shared by the theory and the recount.
    void masses(double n, double k);

    QLineEdit *Текст1, *Текст2, *Текст3, *Текст4, *Текст5, *Текст6, *Текст7, *Текст8, *Текст9, *Текст10;
    QRadioButton *Опция1, *Опция2;
    QLabel *Изображение1, *Изображение2, *Изображение3, *Изображение4;
    QCheckBox *Проверка1;
};
