/*
 * Builds the cone window, solid or hollow, and computes volume, full surface, mass and apex
 * angles. An edit to any size only clears the results; the compute button or a click on either
 * option runs AA, the options first relaying out the window through layout. AA checks that the
 * diameters do not grow from D1 to D2 (and, when hollow, that the bore fits inside), treats the
 * outer cone and the bore each as a frustum and subtracts the bore. Double-clicking an angle box
 * hands on an angle recomputed from the box texts by packedAngle, which never throws.
 */
#include "cone.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/handoff.h"
#include "shell/helpers.h"
#include "shell/msgbox.h"
#include "shell/numtext.h"

#include <QFrame>
#include <cmath>

using namespace solids;

TARVEL_REGISTER_WINDOW("Конус", Форма5)


Форма5::Форма5() : SolidFrame(QStringLiteral("Форма5"), QStringLiteral("Конус"), 6330, 5055)
{
    setTexture(kBackground);
    QGroupBox *kind = frame(QStringLiteral("Рамка1"), QString(), 120, 60, 1935, 660);
    kind->setAutoFillBackground(true);
    QPalette p = kind->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 210));
    kind->setPalette(p);
    m_solid = option(QStringLiteral("Опция1"), QStringLiteral("Цельный"), 150, 90, 1600, 255, kind);
    m_hollow = option(QStringLiteral("Опция2"), QStringLiteral("Полый"), 150, 360, 1600, 255, kind);
    m_picture = picture(QStringLiteral("Рисунок1"), QString(), 120, 840, 1935, 3015);
    computeButton(120, 4110, 900, 375);
    exitButton(QStringLiteral("Комманда2"), 1155, 4110, 900, 375);

    // Left edge and width shared by the settings column and the separating lines.
    const double x = 2280, w = 3810;
    settingsColumn(x, 60, w, QStringLiteral("Метка9"));
    hLine(QStringLiteral("Строка2"), x, 1440, w);
    label(QStringLiteral("Метка4"), QStringLiteral("D1"), 2400, 1530, 360, 255);
    m_D1 = inputBox(QStringLiteral("Диаметр"), 2760, 1500, 900, 315);
    label(QStringLiteral("Метка3"), QStringLiteral("D2"), 2400, 1890, 360, 255);
    m_D2 = inputBox(QStringLiteral("Диаметр0"), 2760, 1860, 900, 315);
    m_l3 = label(QStringLiteral("Метка10"), QStringLiteral("D3"), 4440, 1530, 360, 255);
    m_D3 = inputBox(QStringLiteral("D3"), 4800, 1500, 900, 315);
    m_l4 = label(QStringLiteral("Метка11"), QStringLiteral("D4"), 4440, 1890, 360, 255);
    m_D4 = inputBox(QStringLiteral("D4"), 4800, 1860, 900, 315);
    m_lL = label(QStringLiteral("Метка5"), QStringLiteral("L"), 2400, 2250, 360, 255);
    m_L = inputBox(QStringLiteral("Длина"), 2760, 2220, 900, 315);
    hLine(QStringLiteral("Строка1"), x, 2595, w);
    hLine(QStringLiteral("Строка3"), x, 2640, w);
    m_angleCaption = label(QStringLiteral("Угол0"), QStringLiteral("Угол при вершине"), 2400, 2700, 2200, 255);
    // false: these boxes skip the default hand-off; the double-click handler below sends the
    // packed angle instead.
    m_angle = resultBox(QStringLiteral("Угол"), 2400, 2955, 1600, 315, nullptr, false);
    m_angle1 = resultBox(QStringLiteral("Угол_1"), 4200, 2955, 1600, 315, nullptr, false);
    m_area = resultRow(QStringLiteral("Метка6"), QStringLiteral("Площадь"), QStringLiteral("Площадь"),
                       QStringLiteral("Текст1"), x + 120, 3360, 900, 1800, 900);
    m_volume = resultRow(QStringLiteral("Метка7"), QStringLiteral("Объем"), QStringLiteral("Объем"),
                         QStringLiteral("Текст2"), x + 120, 3750, 900, 1800, 900);
    m_mass = resultRow(QStringLiteral("Метка8"), QStringLiteral("Масса"), QStringLiteral("Масса"),
                       QStringLiteral("Текст3"), x + 120, 4140, 900, 1800, 900);

    // Edits only clear, so stale results are never shown beside new sizes.
    for (QLineEdit *b : {m_D1, m_D2, m_L, m_D3, m_D4})
        ev::onChange(b, [this] { Очистить(); });
    ev::onOptionClick(m_solid, [this] {
        layout(false);
        AA();
    });
    ev::onOptionClick(m_hollow, [this] {
        layout(true);
        AA();
    });
    wireCompute([this] { AA(); });
    // The angle boxes hand over the packed angle; when the inputs give no
    // angle, nothing is sent and the input-error box says so.
    for (bool bore : {false, true})
        ev::onDoubleClick(bore ? m_angle1 : m_angle, [this, bore] {
            const QString packed = packedAngle(bore);
            if (packed.isEmpty())
                ОшибкаДанных();
            else
                tarvel::handOff(packed);
        });

    setDefaults();
    m_solid->setChecked(true);
}

void Форма5::layout(bool hollow)
{
    tarvel::showPicture(m_picture, hollow ? QStringLiteral(":/main/solids/cone_hollow.svg")
                                          : QStringLiteral(":/main/solids/cone.svg"));
    // D3, D4, their captions and the bore angle belong to the hollow cone alone.
    for (QWidget *c : std::initializer_list<QWidget *>{m_l3, m_l4, m_D3, m_D4, m_angle1})
        c->setHidden(!hollow);
    // Only x changes: px turns twips into pixels and the current y is kept; hollow moves L and the
    // angle caption right, clear of the D3 and D4 column.
    auto moveX = [](QWidget *c, double x) { c->move(tarvel::px(x), c->y()); };
    moveX(m_L, hollow ? 3600 : 2760);
    moveX(m_lL, hollow ? 3240 : 2400);
    moveX(m_angleCaption, hollow ? 3480 : 2400);
}

void Форма5::Очистить()
{
    clear({m_mass, m_area, m_angle, m_angle1, m_volume});
}

QString Форма5::packedAngle(bool bore) const
{
    double big, small, L;
    // tryParse rather than val, so a bad text gives an empty result instead of a chk::DataError; a
    // zero length is refused before it reaches the division.
    if (!num::tryParse((bore ? m_D3 : m_D1)->text(), big) || !num::tryParse((bore ? m_D4 : m_D2)->text(), small)
        || !num::tryParse(m_L->text(), L) || L == 0)
        return QString();
    // Full apex angle in degrees from half the diameter difference over the length: D1 = 10, D2 =
    // 4, L = 3 gives 2 × atan(3 / 3) = 90.
    const double a = 2 * std::atan(((big - small) / 2) / L) * 180 / chk::PI;
    // A negative angle (small end wider) or one that is no finite number packs nothing.
    if (!std::isfinite(a) || a < 0)
        return QString();
    return packAngle(a);
}

void Форма5::AA()
{
    try {
        const double pi = chk::PI;
        // Without D1, D2 and L the results are just cleared, with no message.
        if (empty(m_D1) || empty(m_D2) || empty(m_L))
            return Очистить();
        // Each lambda reads its box again at every call, so a text that is no number throws
        // chk::DataError wherever it is first read.
        auto D1 = [this] { return val(m_D1); };
        auto D2 = [this] { return val(m_D2); };
        auto D3 = [this] { return val(m_D3); };
        auto D4 = [this] { return val(m_D4); };
        auto L = [this] { return val(m_L); };
        // Shows the check message and clears; each caller returns right after it.
        auto stop = [this](const char16_t *text) {
            msg::sorry(QString::fromUtf16(text));
            Очистить();
        };
        // D2 greater than D1 is refused; equal diameters pass and make a cylinder.
        if (D2() - D1() > 0)
            return stop(u"Диаметр D1 не может быть меньше D2!");
        const bool hollow = m_hollow->isChecked();
        if (hollow) {
            // The bore needs both its diameters; either one empty clears silently.
            if (empty(m_D3) || empty(m_D4))
                return Очистить();
            if (D4() - D3() > 0)
                return stop(u"Диаметр D3 не может быть меньше D4!");
            // The bore must fit the outer cone at both ends: D4 at most D2 and D3 at most D1.
            if (D4() - D2() > 0)
                return stop(u"Диаметр D2 не может быть меньше D4!");
            if (D3() - D1() > 0)
                return stop(u"Диаметр D1 не может быть меньше D3!");
        }
        const double K = factor();
        const double rho = density();
        auto sq = [](double x) { return chk::pow(x, 2); };
        // Frustum volume from the two diameters, πL(a² + ab + b²)/12, then slant l and lateral
        // area π(a/2 + b/2)l. Worked: a = 10, b = 4, L = 4 gives V = 52π ≈ 163.4, l = 5, lateral
        // 35π ≈ 110.0.
        auto frustum = [&](double a, double b, QLineEdit *angleBox, double &V, double &S) {
            V = chk::finite(L() * ((b * a + (sq(a) + sq(b))) * pi) / 12);
            const double A = 2 * chk::atan(chk::div((a - b) / 2, L())) * 180 / pi;
            angleBox->setText(УголГМС(A));
            const double l = chk::pow(sq(a / 2 - b / 2) + sq(L()), 0.5);
            S = (a / 2 + b / 2) * (l * pi);
        };
        // The bore terms stay zero for a solid cone, so the sums below serve both kinds.
        double V1, S1, V2 = 0, S2 = 0, B3 = 0, B4 = 0;
        frustum(D1(), D2(), m_angle, V1, S1);
        const double B1 = sq(D1()) * pi / 4, B2 = sq(D2()) * pi / 4;
        if (hollow) {
            frustum(D3(), D4(), m_angle1, V2, S2);
            B3 = sq(D3()) * pi / 4;
            B4 = sq(D4()) * pi / 4;
        }
        const double V = chk::finite(V1 - V2);
        // Outer lateral plus both end discs, plus the bore's lateral, minus the bore's discs,
        // which leaves rings at the ends; for the solid example above S = 35π + 25π + 4π = 64π.
        const double S = chk::finite(S1 + B1 + B2 + S2 - B3 - B4);
        put(m_mass, mass(V, rho, K));
        put(m_volume, R(V));
        put(m_area, R(S));
        standardLabels("Текст3", "Текст2", {"Текст1"});
    } catch (const chk::DataError &) {
        // The error box comes first, then the results, angles included, are cleared.
        ОшибкаДанных();
        Очистить();
    }
}
