/*
 * Edits a CLastDatDE on behalf of the German wind page. Attach supplies the element geometry and
 * the record; after that the plain setters write straight through, while the text setters parse,
 * check and then write. Checks for side distance and installation height read b and h back from
 * the record, so b and h must be submitted first. The altitude text counts only while the altitude
 * switch is on. Detach returns the shared instance to its empty state, in which reads give zero or
 * false and writes are dropped.
 */
#include "loads/LastannahmenWZModell.h"

#include "core/Helpers.h"
#include "loads/LastDatDE.h"
#include "loads/LoadDialogStrings.h"
#include "loads/LoadFormulas.h"
#include "loads/WindPageRules.h"

CLastannahmenWZModell& CLastannahmenWZModell::Instance() {
    static CLastannahmenWZModell model;
    return model;
}

// The record pointer is stored as given and is not owned, so Detach has to run before the record
// is destroyed.
void CLastannahmenWZModell::Attach(uint32_t kind, const double* l, const double* b1,
                                   const double* b2, uint8_t isPost, la::CLastDatDE* d) {
    elementKind = kind;
    L = l ? *l : 0.0;
    B1 = b1 ? *b1 : 0.0;
    B2 = b2 ? *b2 : 0.0;
    post = isPost;
    data = d;
}

void CLastannahmenWZModell::Detach() {
    *this = CLastannahmenWZModell();
}

uint32_t CLastannahmenWZModell::GetWindZone() const {
    return data ? data->GetWindZone() : 0;
}

void CLastannahmenWZModell::SetWindZone(uint32_t zone) {
    if (data)
        data->SetWindZone(zone);
}

uint32_t CLastannahmenWZModell::GetTerrain() const {
    return data ? data->GetTerrain() : 0;
}

void CLastannahmenWZModell::SetTerrain(uint32_t terrain) {
    if (data)
        data->SetTerrain(terrain);
}

uint32_t CLastannahmenWZModell::GetPlanShape() const {
    // 0 without data, which makes IsRectangular true for an empty model.
    return data ? data->GetPlanShape() : 0;
}

void CLastannahmenWZModell::SetPlanShape(uint32_t shape) {
    if (data)
        data->SetPlanShape(shape);
}

bool CLastannahmenWZModell::GetAltitudeOn() const {
    return data && data->GetAltitudeOn();
}

void CLastannahmenWZModell::SetAltitudeOn(bool on) {
    if (data)
        data->SetAltitudeOn(on);
}

void CLastannahmenWZModell::SetAltitude(double altitude) {
    // Writes any number; the limits of 800 to 1100 apply to typed text.
    if (data)
        data->SetAltitude(altitude);
}

void CLastannahmenWZModell::SetH(double h) {
    if (data)
        data->SetH(h);
}

void CLastannahmenWZModell::SetB(double b) {
    if (data)
        data->SetB(b);
}

void CLastannahmenWZModell::SetT(double t) {
    if (data)
        data->SetT(t);
}

void CLastannahmenWZModell::SetR(double r) {
    if (data)
        data->SetR(r);
}

void CLastannahmenWZModell::SetZ(double z) {
    if (data)
        data->SetZ(z);
}

std::wstring CLastannahmenWZModell::GetHText() const {
    return DoubleToWString(data ? data->GetH() : 0.0);
}

std::wstring CLastannahmenWZModell::GetBText() const {
    return DoubleToWString(data ? data->GetB() : 0.0);
}

std::wstring CLastannahmenWZModell::GetTText() const {
    return DoubleToWString(data ? data->GetT() : 0.0);
}

std::wstring CLastannahmenWZModell::GetRText() const {
    return DoubleToWString(data ? data->GetR() : 0.0);
}

std::wstring CLastannahmenWZModell::GetZText() const {
    return DoubleToWString(data ? data->GetZ() : 0.0);
}

std::wstring CLastannahmenWZModell::GetAltitudeText() const {
    // Shows 0 when detached, although a new record holds 800.
    return DoubleToWString(data ? data->GetAltitude() : 0.0);
}

bool CLastannahmenWZModell::SetHText(const std::wstring& text, std::wstring& error) {
    // A facade is kind 0; for any other kind even unreadable text passes and h keeps its old
    // value.
    if (!IsFacade())
        return true;
    double h = 0.0;
    if (!ParseBuildingLength(text, h, error))
        return false;
    SetH(h);
    return true;
}

bool CLastannahmenWZModell::SetBText(const std::wstring& text, std::wstring& error) {
    if (!IsFacade())
        return true;
    double b = 0.0;
    if (!ParseBuildingLength(text, b, error))
        return false;
    SetB(b);
    return true;
}

bool CLastannahmenWZModell::SetTText(const std::wstring& text, std::wstring& error) {
    if (!IsFacade())
        return true;
    double t = 0.0;
    if (!ParseBuildingLength(text, t, error))
        return false;
    SetT(t);
    return true;
}

bool CLastannahmenWZModell::SetRText(const std::wstring& text, std::wstring& error) {
    if (!IsFacade())
        return true;
    double r = 0.0;
    // The stored b, not the text on screen, is the reference; it counts as 0 when no data is
    // attached.
    if (!ParseSideDistance(text, data ? data->GetB() : 0.0, B1 + B2, r, error))
        return false;
    SetR(r);
    return true;
}

bool CLastannahmenWZModell::SetZText(const std::wstring& text, std::wstring& error) {
    if (!IsKnownKind())
        return true;
    double z = 0.0;
    if (!ParseInstallationHeight(text, elementKind, post, L, B1, B2, data ? data->GetH() : 0.0, z,
                                 error))
        return false;
    SetZ(z);
    return true;
}

bool CLastannahmenWZModell::SetAltitudeText(const std::wstring& text, std::wstring& error) {
    // With the switch off the old altitude stays and true is returned, so SetAltitudeOn must be
    // called before this.
    if (!GetAltitudeOn())
        return true;
    double a = 0.0;
    if (!WStringToDouble(text, a)) {
        error = LoadResString(IDS_LD_INVALID_VALUE);
        return false;
    }
    // 800 and 1100 are themselves valid; 799 gets the range message, while text that does not
    // convert gets the general one above.
    if (!IsInRange(a, 800.0, 1100.0)) {
        error = LoadResString(IDS_LD_ALTITUDE_RANGE);
        return false;
    }
    SetAltitude(a);
    return true;
}
