/*
 * Builds the cone and cylinder page and does its calculations. The constructor places the edits,
 * labels, buttons and pictures at dialog-unit positions, and DoDataExchange binds each edit to a
 * float member. Input edits read every edit into the members on each change, so a button handler
 * computes straight from the members. It works in double, stores the results as float and shows
 * every member again with UpdateData(false). The cone and truncated-cone handlers write to the
 * same volume and area edits.
 */
#include "conepage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace quorst {

// The template size of 316 by 220 dialog units is turned into pixels by du() in the base
// constructor.
CPage2::CPage2(QWidget *parent) : FigurePage(QStringLiteral("Конус и цилиндр"), QSize(316, 220), parent)
{
    setObjectName(QStringLiteral("CPage2"));
    m_edConeRadius = inputEdit("m_fConeRadius", 7, 7, 40, 14);
    m_edConeHeight = inputEdit("m_fConeHeight", 7, 23, 40, 14);
    label(QStringLiteral("Радиус основания"), 51, 10, 77, 8);
    label(QStringLiteral("Высота конуса"), 52, 28, 69, 8);
    m_edSmallRadius = inputEdit("m_fSmallRadius", 7, 41, 40, 14);
    label(QStringLiteral("Радиус малого основания"), 51, 44, 93, 9);
    m_edConeVolume = resultEdit("m_fConeVolume", 131, 81, 40, 14);
    m_edConeLateralArea = resultEdit("m_fConeLateralArea", 131, 98, 40, 14);
    label(QStringLiteral("Объем конуса V="), 67, 84, 60, 9);
    label(QStringLiteral("Площадь боковой поверхности Sб="), 7, 101, 122, 8);
    auto *cone = button("OnCone", QStringLiteral("Расчет S и V конуса"), 7, 194, 90, 19);
    m_edConeArea = resultEdit("m_fConeArea", 131, 64, 40, 14);
    label(QStringLiteral("Площадь конуса S="), 60, 66, 69, 9);
    auto *truncated =
        button("OnTruncatedCone", QStringLiteral("Расчет усеченого конуса"), 99, 194, 90, 19);
    m_edFullHeight = resultEdit("m_fFullHeight", 171, 15, 40, 14);
    label(QStringLiteral("H="), 157, 18, 12, 10);
    m_edCylRadius = inputEdit("m_fCylRadius", 169, 123, 40, 14);
    m_edCylHeight = inputEdit("m_fCylHeight", 170, 140, 40, 14);
    label(QStringLiteral("Радиус основания"), 102, 126, 66, 8);
    label(QStringLiteral("Высота цилиндра"), 103, 143, 62, 9);
    m_edCylVolume = resultEdit("m_fCylVolume", 7, 157, 40, 14);
    m_edCylLateralArea = resultEdit("m_fCylLateralArea", 7, 173, 40, 14);
    label(QStringLiteral("Объем цилиндра"), 49, 160, 62, 8);
    label(QStringLiteral("Площадь б/п"), 50, 176, 55, 8);
    m_edCylArea = resultEdit("m_fCylArea", 117, 166, 40, 14);
    label(QStringLiteral("Площадь"), 159, 169, 32, 8);
    auto *cylinder = button("OnCylinder", QStringLiteral("Расчет цилиндра"), 191, 194, 96, 19);
    label(QStringLiteral("ЦИЛИНДР"), 76, 115, 41, 9);
    picture(QStringLiteral(":/figures/cone.svg"), 215, 7, 94, 90);
    picture(QStringLiteral(":/figures/cylinder.svg"), 215, 97, 94, 90);
    picture(QStringLiteral(":/figures/emblem.svg"), 288, 193, 20, 20);

    connect(cone, &QPushButton::clicked, this, [this] { OnCone(); });
    connect(truncated, &QPushButton::clicked, this, [this] { OnTruncatedCone(); });
    connect(cylinder, &QPushButton::clicked, this, [this] { OnCylinder(); });

    // Writes the zero-initialised members into every edit, so each edit starts showing 0; these
    // writes do not fire the change handlers.
    UpdateData(false);
}

void CPage2::DoDataExchange(CDataExchange *pDX)
{
    // Binding order is reading order: the first edit whose text is no number stops the reading,
    // and the members bound after it keep their old values.
    DDX_Text(pDX, m_edConeRadius, m_fConeRadius);
    DDX_Text(pDX, m_edConeHeight, m_fConeHeight);
    DDX_Text(pDX, m_edSmallRadius, m_fSmallRadius);
    DDX_Text(pDX, m_edConeVolume, m_fConeVolume);
    DDX_Text(pDX, m_edConeLateralArea, m_fConeLateralArea);
    DDX_Text(pDX, m_edConeArea, m_fConeArea);
    DDX_Text(pDX, m_edFullHeight, m_fFullHeight);
    DDX_Text(pDX, m_edCylRadius, m_fCylRadius);
    DDX_Text(pDX, m_edCylHeight, m_fCylHeight);
    DDX_Text(pDX, m_edCylVolume, m_fCylVolume);
    DDX_Text(pDX, m_edCylLateralArea, m_fCylLateralArea);
    DDX_Text(pDX, m_edCylArea, m_fCylArea);
}

void CPage2::OnCone()
{
    const double R = m_fConeRadius, H = m_fConeHeight;
    // For R=3, H=4: V = 9·1.0472·4 = 37.6992.
    const double V = ((R * R) * 1.0472) * H;
    const double L = std::sqrt((R * R) + (H * H)); // slant height, kept as a double
    const double Sb = (R * 3.1416) * L;
    // With R=3, H=4: L=5, Sb = 3·3.1416·5 = 47.124 and S = 3·3.1416·(3+5) = 75.3984.
    const double S = (R * 3.1416) * (R + L);
    m_fConeVolume = static_cast<float>(V);
    m_fConeLateralArea = static_cast<float>(Sb);
    m_fConeArea = static_cast<float>(S);
    UpdateData(false);
}

void CPage2::OnTruncatedCone()
{
    const double R = m_fConeRadius, H = m_fConeHeight, r = m_fSmallRadius;
    // For R=3, r=1, H=4: V = (4·3.1416/3)·13 ≈ 54.4544, and L = √(4+16) ≈ 4.472.
    const double V = ((H * 3.1416) / 3) * (((R * R) + (r * r)) + (R * r));
    const double L = std::sqrt(((R - r) * (R - r)) + (H * H));
    const double Sb = (3.1416 * L) * (R + r);
    const double S = (((R * R) + (r * r)) + ((R + r) * L)) * 3.1416;
    // By similar triangles, the height of the whole cone the frustum belongs to: with R=3, r=1,
    // H=4 this gives 4·1/2 + 4 = 6.
    const double Hp = ((H * r) / (R - r)) + H; // R == r gives inf or NaN, shown as such
    m_fConeVolume = static_cast<float>(V);
    m_fConeLateralArea = static_cast<float>(Sb);
    m_fConeArea = static_cast<float>(S);
    m_fFullHeight = static_cast<float>(Hp);
    UpdateData(false);
}

void CPage2::OnCylinder()
{
    const double R = m_fCylRadius, H = m_fCylHeight;
    // For R=2, H=5: V = 4·3.1416·5 = 62.832, Sb = 2·6.2832·5 = 62.832 and S = 2·6.2832·7 =
    // 87.9648.
    m_fCylVolume = static_cast<float>(((R * R) * 3.1416) * H);
    m_fCylLateralArea = static_cast<float>((R * 6.2832) * H);
    m_fCylArea = static_cast<float>((R * 6.2832) * (H + R));
    UpdateData(false);
}

} // namespace quorst
