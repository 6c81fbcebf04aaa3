/*
 * Shows the dimensions of a buttress thread for a diameter and pitch chosen from two lists, for
 * either the screw or the nut. Clicking a diameter refills the pitch list from the table, selects
 * a default pitch and computes. Clicking a pitch, or switching between screw and nut, only
 * computes. The results go into labels laid over the drawing, and a designation label shows the
 * chosen diameter and pitch. Loading selects the screw and diameter 10.
 */
#include "buttress.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"

TARVEL_REGISTER_WINDOW("Uporn", Rez_upor)

namespace {

// The diameter list items, in ascending order.
const QStringList kDiameters = {
    "10",  "12",  "14",  "16",  "18",  "20",  "22",  "24",  "26",  "28",  "30",  "32",  "34",  "36",
    "38",  "40",  "42",  "44",  "46",  "48",  "50",  "52",  "55",  "60",  "65",  "70",  "75",  "80",
    "85",  "90",  "95",  "100", "110", "120", "130", "140", "150", "160", "170", "180", "190", "200",
    "210", "220", "230", "240", "250", "260", "270", "280", "290", "300", "320", "340", "360", "380",
    "400", "420", "440", "460", "480", "500", "520", "540", "560", "580", "600", "620", "640"};

// The pitches offered for some diameters, in list order.
struct Row {
    QList<int> diameters;
    QList<int> pitches;
};
// Each row gives the pitch set shared by its diameters. The pitches are listed in the order they
// are offered.
const Row kPitches[] = {
    {{10}, {2}},
    {{12, 14}, {2, 3}},
    {{16, 18, 20}, {2, 4}},
    {{22, 24, 26, 28}, {2, 3, 5, 6}},
    {{30, 32, 34, 36}, {3, 6, 10}},
    {{38, 40, 42}, {3, 6, 7, 10}},
    {{44}, {3, 7, 8, 12}},
    {{46, 48, 50, 52}, {3, 8, 12}},
    {{55, 60}, {3, 8, 9, 12, 14}},
    {{65, 70, 75, 80}, {4, 10, 16}},
    {{85, 90, 95}, {4, 5, 12, 18, 20}},
    {{100, 110}, {4, 5, 12, 20}},
    {{120, 130}, {6, 14, 16, 22, 24}},
    {{140}, {6, 14, 16, 24}},
    {{150}, {6, 16, 24}},
    {{160, 170}, {6, 8, 16, 24, 28}},
    {{180}, {8, 18, 20, 28, 32}},
    {{190}, {8, 18, 20, 32}},
    {{200}, {8, 10, 18, 20, 32}},
    {{210, 220}, {8, 10, 20, 32, 36}},
    {{230, 240}, {8, 22, 36}},
    {{250}, {12, 22, 24, 40}},
    {{260, 270, 280}, {12, 24, 40}},
    {{290}, {12, 24, 44}},
    {{300}, {12, 24, 40, 44}},
    {{320}, {12, 44, 48}},
    {{340}, {12, 44}},
    {{360, 380, 400}, {12, 48}},
    {{420}, {16, 18}},
    {{440, 460}, {18}},
    {{480, 500}, {16, 18}},
    {{520}, {20, 24}},
    {{540}, {20}},
    {{560, 580}, {20, 24}},
    {{600, 620, 640}, {24}},
};

// The default pitch, by diameter ranges.
int defaultPitch(double d)
{
    // Example: d 44 gives 3, which row 44 offers. d 540 gives 24, which its row does not offer.
    if (d <= 28)
        return 2;
    if (d <= 60)
        return 3;
    if (d <= 110)
        return 4;
    if (d <= 170)
        return 6;
    if (d <= 240)
        return 8;
    if (d <= 400)
        return 12;
    if (d <= 500)
        return 18;
    return 24;
}

} // namespace

Rez_upor::Rez_upor()
    : ThreadWindow(QStringLiteral("Rez_upor"), QStringLiteral("Упорная"), 5430, 4095)
{
    QGroupBox *Рамка5 = frame(QStringLiteral("Рамка5"), QStringLiteral("Основные размеры"), 120, 120, 5175, 3855);
    Список4 = list(QStringLiteral("Список4"), 120, 360, 855, 3390, Рамка5);
    Список4->addItems(kDiameters);
    QLabel *Метка25 = label(QStringLiteral("Метка25"), QStringLiteral("шаг"), 1080, 1080, 735, 255, Рамка5);
    Метка25->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Список5 = list(QStringLiteral("Список5"), 1080, 1440, 615, 1230, Рамка5);
    Опция9 = smallOption(QStringLiteral("Опция9"), QStringLiteral("для винта"), 2160, 480, 1215, 255, Рамка5);
    Опция10 = smallOption(QStringLiteral("Опция10"), QStringLiteral("для гайки"), 3600, 480, 1335, 255, Рамка5);
    QLabel *Рисунок6 = label(QStringLiteral("Рисунок6"), QString(), 1920, 840, 3015, 2295, Рамка5);
    tarvel::setBackColor(Рисунок6, Qt::white);
    Изображение6 = drawing(QStringLiteral("Изображение6"), QStringLiteral(":/main/threads/buttress_screw.svg"), 0, 0,
                           2970, 2235, Рисунок6);
    Изображение7 = drawing(QStringLiteral("Изображение7"), QStringLiteral(":/main/threads/buttress_nut.svg"), 0, 0,
                           2970, 2235, Рисунок6);
    Метка27 = value(QStringLiteral("Метка27"), 1920, 360, 975, 255, Рисунок6);
    Метка28 = value(QStringLiteral("Метка28"), 2160, 880, 855, 255, Рисунок6);
    Метка29 = value(QStringLiteral("Метка29"), 1920, 1320, 975, 255, Рисунок6);
    Метка30 = value(QStringLiteral("Метка30"), 480, 1780, 735, 255, Рисунок6, true);
    Метка31 = value(QStringLiteral("Метка31"), 1680, 1780, 1215, 255, Рисунок6);
    Метка26 = value(QStringLiteral("Метка26"), 1560, 3360, 2175, 495, Рамка5);
    largeFace(Метка26, 15.75, true);
    // The exit button lies over the frame's lower right corner.
    exit(4080, 3480, 975, 350);

    // Refilling the pitches first lets AUP read a pitch that belongs to the new diameter.
    ev::onListClick(Список4, [this] {
        Шаг_уп();
        AUP();
    });
    ev::onListClick(Список5, [this] { AUP(); });
    screwNut(Опция9, Опция10, Изображение6, Изображение7, [this] { AUP(); });

    // Load.
    Опция9->setChecked(true);
    selectText(Список4, QStringLiteral("10"));
    const QColor lilac(245, 240, 250);
    for (QWidget *c : std::initializer_list<QWidget *>{Рамка5, Опция9, Опция10})
        tarvel::setBackColor(c, lilac);
}

void Rez_upor::Шаг_уп()
{
    Список5->clear();
    const double d = num::parse(selectedText(Список4));
    for (const Row &r : kPitches) {
        // Only whole diameters match a row, so a value such as 10.5 leaves the pitch list empty.
        if (r.diameters.contains(int(d)) && d == int(d)) {
            for (int p : r.pitches)
                Список5->addItem(QString::number(p));
            break;
        }
    }
    // A diameter whose default pitch is not offered (540) takes its first
    // pitch, so that a pitch is always chosen and the results follow the
    // diameter.
    if (!selectText(Список5, QString::number(defaultPitch(d))) && Список5->count() > 0)
        Список5->setCurrentRow(0);
}

void Rez_upor::AUP()
{
    silently([this] {
        using chk::sub, chk::mul;
        const QString pitch = selectedText(Список5);
        const double pn = num::parse(pitch);
        // Pitches outside 0 to 255 are rejected through chk::fail.
        if (pn < 0 || pn > 255)
            chk::fail();
        // The pitch is rounded to a whole number for the arithmetic, while the labels show the
        // listed text.
        const double P = num::round(pn, 0);
        const QString diameter = selectedText(Список4);
        // Example: diameter 10 with pitch 2 reads "S10x2".
        Метка26->setText(QStringLiteral("S") + diameter + QStringLiteral("x") + pitch);
        Метка30->setText(pitch);
        const double d = num::parse(diameter);
        // d − 0.75P, the same for screw and nut: 8.5 for d 10, P 2.
        put(Метка29, sub(d, mul(0.75, P)));
        if (Опция9->isChecked()) {
            // For the screw with d 10 and P 2: 1.736, 10 and 10 − 3.471 ≈ 6.529.
            put(Метка27, mul(0.867767, P));
            put(Метка28, d);
            put(Метка31, sub(d, mul(2, mul(0.867767, P))));
        } else {
            // For the nut with d 10 and P 2: 1.5, 10 − 3 = 7 and 10.
            put(Метка27, mul(0.75, P));
            put(Метка28, sub(d, mul(2, mul(0.75, P))));
            put(Метка31, d);
        }
        // Each label is rounded with round3 before signDiameter is applied to it.
        round3(Метка27);
        signDiameter(Метка28);
        round3(Метка29);
        signDiameter(Метка29);
        round3(Метка31);
        signDiameter(Метка31);
    });
}
