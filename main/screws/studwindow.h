#pragma once
// The stud window: studs of twelve standards, with a screw-in end or for
// parts with plain holes, their dimensions on a drawing, the designation and
// the mass of a quantity.

#include "fasteners/fastenerframe.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

class ФормаШпильки : public fasteners::FastenerFrame {
public:
    ФормаШпильки();

    void AA();
    void ДлинаРезьбы();
    void Диаметры();
    void Очистить();

private:
    bool plainHole() const;   // throws when the standard's number is no number
    void showDrawing(const QString &holder);
    void standardPicked();
    void pitchClicked(bool fine);
    void versionClicked(int version);
    void threadPicked();
    // Empties the thread's text and the length list with it.
    void dropThread();

    QComboBox *Комбо1 = nullptr, *Комбо2 = nullptr, *DD = nullptr, *LL = nullptr;
    QRadioButton *Опция1 = nullptr, *Опция2 = nullptr, *Опция3 = nullptr, *Опция4 = nullptr;
    QLineEdit *Текст6 = nullptr, *Текст7 = nullptr, *Текст8 = nullptr;
    QLineEdit *Параметры = nullptr, *Lmin = nullptr, *Lmax = nullptr;
    QLabel *Рисунок1 = nullptr;
    QLabel *Метка4 = nullptr, *Метка6 = nullptr, *Метка7 = nullptr;
    QLabel *Поле1 = nullptr, *Поле6 = nullptr, *Поле7 = nullptr;
};
