#pragma once
// Rafter of a sloped roof, two spans.
#include "loads/LastDat.h"
#include "loads/LoadShareKind.h"
#include "loads/SnowValue.h"
#include "project/Position.h"

// Input of the two-span sloped-roof rafter.
class CZweifeldtraegerLFPosition : public CPosition {
    DECLARE_SERIAL(CZweifeldtraegerLFPosition)
public:
    CZweifeldtraegerLFPosition();
    explicit CZweifeldtraegerLFPosition(const CString& name);
    void Serialize(CArchive& ar) override;
    CPosition* Clone() const override;
    std::vector<int> GetSerien() const override;
    bool IsZweifeldtraegerLF() const override { return true; }

    double m_dDachneigung = 0.0;  // degrees
    double m_dEigengewicht = 0.0; // kN/m²
    UINT m_nSerie = 0;
    double m_dLaengeGrScheibe = 0.0; // m
    double m_dReserved = 0.0;
    double m_dSparrenabstandLinks = 0.0;  // B1, m
    double m_dSparrenabstandRechts = 0.0; // B2, m
    double m_dSparrenlaengeL1 = 0.0;      // first span, m
    double m_dSparrenlaengeL2 = 0.0;      // second span, m
    double m_dFaktor = 200.0;
    double m_dZulFGes = 0.0;             // cm
    double m_dDurchbiegungScheibe = 1.5; // cm
    CSnowValue m_Schnee;
    la::CLastDat m_LastDat;
    CLoadShareKind m_Lastfall;
};
