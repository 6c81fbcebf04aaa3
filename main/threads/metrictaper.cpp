/*
 * Builds the metric taper thread window and fills its value labels from the nominal diameter
 * picked in Комбо4. The constructor lays out one frame with the diameter combo, a drawing and nine
 * labels with tooltips. It ties the combo's pick to AMK and calls AMK once, so the window opens
 * filled for diameter 6. AMK chooses the pitch and three lengths by diameter band, derives the
 * diameters and working height from the pitch, and writes every result inside silently.
 */
#include "metrictaper.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"

TARVEL_REGISTER_WINDOW("Metr_K", Rez_metr_K)

Rez_metr_K::Rez_metr_K()
    : ThreadWindow(QStringLiteral("Rez_metr_K"), QStringLiteral("Метрическая коническая"), 5400, 4440)
{
    QGroupBox *Рамка7 = frame(QStringLiteral("Рамка7"), QStringLiteral("Основные размеры"), 120, 120, 5175, 4215);
    Комбо4 = combo(QStringLiteral("Комбо4"), 120, 2880, 735, 360, true, Рамка7);
    Комбо4->addItems({"6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "27", "30", "33", "36", "39", "42",
                      "45", "48", "52", "56", "60"});
    Комбо4->setEditText(QStringLiteral("6"));
    QLabel *Изображение9 = drawing(QStringLiteral("Изображение9"), QStringLiteral(":/main/threads/metric_taper.svg"),
                                   120, 240, 4860, 2580, Рамка7);
    Изображение9->setFrameShape(QFrame::Box);
    auto mark = [&](const QString &name, double l, double t, double w, double h, const QString &tip) {
        QLabel *m = value(name, l, t, w, h, Рамка7);
        m->setToolTip(tip);
        return m;
    };
    Метка41 = mark(QStringLiteral("Метка41"), 120, 3480, 1335, 375, QStringLiteral("Обозначение резьбы"));
    largeFace(Метка41, 12, true);
    Метка42 = mark(QStringLiteral("Метка42"), 1440, 2880, 975, 255, QStringLiteral("Шаг резьбы"));
    Метка43 = mark(QStringLiteral("Метка43"), 1440, 3120, 1455, 255, QStringLiteral("Наружный диаметр"));
    Метка44 = mark(QStringLiteral("Метка44"), 1440, 3360, 1815, 255, QStringLiteral("Средний диаметр"));
    Метка45 = mark(QStringLiteral("Метка45"), 1440, 3600, 1935, 255, QStringLiteral("Внутренний диаметр"));
    Метка46 = mark(QStringLiteral("Метка46"), 1440, 3840, 1455, 255, QStringLiteral("Рабочая высота профиля"));
    Метка47 = mark(QStringLiteral("Метка47"), 3720, 2880, 1215, 255, QStringLiteral("Рабочая длина резьбы"));
    Метка48 = mark(QStringLiteral("Метка48"), 3720, 3120, 1215, 255,
                   QStringLiteral("Длина наружной резьбы от торца до основной плоскости"));
    Метка49 = mark(QStringLiteral("Метка49"), 3720, 3360, 1215, 255,
                   QStringLiteral("Длина внутренней резьбы от торца до основной плоскости"));
    exit(3720, 3720, 1095, 350, Рамка7);

    ev::onPick(Комбо4, [this] { AMK(); });

    // Load.
    tarvel::setBackColor(Рамка7, QColor(250, 250, 230));
    // Fills the labels for the starting text 6 before any pick.
    AMK();
}

void Rez_metr_K::AMK()
{
    // Only picks from the list run this, so the text is always one of the
    // diameters; a failure would still change nothing further.
    silently([this] {
        using chk::sub, chk::mul, chk::div;
        const QString d = Комбо4->currentText();
        const double dn = num::parse(d);
        double P = 0, L = 0, L1 = 0, L2 = 0;
        // Bands by diameter: up to 10 gives P 1, L 8, L1 2.5, L2 3; 12 to 24 gives P 1.5, L 11, L1
        // 3.5, L2 4; 27 and up gives P 2, L 16, L1 5, L2 6.
        if (dn <= 10) {
            P = 1, L = 8, L1 = 2.5, L2 = 3;
        } else if (dn >= 12 && dn <= 24) {
            P = 1.5, L = 11, L1 = 3.5, L2 = 4;
        } else if (dn >= 27) {
            P = 2, L = 16, L1 = 5, L2 = 6;
        }
        // H scales with the pitch; for P = 1 it is 0.866025404, and the three derived labels below
        // all come from it.
        const double H = mul(P, 0.866025404);
        // The designation joins the diameter text and the pitch, e.g. МК6x1.
        Метка41->setText(QStringLiteral("МК") + d + QStringLiteral("x") + num::toText(P));
        Метка42->setText(QStringLiteral("P = ") + num::toText(P));
        Метка43->setText(QStringLiteral("d = D = ") + d);
        // For d = 6 and P = 1: d2 = 6 − 0.75·0.866025 = 5.350481, d1 = 6 − 1.25·0.866025 =
        // 4.917468 and H1 = 0.216506, which round to 5.350, 4.917 and 0.217.
        put(Метка44, sub(dn, mul(0.75, H)));
        put(Метка45, sub(dn, mul(1.25, H)));
        put(Метка46, div(H, 4));
        // Each label is rounded while it still holds a bare number and only then gets its prefix,
        // since round3 reads the caption back as a number.
        round3(Метка44);
        Метка44->setText(QStringLiteral("d2 = D2 = ") + Метка44->text());
        round3(Метка45);
        Метка45->setText(QStringLiteral("d1 = D1 = ") + Метка45->text());
        round3(Метка46);
        Метка46->setText(QStringLiteral("H1 = ") + Метка46->text());
        Метка47->setText(QStringLiteral("L = ") + num::toText(L));
        Метка48->setText(QStringLiteral("L1 = ") + num::toText(L1));
        Метка49->setText(QStringLiteral("L2 = ") + num::toText(L2));
    });
}
