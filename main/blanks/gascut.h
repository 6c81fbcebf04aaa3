#pragma once
// The gas-cutting allowances window: allowance per side, limit deviation and
// marking allowance of a blank cut by oxygen from steel sheet.

#include "blankkit.h"

class Форма57 : public blankkit::BlankWindow {
public:
    Форма57();

    void AAA();

private:
    QComboBox *Комбо1, *Комбо2, *Комбо3;
    QRadioButton *Опция1, *Опция2;
    QLineEdit *Текст1, *Текст2, *Текст3;
};
