/*
 * Builds the section with two flanges joined by one central web, and routes its buckling checks to
 * CNachweisDoppelT. Plate sizes are read from the CItem getters on every call, so a changed depth
 * or index shows in the next contour.
 */
#include "steel/ItemDoppelTProfil.h"

#include "steel/ContourBuilder.h"
#include "steel/MosItems.h"
#include "steel/NachweisDoppelT.h"

namespace mos {

int CItemDoppelTProfil::GetType() const {
    return MOS_DOPPEL_T;
}

ContourList CItemDoppelTProfil::BuildContour() const {
    double b = GetViewWidth(), h = GetDepth();
    double tf = GetFlangeThickness(), tw = GetWebThickness();
    ContourList c;
    AddRectangle(c, 0.0, b, 0.0, tf);                            // lower flange
    // The web fills the gap between the flanges without overlapping them: h = 100 and tf = 10 give
    // 10 to 90.
    AddRectangle(c, b / 2 - tw / 2, b / 2 + tw / 2, tf, h - tf); // web
    AddRectangle(c, 0.0, b, h - tf, h);                          // upper flange
    return c;
}

IItem* CItemDoppelTProfil::Clone() const {
    return new CItemDoppelTProfil(*this);
}

bool CItemDoppelTProfil::CheckFlexuralBuckling(const CProfilInput& input, double& ratio) const {
    CNachweisDoppelT n;
    return n.Biegeknicken(input, *this, ratio);
}

bool CItemDoppelTProfil::CheckLateralTorsionalBuckling(const CProfilInput& input,
                                                       double& ratio) const {
    CNachweisDoppelT n;
    return n.Biegedrillknicken(input, *this, ratio);
}

} // namespace mos
