/*
 * Builds the parallel pipe thread window: a list of inch sizes, a screw/nut option pair that swaps
 * two drawings, and labels laid over the drawings. Each list click or option click runs ATRZ. ATRZ
 * looks the selected text up in kSizes for the outer diameter and threads per inch. From these it
 * derives the pitch, the mean diameter and the diameter opposite the outer one, then writes the G
 * designation. The list is filled from the table keys, so list and lookup stay in step.
 */
#include "pipeparallel.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <cmath>

TARVEL_REGISTER_WINDOW("Trub_Z", Rez_trub_z)

namespace {

// Outer diameter in mm and threads per inch, by the size's list text. The
// standard's 2 3/4 is 81,534, a quarter inch on from 2 1/2 and short of 3 by
// as much.
struct Size {
    // The text the list shows and ATRZ looks up, leading spaces included.
    std::string_view key;
    double d;
    int n;
};
constexpr Size kSizes[] = {
    {"   1/16", 7.723, 28}, {"   1/8", 9.728, 28},  {"   1/4", 13.157, 19}, {"   3/8", 16.662, 19},
    {"   1/2", 20.955, 14}, {"   5/8", 22.911, 14}, {"   3/4", 26.441, 14}, {"   7/8", 30.201, 14},
    {"1", 33.249, 11},      {"1 1/8", 37.897, 11},  {"1 1/4", 41.91, 11},   {"1 3/8", 44.323, 11},
    {"1 1/2", 47.803, 11},  {"1 3/4", 53.746, 11},  {"2", 59.614, 11},      {"2 1/4", 65.71, 11},
    {"2 1/2", 75.184, 11},  {"2 3/4", 81.534, 11},  {"3", 87.884, 11},      {"3 1/4", 93.98, 11},
    {"3 1/2", 100.33, 11},  {"3 3/4", 106.68, 11},  {"4", 113.03, 11},      {"4 1/2", 125.73, 11},
    {"5", 138.43, 11},      {"5 1/2", 151.13, 11},  {"6", 163.83, 11},
};

} // namespace

Rez_trub_z::Rez_trub_z()
    : ThreadWindow(QStringLiteral("Rez_trub_z"), QStringLiteral("Трубная цилиндрическая"), 5430, 4380)
{
    QGroupBox *Рамка4 = frame(QStringLiteral("Рамка4"), QStringLiteral("Основные размеры"), 120, 120, 5175, 4095);
    Список3 = list(QStringLiteral("Список3"), 240, 360, 975, 3630, Рамка4);
    Список3->addItems(tarvel::keysOf(kSizes));
    Опция7 = smallOption(QStringLiteral("Опция7"), QStringLiteral("для винта"), 1560, 360, 1455, 255, Рамка4);
    Опция8 = smallOption(QStringLiteral("Опция8"), QStringLiteral("для гайки"), 3120, 360, 1335, 255, Рамка4);
    QLabel *Рисунок5 = label(QStringLiteral("Рисунок5"), QString(), 1440, 720, 3495, 2055, Рамка4);
    tarvel::setBackColor(Рисунок5, Qt::white);
    Изображение4 = drawing(QStringLiteral("Изображение4"), QStringLiteral(":/main/threads/pipe55_screw.svg"), 0, 0,
                           3180, 2055, Рисунок5);
    Изображение5 = drawing(QStringLiteral("Изображение5"), QStringLiteral(":/main/threads/pipe55_nut.svg"), 0, 0,
                           3180, 2055, Рисунок5);
    Метка19 = value(QStringLiteral("Метка19"), 600, 120, 975, 255, Рисунок5, true);
    Метка20 = value(QStringLiteral("Метка20"), 1920, 120, 975, 255, Рисунок5);
    Метка21 = value(QStringLiteral("Метка21"), 2340, 600, 975, 255, Рисунок5);
    Метка22 = value(QStringLiteral("Метка22"), 2100, 1040, 975, 255, Рисунок5);
    Метка23 = value(QStringLiteral("Метка23"), 1970, 1440, 1095, 255, Рисунок5);
    Метка24 = value(QStringLiteral("Метка24"), 1920, 3120, 2175, 495, Рамка4);
    largeFace(Метка24, 15.75, true);
    // The exit button lies over the frame's lower right corner.
    exit(4080, 3720, 975, 350);

    ev::onListClick(Список3, [this] { ATRZ(); });
    // Both options and both drawings are handed over, so a click swaps the drawings before ATRZ
    // reads which option is checked.
    screwNut(Опция7, Опция8, Изображение4, Изображение5, [this] { ATRZ(); });

    // Load.
    const QColor blue(205, 235, 255);
    for (QWidget *c : std::initializer_list<QWidget *>{Рамка4, Опция7, Опция8})
        tarvel::setBackColor(c, blue);
    selectText(Список3, QStringLiteral("   1/16"));
    Опция7->setChecked(true);
    Изображение5->hide();
}

void Rez_trub_z::ATRZ()
{
    silently([this] {
        using chk::sub, chk::div;
        const QString text = selectedText(Список3);
        double d = 0;
        int n = 0;
        if (const Size *s = tarvel::findRow(kSizes, text)) {
            d = s->d;
            n = s->n;
        }
        // Pitch is 25.4 / n: for 1/16, n = 28 gives 0.907142…, shown as 0.907.
        put(Метка19, div(25.4, n));
        round3(Метка19);
        // Mean diameter for 1/16: 7.723 − 16.2643058/28 = 7.142132, shown as 7.142.
        put(Метка22, sub(d, div(16.2643058, n)));
        round3(Метка22);
        // The screw puts the outer diameter on Метка21 and the inner one, d − 32.5286116/n (6.561
        // for 1/16), on Метка23; the nut swaps the two places.
        if (Опция7->isChecked()) {
            put(Метка23, sub(d, div(32.5286116, n)));
            put(Метка21, d);
        } else {
            put(Метка21, sub(d, div(32.5286116, n)));
            put(Метка23, d);
        }
        round3(Метка21);
        round3(Метка23);
        // Read back after rounding and before the diameter signs are added, so val gets bare
        // numbers; for 1/16 this gives |7.723 − 6.561| = 1.162 for screw and nut alike, thanks to
        // fabs.
        put(Метка20, std::fabs(sub(val(Метка21), val(Метка23))));
        round3(Метка20);
        signDiameter(Метка21);
        signDiameter(Метка22);
        signDiameter(Метка23);
        // Leading spaces of the list text are dropped, so "   1/16" gives G1/16.
        QString size = text;
        while (size.startsWith(QLatin1Char(' ')))
            size.remove(0, 1);
        Метка24->setText(QStringLiteral("G") + size);
    });
}
