#pragma once
// The screw window: screws with heads and set screws of twelve standards,
// their dimensions on a drawing, the designation and the mass of a quantity.

#include "fasteners/fastenerframe.h"
#include "screwdata.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

class ФормаВинты : public fasteners::FastenerFrame {
public:
    ФормаВинты();

    // The standards, in the order of their table.
    enum Std { S1476, S1477, S1478, S1482, S1485, S1488, S1491, S11738, S17473, S17474, S17475, S11644, kNone };

    void Очистка();
    void Размеры();
    void Рисунок();
    void Текст();
    void ДлинаРезьбы();
    void AA();

private:
    Std chosen() const;
    // The size rows of the chosen standard and thread length, or none.
    const screws::SizeRow *rowGroup() const;
    // Whether the size row in force is the row of the thread shown (a thread
    // text shortened with Backspace is not).
    bool threadInForce() const;
    void standardClicked(Std s);
    void optionClicked();
    void threadPicked();
    void lengthPicked();
    void materialChanged();
    // Empties the dimension boxes, the mass and the designation.
    void emptySize();

    QRadioButton *О[12] = {};
    QLabel *Рисунок1 = nullptr;
    QRadioButton *Опция1 = nullptr, *Опция2 = nullptr, *Опция3 = nullptr, *Опция4 = nullptr;
    QLineEdit *Текст1 = nullptr, *Текст2 = nullptr, *Текст3 = nullptr, *Текст4 = nullptr, *Текст5 = nullptr;
    QLineEdit *Текст6 = nullptr, *Текст7 = nullptr, *Текст8 = nullptr;
    QLabel *И_0 = nullptr;
    QComboBox *DD = nullptr, *LL = nullptr, *Комбо1 = nullptr;
    QLineEdit *Параметры = nullptr, *Lmin = nullptr, *Lmax = nullptr;
    // The designation written for the size the dimension boxes show, empty
    // while they show none. `Текст8` takes Backspace, so its text is no record
    // of the size.
    QString shownDesignation;
};
