/*
 * Works out, for a part held in a three-jaw chuck, either the shim to lay under one jaw for a
 * wanted eccentricity or the eccentricity that a given shim gives, both from the part diameter.
 * The two options only swap the captions beside the second input and the result, and clear the
 * result. compute reads the checked option and applies the matching formula; the two formulas are
 * inverses of each other. Editing either input clears the result, so a shown value always belongs
 * to the current inputs.
 */
#include "eccentric.h"

#include "shell/checked.h"
#include "shell/events.h"

#include <QFrame>

TARVEL_REGISTER_WINDOW("Эксцентрик", Форма56)

namespace {
const QString kEccentricity = QStringLiteral("величина эксцентрика, мм");
const QString kShim = QStringLiteral("толщина прокладки, мм");
} // namespace

Форма56::Форма56()
    : PlaneWindow(QStringLiteral("Форма56"), QStringLiteral("Эксцентрик"), 7440, 5310)
{
    QLabel *head = label(QStringLiteral("Метка1"),
                         QStringLiteral("Изготовление деталей с эксцентриком, в 3-х кулачковом патроне"), 120, 120,
                         7080, 300);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    QGroupBox *f = frame(QStringLiteral("Рамка1"), QStringLiteral("Расчет . . ."), 120, 540, 3240, 1020);
    m_opt1 = option(QStringLiteral("Опция1"), QStringLiteral(" толщины прокладки"), 240, 300, 2880, 285, f);
    m_opt2 = option(QStringLiteral("Опция2"), QStringLiteral("эксцентрика"), 240, 630, 2880, 285, f);

    m_t1 = input(QStringLiteral("Текст1"), 120, 1740, 1500, 315);
    label(QStringLiteral("Метка2"), QStringLiteral("диаметр детали в кулачках, мм"), 1740, 1770, 4380, 285);
    m_t2 = input(QStringLiteral("Текст2"), 120, 2160, 1500, 315);
    m_given = label(QStringLiteral("Метка3"), QString(), 1740, 2190, 4380, 285);
    // The two rules lie one just under the other and read as one double line above the button row.
    for (int i = 0; i < 2; ++i) {
        auto *rule = new QFrame(this);
        rule->setObjectName(QStringLiteral("Строка%1").arg(i + 1));
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Plain);
        rule->setGeometry(tarvel::twRect(120, 2640 + i * 75, 6000, 30));
    }
    QPushButton *calc = button(QStringLiteral("Комманда1"), QStringLiteral("Считать"), 120, 2910, 1500, 390);
    ev::onClick(calc, [this] { compute(); });
    m_t3 = result(QStringLiteral("Текст3"), 1740, 2940, 1500, 315);
    m_result = label(QStringLiteral("Метка4"), QString(), 3360, 2970, 2760, 285);
    exitButton(QStringLiteral("Комманда2"), 120, 3420, 1500, 390);
    label(QStringLiteral("Метка5"),
          QStringLiteral("     ЭКСЦЕНТРИК (от экс... и центр), диск (или цилиндр), насаженный на вал с "
                         "эксцентриситетом, т. е. со смещением оси диска относительно оси вала."),
          120, 3960, 6000, 720);

    ev::onOptionClick(m_opt1, [this] { choose(true); });
    ev::onOptionClick(m_opt2, [this] { choose(false); });
    // A result of former inputs would no longer match the edited ones.
    ev::onChange(m_t1, [this] { m_t3->clear(); });
    ev::onChange(m_t2, [this] { m_t3->clear(); });

    // Load.
    m_opt1->setChecked(true);
    m_t1->setFocus();
}

// With shim true the second box holds the eccentricity and the result is the shim; with false the
// roles swap. The old result is cleared because it was computed for the other reading of that box.
void Форма56::choose(bool shim)
{
    m_given->setText(shim ? kEccentricity : kShim);
    m_result->setText(shim ? kShim : kEccentricity);
    m_t3->clear();
}

void Форма56::compute()
{
    using chk::add, chk::mul, chk::div, chk::sub;
    trap(
        [this] {
            // D is the diameter and T the value in the second box. For D 40 and eccentricity 2 the
            // first branch gives 1.5·2·(2/80 + 1) = 3.075; fed back as a shim, the second gives
            // √(57600 + 5904)/6 − 40 = 252/6 − 40 = 2.
            const double D = val(m_t1), T = val(m_t2);
            if (m_opt1->isChecked())
                put(m_t3, mul(mul(T, 1.5), add(div(div(T, D), 2), 1)));
            else
                put(m_t3, sub(div(chk::pow(add(chk::pow(mul(D, 6), 2), mul(T, mul(D, 48))), 0.5), 6), D));
            // The window has no decimals box, so the result is rounded to a fixed three places.
            roundIn(m_t3, 3);
        },
        [this] { m_t1->setFocus(); });
}
