/*
 * Computes the cross-section area of a bent steel channel, equal- or unequal-flanged, chosen from
 * fixed-column list items, and from it the mass of a given length and quantity or the length of a
 * given mass. The constructor lays out the kind and steel-group options, a monospace header and
 * list, two stacked drawings, the dimension boxes and the inputs, then hands the four item tables
 * to setLists. A click on the list calls AAG, and after a refill filled selects the first item.
 * compute cuts h, b, b1 and S out of the item's text by column and reads them back for the area.
 */
#include "bentchannel.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"

#include <QFontDatabase>

using namespace sections;

TARVEL_REGISTER_WINDOW("ШвеллерГ", Форма25)

namespace {
const QString kEqualHeader = QStringLiteral("h    -    b    -    S   -   R");
const QString kUnequalHeader = QStringLiteral("h   -   b   -   b1  -  S  -  R");
} // namespace

Форма25::Форма25() : BentFrame(QStringLiteral("Форма25"), QStringLiteral("Швеллер стальной гнутый"), 5835, 5175)
{
    paintBackground(Qt::white);

    caption(QStringLiteral("Метка3"), QStringLiteral("Считать"), 120, 60, 855, 255);

    caption(QStringLiteral("Метка4"), QStringLiteral("швеллер"), 120, 420, 900, 255);
    auto *kinds = new QWidget(this);
    kinds->setObjectName(QStringLiteral("Рисунок1"));
    kinds->setGeometry(tarvel::twRect(1080, 420, 2400, 495));
    Опция3 = option(QStringLiteral("Опция3"), QStringLiteral("равнополочный"), 0, 0, 2400, 255, kinds);
    Опция4 = option(QStringLiteral("Опция4"), QStringLiteral("неравнополочный"), 0, 240, 2400, 255, kinds);
    optionGroup({Опция3, Опция4});

    caption(QStringLiteral("Метка5"), QStringLiteral("из стали"), 120, 960, 900, 255);
    auto *groups = new QWidget(this);
    groups->setObjectName(QStringLiteral("Рисунок3"));
    groups->setGeometry(tarvel::twRect(1080, 960, 4695, 495));
    Опция5 = option(QStringLiteral("Опция5"), QStringLiteral("углеродистой кипящей и полуспокойной"), 0, 0, 4695,
                    255, groups);
    Опция6 = option(QStringLiteral("Опция6"), QStringLiteral("углеродистой спокойной и низколегированной"), 0, 240,
                    4695, 255, groups);
    optionGroup({Опция5, Опция6});

    // The items are fixed columns: a fixed-pitch face keeps them under their header.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setBold(true);
    mono.setPointSizeF(8);
    // The header starts on the equal-leg layout, matching the kind checked at load.
    Метка7 = caption(QStringLiteral("Метка7"), kEqualHeader, 180, 1560, 3600, 255);
    Метка7->setFont(mono);
    N = combo(QStringLiteral("N"), 120, 1800, 3600, 315, false);
    N->setFont(mono);

    // Рисунок4 is created first so that Рисунок2, created after it at the same place, is stacked
    // above it.
    Рисунок4 = picture(QStringLiteral("Рисунок4"), QStringLiteral(":/main/sections/bentchannel_unequal.svg"), 120,
                       2160, 2625, 3000);
    Рисунок2 = picture(QStringLiteral("Рисунок2"), QStringLiteral(":/main/sections/bentchannel_equal.svg"), 120,
                       2160, 2625, 3000);
    h = dimensionBox(QStringLiteral("h"), 180, 2220, 690, 200);
    b1 = dimensionBox(QStringLiteral("b1"), 945, 2280, 690, 200);
    S = dimensionBox(QStringLiteral("S"), 1050, 3480, 600, 200);
    R1 = dimensionBox(QStringLiteral("R1"), 1650, 3915, 1050, 200);
    b = dimensionBox(QStringLiteral("b"), 1245, 4890, 690, 200);

    QLabel *m2 = caption(QStringLiteral("Метка2"), QStringLiteral("длина, мм"), 3000, 2160, 1500, 255);
    L = inputBox(QStringLiteral("L"), QStringLiteral("1000"), kDecimal, 3000, 2400, 1335, 285);
    caption(QStringLiteral("Метка8"), QStringLiteral("количество"), 3000, 2760, 1500, 255);
    K = inputBox(QStringLiteral("K"), QStringLiteral("1"), kDigits, 3000, 3000, 1335, 285);
    QLabel *m1 = caption(QStringLiteral("Метка1"), QStringLiteral("масса, кг"), 3000, 3360, 1500, 255);
    MM = resultBox(QStringLiteral("MM"), 3000, 3600, 1335, 285);
    caption(QStringLiteral("Метка6"), QStringLiteral("площадь поперечного сечения"), 3000, 3960, 2760, 435);
    FF = resultBox(QStringLiteral("FF"), 3000, 4440, 1335, 285);
    exit(4560, 4680, 1155, 375);

    ev::onListClick(N, [this] { AAG(); });
    setLists(bentchannel::kГ1, bentchannel::kГ2, bentchannel::kГ3, bentchannel::kГ4);
    wireOptions(
        [this](bool equal) {
            Метка7->setText(equal ? kEqualHeader : kUnequalHeader);
            // The equal drawing lies over the unequal one.
            Рисунок2->setVisible(equal);
            // b1 is a dimension of the unequal-flanged channel only.
            b1->setVisible(!equal);
        },
        [] {});

    ModeSwitch sw;
    sw.lengthCaption = m2;
    sw.resultCaptions = {m1};
    sw.lengthBox = L;
    sw.lengthInLengthMode = QStringLiteral("1");
    sw.lowerCase = true;
    makeModeOptions(sw, 1080, 60, 1815, 255, 2940, 60, 1935, 255);

    // Load: mass mode, the equal kind, the first steel group.
    m_opt1->setChecked(true);
    Опция3->setChecked(true);
    Опция5->setChecked(true);
    finishLoad();
}

void Форма25::filled()
{
    ev::select(N, N->itemText(0));   // a pick: computes
}

void Форма25::compute()
{
    const QString item = N->currentText();
    const bool equal = Опция3->isChecked();
    const bentchannel::Columns &c = equal ? bentchannel::kEqualColumns : bentchannel::kUnequalColumns;
    b->setText(columns(item, c.b[0], c.b[1]));
    // For the equal kind b1 keeps its old text; it is hidden then, and the area below uses b twice
    // instead.
    if (!equal)
        b1->setText(columns(item, c.b1[0], c.b1[1]));
    S->setText(columns(item, c.s[0], c.s[1]));
    h->setText(columns(item, c.h[0], c.h[1]));
    // R1 shows the parsed number rather than the raw last two characters.
    const double r = num::parse(lastChars(item, 2));
    R1->setText(QStringLiteral("Rmax ") + num::toText(r));

    const double vs = number(S), vh = number(h), vb = number(b);
    const double legs = equal ? chk::add(vb, vb) : chk::add(vb, number(b1));
    // The area is S·(π·(R + S/2) + h + legs − 4·(S + R)). For an equal channel with h 100, b 50, S
    // 4 and R 6 this gives 4·(8π + 160) ≈ 740.53.
    const double a = chk::mul(vs, chk::add(chk::mul(chk::PI, chk::add(r, chk::mul(vs, 0.5))),
                                           chk::sub(chk::add(vh, legs), chk::mul(chk::add(vs, r), 4))));
    const double l = number(L), k = number(K);
    // The mass is K·L·a·7.85 / 1e6, so 1000 of that channel weighs about 5.81. In length mode L is
    // the mass, and 1 gives about 172.
    if (massMode())
        MM->setText(num::toText(num::round(chk::div(chk::mul(k, chk::mul(l, chk::mul(a, 7.85))), 1e6), 2)));
    else
        MM->setText(num::toText(num::round(chk::div(chk::mul(1e6, l), chk::mul(chk::mul(k, 7.85), a)), 0)));
    // The area is shown to whole units only after the mass, which used it unrounded; the example
    // above shows 741.
    FF->setText(num::toText(num::round(a, 0)));
}
