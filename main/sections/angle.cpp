/*
 * Computes the cross-section area of a rolled angle picked from a table and, from it, the mass of
 * a given length and quantity or the length of a given mass. The constructor lays out the kind
 * options, the angle list, a drawing with dimension boxes and the inputs. It then wires them:
 * picking a kind refills the list through fillKind, and a click on the list calls AA. compute
 * writes the chosen row's dimensions into the boxes and reads them back for its arithmetic, so the
 * boxes' text carries the values.
 */
#include "angle.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"

#include <QFrame>

using namespace sections;

TARVEL_REGISTER_WINDOW("Уголок", Форма17)

Форма17::Форма17() : SectionFrame(QStringLiteral("Форма17"), QStringLiteral("Уголок"), 4740, 4380)
{
    paintBackground(Qt::white);

    caption(QStringLiteral("Метка3"), QStringLiteral("Считать"), 120, 0, 855, 255);
    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Строка1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setGeometry(tarvel::twRect(120, 265, 4320, 30));

    auto *kinds = new QWidget(this);
    kinds->setObjectName(QStringLiteral("Рисунок1"));
    kinds->setGeometry(tarvel::twRect(120, 360, 2295, 615));
    Опция3 = option(QStringLiteral("Опция3"), QStringLiteral("равнополочный"), 120, 0, 2055, 255, kinds);
    Опция4 = option(QStringLiteral("Опция4"), QStringLiteral("неравнополочный"), 120, 240, 2055, 255, kinds);

    optionGroup({Опция3, Опция4});

    caption(QStringLiteral("Метка2"), QStringLiteral("номер (толщина полки)"), 2400, 360, 2295, 255);
    N = combo(QStringLiteral("N"), 2640, 600, 1815, 315, false);

    QLabel *drawing = picture(QStringLiteral("Рисунок2"), QStringLiteral(":/main/sections/angle.svg"), 0, 960,
                              3015, 3255);
    t = dimensionBox(QStringLiteral("t"), 1200, 1080, 615, 200, drawing);
    b1 = dimensionBox(QStringLiteral("b1"), 960, 2880, 855, 200, drawing);
    b = dimensionBox(QStringLiteral("b"), 120, 1220, 735, 200);
    Rmax = dimensionBox(QStringLiteral("Rmax"), 1680, 2490, 735, 200);
    Rmin = dimensionBox(QStringLiteral("Rmin"), 2280, 2940, 615, 200);
    R = dimensionBox(QStringLiteral("R"), 2040, 1320, 1095, 200);
    R1 = dimensionBox(QStringLiteral("R1"), 2040, 1680, 1095, 200);
    // compute writes the radii into R and R1 and reads them back for the area, while Rmax and Rmin
    // show them on the drawing with an R in front.
    R->hide();
    R1->hide();

    QLabel *m7 = caption(QStringLiteral("Метка7"), QStringLiteral("длина, мм"), 3360, 1200, 1095, 255);
    L = inputBox(QStringLiteral("L"), QStringLiteral("1000"), kDecimal, 3360, 1440, 1095, 285);
    caption(QStringLiteral("Метка8"), QStringLiteral("количество"), 3360, 1920, 1095, 255);
    K = inputBox(QStringLiteral("K"), QStringLiteral("1"), kDigits, 3360, 2160, 1095, 285);
    QLabel *m1 = caption(QStringLiteral("Метка1"), QStringLiteral("масса, кг"), 3360, 2640, 1095, 255);
    Масса = resultBox(QStringLiteral("Масса"), 3360, 2880, 1095, 285);
    exit(3240, 3840, 1215, 375);

    ev::onListClick(N, [this] { AA(); });
    ev::onOptionClick(Опция3, [this] { fillKind(true); });
    ev::onOptionClick(Опция4, [this] { fillKind(false); });

    ModeSwitch sw;
    sw.lengthCaption = m7;
    sw.resultCaptions = {m1};
    sw.lengthBox = L;
    // A mass of 1 kg to start from, as in the sibling windows: an emptied box
    // would only bring up the input-error box the user did not cause.
    sw.lengthInLengthMode = QStringLiteral("1");
    makeModeOptions(sw, 960, 0, 1815, 255, 2760, 0, 1815, 255);

    // Load: mass mode, then the equal-leg kind, whose list computes its first angle.
    m_opt1->setChecked(true);
    Опция3->setChecked(true);
    finishLoad();
    N->setFocus();
}

void Форма17::fillKind(bool equal)
{
    QStringList items;
    // The table holds the equal-leg rows first. A row index below angle::kEqualCount marks an
    // equal-leg angle, so comparing that test with equal keeps just the rows of the chosen kind.
    for (int i = 0; i < int(std::size(angle::kAngles)); ++i)
        if ((i < angle::kEqualCount) == equal)
            items << qs(angle::kAngles[i].key);
    ev::fill(N, items);
    ev::select(N, items.first());
}

void Форма17::compute()
{
    const angle::Row *row = findRow(angle::kAngles, N->currentText());
    if (row) {
        b->setText(num::toText(row->b));
        // A zero b1 in a row means both legs are equal, so the second leg copies b.
        b1->setText(row->b1 == 0 ? b->text() : num::toText(row->b1));
        t->setText(num::toText(row->t));
        R->setText(num::toText(row->R));
        R1->setText(num::toText(row->R1));
    } else {
        for (QLineEdit *box : {b, b1, t, R, R1})
            box->clear();
    }
    // The area is t·(b + b1 − t) plus (R² − 2·R1²)·0.2146018. For example, t 4, b and b1 40, and R
    // and R1 0 give 4·(80 − 4) = 304.
    const double vt = number(t), vb = number(b), vb1 = number(b1), vr = number(R), vr1 = number(R1);
    const double f = chk::add(chk::mul(vt, chk::sub(chk::add(vb, vb1), vt)),
                              chk::mul(chk::sub(chk::mul(vr, vr), chk::add(chk::mul(vr1, vr1), chk::mul(vr1, vr1))),
                                       0.2146018));
    Rmax->setText(QStringLiteral("R") + R->text());
    Rmin->setText(QStringLiteral("R") + R1->text());
    if (massMode()) {
        const double l = number(L), k = number(K);
        // In mass mode the result is K·L·f·7.85 / 1e6 to two decimals. With f 304, L 1000 and K 1
        // that is 2386400 / 1e6 = 2.3864, shown as 2.39.
        writeRounded(Масса, chk::div(chk::mul(k, chk::mul(l, chk::mul(f, 7.85))), 1e6), 2);
    } else {
        const double l = number(L), k = number(K);
        // In length mode L holds the mass, so the length is 1e6·L / f / 7.85 / K to whole units.
        // With L 1, f 304 and K 1 that is about 419.
        writeRounded(Масса, chk::div(chk::div(chk::div(chk::mul(1e6, l), f), 7.85), k), 0);
    }
}
