/*
 * Builds the hollow section of two flanges and two side webs, and hands the item itself to a new
 * CNachweisKasten for either buckling check. The four plates are derived afresh from the current
 * CItem values.
 */
#include "steel/ItemKastenProfil.h"

#include "steel/ContourBuilder.h"
#include "steel/MosItems.h"
#include "steel/NachweisKasten.h"

namespace mos {

int CItemKastenProfil::GetType() const {
    return MOS_KASTEN;
}

ContourList CItemKastenProfil::BuildContour() const {
    double b = GetViewWidth(), h = GetDepth();
    double tf = GetFlangeThickness(), tw = GetWebThickness();
    ContourList c;
    AddRectangle(c, 0.0, b, 0.0, tf);       // lower flange
    AddRectangle(c, 0.0, b, h - tf, h);     // upper flange
    // The webs stand between the flanges, flush with the outer edges: b = 200 and tw = 10 put the
    // right one at 190 to 200.
    AddRectangle(c, 0.0, tw, tf, h - tf);   // left web
    AddRectangle(c, b - tw, b, tf, h - tf); // right web
    return c;
}

IItem* CItemKastenProfil::Clone() const {
    return new CItemKastenProfil(*this);
}

bool CItemKastenProfil::CheckFlexuralBuckling(const CProfilInput& input, double& ratio) const {
    CNachweisKasten n;
    return n.Biegeknicken(input, *this, ratio);
}

bool CItemKastenProfil::CheckLateralTorsionalBuckling(const CProfilInput& input,
                                                      double& ratio) const {
    CNachweisKasten n;
    return n.Biegedrillknicken(input, *this, ratio);
}

} // namespace mos
