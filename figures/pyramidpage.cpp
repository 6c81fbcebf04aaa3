/*
 * Builds the pyramid page and does its calculations. The constructor lays out the inputs, results,
 * two calculation buttons, a flat calculator button and a picture, and binds eight edits to float
 * members. Change handlers keep the members in step with the input edits, so OnPyramid and
 * OnTruncatedPyramid compute straight from the members. Each then writes its results and refreshes
 * every edit with UpdateData(false). The calculator button starts an external program through
 * startCalculator.
 */
#include "pyramidpage.h"

#include "calculator.h"

#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace quorst {

CPage1::CPage1(QWidget *parent) : FigurePage(QStringLiteral("Пирамида"), QSize(317, 222), parent)
{
    setObjectName(QStringLiteral("CPage1"));
    // Template order is the tab order.
    m_edHeight = inputEdit("m_fHeight", 7, 7, 40, 14);
    m_edPerimeter = inputEdit("m_fPerimeter", 7, 23, 40, 14);
    m_edBaseArea = inputEdit("m_fBaseArea", 7, 39, 40, 14);
    m_edApothem = inputEdit("m_fApothem", 7, 55, 40, 14);
    auto *pyramid = button("OnPyramid", QStringLiteral("Расчет V и S пирамиды"), 7, 195, 148, 17);
    m_edVolume = resultEdit("m_fVolume", 127, 121, 40, 14);
    m_edLateralArea = resultEdit("m_fLateralArea", 127, 138, 40, 14);
    label(QStringLiteral("Высота пирамиды"), 50, 10, 60, 8);
    label(QStringLiteral("Периметр основания пирамиды"), 50, 26, 101, 9);
    label(QStringLiteral("Площадь основания пирамиды"), 50, 43, 99, 8);
    label(QStringLiteral("Апофема пирамиды"), 51, 58, 67, 8);
    label(QStringLiteral("Объем пирамиды V="), 53, 124, 73, 9);
    label(QStringLiteral("Площадь боковой поверхности S="), 7, 141, 118, 9);
    m_edTopPerimeter = inputEdit("m_fTopPerimeter", 7, 72, 40, 14);
    m_edTopArea = inputEdit("m_fTopArea", 7, 88, 40, 14);
    label(QStringLiteral("Периметр основания (верх)"), 50, 75, 109, 9);
    label(QStringLiteral("Площадь основания (верх)"), 51, 90, 92, 8);
    auto *truncated = button("OnTruncatedPyramid",
                             QStringLiteral("Расчет V и S усеченной пирамиды"), 158, 195, 152, 17);
    auto *calc = button("OnCalculator", QStringLiteral("Калькулятор"), 177, 130, 133, 17);
    calc->setFlat(true);
    picture(QStringLiteral(":/figures/pyramid.svg"), 177, 7, 133, 123);

    connect(pyramid, &QPushButton::clicked, this, [this] { OnPyramid(); });
    connect(truncated, &QPushButton::clicked, this, [this] { OnTruncatedPyramid(); });
    connect(calc, &QPushButton::clicked, this, [this] { OnCalculator(); });

    UpdateData(false); // every edit starts showing 0
}

void CPage1::DoDataExchange(CDataExchange *pDX)
{
    DDX_Text(pDX, m_edHeight, m_fHeight);
    DDX_Text(pDX, m_edPerimeter, m_fPerimeter);
    DDX_Text(pDX, m_edBaseArea, m_fBaseArea);
    DDX_Text(pDX, m_edApothem, m_fApothem);
    DDX_Text(pDX, m_edVolume, m_fVolume);
    DDX_Text(pDX, m_edLateralArea, m_fLateralArea);
    DDX_Text(pDX, m_edTopPerimeter, m_fTopPerimeter);
    DDX_Text(pDX, m_edTopArea, m_fTopArea);
}

void CPage1::OnPyramid()
{
    const double H = m_fHeight, P1 = m_fPerimeter, S1 = m_fBaseArea, a = m_fApothem;
    // Base area 12 and height 5 give V = 20; perimeter 12 and apothem 4 give a lateral area of
    // 12·0.5·4 = 24.
    m_fVolume = static_cast<float>((S1 * H) / 3);
    m_fLateralArea = static_cast<float>((P1 * 0.5) * a);
    UpdateData(false);
}

void CPage1::OnTruncatedPyramid()
{
    const double H = m_fHeight, P1 = m_fPerimeter, S1 = m_fBaseArea, a = m_fApothem;
    const double P2 = m_fTopPerimeter, S2 = m_fTopArea;
    // The root of the product of the base areas is rounded to float before it is used: S1=9, S2=4
    // give q=6.
    const double q = static_cast<float>(std::sqrt(S2 * S1));
    // H=3, S1=9, S2=4, q=6 give 3·0.33333·19 = 18.99981, shown as 18.9998.
    m_fVolume = static_cast<float>((H * 0.33333) * ((S2 + S1) + q));
    // P1=12, P2=8, a=4 give (20·0.5)·4 = 40.
    m_fLateralArea = static_cast<float>(((P2 + P1) * 0.5) * a);
    UpdateData(false);
}

void CPage1::OnCalculator()
{
    // The top-level window becomes the parent of any message box that startCalculator shows.
    startCalculator(window());
}

} // namespace quorst
