#pragma once
// The bend development window: the flat length of a sheet, strip, pipe or
// bar bent into one of seven shapes.

#include "devframe.h"

#include <QFrame>

namespace bend {
// Neutral-layer factor of a sheet bent about R with thickness S, by the
// ratio r = R / S.
double neutralFactor(double r);
} // namespace bend

class Форма22 : public dev::DevWindow {
public:
    Форма22();

    // Resets the drawings and the rows before one shape is shown.
    void Рисунки();
    // "Считать".
    void Считать();

private:
    void shape(QRadioButton *o);
    void stock(bool sheets);
    void offset();
    void vShape(double k, double T, double R);

    QRadioButton *Опция6, *Опция7;
    QRadioButton *Опция1, *Опция2, *Опция3, *Опция4, *Опция5, *Опция8, *Опция9;
    QLabel *Рисунок1, *Рисунок2, *Рисунок3, *Рисунок4, *Рисунок5, *Рисунок8, *Рисунок9;
    QLabel *Метка[7] = {};  // Метка1 ... Метка6 at 1 ... 6
    QLineEdit *Текст[8] = {}; // Текст1 ... Текст7 at 1 ... 7
    QList<QLabel *> m_letters; // Метка8 ... Метка13
};
