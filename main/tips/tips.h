#pragma once
// Brazed carbide tips: pick a standard and a tip designation, see the tip's
// standard, application, drawing, overall size and execution, and the mass
// of a number of tips in the chosen alloy grade.

#include "shell/window.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

class Форма59 : public tarvel::ToolWindow {
public:
    Форма59();

    // The procedures of the window, run by its handlers.
    void Splav();
    void ДляЧего();
    void ГОСТ();
    void Масса();
    void Показ1();
    void Показ2();
    void Показ3();

    // What the window keeps while it is open.
    double БазовыйКоэф = 1;
    double МассаВсего = 0;
    double МассаПластинки = 0;
    // Empty while the chosen grade has no known factor: then no mass is shown.
    std::optional<double> КоэфСплава = 1.0;

private:
    void designationStep();
    void standardStep();
    void gradeStep();
    void setCaption();
    // The text of the selected designation, empty when none is selected.
    QString designation() const;

    QListWidget *Обозначение = nullptr;
    QComboBox *Стандарт = nullptr;
    QComboBox *МаркаСплава = nullptr;
    QLineEdit *Текст1 = nullptr;
    QLabel *Метка2 = nullptr;
    QLabel *Метка5 = nullptr;
    QLabel *Назначение = nullptr;
    QLabel *Исполнение = nullptr;
    QLabel *Габарит = nullptr;
    QLabel *Изображение1 = nullptr;
    QGroupBox *Рамка1 = nullptr;
};
