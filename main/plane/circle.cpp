/*
 * Computes the area and perimeter of a circle or ring from diameters or radii; a ring also needs
 * the inner input. Edits of either input and a change of decimals go straight to AAA. Option
 * clicks go through A_00, which blanks both results when a needed input is empty and otherwise
 * calls AAA. AAA runs inside trap, whose second handler blanks the results and focuses the outer
 * input when the computation fails.
 */
#include "circle.h"

#include "shell/checked.h"
#include "shell/events.h"

#include <QButtonGroup>
#include <utility>

TARVEL_REGISTER_WINDOW("Круг", Форма34)

namespace {
const double P = chk::PI;
// 2π, used for the perimeter when radii are given.
const double P2 = 6.28318530717958;
} // namespace

Форма34::Форма34()
    : PlaneWindow(QStringLiteral("Форма34"), QStringLiteral("Круг/кольцо"), 4980, 4890)
{
    QGroupBox *f1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Задан"), 120, 120, 2220, 1020);
    m_diam = option(QStringLiteral("Опция1"), QStringLiteral("Диаметр"), 300, 420, 1800, 285);
    m_rad = option(QStringLiteral("Опция2"), QStringLiteral("Радиус"), 300, 750, 1800, 285);
    QGroupBox *f3 = frame(QStringLiteral("Рамка3"), QString(), 2520, 120, 2220, 1020);
    m_circle = option(QStringLiteral("Опция3"), QStringLiteral("Круг"), 180, 300, 1800, 285, f3);
    m_ring = option(QStringLiteral("Опция4"), QStringLiteral("Кольцо"), 180, 630, 1800, 285, f3);

    m_outer = label(QStringLiteral("Метка3"), QStringLiteral("наружный"), 120, 1260, 2220, 285);
    m_t1 = input(QStringLiteral("Текст1"), 120, 1560, 2220, 315);
    m_inner = label(QStringLiteral("Метка4"), QStringLiteral("внутренний"), 2520, 1260, 2220, 285);
    m_t4 = input(QStringLiteral("Текст4"), 2520, 1560, 2220, 315);
    decimals(120, 2040, 840, 315, [this] { AAA(); });
    label(QStringLiteral("Метка8"), QStringLiteral("Знаков после запятой"), 1080, 2070, 2400, 285);

    QGroupBox *f2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Результат"), 120, 2520, 4620, 1260);
    label(QStringLiteral("Метка1"), QStringLiteral("Площадь"), 240, 380, 1200, 285, f2);
    m_area = result(QStringLiteral("Текст2"), 1500, 340, 2880, 315, f2);
    label(QStringLiteral("Метка2"), QStringLiteral("Периметр"), 240, 800, 1200, 285, f2);
    m_per = result(QStringLiteral("Текст3"), 1500, 760, 2880, 315, f2);
    exitButton(QStringLiteral("Комманда2"), 3120, 3900, 1620, 420);

    ev::onChange(m_t1, [this] { AAA(); });
    ev::onChange(m_t4, [this] { AAA(); });
    ev::onOptionClick(m_diam, [this] { A_00(); });
    ev::onOptionClick(m_rad, [this] { A_00(); });
    // A circle needs one input, so the inner box and both captions are hidden.
    ev::onOptionClick(m_circle, [this] {
        m_t4->hide();
        m_outer->hide();
        m_inner->hide();
        A_00();
    });
    ev::onOptionClick(m_ring, [this] {
        m_t4->show();
        m_outer->show();
        m_inner->show();
        m_t1->setFocus();
        A_00();
    });

    // Load.
    backColour(this, 230, 230, 230);
    for (QWidget *c : std::initializer_list<QWidget *>{f1, f2, f3, m_diam, m_rad, m_circle, m_ring})
        backColour(c, 250, 250, 250);
    // Two independent choices: each pair is its own group.
    for (auto pair : {std::pair{m_diam, m_rad}, std::pair{m_circle, m_ring}}) {
        auto *group = new QButtonGroup(this);
        group->addButton(pair.first);
        group->addButton(pair.second);
    }
    // The diameter and radius options are made without Рамка1 as parent, so they are raised to
    // stay in front of it.
    m_diam->raise();
    m_rad->raise();
    m_diam->setChecked(true);
    m_circle->setChecked(true);
    m_t1->setFocus();
}

void Форма34::A_00()
{
    // A ring needs both inputs and a circle only the outer one; if one is missing, the results go
    // blank and AAA is not called.
    if ((m_ring->isChecked() && (m_t4->text().isEmpty() || m_t1->text().isEmpty()))
        || (m_circle->isChecked() && m_t1->text().isEmpty())) {
        empty({m_area, m_per});
        return;
    }
    AAA();
}

void Форма34::AAA()
{
    using chk::add, chk::sub, chk::mul, chk::div;
    const bool ring = m_ring->isChecked();
    trap(
        [&] {
            // Checked again here because edits of the inputs reach AAA without going through A_00.
            if (m_t1->text().isEmpty() || (ring && m_t4->text().isEmpty())) {
                empty({m_area, m_per});
                return;
            }
            double area, per;
            if (!ring) {
                const double x = val(m_t1);
                if (m_diam->isChecked()) {
                    // From a diameter x the area is πx²/4 and the perimeter πx; for x 10 these are
                    // 78,54 and 31,42.
                    area = div(mul(chk::pow(x, 2), P), 4);
                    per = mul(x, P);
                } else {
                    area = mul(chk::pow(x, 2), P);
                    // From a radius x the area is πx² and the perimeter 2πx.
                    per = mul(x, P2);
                }
            } else {
                const double D = val(m_t1), d = val(m_t4);
                // An inner size larger than the outer one is refused with a message and blank
                // results; equal sizes pass, giving area 0.
                if (D < d) {
                    refuse(QStringLiteral("Внутренний не может быть больше наружнего!"), m_t1);
                    empty({m_area, m_per});
                    return;
                }
                // The ring area is the difference of the two discs, and its perimeter adds both
                // edges.
                const double sq = sub(chk::pow(D, 2), chk::pow(d, 2));
                if (m_diam->isChecked()) {
                    area = mul(sq, div(P, 4));
                    per = add(mul(D, P), mul(d, P));
                } else {
                    area = mul(sq, P);
                    per = add(mul(D, P2), mul(d, P2));
                }
            }
            put(m_area, area);
            put(m_per, per);
            roundIn(m_area);
            // With both diameters 10, the perimeter sum is 62,83, which is halved to the single
            // edge 31,42.
            if (ring) {
                // Coinciding edges ("10" and "10,0" alike) are one circle.
                if (val(m_t1) == val(m_t4))
                    put(m_per, div(val(m_per), 2));
                else
                    put(m_per, val(m_per));
            }
            // The perimeter is rounded only after the halving, so rounding happens once.
            roundIn(m_per);
        },
        [this] {
            // Results of the former inputs would no longer match them.
            empty({m_area, m_per});
            m_t1->setFocus();
        });
}
