/*
 * Computes a rhombus from its two diagonals: the side, both angles with their angle texts, the
 * inscribed circle's diameter, the perimeter and the area. Editing a diagonal clears every result.
 * Считать or a pick in the decimals box computes them again.
 */
#include "rhombus.h"

#include "shell/checked.h"
#include "shell/events.h"

TARVEL_REGISTER_WINDOW("Ромб", Форма51)

Форма51::Форма51()
    : PlaneWindow(QStringLiteral("Форма51"), QStringLiteral("Ромб"), 5520, 7260)
{
    // There is no Текст3, so slots 0 and 3 stay null and every other slot holds the box with that
    // number.
    m_t[0] = m_t[3] = nullptr;
    QGroupBox *f1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 120, 5160, 2280);
    picture(QStringLiteral("Изображение1"), QStringLiteral(":/main/plane/rhombus.svg"), 1200, 660, 3135, 1530, f1);
    m_t[1] = input(QStringLiteral("Текст1"), 120, 660, 1020, 315, f1);
    m_t[2] = input(QStringLiteral("Текст2"), 2260, 300, 1020, 315, f1);

    QGroupBox *f2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Результат"), 120, 2520, 5160, 3120);
    struct Row { int box; const char16_t *cap; double h; };
    const Row rows[6] = {{4, u"Сторона", 285}, {5, u"1 угол", 285}, {6, u"2 угол", 285},
                         {7, u"Диаметр вписанной окружности", 480}, {8, u"Периметр", 285}, {9, u"Площадь", 285}};
    double top = 360;
    for (int i = 0; i < 6; ++i) {
        label(QStringLiteral("Метка%1").arg(i + 1), QString::fromUtf16(rows[i].cap), 240, top + 20, 1860, rows[i].h, f2);
        m_t[rows[i].box] = result(QStringLiteral("Текст%1").arg(rows[i].box), 2160, top, 1500, 315, f2);
        // A caption given a taller label takes a larger step, so every row below it shifts down.
        top += rows[i].h > 300 ? 560 : 420;
    }
    m_ang1 = label(QStringLiteral("Метка7"), QString(), 3780, 800, 1260, 285, f2);
    m_ang2 = label(QStringLiteral("Метка9"), QString(), 3780, 1220, 1260, 285, f2);

    decimals(120, 5760, 840, 315, [this] { AAA(); });
    label(QStringLiteral("Метка8"), QStringLiteral("знаков после запятой"), 1080, 5790, 2400, 285);
    QPushButton *calc = button(QStringLiteral("Комманда1"), QStringLiteral("Считать"), 120, 6240, 2460, 420);
    ev::onClick(calc, [this] { AAA(); });
    exitButton(QStringLiteral("Комманда2"), 2820, 6240, 2460, 420);
    // Results of former diagonals would no longer match the edited ones.
    ev::onChange(m_t[1], [this] { emptyResults(); });
    ev::onChange(m_t[2], [this] { emptyResults(); });

    // Load.
    empty({m_t[1], m_t[2], m_ang1, m_ang2});
    m_t[1]->setFocus();
}

void Форма51::emptyResults()
{
    empty({m_t[4], m_t[5], m_t[6], m_t[7], m_t[8], m_t[9], m_ang1, m_ang2});
}

void Форма51::AAA()
{
    using chk::add, chk::sub, chk::mul, chk::div;
    QLineEdit **t = m_t;
    if (t[2]->text().isEmpty() || t[1]->text().isEmpty()) {
        t[1]->setFocus();
        return;
    }
    trap(
        [&] {
            const double d1 = val(t[1]), d2 = val(t[2]);
            // Example: diagonals 8 and 6 give side √(64+36)/2 = 5, angle 1 = 2·atan(6/8) ≈ 73.74°
            // and angle 2 ≈ 106.26°. They also give perimeter 20, area 24 and inscribed diameter
            // 24/5 = 4.8.
            put(t[4], div(chk::pow(add(chk::pow(d1, 2), chk::pow(d2, 2)), 0.5), 2));
            put(t[5], mul(div(mul(chk::atan(div(d2, d1)), 2), chk::PI), 180));
            put(t[6], sub(180, val(t[5])));
            put(t[8], mul(val(t[4]), 4));
            put(t[9], div(mul(d2, d1), 2));
            // The diameter is area over side, so it is written after both and reads them back from
            // their boxes.
            put(t[7], div(val(t[9]), val(t[4])));
            // A non-positive angle means no rhombus. Failing here sends control to the handler,
            // which clears all results and focuses the first diagonal.
            if (val(t[5]) <= 0)
                chk::fail("no rhombus");
            angleText(m_ang1, t[5]);
            angleText(m_ang2, t[6]);
            for (int i = 4; i <= 9; ++i)
                roundIn(t[i]);
        },
        [this] {
            emptyResults();
            m_t[1]->setFocus();
        });
}
