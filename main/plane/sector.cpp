/*
 * Computes a circular sector from one of three pairs of givens among radius, angle in degrees and
 * chord. It gives the third of them, the area, the perimeter and the arc length. Choosing an
 * option relabels the inputs and the third value's row, recolours the letters on the drawing, and
 * clears the results. Editing an input also clears them, and Считать or a pick in the decimals box
 * computes them.
 */
#include "sector.h"

#include "shell/checked.h"
#include "shell/events.h"

TARVEL_REGISTER_WINDOW("Сектор1", Форма37)

namespace {
struct Givens {
    const char16_t *first, *second, *third;
    // A true flag shows that letter in red. The two givens of each option are red and the computed
    // one is black.
    bool red[3]; // letters a, A°, R
};
const Givens kGivens[3] = {
    {u"Радиус", u"Угол", u"Хорда", {false, true, true}},
    {u"Радиус", u"Хорда", u"Угол", {true, false, true}},
    {u"Хорда", u"Угол", u"Радиус", {true, true, false}},
};
const double P = chk::PI;
} // namespace

Форма37::Форма37()
    : PlaneWindow(QStringLiteral("Форма37"), QStringLiteral("Сектор"), 7980, 5250)
{
    QLabel *pic = picture(QStringLiteral("Изображение1"), QStringLiteral(":/main/plane/sector.svg"), 720, 120, 2445, 1770);
    m_la = letter(QStringLiteral("Метка3"), QStringLiteral("a"), 2250, 780, 180, 210, pic);
    m_lA = letter(QStringLiteral("Метка4"), QStringLiteral("A°"), 30, 1455, 300, 210, pic);
    m_lR = letter(QStringLiteral("Метка5"), QStringLiteral("R"), 600, 1455, 180, 210, pic);

    QGroupBox *f1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 2010, 3840, 2700);
    backColour(f1, 255, 255, 240);
    const char16_t *opts[3] = {u"Радиус и угол", u"Радиус и хорда", u"Хорда и угол"};
    for (int i = 0; i < 3; ++i) {
        m_opt[i] = option(QStringLiteral("Опция%1").arg(i + 1), QString::fromUtf16(opts[i]), 240, 300 + i * 285, 3000, 270, f1);
        backColour(m_opt[i], 255, 255, 240);
    }
    m_cap1 = label(QStringLiteral("Метка1"), QString(), 240, 1320, 1200, 300, f1);
    m_t1 = input(QStringLiteral("Текст1"), 1500, 1280, 2100, 315, f1);
    m_cap2 = label(QStringLiteral("Метка2"), QString(), 240, 1740, 1200, 300, f1);
    m_t2 = input(QStringLiteral("Текст2"), 1500, 1700, 2100, 315, f1);
    label(QStringLiteral("Метка10"), QStringLiteral("знаков после запятой"), 240, 2250, 2100, 300, f1);
    decimals(2400, 2220, 840, 315, [this] { AAA(); }, f1);
    ev::onChange(m_t1, [this] { Очистить(); });
    ev::onChange(m_t2, [this] { Очистить(); });

    QGroupBox *f2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Результат"), 4080, 120, 3720, 2880);
    backColour(f2, 240, 240, 220);
    m_cap3 = label(QStringLiteral("Метка6"), QString(), 120, 420, 1400, 300, f2);
    m_t3 = result(QStringLiteral("Текст3"), 1560, 380, 2040, 315, f2);
    m_angle = label(QStringLiteral("Метка11"), QString(), 1560, 740, 2040, 300, f2);
    label(QStringLiteral("Метка7"), QStringLiteral("Площадь"), 120, 1260, 1400, 300, f2);
    m_S = result(QStringLiteral("S"), 1560, 1220, 2040, 315, f2);
    label(QStringLiteral("Метка8"), QStringLiteral("Периметр"), 120, 1680, 1400, 300, f2);
    m_P = result(QStringLiteral("P"), 1560, 1640, 2040, 315, f2);
    label(QStringLiteral("Метка9"), QStringLiteral("Длина дуги"), 120, 2100, 1400, 300, f2);
    m_L = result(QStringLiteral("L"), 1560, 2060, 2040, 315, f2);

    QPushButton *calc = button(QStringLiteral("Комманда1"), QStringLiteral("Считать"), 4080, 3240, 1740, 420);
    backColour(calc, 240, 255, 240);
    ev::onClick(calc, [this] { AAA(); });
    QPushButton *quit = exitButton(QStringLiteral("Комманда2"), 6060, 3240, 1740, 420);
    backColour(quit, 255, 240, 240);

    // i is captured by value, so each option passes its own index.
    for (int i = 0; i < 3; ++i)
        ev::onOptionClick(m_opt[i], [this, i] { choose(i); });

    // Load.
    m_opt[0]->setChecked(true);
    m_angle->clear();
    m_t1->setFocus();
}

void Форма37::choose(int n)
{
    const Givens &g = kGivens[n];
    m_cap1->setText(QString::fromUtf16(g.first));
    m_cap2->setText(QString::fromUtf16(g.second));
    m_cap3->setText(QString::fromUtf16(g.third));
    QLabel *letters[3] = {m_la, m_lA, m_lR};
    for (int i = 0; i < 3; ++i)
        foreColour(letters[i], g.red[i] ? QColor(255, 0, 0) : QColor(0, 0, 0));
    Очистить();
}

void Форма37::Очистить()
{
    empty({m_angle, m_t3, m_S, m_P, m_L});
}

void Форма37::AAA()
{
    using chk::add, chk::sub, chk::mul;
    auto dv = [](double a, double b) { return chk::div(a, b); };
    // Every refused value involves the second box, so focus goes there.
    auto stop = [this](const QString &text) {
        refuse(text, nullptr);
        Очистить();
        m_t2->setFocus();
    };
    trap(
        [&] {
            if (m_opt[0]->isChecked()) {
                const double A = val(m_t2);
                if (A > 360) {
                    stop(QStringLiteral("Угол не  должен быть более 360°!"));
                    return;
                }
                const double R = val(m_t1);
                // The chord is 2R·sin of half the angle, and A/360·π is that half in radians.
                // Example: R 10 and A 60 give chord 10, arc ≈ 10.472, perimeter ≈ 30.472 and area
                // ≈ 52.36.
                put(m_t3, mul(add(R, R), chk::sin(mul(dv(A, 360), P))));
                put(m_L, dv(mul(mul(A, R), P), 180));
                // A full circle has no radii on its boundary, so its perimeter is the arc alone.
                if (A == 360)
                    m_P->setText(m_L->text());
                else
                    put(m_P, add(val(m_L), add(R, R)));
                put(m_S, dv(mul(A, mul(chk::pow(R, 2), P)), 360));
            } else if (m_opt[1]->isChecked()) {
                const double R = val(m_t1), c = val(m_t2);
                // A chord longer than the diameter cannot belong to a sector and is refused.
                if (R < dv(c, 2)) {
                    stop(QStringLiteral("Хорда должна быть менее 2 радиусов!"));
                    return;
                }
                const double x = dv(c, add(R, R));
                // 2·atan(x/√(1−x²)) is twice the arcsine of x, which is the angle in radians. The
                // tiny addend keeps the root above zero when the chord equals the diameter and x
                // is 1. Only angles up to 180° come out of this.
                const double a = mul(2, chk::atan(dv(x, chk::pow(add(sub(1, chk::pow(x, 2)), 1e-21), 0.5))));
                // Example: R 10 and chord 10 give x = 0.5 and an angle of π/3, written as 60, with
                // arc ≈ 10.472 and area ≈ 52.36.
                put(m_t3, mul(a, dv(180, P)));
                // Only this option writes the angle label; the other two never touch it.
                angleText(m_angle, m_t3, true);
                put(m_L, mul(a, R));
                put(m_P, add(val(m_L), add(R, R)));
                put(m_S, dv(mul(a, chk::pow(R, 2)), 2));
            } else {
                const double A = val(m_t2);
                if (A >= 360) {
                    stop(QStringLiteral("Угол должен быть менее 360°!"));
                    return;
                }
                const double a = mul(dv(A, 180), P);
                // The radius is half the chord over the sine of half the angle, so chord 10 and
                // angle 60 give radius 10. The arc, perimeter and area then read that radius back
                // from its box.
                put(m_t3, dv(dv(val(m_t1), 2), chk::sin(dv(a, 2))));
                put(m_L, mul(val(m_t3), a));
                put(m_P, add(val(m_L), add(val(m_t3), val(m_t3))));
                put(m_S, dv(mul(chk::pow(val(m_t3), 2), a), 2));
            }
            // All four values are rounded only after every formula has read them, each to the
            // decimals box's current count.
            roundIn(m_t3);
            roundIn(m_L);
            roundIn(m_P);
            roundIn(m_S);
        },
        [this] {
            Очистить();
            m_t1->setFocus();
        });
}
