#pragma once
// The units window: converts a quantity between two units of one family and
// lists the decimal prefixes with their factors and symbols.

#include "shell/window.h"

class Форма40 : public tarvel::ToolWindow {
public:
    Форма40();

    // Full name of the source unit.
    void Пояснение();
    // Full name of the target unit.
    void Пояснение1();
    // Empties both names and the result; the quantity becomes "1".
    void Очистить();
    // Converts the quantity from the source unit into the target unit.
    void Перевод();

private:
    void familyChange();
    void prefixChange();
    void factorHandOff();
    bool temperatureFamily() const;

    QListWidget *Список1, *Список2;
    QLabel *Метка1, *Метка3, *Метка4, *Метка8;
    QLineEdit *Текст1, *Текст2, *Текст3;
    QComboBox *Комбо1, *Комбо2;
};
