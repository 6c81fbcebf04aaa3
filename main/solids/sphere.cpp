/*
 * Computes the surface area, volume and mass of a sphere from one size that the options mark as a
 * diameter or a radius. The constructor builds the settings column, the option frame, the size box
 * and three coloured result rows. Editing the size only empties the results; the option clicks and
 * the frame's triggers run AAA.
 */
#include "sphere.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"

using namespace solids;

TARVEL_REGISTER_WINDOW("Сфера", Форма6)

Форма6::Форма6() : SolidFrame(QStringLiteral("Форма6"), QStringLiteral("Сфера"), 4215, 4290)
{
    setTexture(kBackground);
    const double w = 3855;
    double y = settingsColumn(120, 60, w, QStringLiteral("Метка11"));
    // The options are positioned relative to this frame, and the size box sits to its right at the
    // same height.
    QGroupBox *kind = frame(QStringLiteral("Рамка1"), QString(), 120, y, 1500, 660);
    kind->setAutoFillBackground(true);
    QPalette p = kind->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 210));
    kind->setPalette(p);
    QRadioButton *diameter = option(QStringLiteral("Опция1"), QStringLiteral("Диаметр"), 120, 90, 1300, 255, kind);
    m_radius = option(QStringLiteral("Опция2"), QStringLiteral("Радиус"), 120, 360, 1300, 255, kind);
    m_size = inputBox(QStringLiteral("Диаметр"), 1800, y + 180, 1500, 315);
    y += 720;
    hLine(QStringLiteral("Строка1"), 120, y, w);
    y += 75;
    m_area = resultRow(QStringLiteral("Метка6"), QStringLiteral("Площадь"), QStringLiteral("Площадь"),
                       QStringLiteral("Текст1"), 120, y, 900, 1800, 1100);
    m_volume = resultRow(QStringLiteral("Метка7"), QStringLiteral("Объем"), QStringLiteral("Объем"),
                         QStringLiteral("Текст2"), 120, y + 360, 900, 1800, 1100);
    m_mass = resultRow(QStringLiteral("Метка8"), QStringLiteral("Масса"), QStringLiteral("Масса"),
                       QStringLiteral("Текст3"), 120, y + 720, 900, 1800, 1100);
    // The area, volume and mass boxes each get their own text colour, in that order.
    const QColor colours[] = {QColor(0, 128, 0), QColor(0, 0, 192), QColor(128, 64, 0)};
    QLineEdit *boxes[] = {m_area, m_volume, m_mass};
    for (int i = 0; i < 3; ++i) {
        QPalette bp = boxes[i]->palette();
        bp.setColor(QPalette::Text, colours[i]);
        boxes[i]->setPalette(bp);
    }
    computeButton(120, y + 1140, 1200, 375);
    exitButton(QStringLiteral("Комманда2"), 120 + w - 1200, y + 1140, 1200, 375);

    // New input empties the results instead of computing, so stale figures do not stand beside it.
    ev::onChange(m_size, [this] { clear({m_mass, m_area, m_volume}); });
    ev::onOptionClick(diameter, [this] { AAA(); });
    ev::onOptionClick(m_radius, [this] { AAA(); });
    wireCompute([this] { AAA(); });

    setDefaults();
    diameter->setChecked(true);
}

void Форма6::AAA()
{
    // An empty size leaves the results untouched.
    if (empty(m_size))
        return;
    const double K = factor();
    const double rho = density();
    try {
        const double x = val(m_size);
        // Computes with the diameter: a radius is doubled first.
        const double a = m_radius->isChecked() ? x + x : x;
        // V = πa³/6; for a = 10 this is 1000 · 4.18879 / 8 ≈ 523.599.
        const double V = chk::finite(chk::pow(a, 3) * (4.0 / 3 * chk::PI) / 8);
        put(m_mass, mass(V, rho, K));
        put(m_volume, R(V));
        // Area = πa², which is 314.159 for a = 10.
        put(m_area, R(chk::finite(chk::pow(a, 2) * chk::PI)));
        standardLabels("Текст3", "Текст2", {"Текст1"});
    } catch (const chk::DataError &) {
        clear({m_mass, m_volume, m_area});
        ОшибкаДанных();
    }
}
