#pragma once
// The pipe butt weld window: joints С17, С8 and С2 of two pipes, weld width
// and the consumption of electrodes and wire.

#include "weldframe.h"

class Форма44 : public welding::WeldFrame {
public:
    Форма44();

    void AA() override;
    void Показать();
    void Стенка();
    void Рисунок();
    // Proposes gap, root face and convexity for the joint and wall; false
    // when the computation must not follow (a wall the joint does not
    // provide for, or a wall thickness that is no number).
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
    QLineEdit *Текст6 = nullptr;   // weld width e
    QLineEdit *Текст7 = nullptr;   // electrodes, kg
    QLineEdit *Текст8 = nullptr;   // wire, kg
    QLabel *Метка4 = nullptr;
    QLabel *Метка6 = nullptr;
    QLabel *РисунокС17 = nullptr;
    QLabel *РисунокС8 = nullptr;
    QLabel *РисунокС2 = nullptr;
};
