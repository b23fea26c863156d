/*
 * Builds the section of one flange with a central web and passes its buckling checks, with the
 * item itself, to CNachweisT.
 */
#include "steel/ItemTProfil.h"

#include "steel/ContourBuilder.h"
#include "steel/MosItems.h"
#include "steel/NachweisT.h"

namespace mos {

int CItemTProfil::GetType() const {
    return MOS_T;
}

ContourList CItemTProfil::BuildContour() const {
    double b = GetViewWidth(), h = GetDepth();
    double tf = GetFlangeThickness(), tw = GetWebThickness();
    ContourList c;
    AddRectangle(c, 0.0, b, 0.0, tf);                       // flange
    // With no second flange the web runs on to the full depth: tf = 10 and h = 100 give 10 to 100,
    // centred on b / 2.
    AddRectangle(c, b / 2 - tw / 2, b / 2 + tw / 2, tf, h); // web
    return c;
}

IItem* CItemTProfil::Clone() const {
    return new CItemTProfil(*this);
}

bool CItemTProfil::CheckFlexuralBuckling(const CProfilInput& input, double& ratio) const {
    CNachweisT n;
    return n.Biegeknicken(input, *this, ratio);
}

bool CItemTProfil::CheckLateralTorsionalBuckling(const CProfilInput& input, double& ratio) const {
    CNachweisT n;
    return n.Biegedrillknicken(input, *this, ratio);
}

} // namespace mos
