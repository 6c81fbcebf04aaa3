/*
 * Window for a pyramid or frustum of any base. From the base area So, the top area Sv and the
 * height h, AA gives volume and mass; Sv starts at 0, which is the plain pyramid.
 */
#include "pyramid.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"

using namespace solids;

TARVEL_REGISTER_WINDOW("Пирамида", Форма7)

Форма7::Форма7() : SolidFrame(QStringLiteral("Форма7"), QStringLiteral("Пирамида"), 4245, 4410)
{
    setTexture(kBackground);
    const double w = 3885, boxX = 120 + w - 1300;
    double y = settingsColumn(120, 60, w, QStringLiteral("Метка9"));
    hLine(QStringLiteral("Строка2"), 120, y, w);
    y += 90;
    const char16_t *captions[] = {u"Площадь основания", u"Площадь вершины", u"Высота"};
    const char16_t *names[] = {u"So", u"Sv", u"h"};
    QLineEdit **boxes[] = {&m_So, &m_Sv, &m_h};
    for (int i = 0; i < 3; ++i) {
        label(QStringLiteral("Метка%1").arg(3 + i), QString::fromUtf16(captions[i]), 120, y + 30, 2300, 255);
        *boxes[i] = inputBox(QString::fromUtf16(names[i]), boxX, y, 1300, 315);
        y += 360;
    }
    hLine(QStringLiteral("Строка1"), 120, y, w);
    y += 90;
    m_volume = resultRow(QStringLiteral("Метка7"), QStringLiteral("Объем"), QStringLiteral("Объем"),
                         QStringLiteral("Текст2"), 120, y, 900, 1900, 1000);
    m_mass = resultRow(QStringLiteral("Метка8"), QStringLiteral("Масса"), QStringLiteral("Масса"),
                       QStringLiteral("Текст3"), 120, y + 360, 900, 1900, 1000);
    computeButton(120, y + 780, 1200, 375);
    exitButton(QStringLiteral("Комманда2"), 120 + w - 1200, y + 780, 1200, 375);

    for (QLineEdit *b : {m_So, m_Sv, m_h})
        ev::onChange(b, [this] { Очистить(); });
    wireCompute([this] { AA(); });

    setDefaults();
    m_Sv->setText(QStringLiteral("0"));
}

void Форма7::Очистить()
{
    clear({m_volume, m_mass});
}

void Форма7::AA()
{
    // Any empty box empties the results and stops.
    if (empty(m_So) || empty(m_Sv) || empty(m_h))
        return Очистить();
    const double K = factor();
    const double rho = density();
    try {
        const double So = val(m_So), Sv = val(m_Sv), h = val(m_h);
        // Frustum formula h(So + Sv + √(So·Sv))/3: So = 9, Sv = 4, h = 3 give 19; with Sv = 0 it
        // reduces to So·h/3.
        const double V = chk::finite(h * ((So + Sv + chk::pow(Sv * So, 0.5)) / 3));
        put(m_mass, mass(V, rho, K));
        // The captions are set here directly: kilograms beside mass and cubic units beside volume.
        control<QLabel>(QStringLiteral("Текст3"))->setText(QStringLiteral(" кг"));
        put(m_volume, R(V));
        control<QLabel>(QStringLiteral("Текст2"))->setText(QStringLiteral(" куб. ") + unit());
    } catch (const chk::DataError &) {
        Очистить();
        ОшибкаДанных();
    }
}
