#pragma once
// Post and upper transom of a fire-protection door construction.
#include "project/Position.h"

// Input of the fire-protection door construction (lengths in cm).
class CArdolitPosition : public CPosition {
    DECLARE_SERIAL(CArdolitPosition)
public:
    CArdolitPosition();
    explicit CArdolitPosition(const CString& name);
    void Serialize(CArchive& ar) override;
    CPosition* Clone() const override;
    std::vector<int> GetSerien() const override;
    bool IsArdolit() const override { return true; }

    double m_dHoeheElement = 0.0;      // H1
    double m_dHoeheRiegelprofil = 0.0; // H2
    double m_dFeldbreite1 = 0.0;       // B1
    double m_dFeldbreite2 = 0.0;       // B2
    double m_dFeldbreite3 = 0.0;       // B3
    UINT m_nSerie = 0;
    double m_dDurchbiegungScheibe = 1.5; // allowed pane deflection
};
