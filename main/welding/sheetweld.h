#pragma once
// The sheet weld window: electrodes for the fillet welds of lap, tee and
// corner joints of sheets, by leg size, joint, position, weld kind, electrode
// brand and total weld length.

#include "shell/window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

class Форма2 : public tarvel::ToolWindow {
public:
    Форма2();

    void AA();
    // Brand list of the application area.
    void Марка();
    // Electrode type and coefficient of the brand.
    void Тип();
    // Description of the application area.
    void Область();

private:
    QComboBox *Комбо1 = nullptr;   // leg
    QComboBox *Комбо2 = nullptr;   // joint
    QComboBox *Комбо3 = nullptr;   // position
    QComboBox *Комбо4 = nullptr;   // weld kind
    QComboBox *Комбо5 = nullptr;   // application area
    QComboBox *Комбо6 = nullptr;   // brand
    QLabel *Метка10 = nullptr;     // description of the area
    QLabel *Метка13 = nullptr;     // electrode type
    QLabel *Рисунок1 = nullptr;
    QLineEdit *Текст1 = nullptr;   // coefficient of the brand (hidden)
    QLineEdit *Текст2 = nullptr;   // total weld length, mm
    QLineEdit *Текст3 = nullptr;   // electrodes, kg
};
