#pragma once
// Rafter of a sloped roof, single span.
#include "loads/LastDat.h"
#include "loads/LoadShareKind.h"
#include "loads/SnowValue.h"
#include "project/Position.h"

// Input of the single-span sloped-roof rafter.
class CSchraegdachPosition : public CPosition {
    DECLARE_SERIAL(CSchraegdachPosition)
public:
    CSchraegdachPosition();
    explicit CSchraegdachPosition(const CString& name);
    void Serialize(CArchive& ar) override;
    CPosition* Clone() const override;
    std::vector<int> GetSerien() const override;
    bool IsSchraegdach() const override { return true; }

    double m_dDachneigung = 0.0;  // degrees
    double m_dEigengewicht = 0.0; // kN/m²
    UINT m_nSerie = 0;
    double m_dSparrenabstandLinks = 0.0;  // B1, m
    double m_dSparrenabstandRechts = 0.0; // B2, m
    double m_dSparrenlaengeL2 = 0.0;      // along the roof, m
    double m_dSparrenlaengeL1 = 0.0;      // horizontal, m
    double m_dLaengeGrScheibe = 0.0;      // m
    double m_dFaktor = 200.0;
    double m_dZulFGes = 0.0;   // cm
    double m_dWandhoehe = 0.5; // wall height for snow drift, m
    UINT m_nSchneeverwehung = 0;
    double m_dDurchbiegungScheibe = 1.5; // cm
    double m_dGebaeudebreite = 0.0;      // m
    double m_dDachneigungGebaeude = 0.0; // degrees
    CSnowValue m_Schnee;
    la::CLastDat m_LastDat;
    CLoadShareKind m_Lastfall; // 0 automatic, 1 pressure, 2 suction
};
