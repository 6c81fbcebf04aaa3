/*
 * Shows the inch taper thread window. An editable combo of sizes drives AA, which runs at load and
 * on every pick. AA finds the row whose key equals the combo text and writes the diameters,
 * lengths, designation and pipe-end diameter from stored values. It computes only the pitch and
 * the working height. Text that matches no key leaves every caption unchanged.
 */
#include "inchtaper.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"
#include "shell/tables.h"

TARVEL_REGISTER_WINDOW("K_Rez", Rez_KD)

namespace {

// Threads per inch, the diameters in the gauge plane (mm) and the texts shown
// as they stand, by the size's list text.
struct Size {
    // key is matched against the combo text, so it carries the same leading blanks the list shows.
    std::string_view key;
    double n, d, d2, d1;
    // These texts already include their label prefixes and are shown as they stand.
    std::string_view L1, L2, designation, dt;
};
constexpr Size kSizes[] = {
    {"   1/16", 27, 7.895, 7.142, 6.389, "L1 = 6,5", "L2 = 4,064", "К1/16''", "dт = 6,135"},
    {"   1/8", 27, 10.272, 9.519, 8.766, "L1 = 7,0", "L2 = 4,572", "К1/8''", "dт = 8,480"},
    {"   1/4", 18, 13.572, 12.443, 11.314, "L1 = 9,5", "L2 = 5,080", "К1/4''", "dт = 10,997"},
    {"   3/8", 18, 17.055, 15.926, 14.797, "L1 = 10,5", "L2 = 6,096", "К3/8''", "dт = 14,416"},
    {"   1/2", 14, 21.223, 19.772, 18.321, "L1 = 13,5", "L2 = 8,128", "К1/2''", "dт = 17,813"},
    {"   3/4", 14, 26.568, 25.117, 23.666, "L1 = 14,0", "L2 = 8,611", "К3/4''", "dт = 23,128"},
    {"1", 11.5, 33.228, 31.461, 29.694, "L1 = 17,5", "L2 = 10,160", "К1''", "dт = 29,059"},
    {"1 1/4", 11.5, 41.985, 40.218, 38.451, "L1 = 18,0", "L2 = 10,668", "К1 1/4''", "dт = 37,784"},
    {"1 1/2", 11.5, 48.054, 46.287, 44.52, "L1 = 18,5", "L2 = 10,668", "К1 1/2''", "dт = 43,853"},
    {"2", 11.5, 60.092, 58.325, 56.558, "L1 = 19,0", "L2 = 11,074", "К2''", "dт = 55,866"},
};

} // namespace

Rez_KD::Rez_KD()
    : ThreadWindow(QStringLiteral("Rez_KD"), QStringLiteral("Коническая дюймовая"), 5280, 4560)
{
    QLabel *Изображение1 = drawing(QStringLiteral("Изображение1"), QStringLiteral(":/main/threads/inch_taper.svg"), 120,
                                   120, 4995, 2400, this);
    Изображение1->setFrameShape(QFrame::Box);
    Комбо1 = combo(QStringLiteral("Комбо1"), 360, 2640, 975, 360, true);
    Комбо1->addItems(tarvel::keysOf(kSizes));
    auto mark = [&](const QString &name, double l, double t, double w, const QString &tip) {
        QLabel *m = value(name, l, t, w, 255);
        m->setToolTip(tip);
        return m;
    };
    Метка2 = mark(QStringLiteral("Метка2"), 1440, 2640, 1815, QStringLiteral("Наружный диаметр в основной плоскости"));
    Метка3 = mark(QStringLiteral("Метка3"), 1440, 3000, 1815, QStringLiteral("Средний диаметр в основной плоскости"));
    Метка4 = mark(QStringLiteral("Метка4"), 1440, 3360, 1815, QStringLiteral("Внутренний диаметр в основной плоскости"));
    Метка9 = mark(QStringLiteral("Метка9"), 1440, 3720, 1455, QStringLiteral("Внутренний диаметр у торца трубы"));
    Метка1 = mark(QStringLiteral("Метка1"), 3720, 2640, 1455, QStringLiteral("Шаг резьбы"));
    Метка5 = mark(QStringLiteral("Метка5"), 3720, 3000, 1575, QStringLiteral("Рабочая высота витка"));
    Метка6 = mark(QStringLiteral("Метка6"), 3720, 3360, 1575, QStringLiteral("Длина резьбы рабочая"));
    Метка7 = mark(QStringLiteral("Метка7"), 3720, 3720, 1575,
                  QStringLiteral("Длина резьбы от торца трубы до основной плоскости"));
    Метка8 = mark(QStringLiteral("Метка8"), 360, 4080, 2775, QStringLiteral("Условное обозначение"));
    Метка8->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tarvel::setBackColor(Метка8, QColor(64, 0, 64));
    tarvel::setForeColor(Метка8, palette().color(QPalette::HighlightedText));
    QPushButton *Комманда1 = exit(3720, 4080, 1335, 350);
    setTabOrder(Комбо1, Комманда1);

    ev::onPick(Комбо1, [this] { AA(); });

    // Load.
    tile(3720, 4800);
    // Sets the text rather than an index. AA looks the row up from currentText, so this text must
    // equal the first key.
    Комбо1->setEditText(QStringLiteral("   1/16"));
    AA();
    Комбо1->setFocus();
}

void Rez_KD::AA()
{
    // A typed text that matches no key returns here before anything is written.
    const Size *s = tarvel::findRow(kSizes, Комбо1->currentText());
    if (!s)
        return;
    // Every item has its row; the trap only keeps a failure from going further.
    silently([&] {
        using chk::sub, chk::div;
        // For n = 27, P = 25.4/27 = 0.94074…, shown as 0.941.
        const double P = div(25.4, s->n);
        // Метка4 first holds the bare d1 so that val can read it back as a number. The "d1 = D1 =
        // " prefix is added only after H has been computed from it.
        put(Метка4, s->d1);
        Метка3->setText(QStringLiteral("d2 = D2 = ") + num::toText(s->d2));
        Метка1->setText(QStringLiteral("P = ") + num::toText(roundHalfUp(P, 3)));
        Метка2->setText(QStringLiteral("d = D = ") + num::toText(s->d));
        // For "   1/16": 7.142 − 6.389 = 0.753.
        Метка5->setText(QStringLiteral("H = ") + num::toText(roundHalfUp(sub(s->d2, val(Метка4)), 3)));
        Метка4->setText(QStringLiteral("d1 = D1 = ") + Метка4->text());
        Метка6->setText(tarvel::qs(s->L1));
        Метка7->setText(tarvel::qs(s->L2));
        Метка8->setText(tarvel::qs(s->designation));
        Метка9->setText(tarvel::qs(s->dt));
        // The suffix is appended to the text that was just set from the row.
        Метка8->setText(Метка8->text() + QStringLiteral(" ГОСТ 6111-52"));
    });
}
