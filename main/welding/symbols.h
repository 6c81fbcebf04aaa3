#pragma once
// The weld symbols window: the parts of a weld designation on drawings, the
// standards on welded joints with their joints and welding methods, and the
// auxiliary signs.

#include "shell/window.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

class Форма32 : public tarvel::ToolWindow {
public:
    Форма32();

    // Empties the method list and the method description.
    void Способ();
    // Shows the text of the selected sign.
    void Знак();

private:
    void standardChosen();
    void methodChosen();

    QListWidget *Список1 = nullptr;
    QListWidget *Список2 = nullptr;
    QLabel *Метка1_2 = nullptr;
    QLabel *Метка1_3 = nullptr;
    QLabel *Метка8 = nullptr;
    QLabel *Метка_способ = nullptr;
    QLabel *Метка_знак = nullptr;
    QRadioButton *Знаки[7] = {};
};
