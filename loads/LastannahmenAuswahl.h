#pragma once
// The mode and country model of the load-assumption dialog.
#include <cstdint>
#include <string>

namespace la {
class CLastDat;
}

// How the wind load is determined (mode) for the country (area) of the edited holder.
class CLastannahmenAuswahl {
public:
    static CLastannahmenAuswahl& Instance();

    // Mode from the holder's type, area from its country.
    void Attach(const la::CLastDat& loads);
    // Back to the empty state: mode 0, area 0.
    void Detach();

    void SetMode(uint32_t m) { mode = m; }
    uint32_t GetMode() const { return mode; }
    uint32_t GetArea() const { return area; }
    bool IsCountryRule() const { return mode == 1; }
    bool IsSpecified() const { return mode == 2; }
    bool IsGerman() const { return area == 0; }
    // The name of the country's standard; empty for an unknown country.
    std::wstring GetStandardText() const;

private:
    uint32_t mode = 0;
    uint32_t area = 0;
};
