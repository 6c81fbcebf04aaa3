/*
 * Computes the area, perimeter and diagonal of a rectangle from its length and width, or of a
 * square from its side. The two options switch the first caption, show or hide the width row, and
 * then rerun the computation. Edits to either input and picks in the decimals box also rerun it,
 * so the results always follow the inputs. Any missing input leaves the results empty.
 */
#include "rectangle.h"

#include "shell/checked.h"
#include "shell/events.h"

TARVEL_REGISTER_WINDOW("Прям", Форма35)

Форма35::Форма35()
    : PlaneWindow(QStringLiteral("Форма35"), QStringLiteral("Прямоугольник"), 4080, 5940)
{
    QGroupBox *f3 = frame(QStringLiteral("Рамка3"), QStringLiteral("Фигура"), 120, 120, 3720, 1020);
    m_rect = option(QStringLiteral("Опция1"), QStringLiteral("Прямоугольник"), 240, 300, 3000, 285, f3);
    m_square = option(QStringLiteral("Опция2"), QStringLiteral("Квадрат"), 240, 630, 3000, 285, f3);

    QGroupBox *f1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 1260, 3720, 1620);
    m_cap1 = label(QStringLiteral("Метка4"), QStringLiteral("Длина"), 240, 380, 1200, 285, f1);
    m_t1 = input(QStringLiteral("Текст1"), 1440, 340, 2040, 315, f1);
    m_cap2 = label(QStringLiteral("Метка3"), QStringLiteral("Ширина"), 240, 800, 1200, 285, f1);
    m_t2 = input(QStringLiteral("Текст2"), 1440, 760, 2040, 315, f1);
    label(QStringLiteral("Метка8"), QStringLiteral("Знаков после запятой"), 240, 1230, 2100, 285, f1);
    decimals(2640, 1200, 840, 315, [this] { AAA(); }, f1);

    QGroupBox *f2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Результат"), 120, 3000, 3720, 2400);
    label(QStringLiteral("Метка5"), QStringLiteral("Диагональ"), 240, 380, 1200, 285, f2);
    m_diag = result(QStringLiteral("Текст5"), 1440, 340, 2040, 315, f2);
    label(QStringLiteral("Метка2"), QStringLiteral("Периметр"), 240, 800, 1200, 285, f2);
    m_per = result(QStringLiteral("Текст4"), 1440, 760, 2040, 315, f2);
    label(QStringLiteral("Метка1"), QStringLiteral("Площадь"), 240, 1220, 1200, 285, f2);
    m_area = result(QStringLiteral("Текст3"), 1440, 1180, 2040, 315, f2);
    QPushButton *quit = exitButton(QStringLiteral("Комманда2"), 1980, 1800, 1500, 390, f2);

    ev::onChange(m_t1, [this] { AAA(); });
    ev::onChange(m_t2, [this] { AAA(); });
    // Showing the width box again brings back whatever text it held before the square was chosen.
    ev::onOptionClick(m_rect, [this] {
        m_cap1->setText(QStringLiteral("Длина"));
        m_cap2->show();
        m_t2->show();
        AAA();
    });
    // Only the row is hidden; its text stays and is used again when the rectangle option returns.
    ev::onOptionClick(m_square, [this] {
        m_cap1->setText(QStringLiteral("Сторона"));
        m_cap2->hide();
        m_t2->hide();
        AAA();
    });

    // Load.
    backColour(this, 220, 220, 220);
    for (QWidget *c : std::initializer_list<QWidget *>{f3, m_rect, m_square})
        backColour(c, 255, 255, 220);
    backColour(f1, 240, 255, 240);
    backColour(f2, 240, 240, 220);
    backColour(quit, 255, 240, 240);
    m_rect->setChecked(true);
    m_t1->setFocus();
}

void Форма35::AAA()
{
    using chk::add, chk::mul;
    trap(
        [&] {
            const bool square = m_square->isChecked();
            // In square mode the hidden width box may be empty without blocking the result.
            if (m_t1->text().isEmpty() || (!square && m_t2->text().isEmpty())) {
                empty({m_area, m_per, m_diag});
                return;
            }
            if (!square) {
                // Example: length 3 and width 4 give area 12, perimeter 14 and diagonal 5.
                put(m_area, mul(val(m_t2), val(m_t1)));
                put(m_per, add(mul(2, val(m_t1)), mul(2, val(m_t2))));
                put(m_diag, chk::pow(add(chk::pow(val(m_t1), 2), chk::pow(val(m_t2), 2)), 0.5));
            } else {
                // Example: side 2 gives area 4, perimeter 8 and diagonal √2·2 ≈ 2.828.
                put(m_area, chk::pow(val(m_t1), 2));
                put(m_per, mul(val(m_t1), 4));
                put(m_diag, mul(chk::pow(2, 0.5), val(m_t1)));
            }
            // Rounding happens in the boxes after all three are written, each to the decimals
            // box's current count.
            roundIn(m_area);
            roundIn(m_per);
            roundIn(m_diag);
        },
        [this] {
            // Results of the former inputs would no longer match them.
            empty({m_area, m_per, m_diag});
            m_t1->setFocus();
        });
}
