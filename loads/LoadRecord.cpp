/*
 * Fills, evaluates and formats the wind result of one element. InitLoadRecord gives a record its
 * empty state, the wind calculation then overwrites it, and the Format functions turn it into text
 * without changing it. The kind field steers the output: 0 prints a dash for coefficients, areas
 * and zone widths. Area codes become text through AreaText, which handles the round-plan codes
 * before WindAreaLetter sees them.
 */
#include "loads/LoadRecord.h"

#include "core/Helpers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned kIdRoundPressure = 61551;
constexpr unsigned kIdRoundSuction = 61552;

// Codes without a case print as D, so the round-plan codes 7 and 8 must be caught by the caller
// first, as AreaText does.
std::wstring LetterOfCode(uint32_t code) {
    switch (code) {
    case kWindAreaNone:
        return L"-";
    case kWindAreaA:
        return L"A";
    case kWindAreaB:
        return L"B";
    case kWindAreaC:
        return L"C";
    case kWindAreaF:
        return L"F";
    case kWindAreaH:
        return L"H";
    default:
        return L"D";
    }
}

// The round-plan codes have texts of their own; everything else its letter.
std::wstring AreaText(const CLoadRecord& record, int which) {
    uint32_t code = which == 0 ? record.areaFirstStrip : record.areaSecondStrip;
    if (record.kind != 0) {
        if (code == kWindAreaRoundPressure)
            return LoadResString(kIdRoundPressure);
        if (code == kWindAreaRoundSuction)
            return LoadResString(kIdRoundSuction);
    }
    return WindAreaLetter(record, which);
}

} // namespace

// CLoadRecord has no default member values, so a record needs this call before its first use: the
// WindLoadCheck functions return true without writing to it when Type() is 0.
void InitLoadRecord(CLoadRecord& record) {
    record.kind = 0;
    record.q = 0.0;
    record.cpFirstStrip = 0.0;
    record.cpSecondStrip = 0.0;
    record.areaFirstStrip = 0;
    record.areaSecondStrip = 0;
    record.zoneWidthA = 0.0;
    record.zoneWidthB = 0.0;
    record.zoneWidthC = 0.0;
    record.referenceHeight = 0.0;
}

// The larger coefficient decides for both strips: 1.2 and 0.8 with q = 0.65 give 0.78 kN/m². An
// empty record gives 0.
double GetGoverningWindLoad(const CLoadRecord& record) {
    return std::max(std::fabs(record.cpFirstStrip), std::fabs(record.cpSecondStrip)) * record.q;
}

std::wstring FormatLoadKNm2(const CLoadRecord& record) {
    return L" " + DoubleToWString(GetGoverningWindLoad(record)) + L" kN/m²";
}

std::wstring FormatNumberOrDash(const CLoadRecord& record) {
    return record.kind == 0 ? std::wstring(L"-") : DoubleToWString(record.cpFirstStrip);
}

std::wstring FormatNumberOrDash2(const CLoadRecord& record) {
    return record.kind == 0 ? std::wstring(L"-") : DoubleToWString(record.cpSecondStrip);
}

std::wstring WindAreaLetter(const CLoadRecord& record, int which) {
    if (record.kind == 0)
        return L"-";
    return LetterOfCode(which == 0 ? record.areaFirstStrip : record.areaSecondStrip);
}

// secondOnly takes precedence over both. It suits results that fill only the second strip, as
// LamelleAreasAndCoefficient does.
std::wstring FormatWindAreas(const CLoadRecord& record, uint8_t secondOnly, uint8_t both) {
    if (secondOnly)
        return AreaText(record, 1);
    std::wstring text = AreaText(record, 0);
    if (both)
        text += L" / " + AreaText(record, 1);
    return text;
}

// The round plan is tested first because its suction also has kind 2, but DetermineWindArea
// returns for it before setting any zone width.
std::wstring FormatZoneWidths(const CLoadRecord& record) {
    if (record.areaFirstStrip == kWindAreaRoundPressure ||
        record.areaFirstStrip == kWindAreaRoundSuction)
        return L"-";
    if (record.kind == 1)
        return L"D";
    if (record.kind != 2)
        return L"-";
    std::wstring text;
    const struct {
        const wchar_t* letter;
        double width;
    } zones[] = {
        {L"A: ", record.zoneWidthA}, {L"B: ", record.zoneWidthB}, {L"C: ", record.zoneWidthC}};
    for (const auto& zone : zones) {
        // Zones that do not exist have width 0 and are left out: widths 2, 8 and 0 list A and B
        // only. If all are 0 the text is empty.
        if (zone.width <= 1e-6)
            continue;
        if (!text.empty())
            text += L"; ";
        text += zone.letter + DoubleToWString(zone.width) + L" m";
    }
    return text;
}
