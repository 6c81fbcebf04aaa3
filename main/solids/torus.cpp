/*
 * Computes the volume, surface area and mass of a torus from the rotation radius R and the circle
 * diameter d. The two input boxes are placed on the drawing, and the results sit in a group below
 * the settings column. Editing either size empties the results; the frame's triggers run AAA.
 */
#include "torus.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/msgbox.h"

using namespace solids;

TARVEL_REGISTER_WINDOW("Тор", Форма38)

Форма38::Форма38() : SolidFrame(QStringLiteral("Форма38"), QStringLiteral("Тор"), 7500, 4410)
{
    setTexture(QStringLiteral(":/main/solids/torus_tile.png"));
    QGroupBox *given = frame(QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 60, 30, 3750, 3840);
    picture(QStringLiteral("Изображение1"), QStringLiteral(":/main/solids/torus.svg"), 120, 300, 3510, 3435, given);
    // The boxes sit on the drawing in one row, each over the letter of its
    // dimension (R at 86, d at 179 pixels of the drawing across).
    m_d = inputBox(QStringLiteral("d"), 120 + 156 * 15, 300 + 4 * 15, 700, 285, keys::kDecimal, given);
    m_R = inputBox(QStringLiteral("R"), 120 + 63 * 15, 300 + 4 * 15, 700, 285, keys::kDecimal, given);

    const double x = 3960, w = 3300;
    double y = settingsColumn(x, 60, w, QStringLiteral("Метка9"));
    QGroupBox *res = frame(QStringLiteral("Рамка2"), QStringLiteral("Результат"), x, y, w, 1560);
    label(QStringLiteral("Метка3"), QStringLiteral("Объем"), 120, 330, 1400, 255, res);
    m_V = resultBox(QStringLiteral("V"), 1560, 300, 1620, 315, res);
    label(QStringLiteral("Метка4"), QStringLiteral("Площадь поверхности"), 120, 660, 1400, 480, res);
    m_S = resultBox(QStringLiteral("S"), 1560, 720, 1620, 315, res);
    label(QStringLiteral("Метка5"), QStringLiteral("Масса"), 120, 1170, 1400, 255, res);
    m_M = resultBox(QStringLiteral("M"), 1560, 1140, 1620, 315, res);
    computeButton(x, y + 1710, 1400, 375);
    exitButton(QStringLiteral("Комманда2"), x + w - 1400, y + 1710, 1400, 375);

    for (QLineEdit *b : {m_R, m_d})
        ev::onChange(b, [this] { Очистить(); });
    wireCompute([this] { AAA(); });
    // The material text opens as "Резина" instead of the frame's default.
    setDefaults(QStringLiteral("Резина"));
}

void Форма38::Очистить()
{
    clear({m_V, m_S, m_M});
}

void Форма38::AAA()
{
    // Returns quietly only when both sizes are empty.
    if (empty(m_R) && empty(m_d))
        return;
    const double K = factor();
    const double rho = density();
    try {
        const double R = val(m_R), d = val(m_d);
        // A circle that reaches the axis is refused: R 5 with d 10 gives 5 ≥ 5. Focus moves to R
        // and nothing is written.
        if (d / 2 >= R) {
            msg::sorry(QStringLiteral("Радиус вращения должен быть больше чем\rполовина диаметра вращающегося круга!"));
            m_R->setFocus();
            return;
        }
        const double pi2 = chk::pow(chk::PI, 2);
        // V = 2π²R(d/2)² and S = 4π²R(d/2). For R 10 and d 2 this gives V ≈ 197.39 and S ≈ 394.78.
        put(m_V, chk::finite(R * pi2 * chk::pow(d, 2) / 2));
        put(m_S, chk::finite(d * (R * (pi2 + pi2))));
        // Mass uses the unrounded volume read back from the box. Only afterwards are V and S
        // rounded in place.
        put(m_M, mass(val(m_V), rho, K));
        put(m_V, this->R(val(m_V)));
        put(m_S, this->R(val(m_S)));
    } catch (const chk::DataError &) {
        Очистить();
        ОшибкаДанных();
    }
}
