/*
 * Connects the Dutch wind page to the record it edits. Attach copies the element geometry and
 * keeps a bare pointer to the record; the text setters parse, check and then store. Width has to
 * be accepted before the side distance, and height before the installation height, because the
 * later checks read the earlier results from the record. With no record attached, reads give 0 or
 * false and writes do nothing.
 */
#include "loads/LastannahmenNLModell.h"

#include "core/Helpers.h"
#include "loads/LastDatNL.h"
#include "loads/WindPageRules.h"

CLastannahmenNLModell& CLastannahmenNLModell::Instance() {
    static CLastannahmenNLModell model;
    return model;
}

// The lengths are a snapshot: later changes at the caller need a new Attach. The record must
// outlive the attachment, as only its address is kept.
void CLastannahmenNLModell::Attach(uint32_t kind, const double* l, const double* b1,
                                   const double* b2, uint8_t isPost, la::CLastDatNL* d) {
    elementKind = kind;
    L = l ? *l : 0.0;
    B1 = b1 ? *b1 : 0.0;
    B2 = b2 ? *b2 : 0.0;
    post = isPost;
    data = d;
}

// Assigns a fresh object, which clears the geometry as well as the pointer; the record itself is
// not deleted.
void CLastannahmenNLModell::Detach() {
    *this = CLastannahmenNLModell();
}

uint32_t CLastannahmenNLModell::GetArea() const {
    return data ? data->GetArea() : 0;
}

void CLastannahmenNLModell::SetArea(uint32_t area) {
    if (data)
        data->SetArea(area);
}

bool CLastannahmenNLModell::GetBuiltUp() const {
    return data && data->GetBuiltUp();
}

void CLastannahmenNLModell::SetBuiltUp(bool builtUp) {
    if (data)
        data->SetBuiltUp(builtUp);
}

void CLastannahmenNLModell::SetH(double h) {
    if (data)
        data->SetH(h);
}

void CLastannahmenNLModell::SetB(double b) {
    if (data)
        data->SetB(b);
}

void CLastannahmenNLModell::SetT(double t) {
    if (data)
        data->SetT(t);
}

void CLastannahmenNLModell::SetR(double r) {
    if (data)
        data->SetR(r);
}

void CLastannahmenNLModell::SetZ(double z) {
    if (data)
        data->SetZ(z);
}

std::wstring CLastannahmenNLModell::GetHText() const {
    return DoubleToWString(data ? data->GetH() : 0.0);
}

std::wstring CLastannahmenNLModell::GetBText() const {
    return DoubleToWString(data ? data->GetB() : 0.0);
}

std::wstring CLastannahmenNLModell::GetTText() const {
    return DoubleToWString(data ? data->GetT() : 0.0);
}

std::wstring CLastannahmenNLModell::GetRText() const {
    return DoubleToWString(data ? data->GetR() : 0.0);
}

std::wstring CLastannahmenNLModell::GetZText() const {
    return DoubleToWString(data ? data->GetZ() : 0.0);
}

bool CLastannahmenNLModell::SetHText(const std::wstring& text, std::wstring& error) {
    // For other element kinds the text is ignored and true is returned, so true does not prove
    // that a value was stored.
    if (!IsFacade())
        return true;
    double h = 0.0;
    if (!ParseBuildingLength(text, h, error))
        return false;
    SetH(h);
    return true;
}

bool CLastannahmenNLModell::SetBText(const std::wstring& text, std::wstring& error) {
    if (!IsFacade())
        return true;
    double b = 0.0;
    if (!ParseBuildingLength(text, b, error))
        return false;
    SetB(b);
    return true;
}

bool CLastannahmenNLModell::SetTText(const std::wstring& text, std::wstring& error) {
    if (!IsFacade())
        return true;
    double t = 0.0;
    if (!ParseBuildingLength(text, t, error))
        return false;
    SetT(t);
    return true;
}

bool CLastannahmenNLModell::SetRText(const std::wstring& text, std::wstring& error) {
    if (!IsFacade())
        return true;
    double r = 0.0;
    // Field widths B1 = 1.2 and B2 = 0.8 are passed as one width of 2.0.
    if (!ParseSideDistance(text, data ? data->GetB() : 0.0, B1 + B2, r, error))
        return false;
    SetR(r);
    return true;
}

bool CLastannahmenNLModell::SetZText(const std::wstring& text, std::wstring& error) {
    // Wider than the facade check: kind 1 has its installation height checked, but no building
    // dimensions or side distance.
    if (!IsKnownKind())
        return true;
    double z = 0.0;
    if (!ParseInstallationHeight(text, elementKind, post, L, B1, B2, data ? data->GetH() : 0.0, z,
                                 error))
        return false;
    SetZ(z);
    return true;
}
