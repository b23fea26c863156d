#pragma once
// Thermal expansion of a profile.
#include "project/Position.h"

// Input of the thermal expansion.
class CWaermedehnungPosition : public CPosition {
    DECLARE_SERIAL(CWaermedehnungPosition)
public:
    CWaermedehnungPosition();
    explicit CWaermedehnungPosition(const CString& name);
    void Serialize(CArchive& ar) override;
    CPosition* Clone() const override;
    bool IsWaermedehnung() const override { return true; }

    double m_dStablaenge = 0.0;          // L0, cm
    double m_dTemperaturdifferenz = 0.0; // K
    int m_nMaterial = -1;                // index in the material list, -1 none
};
