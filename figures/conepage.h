/*
 * Declares the cone and cylinder page. It has twelve public float members that start at zero and
 * hold both inputs and results, each bound to one edit in DoDataExchange. It also declares the
 * three button handlers that compute from those members.
 */
#pragma once

#include "figurepage.h"

namespace quorst {

// "Конус и цилиндр": cone, truncated cone and cylinder.
class CPage2 : public FigurePage
{
    Q_OBJECT

public:
    explicit CPage2(QWidget *parent = nullptr);

    void OnCone();
    void OnTruncatedCone();
    void OnCylinder();

    float m_fConeRadius = 0.0f;
    float m_fConeHeight = 0.0f;
    float m_fSmallRadius = 0.0f;
    float m_fConeVolume = 0.0f;
    float m_fConeLateralArea = 0.0f;
    float m_fConeArea = 0.0f;
    float m_fFullHeight = 0.0f;
    float m_fCylRadius = 0.0f;
    float m_fCylHeight = 0.0f;
    float m_fCylVolume = 0.0f;
    float m_fCylLateralArea = 0.0f;
    float m_fCylArea = 0.0f;

protected:
    void DoDataExchange(CDataExchange *pDX) override;

private:
    // The edits show the members of the same names; they are created as child widgets in the
    // constructor.
    QLineEdit *m_edConeRadius, *m_edConeHeight, *m_edSmallRadius, *m_edConeVolume,
        *m_edConeLateralArea, *m_edConeArea, *m_edFullHeight, *m_edCylRadius, *m_edCylHeight,
        *m_edCylVolume, *m_edCylLateralArea, *m_edCylArea;
};

} // namespace quorst
