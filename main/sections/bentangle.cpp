/*
 * Computes the cross-section area of a bent steel angle chosen from fixed-column list items, and
 * from it the mass of a given length and quantity or the length of a given mass. The constructor
 * builds peach-coloured option groups, a monospace header and list, a drawing with dimension boxes
 * and the inputs. It then hands the four item tables to setLists and wires the kind and
 * steel-group options through wireOptions, both of whose callbacks recompute. compute cuts the
 * dimensions out of the chosen item's text by column and reads them back from the boxes.
 */
#include "bentangle.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"

#include <QFontDatabase>
#include <QGroupBox>

using namespace sections;

TARVEL_REGISTER_WINDOW("Уголок2", Форма42)

namespace {
const QString kEqualHeader = QStringLiteral("b  -  s  -  R");
const QString kUnequalHeader = QStringLiteral("b  -  b1 -  s  -  R");
const QColor kPeach(255, 224, 192);

// Without setAutoFillBackground the palette's window colour would not be drawn behind the widget.
void paint(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kPeach);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
} // namespace

Форма42::Форма42() : BentFrame(QStringLiteral("Форма42"), QStringLiteral("Уголок гнутый"), 5100, 6015)
{
    paintBackground(kPeach);

    QGroupBox *modes = frame(QStringLiteral("Рамка1"), QStringLiteral("Считать"), 120, 60, 4860, 555);
    QGroupBox *kinds = frame(QStringLiteral("Рамка2"), QStringLiteral("Уголок"), 120, 660, 2160, 795);
    Опция3 = option(QStringLiteral("Опция3"), QStringLiteral("равнополочный"), 120, 240, 1980, 255, kinds);
    Опция4 = option(QStringLiteral("Опция4"), QStringLiteral("неравнополочный"), 120, 480, 1980, 255, kinds);
    optionGroup({Опция3, Опция4});

    // A fixed-pitch face keeps the character columns of the items under the header in Метка1.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setBold(true);
    mono.setPointSizeF(8);
    Метка1 = caption(QStringLiteral("Метка1"), QStringLiteral("Метка1"), 2460, 780, 2520, 255);
    Метка1->setFont(mono);
    N = combo(QStringLiteral("N"), 2400, 1020, 2580, 315, true);
    N->setFont(mono);
    // The list starts on kNothing, which compute takes as no angle chosen.
    N->setEditText(bentangle::kNothing);

    QGroupBox *steel = frame(QStringLiteral("Рамка3"), QStringLiteral("Сталь"), 120, 1500, 4860, 1260);
    // The captions are long: they wrap over three lines.
    Опция5 = wrappedOption(QStringLiteral("Опция5"), bentangle::kGroup1Caption, 120, 210, 4680, 495, steel);
    Опция6 = wrappedOption(QStringLiteral("Опция6"), bentangle::kGroup2Caption, 120, 720, 4680, 495, steel);
    optionGroup({Опция5, Опция6});
    for (QWidget *w : {static_cast<QWidget *>(modes), static_cast<QWidget *>(kinds), static_cast<QWidget *>(steel)})
        paint(w);
    for (QRadioButton *o : {Опция5, Опция6}) {
        QFont f = o->font();
        f.setBold(false);
        f.setPointSizeF(7);
        o->setFont(f);
    }

    QLabel *drawing = picture(QStringLiteral("Рисунок1"), QStringLiteral(":/main/sections/bentangle.svg"), 120,
                              2880, 2385, 2760);
    b1 = dimensionBox(QStringLiteral("b1"), 45, 90, 630, 200, drawing);
    S = dimensionBox(QStringLiteral("S"), 930, 465, 675, 200, drawing);
    R1 = dimensionBox(QStringLiteral("R1"), 1305, 1365, 990, 200, drawing);
    b = dimensionBox(QStringLiteral("b"), 1050, 2340, 750, 200, drawing);

    QLabel *m2 = caption(QStringLiteral("Метка2"), QStringLiteral("длина, мм"), 2640, 2880, 1500, 255);
    L = inputBox(QStringLiteral("L"), QStringLiteral("1000"), kDecimal, 2640, 3120, 1335, 285);
    caption(QStringLiteral("Метка8"), QStringLiteral("количество"), 2640, 3480, 1500, 255);
    K = inputBox(QStringLiteral("K"), QStringLiteral("1"), kDigits, 2640, 3720, 1335, 285);
    QLabel *m3 = caption(QStringLiteral("Метка3"), QStringLiteral("масса, кг"), 2640, 4080, 1500, 255);
    MM = resultBox(QStringLiteral("MM"), 2640, 4320, 1335, 285);
    caption(QStringLiteral("Метка6"), QStringLiteral("площадь поперечного сечения"), 2640, 4680, 2340, 435);
    FF = resultBox(QStringLiteral("FF"), 2640, 5160, 1335, 285);
    exit(3720, 5520, 1215, 375);

    ev::onPick(N, [this] { AA(); });
    // The tables follow the header's order: equal-leg for the first and second steel groups, then
    // unequal-leg for the first and second.
    setLists(bentangle::kГ1, bentangle::kГ2, bentangle::kГ3, bentangle::kГ4);
    wireOptions(
        [this](bool equal) {
            AA();
            // The header names the columns that the items of the newly chosen kind hold.
            Метка1->setText(equal ? kEqualHeader : kUnequalHeader);
        },
        [this] { AA(); });

    ModeSwitch sw;
    sw.lengthCaption = m2;
    sw.resultCaptions = {m3};
    sw.lengthBox = L;
    sw.lengthInLengthMode = QStringLiteral("1");
    sw.lowerCase = true;
    sw.after = [this] { MM->clear(); };
    makeModeOptions(sw, 120, 240, 1935, 255, 2520, 240, 1935, 255, modes);
    for (QRadioButton *o : {m_opt1, m_opt2, Опция3, Опция4, Опция5, Опция6})
        paint(o);

    // Load: mass mode, the equal kind, the first steel group.
    m_opt1->setChecked(true);
    Опция3->setChecked(true);
    Опция5->setChecked(true);
    finishLoad();
}

void Форма42::filled()
{
    // compute treats exactly this text as no item and empties every box.
    N->setEditText(bentangle::kNothing);
}

void Форма42::compute()
{
    const QString item = N->currentText();
    if (item == bentangle::kNothing) {
        // With no item chosen, every dimension and result box is emptied and nothing is computed.
        for (QLineEdit *box : {b, b1, S, R1, FF, MM})
            box->clear();
        return;
    }
    QString r;
    if (Опция3->isChecked()) {
        const bentangle::Columns &c = bentangle::kEqualColumns;
        b->setText(columns(item, c.first[0], c.first[1]));
        S->setText(columns(item, c.s[0], c.s[1]));
        // An equal-leg item holds one leg, so b1 copies b.
        b1->setText(b->text());
    } else {
        const bentangle::Columns &c = bentangle::kUnequalColumns;
        b1->setText(columns(item, c.first[0], c.first[1]));
        b->setText(columns(item, c.second[0], c.second[1]));
        S->setText(columns(item, c.s[0], c.s[1]));
    }
    // For both kinds R sits in the last two characters of the item; R1 shows them as they stand.
    r = lastChars(item, 2);
    R1->setText(QStringLiteral("Rmax ") + r);

    const double vb = number(b), vb1 = number(b1), vs = number(S), vr = num::parse(r);
    // The area is s·(b + b1 − 2R − 2s + (R + s/2)·π/2). For example, item 50-4-6 gives 4·(80 +
    // 8·π/2) ≈ 370.27, shown as 370.3.
    const double a = chk::mul(
        chk::add(chk::sub(chk::sub(chk::add(vb, vb1), chk::mul(vr, 2)), chk::add(vs, vs)),
                 chk::div(chk::mul(chk::add(vr, chk::div(vs, 2)), chk::PI), 2)),
        vs);
    FF->setText(num::toText(num::round(a, 1)));
    const double l = number(L), k = number(K);
    // The mass uses the unrounded area: K·L·7.85·a / 1e6, so 1000 of the 50-4-6 angle weighs about
    // 2.91. In length mode L is the mass, and 1 gives about 344.
    if (massMode())
        MM->setText(num::toText(num::round(chk::div(chk::mul(k, chk::mul(l, chk::mul(7.85, a))), 1e6), 2)));
    else
        MM->setText(num::toText(num::round(chk::div(chk::mul(l, 1e6), chk::mul(a, chk::mul(k, 7.85))), 0)));
}
