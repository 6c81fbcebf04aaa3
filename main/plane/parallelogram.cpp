/*
 * Computes a parallelogram from its height (Текст1), acute angle in degrees (Текст2) and overall
 * length (Текст3). The results go into boxes 4 to 10 in a fixed order, and later steps read
 * earlier results back from their boxes, so that order matters. Editing an input clears the
 * results. Считать and a pick in the decimals box both run the computation.
 */
#include "parallelogram.h"

#include "shell/checked.h"
#include "shell/events.h"

TARVEL_REGISTER_WINDOW("Параллелограмм", Форма50)

Форма50::Форма50()
    : PlaneWindow(QStringLiteral("Форма50"), QStringLiteral("Параллелограмм"), 5520, 7080)
{
    // Slot 0 stays null so that each index equals the number of its Текст box.
    m_t[0] = nullptr;
    QGroupBox *f1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 120, 5160, 1980);
    picture(QStringLiteral("Изображение1"), QStringLiteral(":/main/plane/parallelogram.svg"), 1080, 240, 2850, 1485, f1);
    m_t[1] = input(QStringLiteral("Текст1"), 120, 600, 900, 315, f1);
    m_t[2] = input(QStringLiteral("Текст2"), 120, 1140, 900, 315, f1);
    m_t[3] = input(QStringLiteral("Текст3"), 4020, 1500, 1020, 315, f1);

    QGroupBox *f2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Результат"), 120, 2220, 5160, 3300);
    const char16_t *caps[7] = {u"1 сторона", u"2 сторона", u"2 угол", u"1 диагональ",
                               u"2 диагональ", u"Периметр", u"Площадь"};
    for (int i = 0; i < 7; ++i) {
        label(QStringLiteral("Метка%1").arg(i + 1), QString::fromUtf16(caps[i]), 240, 400 + i * 420, 1800, 285, f2);
        m_t[4 + i] = result(QStringLiteral("Текст%1").arg(4 + i), 2160, 360 + i * 420, 2760, 315, f2);
    }
    decimals(120, 5640, 840, 315, [this] { AAA(); });
    label(QStringLiteral("Метка8"), QStringLiteral("знаков после запятой"), 1080, 5670, 2400, 285);
    QPushButton *calc = button(QStringLiteral("Комманда1"), QStringLiteral("Считать"), 120, 6120, 2460, 420);
    ev::onClick(calc, [this] { AAA(); });
    QPushButton *quit = exitButton(QStringLiteral("Комманда2"), 2820, 6120, 2460, 420);
    for (int i = 1; i <= 3; ++i)
        ev::onChange(m_t[i], [this] { Очистить(); });

    // Load: the inputs sit at their letters on the drawing.
    backColour(this, 200, 200, 200);
    backColour(f2, 240, 240, 220);
    backColour(calc, 240, 255, 240);
    backColour(quit, 255, 240, 240);
    empty({m_t[1], m_t[2], m_t[3]});
    m_t[1]->move(m_t[1]->x(), tarvel::px(380));
    m_t[3]->move(m_t[3]->x(), tarvel::px(1280));
    m_t[1]->setFocus();
}

void Форма50::Очистить()
{
    empty({m_t[4], m_t[5], m_t[6], m_t[7], m_t[8], m_t[9], m_t[10]});
}

void Форма50::AAA()
{
    using chk::add, chk::sub, chk::mul, chk::div;
    QLineEdit **t = m_t;
    if (t[3]->text().isEmpty() || t[2]->text().isEmpty() || t[1]->text().isEmpty()) {
        t[1]->setFocus();
        return;
    }
    auto rad = [](double deg) { return div(mul(deg, chk::PI), 180); };
    // Applies the law of cosines to the two sides already written to boxes 4 and 5, so it must run
    // after those puts. Called with the acute angle it gives one diagonal; called with 180 minus
    // that angle it gives the other.
    auto diagonal = [&](double angle) {
        const double s1 = val(t[4]), s2 = val(t[5]);
        return chk::pow(sub(add(chk::pow(s1, 2), chk::pow(s2, 2)), mul(mul(mul(2, s1), s2), chk::cos(rad(angle)))), 0.5);
    };
    trap(
        [&] {
            // An angle above 90 is refused with a message and the results are cleared, without
            // going through the trap's handler.
            if (val(t[2]) > 90) {
                refuse(QStringLiteral("Угол не должен превышать 90°"), nullptr);
                Очистить();
                t[2]->setFocus();
                return;
            }
            // Side 1 is height/sin(angle), and side 2 is the length less the offset
            // height/tan(angle). Example: height 3, angle 30° and length 10 give side 1 = 6, side
            // 2 ≈ 4.804, perimeter ≈ 21.61 and area ≈ 14.41.
            put(t[4], div(val(t[1]), chk::sin(rad(val(t[2])))));
            put(t[5], sub(val(t[3]), div(val(t[1]), chk::tan(rad(val(t[2]))))));
            put(t[6], sub(180, val(t[2])));
            put(t[7], diagonal(val(t[2])));
            put(t[8], diagonal(val(t[6])));
            put(t[9], mul(add(val(t[4]), val(t[5])), 2));
            put(t[10], mul(val(t[5]), val(t[1])));
            // The shape check runs after all the puts. Failing it goes to the handler, which
            // clears the results and focuses the length box.
            if (!(val(t[4]) > 0 && val(t[5]) > 0 && val(t[2]) < 180))
                chk::fail("no parallelogram");
            for (int i = 4; i <= 10; ++i)
                roundIn(t[i]);
        },
        [this] {
            Очистить();
            m_t[3]->setFocus();
        });
}
