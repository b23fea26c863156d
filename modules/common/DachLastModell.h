#pragma once
// The load context of the roof pages: velocity pressure, snow and the texts of their load data.
#include "loads/SnowValue.h"
#include "platform/String.h"
#include "platform/Types.h"

namespace la {
class CLastDat;
}

// Answers a roof page's questions about its load data and snow value; it owns neither.
class CDachLastModell {
public:
    void Attach(const la::CLastDat* lastDat, const CSnowValue* snow);
    // Forgets both (the page that attached them goes).
    void Detach() { Attach(nullptr, nullptr); }

    // At the installation height, kN/m².
    double GetVelocityPressure() const;
    CString GetVelocityPressureText() const;
    // s_k of the snow value in kN/m²; outside Germany always the typed value.
    double GetSchneelastBoden() const;
    CString GetSchneelastBodenText() const;
    // 2.3 for the lowland flag of a German snow value by zone, else 1.0.
    double GetTiefebeneFaktor() const;
    // "SLZ 1" .. "SLZ 3" for a snow load by zone; empty for a typed one.
    CString GetSchneelastzonenText() const;
    CString GetWindZoneText() const;
    CString GetHeightText() const;
    CString GetTerrainText() const;
    UINT GetCountry() const;
    // The snow value as the calculation uses it: outside Germany in mode 1 (the typed value).
    // The page's own value is left as it is.
    CSnowValue GetEffectiveSnowValue() const;

private:
    const la::CLastDat* m_pLastDat = nullptr;
    const CSnowValue* m_pSnow = nullptr;
};

// The program's models of the sloped-roof page and of the two-span roof page.
CDachLastModell& GetSchraegdachLastModell();
CDachLastModell& GetZweifeldDachLastModell();
