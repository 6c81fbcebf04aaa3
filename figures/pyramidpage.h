/*
 * Declares the pyramid page. It has eight public float members that start at zero and hold the
 * inputs, the volume and the lateral area, each bound to an edit. It also declares the handlers
 * for the two calculations and for the calculator button.
 */
#pragma once

#include "figurepage.h"

namespace quorst {

// "Пирамида": pyramid and truncated pyramid, and the calculator button.
class CPage1 : public FigurePage
{
    Q_OBJECT

public:
    explicit CPage1(QWidget *parent = nullptr);

    void OnPyramid();
    void OnTruncatedPyramid();
    void OnCalculator();

    float m_fHeight = 0.0f;
    float m_fPerimeter = 0.0f;
    float m_fBaseArea = 0.0f;
    float m_fApothem = 0.0f;
    float m_fVolume = 0.0f;
    float m_fLateralArea = 0.0f;
    float m_fTopPerimeter = 0.0f;
    float m_fTopArea = 0.0f;

protected:
    void DoDataExchange(CDataExchange *pDX) override;

private:
    QLineEdit *m_edHeight, *m_edPerimeter, *m_edBaseArea, *m_edApothem;
    QLineEdit *m_edVolume, *m_edLateralArea, *m_edTopPerimeter, *m_edTopArea;
};

} // namespace quorst
