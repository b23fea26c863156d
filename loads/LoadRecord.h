#pragma once
// The wind result of an element: velocity pressure, coefficients and areas of its two strips.
#include <cstdint>
#include <string>

struct CLoadRecord {
    uint32_t kind;       // 0 nothing computed, 1 pressure, 2 suction
    double q;            // kN/m²
    double cpFirstStrip; // absolute values
    double cpSecondStrip;
    uint32_t areaFirstStrip; // area codes, see WindAreaLetter
    uint32_t areaSecondStrip;
    double zoneWidthA; // m, suction only
    double zoneWidthB;
    double zoneWidthC;
    double referenceHeight; // m
};

// Area codes of a strip.
enum : uint32_t {
    kWindAreaNone = 0,
    kWindAreaA = 1,
    kWindAreaB = 2,
    kWindAreaC = 3,
    kWindAreaD = 4,
    kWindAreaF = 5,
    kWindAreaH = 6,
    kWindAreaRoundPressure = 7, // round plan, the point facing the wind
    kWindAreaRoundSuction = 8,  // round plan, largest suction
};

void InitLoadRecord(CLoadRecord& record);
// max(|cpFirstStrip|, |cpSecondStrip|) · q in kN/m².
double GetGoverningWindLoad(const CLoadRecord& record);
std::wstring FormatLoadKNm2(const CLoadRecord& record);
std::wstring FormatNumberOrDash(const CLoadRecord& record);
std::wstring FormatNumberOrDash2(const CLoadRecord& record);
// which 0: first strip, else the second.
std::wstring WindAreaLetter(const CLoadRecord& record, int which);
std::wstring FormatWindAreas(const CLoadRecord& record, uint8_t secondOnly, uint8_t both);
std::wstring FormatZoneWidths(const CLoadRecord& record);
