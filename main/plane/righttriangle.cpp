/*
 * Solves a right triangle from one of five pairs of givens chosen by option buttons. Дано finds
 * the checked option, relabels the two inputs and the first three result rows from kCaptions, and
 * then either clears or recomputes. AAA fills boxes 3 to 5 by option, then derives the area,
 * perimeter and both circle radii from the two legs and the hypotenuse. It also writes angle texts
 * beside the result boxes that hold angles. Editing an input clears the results.
 */
#include "righttriangle.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"

TARVEL_REGISTER_WINDOW("ТреугП", Форма36)

namespace {
// There is one row per option, in option order. The first two captions name the inputs and the
// last three name Текст3 to Текст5.
const char16_t *const kCaptions[5][5] = {
    {u"Катет 1", u"Угол 1", u"Катет 2", u"Гипотенуза", u"Угол 2"},
    {u"Катет 1", u"Угол 2", u"Катет 2", u"Гипотенуза", u"Угол 1"},
    {u"Катет 1", u"Катет 2", u"Гипотенуза", u"Угол 1", u"Угол 2"},
    {u"Катет 1", u"Гипотенуза", u"Катет 2", u"Угол 1", u"Угол 2"},
    {u"Гипотенуза", u"Угол 1", u"Катет 1", u"Катет 2", u"Угол 2"},
};
const double P = chk::PI;
} // namespace

Форма36::Форма36()
    : PlaneWindow(QStringLiteral("Форма36"), QStringLiteral("Треугольник прямоугольный"), 10080, 4320)
{
    m_t[0] = nullptr;
    QGroupBox *f1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 120, 4200, 3060);
    const char16_t *opts[5] = {u"Катет 1 и угол прилежащий", u"Катет 1 и угол противолежащий",
                               u"Катет 1 и катет 2", u"Катет 1 и гипотенуза", u"Гипотенуза и угол"};
    for (int i = 0; i < 5; ++i) {
        m_opt[i] = option(QStringLiteral("Опция%1").arg(i + 1), QString::fromUtf16(opts[i]), 240, 300 + i * 270, 3840, 270, f1);
        backColour(m_opt[i], 230, 240, 240);
    }
    m_cap[0] = label(QStringLiteral("Метка1"), QString(), 240, 1800, 1320, 285, f1);
    m_t[1] = input(QStringLiteral("Текст1"), 1620, 1760, 2340, 315, f1);
    m_cap[1] = label(QStringLiteral("Метка2"), QString(), 240, 2220, 1320, 285, f1);
    m_t[2] = input(QStringLiteral("Текст2"), 1620, 2180, 2340, 315, f1);
    decimals(240, 2620, 840, 315, [this] { AAA(); }, f1);
    label(QStringLiteral("Метка10"), QStringLiteral("знаков после запятой"), 1200, 2650, 2400, 285, f1);
    QPushButton *calc = button(QStringLiteral("Комманда1"), QStringLiteral("Считать"), 120, 3300, 2040, 420);
    ev::onClick(calc, [this] { AAA(); });
    QPushButton *quit = exitButton(QStringLiteral("Комманда2"), 2280, 3300, 2040, 420);

    QGroupBox *f2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Результат"), 4440, 120, 5400, 3600);
    const char16_t *fixed[4] = {u"Площадь", u"Периметр", u"R впис. окружн.", u"R описанной окружности"};
    // Rows 3 to 5 are kept in m_cap[2..4] so Дано can relabel them; rows 6 to 9 keep fixed
    // captions.
    for (int i = 3; i <= 9; ++i) {
        const double top = 360 + (i - 3) * 450;
        QLabel *lb = label(QStringLiteral("Метка%1").arg(i), i >= 6 ? QString::fromUtf16(fixed[i - 6]) : QString(),
                           240, top + 40, 2400, 285, f2);
        if (i <= 5)
            m_cap[i - 1] = lb;
        m_t[i] = result(QStringLiteral("Текст%1").arg(i), 2700, top, 1380, 315, f2);
    }
    // These labels sit to the right of Текст4 and Текст5 and take the angle texts.
    m_ang1 = label(QStringLiteral("Метка11"), QString(), 4140, 850, 1230, 285, f2);
    m_ang2 = label(QStringLiteral("Метка12"), QString(), 4140, 1300, 1230, 285, f2);
    ev::onChange(m_t[1], [this] { Очистить(); });
    ev::onChange(m_t[2], [this] { Очистить(); });
    for (QRadioButton *o : m_opt)
        ev::onOptionClick(o, [this] { Дано(); });

    // Load.
    backColour(this, 220, 220, 220);
    backColour(f1, 230, 240, 240);
    backColour(f2, 240, 240, 220);
    backColour(calc, 240, 255, 240);
    backColour(quit, 255, 240, 240);
    empty({m_ang1, m_ang2});
    m_opt[0]->setChecked(true);
    Дано();
    m_t[1]->setFocus();
}

void Форма36::Дано()
{
    int n = 0;
    // The search stops at 4, so when none of the first four options is checked, the last one is
    // taken.
    while (n < 4 && !m_opt[n]->isChecked())
        ++n;
    for (int i = 0; i < 5; ++i)
        m_cap[i]->setText(QString::fromUtf16(kCaptions[n][i]));
    if (m_t[1]->text().isEmpty() || m_t[2]->text().isEmpty())
        Очистить();
    else
        AAA();
}

void Форма36::Очистить()
{
    empty({m_t[3], m_t[4], m_t[5], m_t[6], m_t[7], m_t[8], m_t[9], m_ang1, m_ang2});
}

void Форма36::AAA()
{
    using chk::add, chk::sub, chk::mul, chk::div;
    QLineEdit **t = m_t;
    const QString angleMsg = QStringLiteral("Уточните значение угла.\rОн должен быть менее 90°!");
    auto stop = [this](const QString &text, QLineEdit *focus) {
        refuse(text, nullptr);
        Очистить();
        focus->setFocus();
    };
    trap(
        [&] {
            // Each branch sets p, q and h; the shared formulas below use only these three.
            QLineEdit *p, *q; // the legs
            double h;         // the hypotenuse
            if (m_opt[0]->isChecked()) {
                if (val(t[2]) >= 90)
                    return stop(angleMsg, t[2]);
                // Leg 2 is leg 1 times the tangent of the adjacent angle. The hypotenuse then
                // comes from both legs, and angle 2 is 90 minus the given angle.
                put(t[3], mul(val(t[1]), chk::tan(div(mul(val(t[2]), P), 180))));
                put(t[4], chk::pow(add(chk::pow(val(t[3]), 2), chk::pow(val(t[1]), 2)), 0.5));
                put(t[5], sub(90, val(t[2])));
                p = t[1], q = t[3];
                h = val(t[4]);
            } else if (m_opt[1]->isChecked()) {
                if (val(t[2]) >= 90)
                    return stop(angleMsg, t[2]);
                // For an opposite angle the adjacent one is 90 minus it, and the same tangent step
                // uses that.
                put(t[3], mul(val(t[1]), chk::tan(div(mul(sub(90, val(t[2])), P), 180))));
                put(t[4], chk::pow(add(chk::pow(val(t[3]), 2), chk::pow(val(t[1]), 2)), 0.5));
                put(t[5], sub(90, val(t[2])));
                p = t[1], q = t[3];
                h = val(t[4]);
            } else if (m_opt[2]->isChecked()) {
                // Example: legs 3 and 4 give hypotenuse 5, angle 1 = atan(3/4) ≈ 36.87° and angle
                // 2 ≈ 53.13°. The shared steps then give area 6, perimeter 12, inscribed radius
                // 12/12 = 1 and circumscribed radius 2.5.
                put(t[3], chk::pow(add(chk::pow(val(t[2]), 2), chk::pow(val(t[1]), 2)), 0.5));
                p = t[1], q = t[2];
                put(t[4], div(mul(chk::atan(div(val(t[1]), val(t[2]))), 180), P));
                put(t[5], sub(90, val(t[4])));
                h = val(t[3]);
            } else if (m_opt[3]->isChecked()) {
                // A leg that is not shorter than the hypotenuse is refused before the square root
                // below is taken.
                if (!(val(t[2]) > val(t[1])))
                    return stop(QStringLiteral("Уточните значение параметров.\rКатет должен быть меньше гипотенузы!"), t[1]);
                put(t[3], chk::pow(sub(chk::pow(val(t[2]), 2), chk::pow(val(t[1]), 2)), 0.5));
                p = t[1], q = t[3];
                h = val(t[2]);
                put(t[4], div(mul(chk::atan(div(val(t[1]), val(t[3]))), 180), P));
                put(t[5], sub(90, val(t[4])));
            } else {
                if (val(t[2]) >= 90)
                    return stop(angleMsg, t[2]);
                // Leg 1 is the hypotenuse times the sine of the given angle, and leg 2 is the root
                // of the remaining difference of squares.
                put(t[3], mul(val(t[1]), chk::sin(div(mul(val(t[2]), P), 180))));
                h = val(t[1]);
                put(t[4], chk::pow(sub(chk::pow(val(t[1]), 2), chk::pow(val(t[3]), 2)), 0.5));
                put(t[5], sub(90, val(t[2])));
                p = t[3], q = t[4];
            }
            put(t[6], div(mul(val(p), val(q)), 2));
            put(t[7], add(add(val(p), val(q)), h));
            // The inscribed radius pq/(p+q+h) is the area divided by the half-perimeter.
            put(t[8], div(mul(val(p), val(q)), add(add(val(p), val(q)), h)));
            put(t[9], div(h, 2));
            // Only the two options whose givens are both lengths put an angle in Текст4, so only
            // they get the first angle text; the others clear it.
            if (m_opt[2]->isChecked() || m_opt[3]->isChecked()) {
                angleText(m_ang1, t[4]);
                angleText(m_ang2, t[5]);
            } else {
                angleText(m_ang2, t[5]);
                m_ang1->clear();
            }
            // Rounding comes last, after every formula has read the unrounded boxes.
            for (int i = 3; i <= 9; ++i)
                roundIn(t[i]);
        },
        [this] { m_t[1]->setFocus(); });
}
