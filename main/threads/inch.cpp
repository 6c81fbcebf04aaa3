/*
 * Shows the inch thread window: a list of sizes, screw and nut options, and two drawings. AA looks
 * up the row whose key equals the selected text. From that row's diameter d and threads per inch n
 * it computes the value captions. For the nut, it then exchanges the texts of Метка2 and Метка4.
 * screwNut connects the options and drawings to AA, and the load step selects the first size and
 * the screw before calling AA itself.
 */
#include "inch.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"
#include "shell/tables.h"

TARVEL_REGISTER_WINDOW("D_rez", Rez_D)

namespace {

// Outer diameter in mm, worked out in exactly this form (the rounding of a
// few sizes depends on it), and threads per inch.
struct Size {
    // Must equal the list text exactly, leading blanks included, because findRow matches on it.
    std::string_view key;
    double d;
    double n;
};
// Table order is list order. For example "   3/16" has d = 3·25.4/16 = 4.7625 mm and 24 threads
// per inch.
const Size kSizes[] = {
    {"   3/16", (3 * 25.4) / 16, 24},
    {"   1/4", 25.4 / 4, 20},
    {"   5/16", (5 * 25.4) / 16, 18},
    {"   3/8", (3 * 25.4) / 8, 16},
    {"   7/16", (7 * 25.4) / 16, 14},
    {"   1/2", 25.4 / 2, 12},
    {"   9/16", (9 * 25.4) / 16, 12},
    {"   5/8", (5 * 25.4) / 8, 11},
    {"   3/4", (3 * 25.4) / 4, 10},
    {"   7/8", (7 * 25.4) / 8, 9},
    {"1", 25.4, 8},
    {"1 1/8", (1.0 / 8 + 1) * 25.4, 7},
    {"1 1/4", (1.0 / 4 + 1) * 25.4, 7},
    {"1 3/8", (3.0 / 8 + 1) * 25.4, 6},
    {"1 1/2", (1.0 / 2 + 1) * 25.4, 6},
    {"1 5/8", (5.0 / 8 + 1) * 25.4, 5},
    {"1 3/4", (3.0 / 4 + 1) * 25.4, 5},
    {"1 7/8", (7.0 / 8 + 1) * 25.4, 4.5},
    {"2", 2 * 25.4, 4.5},
    {"2 1/4", (1.0 / 4 + 2) * 25.4, 4},
    {"2 1/2", (1.0 / 2 + 2) * 25.4, 4},
    {"2 3/4", (3.0 / 4 + 2) * 25.4, 3.5},
    {"3", 3 * 25.4, 3.5},
    {"3 1/4", (1.0 / 4 + 3) * 25.4, 3.25},
    {"3 1/2", (1.0 / 2 + 3) * 25.4, 3.25},
    {"3 3/4", (3.0 / 4 + 3) * 25.4, 3},
    {"4", 4 * 25.4, 3},
};

} // namespace

Rez_D::Rez_D()
    : ThreadWindow(QStringLiteral("Rez_D"), QStringLiteral("Дюймовая"), 4950, 4140)
{
    const QColor window = palette().color(QPalette::Base);
    QLabel *Метка1 = label(QStringLiteral("Метка1"),
                           QStringLiteral("ВНИМАНИЕ: применение дюймовой резьбы в новых изделиях запрещено!"), 120, 120,
                           4695, 570);
    Метка1->setAlignment(Qt::AlignCenter);
    Метка1->setFrameShape(QFrame::Box);
    tarvel::setBackColor(Метка1, window);
    tarvel::setForeColor(Метка1, QColor(192, 0, 0));
    Список1 = list(QStringLiteral("Список1"), 120, 840, 975, 3150);
    // The items are the row keys in table order, so every list item has a row.
    Список1->addItems(tarvel::keysOf(kSizes));
    QLabel *Метка6 = label(QStringLiteral("Метка6"), QStringLiteral(" "), 1320, 840, 3495, 495);
    Метка6->setFrameShape(QFrame::Box);
    tarvel::setBackColor(Метка6, window);
    Опция7 = smallOption(QStringLiteral("Опция7"), QStringLiteral("для винта"), 1440, 960, 1455, 255);
    Опция8 = smallOption(QStringLiteral("Опция8"), QStringLiteral("для гайки"), 3240, 960, 1335, 255);
    tarvel::setBackColor(Опция7, Qt::white);
    tarvel::setBackColor(Опция8, Qt::white);
    QLabel *Рисунок5 = label(QStringLiteral("Рисунок5"), QString(), 1320, 1440, 3495, 2055);
    tarvel::setBackColor(Рисунок5, window);
    Изображение4 = drawing(QStringLiteral("Изображение4"), QStringLiteral(":/main/threads/pipe55_screw.svg"), 0, 0,
                           3180, 2055, Рисунок5);
    Изображение5 = drawing(QStringLiteral("Изображение5"), QStringLiteral(":/main/threads/pipe55_nut.svg"), 0, 0,
                           3180, 2055, Рисунок5);
    Метка19 = value(QStringLiteral("Метка19"), 600, 120, 975, 255, Рисунок5, true);
    Метка20 = value(QStringLiteral("Метка20"), 1920, 120, 975, 255, Рисунок5);
    Метка2 = value(QStringLiteral("Метка2"), 2340, 600, 975, 255, Рисунок5);
    Метка3 = value(QStringLiteral("Метка3"), 2100, 1040, 975, 255, Рисунок5);
    Метка4 = value(QStringLiteral("Метка4"), 1970, 1440, 1095, 255, Рисунок5);
    Метка5 = value(QStringLiteral("Метка5"), 1560, 3600, 1815, 375);
    largeFace(Метка5, 13.5);
    exit(3480, 3600, 1335, 350);

    ev::onListClick(Список1, [this] { AA(); });
    screwNut(Опция7, Опция8, Изображение4, Изображение5, [this] { AA(); });

    // Load.
    tile(120, 4560);
    // This text matches the first key, padding included.
    selectText(Список1, QStringLiteral("   3/16"));
    Опция7->setChecked(true);
    swap(Изображение4, Изображение5);
    AA();
}

void Rez_D::AA()
{
    // Every item has its row; the trap only keeps a failure from going further.
    silently([this] {
        using chk::sub, chk::div;
        const QString text = selectedText(Список1);
        // Returns null when no key matches, and AA then leaves every caption as it was.
        const Size *s = tarvel::findRow(kSizes, text);
        if (!s)
            return;
        const double d = s->d, n = s->n;
        // Both values are d minus a constant over n. For 1 inch (d = 25.4, n = 8): 25.4 − 2.0330 =
        // 23.367 and 25.4 − 4.0661 = 21.334, before round3.
        put(Метка3, sub(d, div(16.2643058, n)));
        put(Метка4, sub(d, div(32.5286116, n)));
        // Half of the second quotient, rounded: 2.033 for n = 8. Метка19 gets 25.4/n, which is
        // 3.175 for n = 8.
        put(Метка20, roundHalfUp(div(div(32.5286116, n), 2), 3));
        put(Метка19, roundHalfUp(div(25.4, n), 3));
        round3(Метка3);
        put(Метка2, roundHalfUp(d, 3));
        round3(Метка4);
        // For the nut, the rounded texts of Метка2 and Метка4 exchange places, so the two diameter
        // positions on the drawing swap.
        if (Опция8->isChecked()) {
            const QString crest = Метка2->text();
            Метка2->setText(Метка4->text());
            Метка4->setText(crest);
        }
        // The size text keeps its leading blanks, for example "   3/16''".
        Метка5->setText(text + QStringLiteral("''"));
    });
}
