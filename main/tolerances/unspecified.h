#pragma once
// The unspecified tolerances window: the unspecified tolerance of form or
// position in millimetres by kind, nominal size interval and degree group,
// with the notes of the kind.

#include "shell/window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

class Форма63 : public tarvel::ToolWindow {
public:
    Форма63();

    // Kind to interval set (Поле0), table code (Поле1) and notes.
    void Index();
    // Refills the interval list for the interval set.
    void Interwal();
    // Writes the tolerance of the chosen interval and degree group.
    void Dopusk3();

private:
    QComboBox *Комбо1, *Комбо2, *Комбо3;
    QLineEdit *Текст1, *Поле0, *Поле1;
    QLabel *Метка7;
    QGroupBox *Рамка3;
};
