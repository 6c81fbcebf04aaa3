#pragma once
// The nut window: hex nuts of thirteen standards (upper panel) and five kinds
// of special nuts (lower panel), with their dimensions on the drawings, the
// designation and the mass of a quantity in one material.

#include "fasteners/fastenerframe.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

class ФормаГайки : public fasteners::FastenerFrame {
public:
    ФормаГайки();

    void AA();
    void AA1();
    void Очистить();
    void Резьба();
    void Резьба1();

private:
    void standardPicked();
    void versionClicked(QLabel *drawing);
    void kindClicked(int kind);
    void materialChanged();
    void quantityChanged();
    // Both parts, the hex nut first.
    void both();

    QLabel *Рисунок1 = nullptr, *Рисунок2 = nullptr;
    QComboBox *Комбо1 = nullptr, *Комбо2 = nullptr, *Комбо3 = nullptr, *DD1 = nullptr, *DD2 = nullptr;
    QRadioButton *Опция1 = nullptr, *Опция2 = nullptr, *Опция8 = nullptr;
    QRadioButton *kinds[5] = {};   // Опция3 .. Опция7
    QLabel *drawings[5] = {};      // И_3032 .. И_11871
    QLabel *Изображение1 = nullptr, *Изображение2 = nullptr, *Изображение8 = nullptr;
    QLabel *Метка4 = nullptr, *Метка6 = nullptr, *Метка8 = nullptr, *Метка9 = nullptr, *Метка10 = nullptr;
    QLabel *Метка16 = nullptr, *Метка19 = nullptr;
    QLabel *Метка20 = nullptr, *Метка21 = nullptr, *Метка22 = nullptr, *Метка23 = nullptr;
    QLineEdit *Текст1 = nullptr, *Текст2 = nullptr, *Текст6 = nullptr;
    QLineEdit *Параметр1 = nullptr, *Параметр2 = nullptr;
};
