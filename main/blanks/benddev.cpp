/*
 * Builds and runs the window that gives the flat length of stock bent into one of seven shapes.
 * The constructor lays out two stock options, seven thumbnails with seven shape options, and seven
 * drawings stacked in one place. It also adds six input rows Текст1…Текст6 and the result box
 * Текст7, and wires clicks to shape, stock and Считать. shape calls Рисунки to reset everything,
 * then shows one drawing and renames or hides rows, while stock rewrites the thickness letter.
 * Считать reads the rows by their current meaning inside trap and writes the length into Текст7,
 * passing the offset and V shapes to offset and vShape.
 */
#include "benddev.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/handoff.h"
#include "shell/msgbox.h"

#include <QButtonGroup>

TARVEL_REGISTER_WINDOW("Лист_труба", Форма22)

namespace {
const double P = chk::PI;
// 2π, the neutral arc added for the four quarter bends of the Опция5 shape.
const double P2 = 6.28318530717958;
const QString kA = QStringLiteral("A°"); // Latin A
} // namespace

// Piecewise linear in r and continuous from r = 1 upward: both sides give 0.44 at 1.5, 0.45 at 2,
// 0.48 at 5 and 0.5 at 10. Below 1, at or above 10, and for NaN (every comparison false) the
// result is 0.5. Example: R = 3, S = 2 gives r = 1.5 and 0.35 + 0.09 = 0.44.
double bend::neutralFactor(double r)
{
    if (r < 1)
        return 0.5;
    if (r <= 1.5)
        return 0.35 + 0.06 * r;
    if (r < 2)
        return 0.41 + 0.02 * r;
    if (r <= 5)
        return 0.43 + 0.01 * r;
    if (r < 10)
        return 0.46 + 0.004 * r;
    return 0.5;
}

// All positions and sizes are in twips, turned into pixels by tarvel::px; the client area is 4890
// by 4500.
Форма22::Форма22()
    : DevWindow(QStringLiteral("Форма22"), QStringLiteral("Развертка листов, труб, прутков"), 4890, 4500)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    back(this, 255, 255, 255);
    Опция6 = option(QStringLiteral("Опция6"), QStringLiteral("для листов и полос"), 120, 120, 2415, 255);
    Опция7 = option(QStringLiteral("Опция7"), QStringLiteral("для труб и прутков"), 2640, 120, 2175, 255);
    back(Опция6, 255, 255, 255);
    // Two hairlines 40 twips apart under the stock options, each running from 120 to 4800.
    for (auto [name, top] : {std::pair{"Строка3", 400}, std::pair{"Строка2", 440}}) {
        auto *rule = new QFrame(this);
        rule->setObjectName(QString::fromUtf8(name));
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Plain);
        rule->setGeometry(tarvel::px(120), tarvel::px(top), tarvel::px(4800 - 120), 1);
        QPalette p = rule->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        rule->setPalette(p);
    }

    const char *thumbs[] = {"Рисунок01", "Рисунок02", "Рисунок03", "Рисунок04", "Рисунок05", "Рисунок6", "Рисунок7"};
    const double thumbLeft[] = {120, 720, 1320, 1920, 2520, 3120, 3720};
    QLabel *thumb[7];
    // Each thumbnail is a framed 615-twip square, and the squares are 600 twips apart. Clicking a
    // thumbnail checks the shape option with the same index, as wired further down.
    for (int i = 0; i < 7; ++i) {
        thumb[i] = picture(QString::fromUtf8(thumbs[i]), QStringLiteral(":/main/blanks/bend_thumb%1.svg").arg(i + 1),
                           thumbLeft[i], 600, 615, 615);
        thumb[i]->setFrameShape(QFrame::Box);
    }
    // Рисунок0 is the strip that parents the seven shape options, so their top of 0 is measured
    // within the strip at 1200.
    QLabel *Рисунок0 = picture(QStringLiteral("Рисунок0"), QString(), 120, 1200, 4170, 255);
    Опция1 = option(QStringLiteral("Опция1"), QString(), 120, 0, 255, 255, Рисунок0);
    Опция2 = option(QStringLiteral("Опция2"), QString(), 720, 0, 255, 255, Рисунок0);
    Опция3 = option(QStringLiteral("Опция3"), QString(), 1370, 0, 255, 255, Рисунок0);
    Опция4 = option(QStringLiteral("Опция4"), QString(), 1920, 0, 255, 255, Рисунок0);
    Опция5 = option(QStringLiteral("Опция5"), QString(), 2520, 0, 255, 255, Рисунок0);
    Опция8 = option(QStringLiteral("Опция8"), QString(), 3240, 0, 375, 255, Рисунок0);
    Опция9 = option(QStringLiteral("Опция9"), QString(), 3840, 0, 255, 255, Рисунок0);
    QRadioButton *shapes[] = {Опция1, Опция2, Опция3, Опция4, Опция5, Опция8, Опция9};
    // Two independent choices. Buttons without a group would also count the
    // shape options inside Рисунок0 as members of the stock choice.
    auto *stockGroup = new QButtonGroup(this);
    stockGroup->addButton(Опция6);
    stockGroup->addButton(Опция7);
    auto *shapeGroup = new QButtonGroup(this);
    for (QRadioButton *o : shapes)
        shapeGroup->addButton(o);

    const char *files[] = {"arc", "one", "channel", "step", "hat", "offset", "v"};
    const char *drawings[] = {"Рисунок1", "Рисунок2", "Рисунок3", "Рисунок4", "Рисунок5", "Рисунок8", "Рисунок9"};
    QLabel *drawing[7];
    // All seven drawings share one rectangle at (120, 1560); shape shows only the chosen one after
    // Рисунки has hidden them all.
    for (int i = 0; i < 7; ++i)
        drawing[i] = picture(QString::fromUtf8(drawings[i]),
                             QStringLiteral(":/main/blanks/bend_%1.svg").arg(QString::fromUtf8(files[i])), 120, 1560,
                             3050, 2295);
    Рисунок1 = drawing[0];
    Рисунок2 = drawing[1];
    Рисунок3 = drawing[2];
    Рисунок4 = drawing[3];
    Рисунок5 = drawing[4];
    Рисунок8 = drawing[5];
    Рисунок9 = drawing[6];
    // The letter of the stock's dimension beside the thickness on each drawing.
    const struct {
        const char *name;
        QLabel *in;
        double l, t;
    } letters[] = {{"Метка8", Рисунок1, 2610, 900},  {"Метка9", Рисунок2, 2790, 1200},
                   {"Метка10", Рисунок3, 600, 0},    {"Метка11", Рисунок4, 0, 1110},
                   {"Метка12", Рисунок5, 2820, 1200}, {"Метка13", Рисунок9, 420, 420}};
    for (const auto &l : letters) {
        QLabel *m = label(QString::fromUtf8(l.name), QStringLiteral("S"), l.l, l.t, 285, 255, l.in);
        back(m, 255, 255, 255);
        m->setAlignment(Qt::AlignCenter);
        m_letters << m;
    }
    // Only the last letter, Метка13 on Рисунок9, gets point size 9.
    pointSize(m_letters.last(), 9);

    // Rows 1–6 sit 360 twips apart, from top 1560 to 3360, to the right of the drawings; index 0
    // of Метка and Текст stays null.
    for (int i = 1; i <= 6; ++i) {
        const double top = 1560 + 360 * (i - 1);
        Метка[i] = label(QStringLiteral("Метка%1").arg(i), QString(), 3240, top, 375, 285);
        Метка[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Текст[i] = text(QStringLiteral("Текст%1").arg(i), 3720, top, 975, 285);
        fore(Метка[i], 0, 64, 0);
        fore(Текст[i], 0, 64, 0);
    }
    QPushButton *Комманда1 = button(QStringLiteral("Комманда1"), QStringLiteral("Считать"), 120, 3960, 855, 375);
    back(Комманда1, 192, 255, 192);
    label(QStringLiteral("Метка7"), QStringLiteral("Развертка"), 1080, 4080, 1095, 285);
    Текст[7] = text(QStringLiteral("Текст7"), 2160, 4080, 1455, 285);
    tarvel::handOffOnDoubleClick(Текст[7]);
    QPushButton *Комманда2 = exitButton(QStringLiteral("Комманда2"), 3840, 3960, 855, 375);
    back(Комманда2, 255, 128, 0);

    for (int i = 0; i < 7; ++i) {
        QRadioButton *o = shapes[i];
        // The lambda captures the option pointer itself, so shape compares it against the members
        // to pick its branch.
        ev::onOptionClick(o, [this, o] { shape(o); });
        ev::onMouseClick(thumb[i], [o] { o->setChecked(true); });
    }
    ev::onOptionClick(Опция6, [this] { stock(true); });
    ev::onOptionClick(Опция7, [this] { stock(false); });
    ev::onClick(Комманда1, [this] { Считать(); });

    // Load.
    Опция1->setChecked(true);
    Опция6->setChecked(true);
}

// Brings the rows to the arc layout before shape narrows them. Row 2 becomes R, row 3 the angle,
// rows 4–6 are shown and the result is cleared. Row 1 reads S for sheets and D for pipes and bars,
// following the stock option.
void Форма22::Рисунки()
{
    for (QLabel *d : {Рисунок1, Рисунок2, Рисунок3, Рисунок4, Рисунок5, Рисунок8, Рисунок9})
        d->hide();
    Метка[2]->setText(QStringLiteral("R"));
    Метка[3]->setText(kA);
    for (int i = 4; i <= 6; ++i) {
        Метка[i]->show();
        Текст[i]->show();
    }
    Текст[7]->clear();
    Метка[1]->setText(Опция6->isChecked() ? QStringLiteral("S") : QStringLiteral("D"));
}

// rows writes its captions into Метка3 onward, in order, and hideFrom hides rows first…6. Example:
// Опция3 gives rows 3–5 the captions h1, h2, L1 and hides row 6, leaving rows 1–2 as thickness and
// R.
void Форма22::shape(QRadioButton *o)
{
    Рисунки();
    const auto rows = [this](std::initializer_list<const char *> captions) {
        int i = 3;
        for (const char *c : captions)
            Метка[i++]->setText(QString::fromUtf8(c));
    };
    const auto hideFrom = [this](int first) {
        for (int i = first; i <= 6; ++i) {
            Метка[i]->hide();
            Текст[i]->hide();
        }
    };
    // The arc keeps rows 1–3 as thickness, R and angle, which are the three rows Считать reads for
    // it.
    if (o == Опция1) {
        Рисунок1->show();
        hideFrom(4);
    } else if (o == Опция2) {
        Рисунок2->show();
        rows({"h", "L1"});
        hideFrom(5);
    } else if (o == Опция3) {
        Рисунок3->show();
        rows({"h1", "h2", "L1"});
        hideFrom(6);
    } else if (o == Опция4) {
        Рисунок4->show();
        rows({"h", "L1", "L2"});
        hideFrom(6);
    } else if (o == Опция5) {
        Рисунок5->show();
        rows({"h", "L1", "L2", "L3"});
    } else if (o == Опция8) {
        Рисунок8->show();
        Метка[1]->setText(kA);
        Метка[2]->setText(QStringLiteral("R1"));
        rows({"R2", "L", "L1", "L2"});
    } else if (o == Опция9) {
        Рисунок9->show();
        Метка[4]->setText(QStringLiteral("L"));
        hideFrom(5);
    }
}

// Returns early under Опция8, whose row 1 is the angle A. Otherwise it writes the letter into row
// 1's caption and into every drawing's letter, Метка8–Метка13.
void Форма22::stock(bool sheets)
{
    if (Опция8->isChecked())
        return;
    const QString letter = sheets ? QStringLiteral("S") : QStringLiteral("D");
    Метка[1]->setText(letter);
    for (QLabel *l : m_letters)
        l->setText(letter);
}

// For every shape except the offset, rows 1 and 2 are the thickness T and the bend radius R. The
// offset shape is handed whole to offset, which reads its own rows.
void Форма22::Считать()
{
    using chk::add, chk::sub, chk::mul, chk::div;
    QLineEdit *result = Текст[7];
    trap([&] {
        if (Опция8->isChecked()) {
            offset();
            return;
        }
        // Pipes and bars keep k = 0.5. For sheets, k comes from the ratio R / T, read before T and
        // R are stored below.
        double k = 0.5;
        if (Опция6->isChecked())
            k = bend::neutralFactor(div(val(Текст[2]), val(Текст[1])));
        const double T = val(Текст[1]), R = val(Текст[2]);
        const bool sheets = Опция6->isChecked();
        const double bendArc = add(R, mul(k, T)); // the neutral layer's radius
        double X = 0;
        // A single arc is the neutral radius times the angle in radians. Example: T = 2, R = 3, A
        // = 90 give k = 0.44, bendArc = 3.88 and X = 3.88 · π / 2 ≈ 6.09.
        if (Опция1->isChecked()) {
            X = mul(bendArc, div(mul(val(Текст[3]), P), 180));
        } else if (Опция2->isChecked()) {
            const double hh = val(Текст[3]), L1 = val(Текст[4]);
            X = sheets ? add(sub(add(hh, L1), mul(2, add(T, R))), mul(bendArc, div(P, 2)))
                       : sub(sub(add(hh, L1), mul(0.43, R)), mul(1.22, T));
        } else if (Опция3->isChecked() || Опция4->isChecked()) {
            const double sum = add(add(val(Текст[3]), val(Текст[4])), val(Текст[5]));
            X = sheets ? add(sub(sum, mul(4, add(T, R))), mul(bendArc, P))
                       : sub(sub(sum, mul(0.86, R)), mul(2.43, T));
        } else if (Опция5->isChecked()) {
            const double sum =
                add(add(add(mul(2, val(Текст[3])), val(Текст[4])), val(Текст[5])), val(Текст[6]));
            X = sheets ? add(sub(sum, mul(8, add(T, R))), mul(bendArc, P2))
                       : sub(sub(sum, mul(1.72, R)), mul(4.86, T));
        } else if (Опция9->isChecked()) {
            vShape(k, T, R);
            return;
        } else {
            return;
        }
        put(result, X);
        roundIn(result, 1);
    });
}

// t is the neutral layer's offset into the thickness, a is row 3 in radians and L is row 4. W
// takes the thickness correction off L, d is a leg, and X adds 2d / sin(a/2) to the arc (π − a)(R
// + t). Example: T = 2, k = 0.5, R = 3, a = 90°, L = 100 give t = 1, W ≈ 98.59, d ≈ 46.46 and X ≈
// 131.42 + 6.28 ≈ 137.70.
void Форма22::vShape(double k, double T, double R)
{
    using chk::add, chk::sub, chk::mul, chk::div, chk::cos, chk::sin;
    const double t = mul(T, k);
    const double a = mul(div(val(Текст[3]), 180), P);
    const double L = val(Текст[4]);
    const double W = sub(L, mul(mul(2, sub(T, t)), cos(div(a, 2))));
    const double d = sub(div(W, 2), mul(add(R, t), cos(div(a, 2))));
    // A negative leg means R and T do not fit within L at this angle; chk::fail throws, so nothing
    // is written.
    if (d < 0)
        chk::fail("a leg of negative length");
    const double X = add(div(mul(2, d), sin(div(a, 2))), mul(sub(P, a), add(R, t)));
    put(Текст[7], X);
    roundIn(Текст[7], 1);
}

// Reads row 1 as the angle A and rows 2–6 as R1, R2, L, L1, L2; k plays no part, since the arcs
// run at R1 and R2 themselves. m is what is left of L after L1, L2 and (R1 + R2)·sin a, and the
// slanted part adds m / cos a. Example: A = 30, R1 = R2 = 5, L = 100, L1 = L2 = 20 give m = 55 and
// X ≈ 40 + 5.24 + 63.51 ≈ 108.75.
void Форма22::offset()
{
    using chk::add, chk::sub, chk::mul, chk::div;
    const double A = val(Текст[1]);
    // Both ends are refused, so a is strictly between 0 and π/2 and cos a is never zero in the
    // last division.
    if (A <= 0 || A >= 90) {
        refuse(QStringLiteral("Уточните угол ''A'', он должен быть в пределах от 0°до 90°!"), Текст[1]);
        return;
    }
    const double a = div(mul(A, P), 180);
    const double R1 = val(Текст[2]), R2 = val(Текст[3]), L = val(Текст[4]), L1 = val(Текст[5]),
                 L2 = val(Текст[6]);
    const double m = sub(sub(sub(sub(L, L1), L2), mul(R1, chk::sin(a))), mul(R2, chk::sin(a)));
    const double X = add(add(add(L1, L2), mul(add(R1, R2), a)), div(m, chk::cos(a)));
    put(Текст[7], X);
    roundIn(Текст[7], 1);
}
