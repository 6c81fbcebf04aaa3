#pragma once
// The forging window: the forging of a rectangular or round part with its
// allowances and mass, and the blank (billet) it is forged from.

#include "blankkit.h"

class Форма52 : public blankkit::BlankWindow {
public:
    Форма52();

    // Captions and forging ratio of the chosen section.
    void Сечение();
    // The theoretical forging from the finished sizes.
    void Теория();
    // The forging's mass and the blank from the forging boxes as they stand.
    void Считать();

private:
    QRadioButton *Опция1, *Опция2;
    QLabel *Метка3, *Метка4, *Метка9, *Метка10;
    QLineEdit *Текст1, *Текст2, *Текст3, *Текст4, *Текст5, *Текст6, *Текст7, *Текст8, *Текст9, *Текст10, *Текст11,
        *Текст12, *Текст13, *Текст14;
};
