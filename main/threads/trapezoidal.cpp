/*
 * Builds the single-start trapezoidal thread window: a diameter list, a pitch list Комбо2, a
 * screw/nut option pair over two drawings and small labels laid on them. A diameter click runs
 * Шаг, which refills the pitch list from kPitches and selects defaultPitch, then runs ATR. A pitch
 * or option click runs ATR alone. ATR reads both selections, picks a clearance ac by pitch, and
 * writes the profile sizes, three diameters that depend on screw or nut, and the Tr designation.
 * Шаг must precede ATR because ATR reads the pitch selection that Шаг sets.
 */
#include "trapezoidal.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"

TARVEL_REGISTER_WINDOW("Trap_rez", Rez_Trap)

namespace {

const QStringList kDiameters = {
    "8",   "9",   "10",  "11",  "12",  "14",  "16",  "18",  "20",  "22",  "24",  "26",  "28",  "30",  "32",
    "34",  "36",  "38",  "40",  "42",  "44",  "46",  "48",  "50",  "52",  "55",  "60",  "65",  "70",  "75",
    "80",  "85",  "90",  "95",  "100", "110", "120", "130", "140", "150", "160", "170", "180", "190", "200",
    "210", "220", "230", "240", "250", "260", "270", "280", "290", "300", "320", "340", "360", "380", "400",
    "420", "440", "460", "480", "500", "520", "540", "560", "580", "600", "620", "640"};

// Pitches offered for a range of diameters (bounds included), in list order.
struct Row {
    // Inclusive bounds; the last row's upper bound of 1e300 catches every larger diameter.
    double from, to;
    QList<double> pitches;
};
// Searched in order, and the first match wins; every diameter of kDiameters falls into a row, e.g.
// 44 gets 3, 7, 8, 12 and 640 gets 24.
const Row kPitches[] = {
    {0, 10, {1.5, 2}},
    {11, 14, {2, 3}},
    {16, 20, {2, 4}},
    {22, 28, {2, 3, 5, 8}},
    {30, 36, {3, 6, 10}},
    {38, 42, {3, 6, 7, 10}},
    {44, 44, {3, 7, 8, 12}},
    {46, 52, {3, 8, 12}},
    {55, 60, {3, 8, 9, 12, 14}},
    {65, 80, {4, 10, 16}},
    {85, 95, {4, 5, 12, 18, 20}},
    {100, 110, {4, 5, 12, 20}},
    {120, 130, {6, 14, 16, 22, 24}},
    {140, 140, {6, 14, 16, 24}},
    {150, 150, {6, 16, 24}},
    {160, 170, {6, 8, 16, 24, 28}},
    {180, 180, {8, 18, 20, 28, 32}},
    {190, 190, {8, 18, 20, 32}},
    {200, 200, {8, 10, 18, 20, 32}},
    {210, 220, {8, 10, 20, 32, 36}},
    {230, 230, {8, 20, 36}},
    {240, 240, {8, 12, 22, 24, 36, 40}},
    {250, 260, {12, 22, 24, 40}},
    {270, 280, {12, 24, 40}},
    {290, 290, {12, 24, 44}},
    {300, 300, {12, 24, 40, 44}},
    {320, 400, {12, 48}},
    {420, 500, {16}},
    {520, 580, {20}},
    {600, 1e300, {24}},
};

// The default pitch, by its own ranges.
double defaultPitch(double d)
{
    // For each diameter of kDiameters the result is one of the pitches its kPitches row offers (8
    // → 1.5, 22 → 2, 65 → 4), so the selectText in Шаг finds it.
    if (d <= 10)
        return 1.5;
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
        return 16;
    if (d <= 580)
        return 20;
    return 24;
}

} // namespace

Rez_Trap::Rez_Trap()
    : ThreadWindow(QStringLiteral("Rez_Trap"), QStringLiteral("Трапецеидальная однозаходная"), 5475, 4395)
{
    QGroupBox *Рамка3 = frame(QStringLiteral("Рамка3"), QStringLiteral("Основные размеры"), 120, 120, 5175, 4095);
    Список2 = list(QStringLiteral("Список2"), 240, 360, 855, 3630, Рамка3);
    Список2->addItems(kDiameters);
    QLabel *Рисунок3 = label(QStringLiteral("Рисунок3"), QString(), 1680, 840, 15, 495, Рамка3);
    Рисунок3->setFrameShape(QFrame::Box);
    QLabel *Рисунок4 = label(QStringLiteral("Рисунок4"), QString(), 2160, 720, 2895, 2415, Рамка3);
    Изображение2 = drawing(QStringLiteral("Изображение2"), QStringLiteral(":/main/threads/trapezoidal_screw.svg"), 0, 0,
                           2880, 2415, Рисунок4);
    Изображение3 = drawing(QStringLiteral("Изображение3"), QStringLiteral(":/main/threads/trapezoidal_nut.svg"), 0, 0,
                           2880, 2415, Рисунок4);
    auto mark = [&](const QString &name, double l, double t, double w) {
        QLabel *m = value(name, l, t, w, 255, Рисунок4, true);
        smallFace(m);
        return m;
    };
    Метка11 = mark(QStringLiteral("Метка11"), 840, 1600, 735);
    Метка12 = mark(QStringLiteral("Метка12"), 600, 200, 615);
    Метка13 = mark(QStringLiteral("Метка13"), 720, 560, 495);
    Метка14 = mark(QStringLiteral("Метка14"), 1920, 360, 735);
    Метка15 = mark(QStringLiteral("Метка15"), 2160, 960, 615);
    Метка16 = mark(QStringLiteral("Метка16"), 2040, 1300, 735);
    Метка17 = mark(QStringLiteral("Метка17"), 1920, 1600, 855);
    Опция5 = smallOption(QStringLiteral("Опция5"), QStringLiteral("для винта"), 2160, 360, 1455, 255, Рамка3);
    Опция6 = smallOption(QStringLiteral("Опция6"), QStringLiteral("для гайки"), 3720, 360, 1335, 255, Рамка3);
    Комбо2 = list(QStringLiteral("Комбо2"), 1200, 1440, 615, 1470, Рамка3);
    QLabel *Метка1 = label(QStringLiteral("Метка1"), QStringLiteral("шаг"), 1320, 1080, 495, 255, Рамка3);
    Q_UNUSED(Метка1);
    Метка18 = value(QStringLiteral("Метка18"), 2160, 3240, 2175, 495, Рамка3);
    largeFace(Метка18, 15.75, true);
    exit(4320, 3720, 855, 350);

    // Шаг runs first so ATR reads the pitch selected for the new diameter.
    ev::onListClick(Список2, [this] {
        Шаг();
        ATR();
    });
    ev::onListClick(Комбо2, [this] { ATR(); });
    screwNut(Опция5, Опция6, Изображение2, Изображение3, [this] { ATR(); });

    // Load.
    const QColor mint(190, 255, 220);
    for (QWidget *c : std::initializer_list<QWidget *>{Рамка3, Опция5, Опция6})
        tarvel::setBackColor(c, mint);
    selectText(Список2, QStringLiteral("8"));
    Опция5->setChecked(true);
    Изображение3->hide();
    // Fills the pitch list and the labels for diameter 8 before any click.
    Шаг();
    ATR();
}

void Rez_Trap::Шаг()
{
    // Cleared first so a new diameter never keeps the pitches of the previous one; if no row
    // matches, the list stays empty and selectText finds nothing.
    Комбо2->clear();
    const double d = num::parse(selectedText(Список2));
    for (const Row &r : kPitches) {
        if (d >= r.from && d <= r.to) {
            for (double p : r.pitches)
                Комбо2->addItem(num::toText(p));
            break;
        }
    }
    selectText(Комбо2, num::toText(defaultPitch(d)));
}

void Rez_Trap::ATR()
{
    silently([this] {
        using chk::add, chk::sub, chk::mul, chk::div;
        const QString d = selectedText(Список2);
        const QString P = selectedText(Комбо2);
        const double dn = num::parse(d);
        const double p = num::parse(P);
        // ac by pitch: 1.5 gives 0.15, 2 to 5 give 0.25, 6 to 12 give 0.5, and any other pitch,
        // such as 14 and above, keeps 1.
        double ac = 1;
        if (p == 1.5)
            ac = 0.15;
        else if (p >= 2 && p <= 5)
            ac = 0.25;
        else if (p >= 6 && p <= 12)
            ac = 0.5;
        Метка11->setText(P);
        // For P = 1.5: 1.5 − 0.549 = 0.951 rounds to 0.95, and 0.366·1.5 = 0.549 rounds to 0.55,
        // both at 2 decimals. The asterisk is added after rounding so roundIn still reads a bare
        // number.
        put(Метка12, sub(p, mul(0.366, p)));
        roundIn(Метка12, 2);
        Метка12->setText(Метка12->text() + QStringLiteral("*"));
        put(Метка13, mul(0.366, p));
        roundIn(Метка13, 2);
        Метка13->setText(Метка13->text() + QStringLiteral("*"));
        // Left unrounded: P/2 + ac, which is 0.9 for P = 1.5.
        put(Метка14, add(div(p, 2), ac));
        // For a screw with d = 8 and P = 1.5: ф8, ф7.25 and ф(8 − 2·0.9) = ф6.2. For a nut: ф6.5,
        // ф7.25 and ф(8 + 0.3) = ф8.3. Only the middle diameter is the same for both.
        if (Опция5->isChecked()) {
            Метка15->setText(threads::kDiameter + d);
            Метка16->setText(threads::kDiameter + num::toText(sub(dn, mul(0.5, p))));
            Метка17->setText(threads::kDiameter + num::toText(sub(dn, mul(2, add(div(p, 2), ac)))));
        } else {
            Метка15->setText(threads::kDiameter + num::toText(sub(dn, p)));
            Метка16->setText(threads::kDiameter + num::toText(sub(dn, mul(0.5, p))));
            Метка17->setText(threads::kDiameter + num::toText(add(dn, mul(2, ac))));
        }
        // Joins the raw texts of both lists, e.g. Tr 8x1.5.
        Метка18->setText(QStringLiteral("Tr ") + d + QStringLiteral("x") + P);
    });
}
