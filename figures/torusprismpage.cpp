/*
 * Builds the torus and prism page and does its calculations. The constructor places pictures,
 * inputs, labels, buttons and result edits at their template positions, and DoDataExchange binds
 * twelve edits to float members. As on the other pages, input edits update the members on each
 * change. Each button handler computes from the members and ends with UpdateData(false), so every
 * edit shows the new values.
 */
#include "torusprismpage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorst {

CPage3::CPage3(QWidget *parent) : FigurePage(QStringLiteral("Тор и призма"), QSize(316, 221), parent)
{
    setObjectName(QStringLiteral("CPage3"));
    // Edits are created in template order, which also gives their default tab order.
    picture(QStringLiteral(":/figures/torus.svg"), 200, 7, 109, 108);
    m_edSectionRadius = inputEdit("m_fSectionRadius", 6, 7, 40, 14);
    m_edAxisDistance = inputEdit("m_fAxisDistance", 6, 24, 40, 14);
    label(QStringLiteral("r - радиус поперечного сечения "), 50, 10, 109, 8);
    label(QStringLiteral("R - расстояние от центра поперечного сечения до оси вращения"), 50, 23,
          132, 17);
    m_edTorusVolume = resultEdit("m_fTorusVolume", 151, 50, 40, 14);
    m_edTorusArea = resultEdit("m_fTorusArea", 151, 67, 40, 14);
    label(QStringLiteral("Объем тора v="), 97, 53, 52, 8);
    label(QStringLiteral("Площадь тора S="), 89, 70, 60, 8);
    auto *torus = button("OnTorus", QStringLiteral("Расчет V и S тора"), 43, 86, 117, 19);
    picture(QStringLiteral(":/figures/prism.svg"), 200, 106, 109, 108);
    m_edPrismBase = inputEdit("m_fPrismBase", 6, 110, 40, 14);
    m_edPrismHeight = inputEdit("m_fPrismHeight", 6, 126, 40, 14);
    m_edPrismEdge = inputEdit("m_fPrismEdge", 6, 142, 40, 14);
    m_edSectionArea = inputEdit("m_fSectionArea", 6, 158, 40, 14);
    m_edSectionPerimeter = inputEdit("m_fSectionPerimeter", 6, 174, 40, 14);
    label(QStringLiteral("F - основания"), 48, 112, 59, 10);
    label(QStringLiteral("h - высота"), 48, 129, 49, 9);
    label(QStringLiteral("l - боковое ребро"), 48, 144, 61, 9);
    label(QStringLiteral("Q"), 49, 161, 8, 9);
    label(QStringLiteral("P"), 49, 177, 8, 8);
    label(QStringLiteral("Площадь и периметр сечения, перпендикулярного к ребру"), 59, 167, 104,
          17);
    auto *prism = button("OnPrism", QStringLiteral("Расчет призмы"), 47, 195, 116, 19);
    m_edPrismVolume = resultEdit("m_fPrismVolume", 154, 110, 40, 14);
    m_edPrismLateralArea = resultEdit("m_fPrismLateralArea", 154, 127, 40, 14);
    m_edPrismArea = resultEdit("m_fPrismArea", 154, 143, 40, 14);
    label(QStringLiteral("V="), 141, 112, 11, 10);
    label(QStringLiteral("Sб/п="), 131, 130, 21, 8);
    label(QStringLiteral("S="), 142, 146, 10, 8);

    connect(torus, &QPushButton::clicked, this, [this] { OnTorus(); });
    connect(prism, &QPushButton::clicked, this, [this] { OnPrism(); });

    // Every edit starts showing 0.
    UpdateData(false);
}

void CPage3::DoDataExchange(CDataExchange *pDX)
{
    DDX_Text(pDX, m_edSectionRadius, m_fSectionRadius);
    DDX_Text(pDX, m_edAxisDistance, m_fAxisDistance);
    DDX_Text(pDX, m_edTorusVolume, m_fTorusVolume);
    DDX_Text(pDX, m_edTorusArea, m_fTorusArea);
    DDX_Text(pDX, m_edPrismBase, m_fPrismBase);
    DDX_Text(pDX, m_edPrismHeight, m_fPrismHeight);
    DDX_Text(pDX, m_edPrismEdge, m_fPrismEdge);
    DDX_Text(pDX, m_edSectionArea, m_fSectionArea);
    DDX_Text(pDX, m_edSectionPerimeter, m_fSectionPerimeter);
    DDX_Text(pDX, m_edPrismVolume, m_fPrismVolume);
    DDX_Text(pDX, m_edPrismLateralArea, m_fPrismLateralArea);
    DDX_Text(pDX, m_edPrismArea, m_fPrismArea);
}

void CPage3::OnTorus()
{
    // Section diameter and middle diameter, each stored as a float first.
    const double d = static_cast<float>(2 * static_cast<double>(m_fSectionRadius));
    // The doubling is done in double and rounded to float before the formulas use it.
    const double D = static_cast<float>(2 * static_cast<double>(m_fAxisDistance));
    // For r=1, R=3: d=2 and D=6, so V = 6·2.46741264·4 ≈ 59.2179 and S = 6·9.86965056·2 ≈ 118.436.
    m_fTorusVolume = static_cast<float>((D * 2.46741264) * (d * d));
    m_fTorusArea = static_cast<float>((D * 9.86965056) * d);
    UpdateData(false);
}

void CPage3::OnPrism()
{
    const double F = m_fPrismBase, h = m_fPrismHeight, l = m_fPrismEdge,
                 P = m_fSectionPerimeter;
    // F=6, h=4 give V=24; P=10, l=5 give a lateral area of 50 and S = 50 + 2·6 = 62.
    m_fPrismVolume = static_cast<float>(F * h);
    m_fPrismLateralArea = static_cast<float>(P * l);
    m_fPrismArea = static_cast<float>((P * l) + (2 * F));
    UpdateData(false);
}

} // namespace quorst
