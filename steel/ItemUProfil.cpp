/*
 * Builds an open section from two outer webs and one flange, and passes its buckling checks to
 * CNachweisU with the item itself.
 */
#include "steel/ItemUProfil.h"

#include "steel/ContourBuilder.h"
#include "steel/MosItems.h"
#include "steel/NachweisU.h"

namespace mos {

int CItemUProfil::GetType() const {
    return MOS_U;
}

ContourList CItemUProfil::BuildContour() const {
    double b = GetViewWidth(), h = GetDepth();
    double tf = GetFlangeThickness(), tw = GetWebThickness();
    ContourList c;
    AddRectangle(c, 0.0, tw, 0.0, h);     // left web
    // The webs take the full depth here, so the flange is shortened by both: b = 100 and tw = 10
    // leave 10 to 90.
    AddRectangle(c, tw, b - tw, 0.0, tf); // flange between the webs
    AddRectangle(c, b - tw, b, 0.0, h);   // right web
    return c;
}

IItem* CItemUProfil::Clone() const {
    return new CItemUProfil(*this);
}

bool CItemUProfil::CheckFlexuralBuckling(const CProfilInput& input, double& ratio) const {
    CNachweisU n;
    return n.Biegeknicken(input, *this, ratio);
}

bool CItemUProfil::CheckLateralTorsionalBuckling(const CProfilInput& input, double& ratio) const {
    CNachweisU n;
    return n.Biegedrillknicken(input, *this, ratio);
}

} // namespace mos
