#pragma once
// The bolt window: hex bolts of nine standards in the upper panel and
// machine-tool bolts of three in the lower one, with the material and the
// quantity that both share.

#include "fasteners/fastenerframe.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

class ФормаБолты : public fasteners::FastenerFrame {
public:
    ФормаБолты();

    // The kind frames' border colours: 255 (red) marks the chosen kind.
    static constexpr int kRed = 255;
    static constexpr int kOther = 123456;
    static int borderColour(const QFrame *frame);

    // Hex bolts.
    void Очистка();
    void Исполнение();
    void Резьба1();
    void Рисунок();
    void ДлинаРезьбы();
    void AA1();
    // Machine-tool bolts.
    void Условие();
    void Рисунок_1();
    void AA2();

private:
    void setBorder(QFrame *frame, int colour);
    bool red(const QFrame *frame) const { return borderColour(frame) == kRed; }
    void chooseKind(int kind);
    // Sets a combo's text from the window's own steps (no click runs).
    static void setComboText(QComboBox *box, const QString &text);

    // Handlers.
    void standardPicked();
    void versionPicked();
    void pitchPicked();
    void threadPicked();
    void designationPicked();
    void materialChanged();
    void quantityChanged();
    void bothFamilies();

    QWidget *Рисунок1 = nullptr;
    QWidget *Рисунок2 = nullptr;
    QComboBox *Комбо1 = nullptr;   // standard
    QComboBox *Комбо2 = nullptr;   // material
    QComboBox *Комбо3 = nullptr;   // pitch
    QComboBox *Комбо4 = nullptr;   // version
    QComboBox *Комбо6 = nullptr;   // swing-bolt thread length
    QComboBox *DD1 = nullptr;
    QComboBox *LL1 = nullptr;
    QComboBox *DD2 = nullptr;
    QLineEdit *Текст1 = nullptr;
    QLineEdit *Текст2 = nullptr;
    QLineEdit *Текст6 = nullptr;
    QLineEdit *Параметр1 = nullptr;
    QLineEdit *Параметр2 = nullptr;
    QLineEdit *Lmin = nullptr;
    QLineEdit *Lmax = nullptr;
    QLabel *Метка2 = nullptr, *Метка4 = nullptr, *Метка6 = nullptr, *Метка9 = nullptr;
    QLabel *Метка10 = nullptr, *Метка11 = nullptr, *Метка12 = nullptr, *Метка13 = nullptr;
    QLabel *Метка17 = nullptr, *Метка24 = nullptr, *Метка26 = nullptr;
    QLabel *DDD = nullptr, *III = nullptr, *BBB = nullptr, *LLL = nullptr, *MMM = nullptr;
    QLabel *И[8] = {};   // И_1 .. И_7 at 1..7
    QLabel *И_00 = nullptr, *И_01 = nullptr, *И_02 = nullptr;
    QLabel *И_12201 = nullptr, *И_13152_1 = nullptr, *И_13152_2 = nullptr, *И_14724 = nullptr;
    QFrame *Рама[3] = {};
    bool m_loading = true;
};
