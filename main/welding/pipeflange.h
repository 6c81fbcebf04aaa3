#pragma once
// The pipe and flange weld window: corner joints У5, У7 and У8 of a pipe with
// a flange, the weld size and the consumption of electrodes and wire.

#include "weldframe.h"

class Форма45 : public welding::WeldFrame {
public:
    Форма45();

    void AA() override;
    void Показать();
    void Рисунок();
    // Default joint dimensions; false (after the input-error box) when the
    // wall thickness, the diameter or the flange thickness is no number.
    bool Условия();

private:
    void jointPicked();

    QComboBox *Комбо1 = nullptr;   // joint
    QComboBox *Комбо2 = nullptr;   // wall S
    QComboBox *Комбо3 = nullptr;   // material
    QComboBox *Комбо4 = nullptr;   // weld position
    QComboBox *Комбо5 = nullptr;   // diameter D
    QLineEdit *Текст1 = nullptr;   // gap b
    QLineEdit *Текст2 = nullptr;   // root face c
    QLineEdit *Текст3 = nullptr;   // convexity g
    QLineEdit *Текст4 = nullptr;   // bevel angle A
    QLineEdit *Текст5 = nullptr;   // number of welds n
    QLineEdit *Текст6 = nullptr;   // leg K or weld width e
    QLineEdit *Текст7 = nullptr;   // electrodes, kg
    QLineEdit *Текст8 = nullptr;   // wire, kg
    QLineEdit *Текст9 = nullptr;   // leg K1 or K
    QLineEdit *Текст10 = nullptr;  // convexity g1
    QLineEdit *Текст18 = nullptr;  // flange thickness S1 or bevel f
    QLabel *Метка3 = nullptr;
    QLabel *Метка4 = nullptr;
    QLabel *Метка5 = nullptr;
    QLabel *Метка6 = nullptr;
    QLabel *Метка_13 = nullptr;
    QLabel *Метка10 = nullptr;
    QLabel *Метка14 = nullptr;
    QLabel *Метка15 = nullptr;
    QLabel *РисунокУ5 = nullptr;
    QLabel *РисунокУ7 = nullptr;
    QLabel *РисунокУ8 = nullptr;
};
