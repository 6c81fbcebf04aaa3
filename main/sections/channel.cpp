/*
 * Builds the channel window. Each of its five series options clears the drawing and the
 * dimensions, then refills `N` with the kChannels keys of that series; a click in `N` runs AA.
 * compute looks up the current designation and writes its dimensions. For two of the series it
 * also derives bs, and it then gives the mass of a length or the length of a mass. Mass mode and
 * the first series are checked before finishLoad, so a mode switch raised during load does not
 * recompute on its own.
 */
#include "channel.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"

using namespace sections;

TARVEL_REGISTER_WINDOW("Швеллер", Форма16)

QStringList channel::seriesItems(std::string_view series)
{
    QStringList out;
    // Keeps table order and skips rows of other series, so a series with no rows gives an empty
    // list.
    for (const Row &r : kChannels)
        if (r.series == series)
            out << qs(r.key);
    return out;
}

Форма16::Форма16()
    : SectionFrame(QStringLiteral("Форма16"), QStringLiteral("Швеллеры стальные горячекатанные"), 5115, 5790)
{
    paintBackground(Qt::white);

    caption(QStringLiteral("Метка3"), QStringLiteral("Считать"), 120, 90, 855, 255);

    auto *series = new QWidget(this);
    series->setObjectName(QStringLiteral("Рисунок3"));
    series->setGeometry(tarvel::twRect(120, 480, 4815, 1455));
    const QString captions[5] = {
        QStringLiteral("с уклоном внутренних граней полок"),
        QStringLiteral("с параллельными гранями полок"),
        QStringLiteral("экономичные с параллельными гранями полок"),
        QStringLiteral("легкой серии с параллельными гранями полок"),
        QStringLiteral("специальные"),
    };
    for (int i = 0; i < 5; ++i) {
        // The options are named Опция3 to Опция7 and stacked 240 twips apart; for example, i = 2
        // gives Опция5 at top 600.
        opt[i] = option(QStringLiteral("Опция%1").arg(i + 3), captions[i], 120, 120 + 240 * i, 4575, 255, series);
        ev::onOptionClick(opt[i], [this, i] { chooseSeries(i); });
    }
    optionGroup({opt[0], opt[1], opt[2], opt[3], opt[4]});

    Рисунок2 = picture(QStringLiteral("Рисунок2"), QStringLiteral(":/main/sections/channel_sloped.svg"), 120, 1840,
                       3660, 3975);
    Рисунок1 = picture(QStringLiteral("Рисунок1"), QStringLiteral(":/main/sections/channel_parallel.svg"), 120,
                       1840, 3660, 3975);
    // Both drawings start hidden; Очистить shows the one that fits the checked series.
    Рисунок1->hide();
    Рисунок2->hide();

    h = dimensionBox(QStringLiteral("h"), 360, 2100, 1095, 225);
    bs = dimensionBox(QStringLiteral("bs"), 2640, 2100, 855, 240);
    t = dimensionBox(QStringLiteral("t"), 2040, 3090, 855, 240);
    S = dimensionBox(QStringLiteral("S"), 1560, 3555, 1095, 240);
    R1 = dimensionBox(QStringLiteral("R1"), 2040, 4020, 1455, 240);
    R = dimensionBox(QStringLiteral("R"), 2760, 4455, 1215, 240);
    b = dimensionBox(QStringLiteral("b"), 1200, 5355, 975, 240);

    N = combo(QStringLiteral("N"), 3960, 2160, 1035, 315, false);
    QLabel *m7 = caption(QStringLiteral("Метка7"), QStringLiteral("длина, мм"), 3960, 2760, 1095, 255);
    L = inputBox(QStringLiteral("L"), QStringLiteral("1000"), kDecimal, 3960, 3000, 1035, 285);
    caption(QStringLiteral("Метка8"), QStringLiteral("количество"), 3960, 3480, 1095, 255);
    K = inputBox(QStringLiteral("K"), QStringLiteral("1"), kDigits, 3960, 3720, 1035, 285);
    QLabel *m1 = caption(QStringLiteral("Метка1"), QStringLiteral("масса, кг"), 3960, 4200, 1095, 255);
    M = resultBox(QStringLiteral("M"), 3960, 4440, 1035, 285);
    exit(3960, 5280, 1035, 375);

    ev::onListClick(N, [this] { AA(); });

    ModeSwitch sw;
    sw.lengthCaption = m7;
    sw.resultCaptions = {m1};
    sw.lengthBox = L;
    sw.lengthInLengthMode = QStringLiteral("1");
    makeModeOptions(sw, 1080, 90, 1815, 255, 2940, 90, 1935, 255);

    // Load: mass mode, then the first series, whose list computes its first channel.
    m_opt1->setChecked(true);
    opt[0]->setChecked(true);
    // finishLoad comes after both checks, so a mode switch they raise does not recompute, and
    // later switches do.
    finishLoad();
}

void Форма16::chooseSeries(int i)
{
    // Clearing first swaps the drawing and empties the old dimensions and mass before the new list
    // goes in.
    Очистить();
    ev::fill(N, channel::seriesItems(channel::kSeries[i]));
    // Selects the first designation of the new series; with an empty list this is an empty text,
    // and compute then clears every box.
    ev::select(N, N->itemText(0));
}

void Форма16::Очистить()
{
    // The first and fifth series (sloped flanges and special) use the sloped drawing; the other
    // three use the parallel one.
    if (opt[0]->isChecked() || opt[4]->isChecked()) {
        Рисунок2->show();
        Рисунок1->hide();
    } else {
        Рисунок1->show();
        Рисунок2->hide();
    }
    ev::fill(N, {});
    for (QLineEdit *box : {h, bs, S, t, R1, R, b, M})
        box->clear();
}

void Форма16::compute()
{
    // A text that matches no key (edited or empty) gives null, and the dimension boxes are
    // cleared.
    const channel::Row *row = findRow(channel::kChannels, N->currentText());
    if (row) {
        h->setText(num::toText(row->h));
        b->setText(num::toText(row->b));
        S->setText(num::toText(row->s));
        t->setText(qs(row->t));
        R1->setText(qs(row->r1));
        R->setText(qs(row->r));
    } else {
        for (QLineEdit *box : {h, b, S, t, R1, R})
            box->clear();
    }
    // bs is (b − S) / 2 only for the sloped and special series. For example, b 64 and S 4.5 give
    // 29.75; any other case leaves it empty.
    if (b->text().isEmpty())
        bs->clear();
    else if (opt[0]->isChecked() || opt[4]->isChecked())
        bs->setText(num::toText(chk::div(chk::sub(number(b), number(S)), 2)));
    else
        bs->clear();
    if (!row) {
        M->clear();
        return;
    }
    // Mass mode gives L mm × kg/m × K / 1000 to two decimals: 1000 mm at 10 kg/m, 2 pieces gives
    // 20. Length mode reads L as kg and gives L × 1000 / kg/m / K in whole mm: 20, 10 and 2 give
    // 1000.
    const double l = number(L), k = number(K);
    if (massMode())
        writeRounded(M, chk::div(chk::mul(chk::mul(l, row->kgPerM), k), 1000), 2);
    else
        writeRounded(M, chk::div(chk::div(chk::mul(l, 1000), row->kgPerM), k), 0);
}
