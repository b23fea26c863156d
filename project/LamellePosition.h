#pragma once
// Large lamella.
#include "loads/LastDat.h"
#include "project/Position.h"

// Input of the large-lamella module.
class CLamellePosition : public CPosition {
    DECLARE_SERIAL(CLamellePosition)
public:
    CLamellePosition();
    explicit CLamellePosition(const CString& name);
    void Serialize(CArchive& ar) override;
    CPosition* Clone() const override;
    bool IsLamelle() const override { return true; }

    double m_dEislast = 0.0;                // kN/m²
    double m_dFaktor = 100.0;               // allowed deformation = span / factor
    double m_dZulVerformungEigenlast = 1.0; // cm
    UINT m_nAusrichtung = 1;                // 1 horizontal, 0 vertical
    UINT m_nLamelle = 0;                    // index in the page's lamella list
    double m_dSpannweite = 0.0;             // wanted span, cm
    UINT m_nNeigung = 0;                    // 0°, 15°, 30°, 45°
    UINT m_nStarr = 0;                      // rigidly fixed
    la::CLastDat m_LastDat;
};
