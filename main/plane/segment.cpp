/*
 * Computes a circular segment from any one of six pairs of givens and shows its height or chord,
 * radius, angle, h1, arc length and area. The option buttons select a row of kGivens, and relabel
 * uses that row to caption the two input and two result rows and to colour the given letters of
 * the drawing red. AAA checks inputs a and b against the chosen case and writes each result with
 * put. Later formulas read earlier results back with val, so the put calls in each case must stay
 * in their order. Editing an input or switching option empties every result through Очистить.
 */
#include "segment.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"

TARVEL_REGISTER_WINDOW("Сегмент1", Форма21)

namespace {
const QString kChord = QStringLiteral("Хорда а");
const QString kRadius = QStringLiteral("Радиус R");
const QString kHeight = QStringLiteral("Высота h");
const QString kAngle = QStringLiteral("Угол А");

struct Givens {
    const QString *captions[4]; // a, b, X, AA
    bool red[4];                // letters a, h, R, A°
};
// One row per option button. Row 0 captions a as the chord and b as the radius, leaves X for the
// height and AA for the angle, and colours a and R red.
const Givens kGivens[6] = {
    {{&kChord, &kRadius, &kHeight, &kAngle}, {true, false, true, false}},
    {{&kHeight, &kRadius, &kChord, &kAngle}, {false, true, true, false}},
    {{&kChord, &kHeight, &kRadius, &kAngle}, {true, true, false, false}},
    {{&kAngle, &kChord, &kRadius, &kHeight}, {true, false, false, true}},
    {{&kAngle, &kRadius, &kChord, &kHeight}, {false, false, true, true}},
    {{&kAngle, &kHeight, &kRadius, &kChord}, {false, true, false, true}},
};
const double P = chk::PI;
} // namespace

Форма21::Форма21()
    : PlaneWindow(QStringLiteral("Форма21"), QStringLiteral("Сегмент"), 7920, 5940)
{
    // The drawing with its letters.
    QLabel *pic = picture(QStringLiteral("Рисунок1"), QStringLiteral(":/main/plane/segment.svg"), 480, 120, 2235, 1680);
    // The letters stand clear of the lines they name: a under the chord's
    // dimension, h and h1 beside theirs, R off the left radius, A° inside
    // the central angle.
    m_la = letter(QStringLiteral("Метка_a"), QStringLiteral("a"), 810, 1455, 180, 210, pic);
    m_lh = letter(QStringLiteral("Метка_h"), QStringLiteral("h"), 1695, 945, 180, 210, pic);
    m_lR = letter(QStringLiteral("Метка_R"), QStringLiteral("R"), 315, 315, 180, 210, pic);
    letter(QStringLiteral("Метка_h1"), QStringLiteral("h1"), 1575, 480, 300, 210, pic);
    m_lA = letter(QStringLiteral("Метка_AA"), QStringLiteral("A°"), 750, 540, 300, 210, pic);

    QLabel *in = panel(QStringLiteral("Рисунок2"), 120, 1920, 3720, 3480);
    backColour(in, 230, 240, 240);
    label(QStringLiteral("Метка7"), QStringLiteral("Исходные данные"), 120, 60, 2500, 285, in);
    QLabel *cap1 = label(QStringLiteral("Метка_1"), QString(), 120, 2040, 1500, 300, in);
    m_a = input(QStringLiteral("a"), 1680, 2000, 1500, 315, in);
    QLabel *cap2 = label(QStringLiteral("Метка_2"), QString(), 120, 2460, 1500, 300, in);
    m_b = input(QStringLiteral("b"), 1680, 2420, 1500, 315, in);
    // Changing the number of decimals recomputes at once instead of clearing.
    decimals(120, 2940, 840, 315, [this] { AAA(); }, in);
    label(QStringLiteral("Метка8"), QStringLiteral("знаков после запятой"), 1080, 2970, 2400, 300, in);
    // Editing either input empties the results, so no result stays beside givens it was not
    // computed from.
    ev::onChange(m_a, [this] { Очистить(); });
    ev::onChange(m_b, [this] { Очистить(); });

    // The option buttons lie on the window, over the left part of the panel.
    const char16_t *opts[6] = {u"радиус и хорда", u"радиус и высота", u"хорда и высота",
                               u"угол и хорда",   u"угол и радиус",   u"угол и высота"};
    // The buttons are children of the window, not of the panel in, so raise keeps them drawn above
    // the panel they overlap.
    for (int i = 0; i < 6; ++i) {
        m_opt[i] = option(QStringLiteral("Опция%1").arg(i + 1), QString::fromUtf16(opts[i]), 240,
                          2280 + i * 255, 2400, 255);
        m_opt[i]->raise();
    }

    QLabel *out = panel(QStringLiteral("Рисунок3"), 3960, 120, 3720, 3600);
    backColour(out, 240, 240, 220);
    label(QStringLiteral("Метка14"), QStringLiteral("Результат"), 120, 60, 2500, 285, out);
    QLabel *cap3 = label(QStringLiteral("Метка_3"), QString(), 120, 520, 1500, 300, out);
    m_X = result(QStringLiteral("X"), 1680, 480, 1860, 315, out);
    QLabel *cap4 = label(QStringLiteral("Метка_4"), QString(), 120, 940, 1500, 300, out);
    m_AA = result(QStringLiteral("AA"), 1680, 900, 1860, 315, out);
    m_angle = label(QStringLiteral("Метка1"), QString(), 1680, 1260, 1860, 300, out);
    label(QStringLiteral("Метка_5"), QStringLiteral("Размер h1"), 120, 1700, 1500, 300, out);
    m_H1 = result(QStringLiteral("H1"), 1680, 1660, 1860, 315, out);
    label(QStringLiteral("Метка_6"), QStringLiteral("Длина дуги"), 120, 2120, 1500, 300, out);
    m_L = result(QStringLiteral("L"), 1680, 2080, 1860, 315, out);
    label(QStringLiteral("Метка_7"), QStringLiteral("Площадь"), 120, 2540, 1500, 300, out);
    m_S = result(QStringLiteral("S"), 1680, 2500, 1860, 315, out);
    m_cap[0] = cap1;
    m_cap[1] = cap2;
    m_cap[2] = cap3;
    m_cap[3] = cap4;

    QPushButton *calc = button(QStringLiteral("Комманда1"), QStringLiteral("Считать"), 3960, 3960, 1740, 420);
    ev::onClick(calc, [this] { AAA(); });
    QPushButton *quit = exitButton(QStringLiteral("Комманда2"), 5940, 3960, 1740, 420);

    // Every option click ends with its own captions and no results.
    ev::onOptionClick(m_opt[0], [this] {
        relabel(0);
        Очистить();
    });
    for (int i = 1; i < 6; ++i)
        ev::onOptionClick(m_opt[i], [this, i] {
            Очистить();
            relabel(i);
        });

    // Load.
    m_opt[0]->setChecked(true);
    backColour(this, 220, 220, 220);
    for (QRadioButton *o : m_opt)
        backColour(o, 230, 240, 240);
    backColour(calc, 240, 255, 240);
    backColour(quit, 255, 240, 240);
    relabel(0);
    m_a->setFocus();
}

// Sets the four captions from row n of kGivens and colours each given letter red and the rest
// black. It also empties the angle text, which only cases 0 to 2 fill. n must be 0 to 5.
void Форма21::relabel(int n)
{
    const Givens &g = kGivens[n];
    for (int i = 0; i < 4; ++i)
        m_cap[i]->setText(*g.captions[i]);
    QLabel *letters[4] = {m_la, m_lh, m_lR, m_lA};
    for (int i = 0; i < 4; ++i)
        foreColour(letters[i], g.red[i] ? QColor(255, 0, 0) : QColor(0, 0, 0));
    m_angle->clear();
}

void Форма21::Очистить()
{
    empty({m_X, m_AA, m_H1, m_L, m_S, m_angle});
}

void Форма21::AAA()
{
    using chk::add, chk::sub, chk::mul;
    auto dv = [](double a, double b) { return chk::div(a, b); };
    auto sq = [](double x) { return chk::pow(x, 2); };
    auto root = [](double x) { return chk::pow(x, 0.5); };
    trap([&] {
        // An angle of exactly 180 is accepted; only larger ones are refused. The three cases that
        // take the angle in a share this test.
        const auto refuseAngle = [this] {
            if (val(m_a) > 180) {
                refuse(QStringLiteral("Угол должен быть не более 180° !"), m_a);
                return true;
            }
            return false;
        };
        // The degrees-minutes-seconds text is built from AA before roundIn shortens it, so it
        // shows the unrounded angle.
        const auto roundAngle = [this] {
            roundIn(m_X);
            m_angle->setText(QStringLiteral("(") + УголГМС(val(m_AA)) + QStringLiteral(")"));
            roundIn(m_AA);
        };
        // Radius and chord: a is the chord, b the radius. H1 is the distance from the centre to
        // the chord, X = R − H1 is the height, and AA is twice atan((a/2)/H1) in degrees. S is the
        // sector L·R/2 less the triangle a·H1/2. For a = 6, R = 5: H1 = 4, X = 1, AA ≈ 73.74°, L ≈
        // 6.435, S ≈ 4.087.
        if (m_opt[0]->isChecked()) {
            const double R = val(m_b);
            // A chord equal to the diameter is refused too; the atan step divides by H1, which
            // would then be 0.
            if (R <= dv(val(m_a), 2)) {
                refuse(QStringLiteral("Хорда должна быть менее 2 радиусов!"), m_a);
                return;
            }
            put(m_H1, root(sub(sq(val(m_b)), dv(sq(val(m_a)), 4))));
            put(m_X, sub(val(m_b), val(m_H1)));
            put(m_AA, mul(dv(360, P), chk::atan(dv(dv(val(m_a), 2), val(m_H1)))));
            put(m_L, mul(val(m_b), mul(dv(val(m_AA), 180), P)));
            put(m_S, mul(sub(mul(val(m_L), val(m_b)), mul(val(m_a), sub(val(m_b), val(m_X)))), 0.5));
            roundAngle();
        } else if (m_opt[1]->isChecked()) {
            if (val(m_b) <= val(m_a)) {
                refuse(QStringLiteral("Высота не должна превышать радиуса!"), m_a);
                return;
            }
            put(m_H1, sub(val(m_b), val(m_a)));
            const double q = root(sub(sq(val(m_b)), sq(val(m_H1))));
            put(m_X, add(q, q));
            put(m_AA, mul(dv(360, P), chk::atan(dv(dv(val(m_X), 2), val(m_H1)))));
            put(m_L, mul(val(m_b), mul(dv(val(m_AA), 180), P)));
            put(m_S, mul(sub(mul(val(m_L), val(m_b)), mul(val(m_X), sub(val(m_b), val(m_a)))), 0.5));
            roundAngle();
        } else if (m_opt[2]->isChecked()) {
            if (val(m_b) >= dv(val(m_a), 2)) {
                refuse(QStringLiteral("Хорда должна быть более 2 высот!"), m_a);
                return;
            }
            put(m_X, dv(dv(add(sq(val(m_b)), dv(sq(val(m_a)), 4)), 2), val(m_b)));
            put(m_H1, sub(val(m_X), val(m_b)));
            put(m_AA, mul(dv(360, P), chk::atan(dv(dv(val(m_a), 2), val(m_H1)))));
            put(m_L, mul(val(m_X), mul(dv(val(m_AA), 180), P)));
            put(m_S, mul(sub(mul(val(m_L), val(m_X)), mul(val(m_a), sub(val(m_X), val(m_b)))), 0.5));
            roundAngle();
        } else if (m_opt[3]->isChecked()) {
            if (refuseAngle())
                return;
            put(m_X, dv(dv(val(m_b), 2), chk::sin(dv(mul(val(m_a), P), 360))));
            put(m_H1, dv(dv(val(m_b), 2), chk::tan(dv(mul(val(m_a), P), 360))));
            put(m_AA, sub(val(m_X), val(m_H1)));
            put(m_L, mul(val(m_X), dv(mul(val(m_a), P), 180)));
            put(m_S, sub(mul(mul(dv(val(m_a), 360), P), sq(val(m_X))), dv(mul(val(m_b), val(m_H1)), 2)));
            roundIn(m_X);
            roundIn(m_AA);
        } else if (m_opt[4]->isChecked()) {
            if (refuseAngle())
                return;
            put(m_X, mul(add(val(m_b), val(m_b)), chk::sin(mul(dv(val(m_a), 360), P))));
            put(m_H1, mul(val(m_b), chk::cos(mul(dv(val(m_a), 360), P))));
            put(m_AA, sub(val(m_b), val(m_H1)));
            put(m_L, mul(val(m_b), mul(dv(val(m_a), 180), P)));
            put(m_S, sub(mul(mul(dv(val(m_a), 360), P), sq(val(m_b))), dv(mul(val(m_X), val(m_H1)), 2)));
            roundIn(m_X);
            roundIn(m_AA);
        } else {
            if (refuseAngle())
                return;
            put(m_X, dv(val(m_b), sub(1, chk::cos(mul(dv(val(m_a), 360), P)))));
            put(m_H1, sub(val(m_X), val(m_b)));
            put(m_L, mul(val(m_X), mul(dv(val(m_a), 180), P)));
            put(m_AA, mul(add(val(m_X), val(m_X)), chk::sin(mul(dv(val(m_a), 360), P))));
            put(m_S, sub(mul(mul(dv(val(m_a), 360), P), sq(val(m_X))), dv(mul(val(m_AA), val(m_H1)), 2)));
            roundIn(m_X);
            roundIn(m_AA);
        }
        // H1 is rounded with the explicit argument 3, while the other results use roundIn's
        // default.
        roundIn(m_H1, 3);
        roundIn(m_L);
        roundIn(m_S);
    });
}
