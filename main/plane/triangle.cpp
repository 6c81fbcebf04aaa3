/*
 * Solves a general triangle from three sides, from two sides and the angle C between them, or from
 * side a and the angles B and C. It shows the missing parts, the perimeter, the area and the radii
 * of the inscribed and circumscribed circles. choose swaps the six captions from kCaptions and
 * recomputes when all three inputs are filled. AAA validates the givens and puts each result, then
 * reads it back with val for the next formula. It also writes degrees-minutes-seconds texts beside
 * the result rows that hold angles, and tail rounds all seven results last.
 */
#include "triangle.h"

#include "shell/checked.h"
#include "shell/events.h"



TARVEL_REGISTER_WINDOW("Треугольник", Форма20)

namespace {
// Captions of the six labels for each set of givens (the letters mix
// alphabets on purpose: "а" and "А", "В" are Cyrillic where written so).
const char16_t *const kCaptions[3][6] = {
    {u"Сторона  а ", u"Сторона  b ", u"Сторона  c ", u"Угол А ", u"Угол B ", u"Угол C "},
    {u"Сторона  а ", u"Сторона  b ", u"Угол C ", u"Сторона  c ", u"Угол A ", u"Угол B "},
    {u"Сторона  а ", u"Угол В ", u"Угол C ", u"Сторона  b ", u"Сторона  c ", u"Угол A "},
};

// Degrees to radians: 180 gives π.
double rad(double deg) { return chk::div(chk::mul(deg, chk::PI), 180); }
// An angle found as 2 * atan(x), in degrees.
double twiceAtanDeg(double x) { return chk::div(chk::mul(chk::atan(x), 360), chk::PI); }
} // namespace

Форма20::Форма20()
    : PlaneWindow(QStringLiteral("Форма20"), QStringLiteral("Треугольник"), 7920, 5640)
{
    backColour(this, 240, 240, 240);
    picture(QStringLiteral("Рисунок1"), QStringLiteral(":/main/plane/triangle.svg"), 120, 120, 2760, 1800);

    QLabel *in = panel(QStringLiteral("Рисунок2"), 120, 2040, 2760, 2880);
    backColour(in, 240, 240, 220);
    label(QStringLiteral("Метка7"), QStringLiteral("Исходные данные"), 120, 60, 2500, 285, in);
    const char16_t *opts[3] = {u"3 стороны", u"2 стороны и угол", u"сторона и 2 угла"};
    for (int i = 0; i < 3; ++i) {
        m_opt[i] = option(QStringLiteral("Опция%1").arg(i + 1), QString::fromUtf16(opts[i]), 120,
                          360 + i * 300, 2500, 285, in);
        backColour(m_opt[i], 240, 240, 220);
    }
    // The same three boxes take sides or angles according to the option; only their captions
    // change.
    const char *inNames[3] = {"a", "b", "c"};
    QLineEdit **inBoxes[3] = {&m_a, &m_b, &m_c};
    for (int i = 0; i < 3; ++i) {
        m_lbl[i] = label(QStringLiteral("Метка_%1").arg(i + 1), QString(), 120, 1440 + i * 440, 1300, 300, in);
        *inBoxes[i] = input(QString::fromLatin1(inNames[i]), 1440, 1400 + i * 440, 1200, 315, in);
        ev::onChange(*inBoxes[i], [this] { Очистить(); });
    }

    QLabel *out = panel(QStringLiteral("Рисунок3"), 3000, 120, 4680, 3720);
    backColour(out, 240, 250, 240);
    label(QStringLiteral("Метка14"), QStringLiteral("Результат"), 120, 60, 2500, 285, out);
    // Result row i pairs caption m_lbl[3+i], a result box, and label m_ang[i] on the right for an
    // angle's degrees-minutes-seconds text.
    const char *resNames[3] = {"AA", "BB", "CC"};
    QLineEdit **resBoxes[3] = {&m_AA, &m_BB, &m_CC};
    for (int i = 0; i < 3; ++i) {
        m_lbl[3 + i] = label(QStringLiteral("Метка_%1").arg(4 + i), QString(), 120, 480 + i * 420, 1500, 300, out);
        *resBoxes[i] = result(QString::fromLatin1(resNames[i]), 1680, 440 + i * 420, 1320, 315, out);
        m_ang[i] = label(QStringLiteral("Метка%1").arg(i + 1), QString(), 3060, 480 + i * 420, 1560, 300, out);
    }
    struct Row { const char *box; const char *lbl; const char16_t *cap; QLineEdit **ptr; };
    const Row rows[4] = {{"P", "Метка15", u"Периметр", &m_P},
                         {"S", "Метка16", u"Площадь", &m_S},
                         {"R1", "Метка17", u"R впис. окруж.", &m_R1},
                         {"R2", "Метка18", u"R опис. окруж.", &m_R2}};
    for (int i = 0; i < 4; ++i) {
        label(QString::fromUtf8(rows[i].lbl), QString::fromUtf16(rows[i].cap), 120, 1800 + i * 420, 1500, 300, out);
        *rows[i].ptr = result(QString::fromLatin1(rows[i].box), 1680, 1760 + i * 420, 1320, 315, out);
    }

    // Changing the number of decimals recomputes at once.
    decimals(3000, 3960, 840, 315, [this] { AAA(); });
    label(QStringLiteral("Метка8"), QStringLiteral("знаков после запятой"), 3960, 3990, 2100, 300);
    QPushButton *calc = button(QStringLiteral("Комманда1"), QStringLiteral("Считать"), 6300, 3960, 1380, 375);
    backColour(calc, 215, 240, 215);
    ev::onClick(calc, [this] { AAA(); });
    QPushButton *quit = exitButton(QStringLiteral("Комманда2"), 6300, 4440, 1380, 375);
    backColour(quit, 255, 240, 240);

    for (int i = 0; i < 3; ++i)
        ev::onOptionClick(m_opt[i], [this, i] { choose(i); });

    // Load: first set of givens, empty angle texts, decimals "3".
    m_opt[0]->setChecked(true);
    // The load sets the row-0 captions directly rather than through choose, which would also empty
    // the results and compute when all three inputs are filled.
    for (int i = 0; i < 6; ++i)
        m_lbl[i]->setText(QString::fromUtf16(kCaptions[0][i]));
    empty({m_ang[0], m_ang[1], m_ang[2]});
    // Tab order: a, b, c, then compute, exit and the decimals box.
    setTabOrder(m_a, m_b);
    setTabOrder(m_b, m_c);
    setTabOrder(m_c, calc);
    setTabOrder(calc, quit);
    setTabOrder(quit, decimalsBox());
    m_a->setFocus();
}

// n is 0 to 2, a row of kCaptions. The recompute needs only non-empty inputs; a text that is not a
// number still reaches AAA.
void Форма20::choose(int n)
{
    for (int i = 0; i < 6; ++i)
        m_lbl[i]->setText(QString::fromUtf16(kCaptions[n][i]));
    // The results of the former givens do not belong under the new captions.
    Очистить();
    if (!m_a->text().isEmpty() && !m_b->text().isEmpty() && !m_c->text().isEmpty())
        AAA();
}

void Форма20::Очистить()
{
    empty({m_AA, m_BB, m_CC, m_P, m_S, m_R1, m_R2, m_ang[0], m_ang[1], m_ang[2]});
}

// Rounds every result box; the angle label texts are left as AAA wrote them.
void Форма20::tail()
{
    roundIn(m_AA);
    roundIn(m_BB);
    roundIn(m_CC);
    roundIn(m_P);
    roundIn(m_S);
    roundIn(m_R1);
    roundIn(m_R2);
}

void Форма20::AAA()
{
    trap([this] {
        const QString sides = QStringLiteral("Сумма 2 сторон не может быть меньше третьей!");
        const QString angle = QStringLiteral("Угол не должен превышать 180°");
        // half reads the perimeter back from m_P, so it gives the semiperimeter only after m_P has
        // been put.
        auto half = [this] { return chk::div(val(m_P), 2); };
        // Three sides: perimeter, Heron's area from the semiperimeter p, R1 = 2S/P and R2 =
        // abc/(4S). Each angle comes from tan(A/2) = R1/(p − a). For 3, 4, 5: P = 12, S = 6, R1 =
        // 1, R2 = 2.5, A ≈ 36.87°, B ≈ 53.13°, C = 90°.
        if (m_opt[0]->isChecked()) {
            // A side as long as the other two together lies flat, with an
            // angle of 180° opposite it: refused like a longer one.
            if (val(m_a) >= chk::add(val(m_b), val(m_c)) || val(m_c) >= chk::add(val(m_a), val(m_b))
                || val(m_b) >= chk::add(val(m_a), val(m_c))) {
                refuse(sides, m_a);
                return;
            }
            put(m_P, chk::add(chk::add(val(m_a), val(m_b)), val(m_c)));
            const double p = half();
            put(m_S, chk::pow(chk::mul(chk::mul(chk::mul(chk::sub(p, val(m_a)), p), chk::sub(p, val(m_b))), chk::sub(p, val(m_c))), 0.5));
            put(m_R1, chk::div(chk::mul(2, val(m_S)), val(m_P)));
            put(m_R2, chk::div(chk::div(chk::mul(chk::mul(val(m_a), val(m_b)), val(m_c)), val(m_S)), 4));
            put(m_AA, twiceAtanDeg(chk::div(val(m_R1), chk::sub(half(), val(m_a)))));
            put(m_BB, twiceAtanDeg(chk::div(val(m_R1), chk::sub(half(), val(m_b)))));
            put(m_CC, twiceAtanDeg(chk::div(val(m_R1), chk::sub(half(), val(m_c)))));
            angleText(m_ang[0], m_AA);
            angleText(m_ang[1], m_BB);
            angleText(m_ang[2], m_CC);
        } else if (m_opt[1]->isChecked()) {
            // An angle of 180° leaves no triangle: refused like a larger one.
            if (val(m_c) >= 180) {
                refuse(angle, m_c);
                return;
            }
            const double a = val(m_a), b = val(m_b);
            put(m_AA, chk::pow(chk::sub(chk::add(chk::pow(b, 2), chk::pow(a, 2)),
                                   chk::mul(chk::mul(chk::mul(a, 2), b), chk::cos(rad(val(m_c))))),
                               0.5));
            put(m_P, chk::add(chk::add(val(m_a), val(m_b)), val(m_AA)));
            put(m_R2, chk::div(chk::div(val(m_AA), chk::sin(rad(val(m_c)))), 2));
            put(m_S, chk::div(chk::div(chk::mul(chk::mul(val(m_a), val(m_b)), val(m_AA)), 4), val(m_R2)));
            put(m_R1, chk::div(chk::mul(2, val(m_S)), val(m_P)));
            put(m_BB, twiceAtanDeg(chk::div(val(m_R1), chk::sub(half(), val(m_a)))));
            put(m_CC, twiceAtanDeg(chk::div(val(m_R1), chk::sub(half(), val(m_b)))));
            angleText(m_ang[1], m_BB);
            angleText(m_ang[2], m_CC);
        } else {
            if (val(m_b) >= 180) {
                refuse(angle, m_b);
                return;
            }
            if (val(m_c) >= 180) {
                refuse(angle, m_c);
                return;
            }
            // A sum of exactly 180 passes this test; each angle alone must be below 180.
            if (chk::add(val(m_b), val(m_c)) > 180) {
                refuse(QStringLiteral("Сумма углов не должна превышать 180°"), m_b);
                return;
            }
            put(m_CC, chk::sub(chk::sub(180, val(m_b)), val(m_c)));
            put(m_R2, chk::div(chk::div(val(m_a), 2), chk::sin(rad(val(m_CC)))));
            put(m_AA, chk::mul(chk::mul(2, val(m_R2)), chk::sin(rad(val(m_b)))));
            put(m_BB, chk::mul(chk::mul(2, val(m_R2)), chk::sin(rad(val(m_c)))));
            put(m_P, chk::add(chk::add(val(m_a), val(m_AA)), val(m_BB)));
            put(m_S, chk::div(chk::div(chk::mul(chk::mul(val(m_a), val(m_AA)), val(m_BB)), 4), val(m_R2)));
            put(m_R1, chk::div(chk::mul(2, val(m_S)), val(m_P)));
            angleText(m_ang[2], m_CC);
        }
        // tail rounds after the angle texts were written, so those texts come from the unrounded
        // angles.
        tail();
    });
}
