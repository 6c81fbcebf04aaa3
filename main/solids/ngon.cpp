/*
 * Window for a straight prism on a regular N-gon, given the inscribed diameter D1 and the height
 * h. The N list (3 to 100), D1 and h drive AAA, which writes the side L, the central angle and the
 * circumscribed diameter D2 onto the drawing, and mass, volume and base, side and full areas into
 * the rows below. Edits empty the results, a new N empties them and computes again, and a double
 * click on the angle hands it off packed.
 */
#include "ngon.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/handoff.h"
#include "shell/helpers.h"
#include "shell/msgbox.h"
#include "shell/numtext.h"

#include <cmath>

using namespace solids;

TARVEL_REGISTER_WINDOW("Nугольник", Форма19)

namespace {
const QString kError = QStringLiteral("Ошибка");

// Central angle of one side in degrees.
double centralAngle(double N)
{
    return chk::div(6.28318530717958, N) * 180 / chk::PI;
}
} // namespace

Форма19::Форма19() : SolidFrame(QStringLiteral("Форма19"), QStringLiteral("Призма (N-угольник)"), 8130, 4890)
{
    setTexture(kBackground);
    QLabel *head = label(QStringLiteral("Метка0"), QStringLiteral("основание призмы - правильный N-угольник"), 0,
                         60, 4200, 285);
    head->setAlignment(Qt::AlignCenter);
    head->setWordWrap(false);
    QLabel *drawing = picture(QStringLiteral("Рисунок1"), QStringLiteral(":/main/solids/ngon.svg"), 60, 390,
                              239 * 15, 167 * 15);
    // Result boxes laid on the drawing: positions are in drawing pixels, multiplied by 15 into the
    // window's units, and the boxes are frameless and transparent over the picture.
    auto onDrawing = [&](const QString &name, double x, double y, double w, bool handOff = true) {
        QLineEdit *b = resultBox(name, x * 15, y * 15, w * 15, 17 * 15, drawing, handOff);
        b->setFrame(false);
        b->setStyleSheet(QStringLiteral("background: transparent"));
        return b;
    };
    m_L = onDrawing(QStringLiteral("L"), 74, 2, 56);
    // The angle box passes false for handOff; its own double-click handler below hands off the
    // packed angle.
    m_angle = onDrawing(QStringLiteral("Угол"), 154, 40, 80, false);
    m_D2 = onDrawing(QStringLiteral("D2"), 172, 88, 64);

    const double x = 4290, w = 3600;
    double y = settingsColumn(x, 60, w, QStringLiteral("Метка9"));
    label(QStringLiteral("Метка3"), QStringLiteral("Количество граней"), x, y + 30, 2300, 255);
    m_N = combo(QStringLiteral("N"), x + w - 1100, y, 1100, 315, false);
    QStringList faces;
    // Face counts 3 to 100 as text; AAA parses the chosen one.
    for (int n = 3; n <= 100; ++n)
        faces << QString::number(n);
    ev::fill(m_N, faces);
    label(QStringLiteral("Метка4"), QStringLiteral("Диаметр вписанной окружности"), x, y + 390, 2450, 480);
    m_D1 = inputBox(QStringLiteral("D1"), x + w - 1100, y + 390, 1100, 315);
    label(QStringLiteral("Метка5"), QStringLiteral("Высота призмы"), x, y + 810, 2300, 255);
    m_h = inputBox(QStringLiteral("h"), x + w - 1100, y + 780, 1100, 315);
    y = 2970;
    hLine(QStringLiteral("Строка1"), 60, y, 7830);
    hLine(QStringLiteral("Строка2"), 60, y + 45, 7830);
    y += 150;
    m_M = resultRow(QStringLiteral("Метка6"), QStringLiteral(" Масса"), QStringLiteral("M"), QStringLiteral("Текст1"),
                    60, y, 900, 1800, 900);
    m_volume = resultRow(QStringLiteral("Метка7"), QStringLiteral(" Объем"), QStringLiteral("Объем"),
                         QStringLiteral("Текст2"), 60, y + 390, 900, 1800, 900);
    m_base = resultRow(QStringLiteral("Метка8"), QStringLiteral("Площадь основания"), QStringLiteral("Sосн"),
                       QStringLiteral("Текст3"), x, y, 1800, 1250, 800);
    m_side = resultRow(QStringLiteral("Метка10"), QStringLiteral("Площадь боковая"), QStringLiteral("Sбок"),
                       QStringLiteral("Текст4"), x, y + 390, 1800, 1250, 800);
    m_full = resultRow(QStringLiteral("Метка11"), QStringLiteral("Площадь полная"), QStringLiteral("Sпол"),
                       QStringLiteral("Текст5"), x, y + 780, 1800, 1250, 800);
    computeButton(60, y + 900, 1300, 375);
    exitButton(QStringLiteral("Комманда2"), 1500, y + 900, 1300, 375);

    for (QLineEdit *b : {m_D1, m_h})
        ev::onChange(b, [this] { Очистить(); });
    // One computation per choice of N, the same item picked again included;
    // what was shown for the former N goes first, so that nothing of it
    // stays when this computation stops early.
    ev::onPick(m_N, [this] {
        Очистить();
        m_angle->clear();
        AAA();
    });
    wireCompute([this] { AAA(); });
    // The angle goes over packed; it needs nothing but N.
    ev::onDoubleClick(m_angle, [this] {
        const QString packed = packedAngle();
        if (!packed.isEmpty())
            tarvel::handOff(packed);
    });

    setDefaults();
    m_h->setText(QStringLiteral("100"));
    // Starts at N = 4 with h = 100 and computes; if D1 is empty, AAA returns at once.
    ev::select(m_N, QStringLiteral("4"));
    AAA();
}

// Every result depends on the diameter and the height, the side and the
// circumscribed diameter on the drawing too: an edit empties them all.
void Форма19::Очистить()
{
    clear({m_M, m_volume, m_base, m_side, m_full, m_L, m_D2});
}

QString Форма19::packedAngle() const
{
    double N;
    // A missing or non-positive N gives an empty string, which the double-click handler does not
    // hand off.
    if (!num::tryParse(m_N->currentText(), N) || N <= 0)
        return QString();
    return packAngle(centralAngle(N));
}

void Форма19::AAA()
{
    try {
        // An empty D1 stops quietly; a missing N or h gets a message and the focus.
        if (empty(m_D1))
            return;
        if (m_N->currentText().isEmpty()) {
            msg::show(QStringLiteral("Укажите количество граней"), kError, msg::Icon::Information);
            m_N->setFocus();
            return;
        }
        if (empty(m_h)) {
            msg::show(QStringLiteral("Укажите толщину N-угольника"), kError, msg::Icon::Information);
            m_h->setFocus();
            return;
        }
        const double K = factor();
        const double rho = density();
        const double N = num::parse(m_N->currentText()), D = val(m_D1), H = val(m_h);
        // β is the central angle in radians. With N = 4 and D1 = 100, β = π/2, the side a =
        // 100·tan 45° = 100, D2 = 100/cos 45° ≈ 141.42 and S0 = 4·10000·1/4 = 10000.
        const double beta = chk::div(6.28318530717958, N);
        const double D2 = chk::div(D, chk::cos(beta / 2));
        const double a = D * chk::tan(beta / 2);
        const double S0 = chk::finite(N * (chk::pow(D, 2) * chk::tan(beta / 2) / 4));
        const double V = chk::finite(H * S0);
        const Dms A = dms(centralAngle(N));
        put(m_L, R(a));
        // Shown as degrees, minutes and seconds, such as 90° 00' 00" for N = 4.
        m_angle->setText(num::intText(A.g) + QStringLiteral("° ") + twoDigits(A.m) + QStringLiteral("' ")
                         + twoDigits(A.s) + QLatin1Char('"'));
        put(m_D2, R(D2));
        put(m_M, mass(V, rho, K));
        put(m_base, R(S0));
        put(m_side, R(chk::finite(N * H * a)));
        // The full area adds the base twice and the side as read back from their boxes, so it sums
        // the rounded values; it is itself written unrounded.
        put(m_full, chk::finite(2 * val(m_base) + val(m_side)));
        put(m_volume, R(H * S0));
        standardLabels("Текст1", "Текст2", {"Текст3", "Текст4", "Текст5"});
    } catch (const chk::DataError &) {
        ОшибкаДанных();
    }
}
