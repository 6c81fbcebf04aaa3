#pragma once
// The electrode consumption window: approximate mass of electrodes for 18
// butt, tee and corner joints of carbon and low-alloy steel structures.

#include "shell/window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

class Форма39 : public tarvel::ToolWindow {
public:
    Форма39();

    void AA();
    // Thickness list, drawing and tooltip of the chosen joint.
    void Соединение();

private:
    void brandPicked();

    QComboBox *Комбо1 = nullptr;   // joint
    QComboBox *Комбо2 = nullptr;   // thickness
    QComboBox *Комбо3 = nullptr;   // position
    QComboBox *Комбо4 = nullptr;   // weld kind
    QComboBox *Комбо6 = nullptr;   // brand
    QLabel *Метка13 = nullptr;     // electrode type
    QLabel *Рисунок1 = nullptr;
    QLineEdit *Текст1 = nullptr;   // length, mm
    QLineEdit *Текст2 = nullptr;   // electrodes, kg
};
