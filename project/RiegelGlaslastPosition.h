#pragma once
// Transom under glass load.
#include "project/Position.h"

// Input of the transom under glass load (facade and sloped roof).
class CRiegelGlaslastPosition : public CPosition {
    DECLARE_SERIAL(CRiegelGlaslastPosition)
public:
    CRiegelGlaslastPosition();
    explicit CRiegelGlaslastPosition(const CString& name);
    void Serialize(CArchive& ar) override;
    CPosition* Clone() const override;
    std::vector<int> GetSerien() const override;
    bool IsRiegelGlaslast() const override { return true; }

    // The schema whose record this class reads.
    static constexpr UINT kSchema = 3;

    double m_dDachneigung = 0.0; // degrees; 90 for facades
    UINT m_nSerie = 0;
    double m_dBreite = 0.0;             // pane width B1, m
    double m_dDurchbiegungRiegel = 0.0; // allowed transom deflection, mm (new: 3.0)
    double m_dGlasstaerke = 0.0;        // sum of the glass thicknesses, mm
    double m_dHoehe = 0.0;              // pane height L, m
    double m_dKlotzungsabstand = 15.0;  // setting blocks B2, cm
    double m_dRiegellaenge = 0.0;       // B3, m
    double m_dEigenlast = 0.02;         // transom own weight, kN/m
    UINT m_nKreuzglastraeger = 0;
};
