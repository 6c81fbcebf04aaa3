#pragma once
// The washer window: plain, enlarged and reduced flat washers and spring
// washers of four types, with their dimensions on a drawing, the designation
// and the mass of a quantity.

#include "fasteners/fastenerframe.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

class ФормаШайбы : public fasteners::FastenerFrame {
public:
    ФормаШайбы();

    void AA();
    void Параметр();
    void Стержень();

private:
    QRadioButton *Опция1 = nullptr, *Опция2 = nullptr, *Опция3 = nullptr, *Опция4 = nullptr;
    QComboBox *Комбо1 = nullptr, *Комбо2 = nullptr, *DD = nullptr;
    QLabel *Метка18 = nullptr;
    QLineEdit *Текст1 = nullptr, *Текст2 = nullptr, *Текст3 = nullptr, *Текст6 = nullptr, *Текст7 = nullptr,
              *Текст8 = nullptr, *Параметры = nullptr;
};
