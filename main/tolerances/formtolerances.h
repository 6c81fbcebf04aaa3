#pragma once
// The form and position tolerances window: the tolerance of a kind of form
// or position tolerance by nominal size interval and degree of accuracy.

#include "shell/window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

class Форма64 : public tarvel::ToolWindow {
public:
    Форма64();

    // Kind to interval set (Поле0) and table code (Поле1).
    void Index();
    // Refills the interval list for the interval set.
    void Interwal();
    // Look-ups in the tables of codes 1, 2 and of codes 3, 4, each with the
    // unit step after a match.
    void Dopusk1();
    void Dopusk2();
    // Window height and note by table code.
    void Prim();

private:
    void lookup();
    bool look(int tableCode);
    void unitStep();

    QComboBox *Комбо1, *Комбо2, *Комбо3;
    QLineEdit *Текст1, *Поле0, *Поле1;
    QLabel *Метка6;
    QPlainTextEdit *Текст2;
};
