#pragma once
// The taper window: the angles and uses of the standard tapers; an angle
// goes to the calculator in its angle mode, a description to the clipboard.

#include "shell/window.h"

class Форма11 : public tarvel::ToolWindow {
public:
    Форма11();

    // Angle text of `degrees`: D° M' S" without leading zeros, the seconds
    // rounded half up and 60 seconds carried into a minute.
    static QString angleText(double degrees);

private:
    void taper();
    void copy();

    QListWidget *Список1;
    QLineEdit *Текст1, *Текст2, *Т1, *Т2;
    QPlainTextEdit *Текст3;
};
