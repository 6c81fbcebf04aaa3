/*
 * Builds the taper pipe thread window: a combo of inch sizes over a drawing, with nine labels
 * carrying tooltips for pitch, gauge-plane diameters, lengths, designations and working height.
 * Picking a size runs ATK. ATK finds the kSizes row for the combo text and writes the table values
 * directly, and the derived diameters and height after 3-decimal rounding. The constructor selects
 * the first size and calls ATK, so the window opens filled.
 */
#include "taperpipe.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"
#include "shell/tables.h"

TARVEL_REGISTER_WINDOW("Trub_K", Rez_trub_K)

namespace {

// Pitch, outer diameter in the gauge plane, working length and length from
// the end to the gauge plane, in mm, by the size's list text. In the gauge
// plane pitch and diameters are those of the parallel pipe thread of the
// same size.
struct Size {
    // key is the combo text with its leading spaces; size is the same size without them, used in
    // the R and Rc designations.
    std::string_view key, size;
    // P, d, L1 and L2 are shown as stored; only d2, d1 and H1 are computed from them.
    double P, d, L1, L2;
};
constexpr Size kSizes[] = {
    {"   1/16", "1/16", 0.907, 7.723, 6.5, 4},
    {"   1/8", "1/8", 0.907, 9.728, 6.5, 4},
    {"   1/4", "1/4", 1.337, 13.157, 9.7, 6},
    {"   3/8", "3/8", 1.337, 16.662, 10.1, 6.4},
    {"   1/2", "1/2", 1.814, 20.955, 13.2, 8.2},
    {"   3/4", "3/4", 1.814, 26.441, 14.5, 9.5},
    {"1", "1", 2.309, 33.249, 16.8, 10.4},
    {"1 1/4", "1 1/4", 2.309, 41.91, 19.1, 12.7},
    {"1 1/2", "1 1/2", 2.309, 47.803, 19.1, 12.7},
    // 59,614, as the parallel pipe thread G2 (not 58,614).
    {"2", "2", 2.309, 59.614, 23.4, 15.9},
    {"2 1/2", "2 1/2", 2.309, 75.184, 26.7, 17.5},
    {"3", "3", 2.309, 87.884, 29.8, 20.6},
    {"3 1/2", "3 1/2", 2.309, 100.33, 31.4, 22.2},
    {"4", "4", 2.309, 113.03, 35.8, 25.4},
    {"5", "5", 2.309, 138.43, 40.1, 28.6},
    {"6", "6", 2.309, 163.83, 40.1, 28.6},
};

} // namespace

Rez_trub_K::Rez_trub_K()
    : ThreadWindow(QStringLiteral("Rez_trub_K"), QStringLiteral("Трубная  коническая"), 5385, 4350)
{
    QGroupBox *Рамка6 = frame(QStringLiteral("Рамка6"), QStringLiteral("Основные размеры"), 120, 120, 5175, 4095);
    Комбо3 = combo(QStringLiteral("Комбо3"), 120, 2760, 1095, 360, false, Рамка6);
    // The combo offers exactly the table keys, so every pick from it has a row.
    Комбо3->addItems(tarvel::keysOf(kSizes));
    QLabel *Изображение8 = drawing(QStringLiteral("Изображение8"), QStringLiteral(":/main/threads/taper_pipe.svg"), 75,
                                   280, 4995, 2340, Рамка6);
    Изображение8->setFrameShape(QFrame::Box);
    auto mark = [&](const QString &name, double l, double t, double w, double h, const QString &tip) {
        QLabel *m = value(name, l, t, w, h, Рамка6);
        m->setToolTip(tip);
        return m;
    };
    Метка32 = mark(QStringLiteral("Метка32"), 1680, 2760, 1575, 255, QStringLiteral("Шаг резьбы"));
    Метка33 = mark(QStringLiteral("Метка33"), 1680, 3000, 1575, 255, QStringLiteral("Наружный диаметр"));
    Метка34 = mark(QStringLiteral("Метка34"), 1680, 3240, 2055, 255, QStringLiteral("Средний диаметр"));
    Метка35 = mark(QStringLiteral("Метка35"), 1680, 3480, 2055, 255, QStringLiteral("Внутренний диаметр"));
    Метка36 = mark(QStringLiteral("Метка36"), 3960, 2760, 1095, 255, QStringLiteral("Рабочая длина резьбы"));
    Метка37 = mark(QStringLiteral("Метка37"), 3960, 3045, 1095, 255,
                   QStringLiteral("Длина наружной резьбы от торца до основной плоскости"));
    Метка38 = mark(QStringLiteral("Метка38"), 120, 3240, 1215, 375,
                   QStringLiteral("Обозначение наружной трубной конической резьбы"));
    Метка39 = mark(QStringLiteral("Метка39"), 120, 3720, 1215, 255,
                   QStringLiteral("Обозначение внутренней трубной конической резьбы"));
    largeFace(Метка38, 12, true);
    largeFace(Метка39, 12, true);
    Метка40 = mark(QStringLiteral("Метка40"), 1680, 3720, 1815, 255, QStringLiteral("Рабочая высота профиля"));
    // The exit button lies over the frame's lower right corner.
    exit(4080, 3720, 975, 350);

    ev::onPick(Комбо3, [this] { ATK(); });

    // Load.
    tarvel::setBackColor(Рамка6, QColor(240, 240, 220));
    ev::select(Комбо3, QStringLiteral("   1/16"));
    ATK();
}

void Rez_trub_K::ATK()
{
    // An empty or unknown text finds no row and leaves every label as it was.
    const Size *s = tarvel::findRow(kSizes, Комбо3->currentText());
    if (!s)
        return;
    // The list offers only the sizes of the table, so nothing here can fail.
    silently([&] {
        using chk::sub, chk::mul;
        Метка32->setText(QStringLiteral("Р = ") + num::toText(s->P));
        Метка33->setText(QStringLiteral("d = D = ") + num::toText(s->d));
        // For 1/16, P = 0.907: d2 = 7.723 − 0.640327·0.907 = 7.142223, shown as 7.142. d1 uses
        // twice that factor: 7.723 − 1.161553 = 6.561447, shown as 6.561.
        put(Метка34, sub(s->d, mul(0.640327, s->P)));
        round3(Метка34);
        // The prefix follows the rounding because round3 reads the caption back as a number.
        Метка34->setText(QStringLiteral("d2 = D2 = ") + Метка34->text());
        put(Метка35, sub(s->d, mul(1.280654, s->P)));
        round3(Метка35);
        Метка35->setText(QStringLiteral("d1 = D1 = ") + Метка35->text());
        Метка36->setText(QStringLiteral("L1 = ") + num::toText(s->L1));
        Метка37->setText(QStringLiteral("L2 = ") + num::toText(s->L2));
        // Both designations use the unpadded size, e.g. R 1/16 and Rc 1/16.
        Метка38->setText(QStringLiteral("R ") + tarvel::qs(s->size));
        Метка39->setText(QStringLiteral("Rc ") + tarvel::qs(s->size));
        // H1 is the same product that was subtracted for d2, so before rounding H1 = d − d2:
        // 0.580777 for 1/16, shown as 0.581.
        put(Метка40, mul(0.640327, s->P));
        round3(Метка40);
        Метка40->setText(QStringLiteral("H1 = ") + Метка40->text());
    });
}
