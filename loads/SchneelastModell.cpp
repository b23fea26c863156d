/*
 * Computes the ground snow load and lowland factor of the attached CSnowValue and writes dialog
 * edits straight into it. Attach comes first; until then the getters return neutral values and the
 * setters do nothing. The mode of the value decides which input counts: mode 1 takes the typed
 * load, otherwise zone and altitude go through the zone table.
 */
#include "loads/SchneelastModell.h"

#include "core/Helpers.h"
#include "loads/LoadFormulas.h"
#include "loads/SnowValue.h"

namespace {

constexpr unsigned kIdInvalidValue = 61447;
constexpr unsigned kIdAltitudeRange = 61467;
constexpr unsigned kIdTypedLoadRange = 61468;

// Ground snow load zones 1, 1a, 2, 2a, 3: s = (base + a · x²) · factor, at least minimum.
struct SnowZone {
    double a, base, factor, minimum;
};

// The index is the zone number of CSnowValue, so the order of the rows must stay. The "a" zones
// repeat the row before them with factor 1.25 and a higher minimum.
const SnowZone kZones[5] = {
    {0.91, 0.19, 1.0, 0.65},  {0.91, 0.19, 1.25, 0.81}, {1.91, 0.25, 1.0, 0.85},
    {1.91, 0.25, 1.25, 1.06}, {2.91, 0.31, 1.0, 1.10},
};

} // namespace

CSchneelastModell& CSchneelastModell::Instance() {
    static CSchneelastModell model;
    return model;
}

// Keeps the pointer without taking ownership, so the value must outlive its use here or be
// replaced by another Attach.
void CSchneelastModell::Attach(CSnowValue* v, uint32_t typed) {
    value = v;
    typedOnly = typed;
    if (typedOnly && value)
        value->SetMode(1);
}

double CSchneelastModell::CalcSchneelastBoden() const {
    if (!value)
        return 0.0;
    // A typed load is returned as entered, without the zone minimum.
    if (value->GetMode() == 1)
        return value->GetTypedLoad();
    const int32_t zone = value->GetZone();
    if (zone < 0 || zone > 4)
        return 0.0;
    const SnowZone& z = kZones[zone];
    // Zone index 2 at 620 m gives x = 1 and s = 0.25 + 1.91 = 2.16. At 240 m x is 0.5 and s =
    // 0.7275, which the minimum raises to 0.85.
    const double x = (value->GetAltitude() + 140.0) * (1.0 / 760.0);
    const double s = (z.base + z.a * x * x) * z.factor;
    return s < z.minimum ? z.minimum : s;
}

double CSchneelastModell::GetTiefebeneFaktor() const {
    // The check box is shown in zone mode only; a flag left in a typed value does not count.
    return value && value->GetMode() == 0 && value->GetLowland() ? 2.3 : 1.0;
}

int32_t CSchneelastModell::GetZone() const {
    return value ? value->GetZone() : 0;
}

void CSchneelastModell::SetZone(int32_t zone) {
    if (value)
        value->SetZone(zone);
}

int32_t CSchneelastModell::GetMode() const {
    return value ? value->GetMode() : 0;
}

void CSchneelastModell::SetMode(int32_t mode) {
    if (value)
        value->SetMode(mode);
}

bool CSchneelastModell::GetLowland() const {
    return value && value->GetLowland();
}

void CSchneelastModell::SetLowland(bool lowland) {
    if (value)
        value->SetLowland(lowland);
}

std::wstring CSchneelastModell::GetAltitudeText() const {
    return DoubleToWString(value ? value->GetAltitude() : 0.0);
}

std::wstring CSchneelastModell::GetTypedLoadText() const {
    return DoubleToWString(value ? value->GetTypedLoad() : 0.0);
}

void CSchneelastModell::SetAltitude(double altitude) {
    if (value)
        value->SetAltitude(altitude);
}

void CSchneelastModell::SetTypedLoad(double load) {
    if (value)
        value->SetTypedLoad(load);
}

// In mode 1 the altitude is not used, so its text is accepted unread and cannot block the dialog.
// Otherwise the value changes only after parsing and range check succeed; both limits are allowed.
bool CSchneelastModell::SetAltitudeText(const std::wstring& text, std::wstring& error) {
    if (GetMode() == 1)
        return true;
    double x = 0.0;
    if (!WStringToDouble(text, x)) {
        error = LoadResString(kIdInvalidValue);
        return false;
    }
    if (!IsInRange(x, 0.0, 1500.0)) {
        error = LoadResString(kIdAltitudeRange);
        return false;
    }
    SetAltitude(x);
    return true;
}

// Counterpart of SetAltitudeText: the text is read in mode 1 only, and a rejected entry leaves the
// old load in place.
bool CSchneelastModell::SetTypedLoadText(const std::wstring& text, std::wstring& error) {
    if (GetMode() != 1)
        return true;
    double x = 0.0;
    if (!WStringToDouble(text, x)) {
        error = LoadResString(kIdInvalidValue);
        return false;
    }
    if (!IsInRange(x, 0.0, 10.0)) {
        error = LoadResString(kIdTypedLoadRange);
        return false;
    }
    SetTypedLoad(x);
    return true;
}
