#pragma once
// The angle tolerances window: the tolerance of an angle by length interval
// and degree of accuracy.

#include "shell/window.h"

#include <QComboBox>
#include <QLineEdit>

class Форма62 : public tarvel::ToolWindow {
public:
    Форма62();

    // Shows the tolerance of the chosen interval and degree.
    void BB();

private:
    QComboBox *Комбо1, *Комбо2;
    QLineEdit *Текст1;
};
