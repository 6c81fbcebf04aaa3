/*
 * Builds the reinforced 45° buttress thread window: a diameter list, a two-entry pitch list, screw
 * and nut options, and value captions placed over the drawing. A click on a diameter refills the
 * pitch list through Шаг and then recomputes every caption through AA. A click on a pitch, or on
 * either option, only recomputes. Шаг has to run before AA whenever the diameter changes, because
 * AA reads its pitch from Список2. The options pass the two drawings to swap in opposite orders,
 * and the radius caption Метка9 is shown only for the screw.
 */
#include "buttress45.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"

#include <QGuiApplication>
#include <QScreen>

TARVEL_REGISTER_WINDOW("Upor_45", Rez_up45)

namespace {

// The diameters, right-aligned by leading blanks.
QStringList diameters()
{
    // Ascending nominal diameters. The bounds in finePitch and coarsePitch are compared against
    // these values.
    const int values[] = {80,  85,  90,  95,   100,  105,  110,  120,  125,  130,  140,  150,  160,  170,  180,  190,
                          200, 210, 220, 240,  250,  260,  280,  300,  320,  340,  360,  380,  400,  420,  440,  450,
                          470, 480, 490, 500,  510,  520,  530,  540,  550,  560,  570,  580,  600,  620,  630,  650,
                          670, 680, 700, 710,  720,  750,  780,  800,  820,  840,  850,  880,  900,  920,  940,  950,
                          980, 1000, 1060, 1120, 1180, 1250, 1320, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
    QStringList out;
    for (int v : values)
        out << QString::number(v).rightJustified(v < 100 ? 6 : v < 1000 ? 5 : 4, QLatin1Char(' '));
    return out;
}

// Returns the pitch of the first bound that d does not exceed. For example 140 gives 5, 145 gives
// 6, and anything above 1600 gives 32. Шаг lists this pitch first.
int finePitch(double d)
{
    if (d <= 140)
        return 5;
    if (d <= 190)
        return 6;
    if (d <= 300)
        return 8;
    if (d <= 450)
        return 10;
    if (d <= 650)
        return 12;
    if (d <= 1000)
        return 16;
    if (d <= 1320)
        return 20;
    if (d <= 1600)
        return 24;
    return 32;
}

// The same search with the larger pitches: 125 gives 8, 126 gives 10, and anything above 1000
// gives 40. Шаг lists this pitch second and selects it.
int coarsePitch(double d)
{
    if (d <= 125)
        return 8;
    if (d <= 180)
        return 10;
    if (d <= 300)
        return 12;
    if (d <= 490)
        return 16;
    if (d <= 630)
        return 20;
    if (d <= 780)
        return 24;
    if (d <= 1000)
        return 32;
    return 40;
}

} // namespace

Rez_up45::Rez_up45()
    : ThreadWindow(QStringLiteral("Rez_up45"), QStringLiteral("Упорная усиленная 45°"), 4695, 3885)
{
    const QColor window = palette().color(QPalette::Base);
    QLabel *Метка1 = label(QStringLiteral("Метка1"), QStringLiteral(" "), 1200, 240, 3375, 495);
    Метка1->setFrameShape(QFrame::Box);
    tarvel::setBackColor(Метка1, window);
    Опция1 = option(QStringLiteral("Опция1"), QStringLiteral("Винт"), 1440, 360, 1335, 240);
    Опция2 = option(QStringLiteral("Опция2"), QStringLiteral("Гайка"), 3120, 360, 1335, 240);
    tarvel::setBackColor(Опция1, Qt::white);
    tarvel::setBackColor(Опция2, Qt::white);
    QLabel *Рисунок1 = label(QStringLiteral("Рисунок1"), QString(), 1200, 720, 3375, 1935);
    tarvel::setBackColor(Рисунок1, window);
    Изображение1 = drawing(QStringLiteral("Изображение1"), QStringLiteral(":/main/threads/buttress45_screw.svg"), 0, 0,
                           3255, 1890, Рисунок1);
    Изображение2 = drawing(QStringLiteral("Изображение2"), QStringLiteral(":/main/threads/buttress45_nut.svg"), 0, 0,
                           3255, 1890, Рисунок1);
    auto mark = [&](const QString &name, double l, double t, double w) {
        QLabel *m = value(name, l, t, w, 255, Рисунок1, true);
        smallFace(m);
        return m;
    };
    Метка2 = mark(QStringLiteral("Метка2"), 720, 240, 855);
    Метка3 = mark(QStringLiteral("Метка3"), 2160, 240, 855);
    Метка9 = mark(QStringLiteral("Метка9"), 0, 1170, 615);
    Метка4 = mark(QStringLiteral("Метка4"), 0, 1440, 855);
    Метка5 = mark(QStringLiteral("Метка5"), 960, 1440, 1095);
    Метка6 = mark(QStringLiteral("Метка6"), 2040, 1440, 1095);
    Список1 = list(QStringLiteral("Список1"), 120, 240, 975, 3150);
    Список1->addItems(diameters());
    QLabel *Метка8 = label(QStringLiteral("Метка8"), QStringLiteral("Шаг"), 1200, 2640, 615, 255);
    Метка8->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Список2 = list(QStringLiteral("Список2"), 1200, 2880, 615, 510);
    Метка7 = label(QStringLiteral("Метка7"), QStringLiteral("Метка7"), 120, 3480, 4455, 300);
    Метка7->setAlignment(Qt::AlignCenter);
    largeFace(Метка7, 12, true);
    tarvel::setBackColor(Метка7, QColor(64, 0, 64));
    tarvel::setForeColor(Метка7, palette().color(QPalette::HighlightedText));
    exit(3600, 3000, 975, 350);

    // Шаг must refill the pitches before AA reads the selected one.
    ev::onListClick(Список1, [this] {
        Шаг();
        AA();
    });
    ev::onListClick(Список2, [this] { AA(); });
    ev::onOptionClick(Опция1, [this] {
        // Only the screw shows Метка9. AA still writes that caption for the nut, while it is
        // hidden.
        swap(Изображение1, Изображение2);
        Метка9->show();
        AA();
    });
    ev::onOptionClick(Опция2, [this] {
        swap(Изображение2, Изображение1);
        Метка9->hide();
        AA();
    });
    pair(Опция1, Опция2);

    // Load.
    tile(120, 4440);
    // This text matches the padded first item of diameters(). The steps that follow repeat what a
    // diameter click and a screw click would do.
    selectText(Список1, QStringLiteral("    80"));
    Опция1->setChecked(true);
    swap(Изображение1, Изображение2);
    Шаг();
    AA();
    // Centred on the screen.
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

// Parses the selected diameter (including its leading blanks) and rebuilds Список2 with the fine
// pitch in row 0 and the coarse pitch in row 1. Row 1 is then selected, so 80 lists "5" and "8"
// and selects 8.
void Rez_up45::Шаг()
{
    const double d = num::parse(selectedText(Список1));
    Список2->clear();
    Список2->addItem(QString::number(finePitch(d)));
    Список2->addItem(QString::number(coarsePitch(d)));
    Список2->setCurrentRow(1);
}

void Rez_up45::AA()
{
    // Both lists always hold a selection, so nothing here fails; the trap
    // only keeps a failure from going further.
    silently([this] {
        using chk::sub, chk::mul;
        const QString pitch = selectedText(Список2);
        const double d = num::parse(selectedText(Список1));
        const double P = num::parse(pitch);
        Метка2->setText(pitch);
        // The same for screw and nut. For d = 80 and P = 8 this is 80 − 3.8 = 76.2.
        put(Метка5, sub(d, mul(P, 0.475)));
        // Screw: Метка3 = 0.59·P rounded to 3 places (4.72 for P = 8). Метка6 is then d minus
        // twice the value read back from Метка3, so it uses the rounded figure: 80 − 9.44 = 70.56.
        if (Опция1->isChecked()) {
            put(Метка4, d);
            put(Метка3, roundHalfUp(mul(P, 0.59), 3));
            put(Метка6, sub(d, mul(2, val(Метка3))));
        } else {
            put(Метка6, d);
            put(Метка3, roundHalfUp(mul(P, 0.5), 3));
            put(Метка4, sub(d, mul(2, val(Метка3))));
        }
        signDiameter(Метка4);
        signDiameter(Метка5);
        signDiameter(Метка6);
        // Built from the diameter as a number and the pitch exactly as listed. For 80 and 8 it
        // begins "УП 80x8x45°".
        Метка7->setText(QStringLiteral("УП ") + num::toText(d) + QStringLiteral("x") + pitch +
                        QStringLiteral("x45° ГОСТ 13535-87"));
        // Метка9 first holds 0.095·P through put. That value is read back, rounded to one place
        // and rewritten with an "R" prefix: P = 8 gives 0.76, shown as R followed by 0.8.
        put(Метка9, mul(P, 0.095));
        Метка9->setText(QStringLiteral("R") + num::toText(roundHalfUp(val(Метка9), 1)));
    });
}
