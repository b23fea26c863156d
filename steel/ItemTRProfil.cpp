/*
 * Extends the common item by a round bar at the web's end, chosen by an index that is stored,
 * drawn and listed as a property. The contour and the property text both take the diameter from
 * GetBarDiameter, so they agree.
 */
#include "steel/ItemTRProfil.h"

#include "core/Helpers.h"
#include "platform/File.h"
#include "steel/ContourBuilder.h"
#include "steel/MosItems.h"
#include "steel/NachweisTR.h"

namespace mos {

namespace {
constexpr unsigned kLabelBar = 61602;
constexpr unsigned kUnitMm = 61599;
} // namespace

CItemTRProfil::CItemTRProfil() {
    // CItem starts with web index 3, above this kind's maximum of 1.
    SetWebIndex(1);
}

void CItemTRProfil::Read(CFile& file) {
    CItem::Read(file);
    uint8_t b[4];
    ReadItemBytes(file, b, 4);
    // Lowest byte first, matching Write; the top byte is widened to unsigned because shifting it
    // as an int could overflow.
    int32_t bar = static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t(b[3]) << 24));
    // BarDiameterMm would take a damaged index for 25 mm, so it is refused before m_barIndex
    // changes.
    if (bar < 0 || bar > 2)
        throw ESerializeReadError();
    m_barIndex = bar;
}

void CItemTRProfil::Write(CFile& file) const {
    CItem::Write(file);
    uint32_t u = static_cast<uint32_t>(m_barIndex);
    uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
    file.Write(b, 4);
}

int CItemTRProfil::GetType() const {
    return MOS_TR;
}

double CItemTRProfil::GetBarDiameter() const {
    return BarDiameterMm(m_barIndex);
}

ContourList CItemTRProfil::BuildContour() const {
    double b = GetViewWidth(), h = GetDepth();
    double tf = GetFlangeThickness(), tw = GetWebThickness();
    double d = GetBarDiameter();
    ContourList c;
    AddRectangle(c, 0.0, b, 0.0, tf);                           // flange
    AddRectangle(c, b / 2 - tw / 2, b / 2 + tw / 2, tf, h - d); // web, up to the bar
    // The circle touches the web's end: h = 100 and d = 30 end the web at 70 and centre the bar at
    // 85.
    AddCircle(c, b / 2, h - d / 2, d / 2);                      // round bar
    return c;
}

IItem* CItemTRProfil::Clone() const {
    return new CItemTRProfil(*this);
}

bool CItemTRProfil::CheckFlexuralBuckling(const CProfilInput& input, double& ratio) const {
    CNachweisTR n;
    return n.Biegeknicken(input, *this, ratio);
}

bool CItemTRProfil::CheckLateralTorsionalBuckling(const CProfilInput& input, double& ratio) const {
    CNachweisTR n;
    return n.Biegedrillknicken(input, *this, ratio);
}

PropertyList CItemTRProfil::GetPropertyList() const {
    PropertyList list = CItem::GetPropertyList();
    list.emplace_back(LoadResString(kLabelBar),
                      L" " + FormatDouble(GetBarDiameter()) + L" " + LoadResString(kUnitMm));
    return list;
}

} // namespace mos
