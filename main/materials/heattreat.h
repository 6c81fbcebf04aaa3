#pragma once
// Heat treatment: hardness between the HRC, HSD and HB scales, the heating
// time of a blank by medium, shape and heating mode, and the linear thermal
// expansion of a part (or the temperature rise behind a given expansion).

#include "shell/window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class Форма30 : public tarvel::ToolWindow {
public:
    Форма30();

    // "Перевести": the hardness on the two other scales.
    void Перевести();
    // Heating time of the blank ("Считать" and a pick of medium, shape or mode).
    void ВремяНагрева();
    // "Результат": the expansion, or the temperature rise.
    void Расширение();

private:
    void relabelHardness(const QString &given, const QString &first, const QString &second);
    void relabelExpansion();

    QRadioButton *Опция1 = nullptr;
    QRadioButton *Опция2 = nullptr;
    QRadioButton *Опция3 = nullptr;
    QLabel *Метка6 = nullptr;
    QLabel *Метка7 = nullptr;
    QLabel *Метка8 = nullptr;
    QLineEdit *Текст1 = nullptr;
    QLineEdit *Текст2 = nullptr;
    QLineEdit *Текст3 = nullptr;

    QComboBox *Комбо1 = nullptr;
    QComboBox *Комбо2 = nullptr;
    QComboBox *Комбо3 = nullptr;
    QLineEdit *Текст4 = nullptr;
    QLineEdit *Текст5 = nullptr;

    QLineEdit *Текст6 = nullptr;
    QComboBox *Комбо4 = nullptr;
    QLineEdit *Текст8 = nullptr;
    QLabel *Метка12 = nullptr;
    QLineEdit *Текст7 = nullptr;
};
