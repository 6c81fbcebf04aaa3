#pragma once
// Steels and alloys: grade lists by class and kind, the designation rules,
// the main definitions and the symbols of chemical elements, one view at a
// time, chosen from the window's own menu.

#include "shell/window.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;

class Форма48 : public tarvel::ToolWindow {
public:
    Форма48();

    // Hides the four views.
    void Скрыть();

    enum class View { Grades, Designations, Definitions, Elements };
    void showView(View v);

private:
    void chooseClass(int which);
    void chooseKind();

    QGroupBox *Рамка1 = nullptr;
    QGroupBox *Рамка2 = nullptr;
    QGroupBox *Рамка3 = nullptr;
    QGroupBox *Рамка4 = nullptr;
    QLabel *Стрелка = nullptr;
    QListWidget *N = nullptr;
    QListWidget *S = nullptr;
    QLabel *Метка10 = nullptr;
};
