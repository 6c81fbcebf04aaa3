/*
 * Gives the perimeter, area and eccentricity of an ellipse from its two axes, and recomputes on
 * every edit of either axis and on every pick in the decimals box. The axes are halved to
 * semi-axes. When the second is the larger, both boxes are rewritten with the axes swapped, which
 * re-enters the computation through their Change events, and m_depth bounds that nesting. An empty
 * axis, or a failure inside the trap, leaves all three results empty.
 */
#include "ellipse.h"

#include "shell/checked.h"
#include "shell/events.h"

TARVEL_REGISTER_WINDOW("Эллипс", Форма58)

Форма58::Форма58()
    : PlaneWindow(QStringLiteral("Форма58"), QStringLiteral("Эллипс"), 4560, 5790)
{
    QGroupBox *f1 = frame(QStringLiteral("Рамка1"), QStringLiteral(" Исходные данные "), 120, 120, 4200, 2760);
    picture(QStringLiteral("Изображение1"), QStringLiteral(":/main/plane/ellipse.svg"), 900, 300, 2355, 1350, f1);
    label(QStringLiteral("Метка1"), QStringLiteral("a"), 240, 1860, 240, 285, f1);
    m_t1 = input(QStringLiteral("Текст1"), 480, 1820, 1500, 315, f1);
    label(QStringLiteral("Метка2"), QStringLiteral("b"), 240, 2280, 240, 285, f1);
    m_t2 = input(QStringLiteral("Текст2"), 480, 2240, 1500, 315, f1);
    decimals(2220, 1820, 840, 315, [this] { AAA(); }, f1);
    label(QStringLiteral("Метка8"), QStringLiteral("знаков после запятой"), 3120, 1800, 1020, 570, f1);

    QGroupBox *f2 = frame(QStringLiteral("Рамка2"), QStringLiteral(" Результат "), 120, 3000, 4200, 2280);
    label(QStringLiteral("Метка3"), QStringLiteral("Периметр"), 240, 380, 1560, 285, f2);
    m_per = result(QStringLiteral("Текст3"), 1860, 340, 2100, 315, f2);
    label(QStringLiteral("Метка4"), QStringLiteral("Площадь"), 240, 800, 1560, 285, f2);
    m_area = result(QStringLiteral("Текст4"), 1860, 760, 2100, 315, f2);
    label(QStringLiteral("Метка5"), QStringLiteral("Эксцентриситет"), 240, 1220, 1560, 285, f2);
    m_ecc = result(QStringLiteral("Текст5"), 1860, 1180, 2100, 315, f2);
    QPushButton *quit = exitButton(QStringLiteral("Комманда2"), 2460, 1680, 1500, 390, f2);

    ev::onChange(m_t1, [this] { AAA(); });
    ev::onChange(m_t2, [this] { AAA(); });

    // Load.
    backColour(this, 155, 210, 240);
    backColour(f1, 255, 255, 240);
    backColour(f2, 240, 240, 220);
    backColour(quit, 255, 240, 240);
    empty({m_t1, m_t2, m_per, m_area, m_ecc});
    m_t1->setFocus();
}

void Форма58::AAA()
{
    using chk::add, chk::sub, chk::mul, chk::div;
    // Writing the exchanged axes runs this procedure again from their Change
    // events; those inner runs find the axes in order, so the nesting ends at
    // once. The bound only guards against a text that never settles.
    if (m_depth > 4)
        return;
    // The count goes up before the trap and down after it, so the early return for an empty axis
    // still restores it.
    ++m_depth;
    trap(
        [&] {
            if (m_t1->text().isEmpty() || m_t2->text().isEmpty()) {
                empty({m_per, m_area, m_ecc});
                return;
            }
            double A = div(val(m_t1), 2), B = div(val(m_t2), 2);
            // With 6 and 10 typed, B exceeds A, so 10 goes to the first box and 6 to the second,
            // and A and B are read again from the rewritten text.
            if (B > A) {
                put(m_t1, mul(2, B));
                put(m_t2, mul(2, A));
                A = div(val(m_t1), 2);
                B = div(val(m_t2), 2);
            }
            // Perimeter π·√(2(A²+B²) − (A−B)²/4): for axes 10 and 6, A is 5 and B is 3, giving
            // π·√(68 − 1) ≈ 25.71. The area is 15π ≈ 47.12 and the eccentricity is √(25 − 9)/5 =
            // 0.8.
            const double P = mul(chk::PI, chk::pow(sub(mul(2, add(chk::pow(A, 2), chk::pow(B, 2))),
                                                       div(chk::pow(sub(A, B), 2), 4)),
                                                   0.5));
            const double S = mul(mul(A, chk::PI), B);
            const double e = div(chk::pow(sub(chk::pow(A, 2), chk::pow(B, 2)), 0.5), A);
            // Each value is rounded half up to the decimals box's current count before it is
            // written.
            put(m_per, roundHalfUp(P, decimalsK()));
            put(m_area, roundHalfUp(S, decimalsK()));
            put(m_ecc, roundHalfUp(e, decimalsK()));
        },
        [this] {
            // Results of the former axes would no longer match them.
            empty({m_per, m_area, m_ecc});
        });
    --m_depth;
}
