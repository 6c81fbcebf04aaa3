/*
 * Declares the page for a torus and a prism. Its public float members hold the page's figures, and
 * each matches by name one of the private line edits. OnTorus and OnPrism are the page's two
 * actions, and DoDataExchange overrides FigurePage's hook with a CDataExchange.
 */
#pragma once

#include "figurepage.h"

namespace quorst {

// "Тор и призма": torus and prism.
class CPage3 : public FigurePage
{
    Q_OBJECT

public:
    explicit CPage3(QWidget *parent = nullptr);

    void OnTorus();
    void OnPrism();

    float m_fSectionRadius = 0.0f;
    float m_fAxisDistance = 0.0f;
    float m_fTorusVolume = 0.0f;
    float m_fTorusArea = 0.0f;
    float m_fPrismBase = 0.0f;
    float m_fPrismHeight = 0.0f;
    float m_fPrismEdge = 0.0f;
    float m_fSectionArea = 0.0f; // bound and read, used by no formula
    float m_fSectionPerimeter = 0.0f;
    float m_fPrismVolume = 0.0f;
    float m_fPrismLateralArea = 0.0f;
    float m_fPrismArea = 0.0f;

protected:
    void DoDataExchange(CDataExchange *pDX) override;

private:
    QLineEdit *m_edSectionRadius, *m_edAxisDistance, *m_edTorusVolume, *m_edTorusArea,
        *m_edPrismBase, *m_edPrismHeight, *m_edPrismEdge, *m_edSectionArea,
        *m_edSectionPerimeter, *m_edPrismVolume, *m_edPrismLateralArea, *m_edPrismArea;
};

} // namespace quorst
