/*
 * Sizes a continuous two-span rafter for one load case. The area load is formed twice: with the
 * plain snow load for the inertia that limits deflection, and with the lowland factor applied for
 * the moments and the section modulus.
 */
#include "modules/zweifelddach/ZweifeldDachFormulas.h"

#include "loads/LoadFormulas.h"
#include "modules/common/RoofFormulas.h"

#include <algorithm>
#include <cmath>

bool ZweifeldDachLoadCase(const ZweifeldDachInput& in, unsigned loadCase, const CLoadRecord& wind,
                          double qAtHeight, CBerechnungsErgebnis& out) {
    double k = 1.0, fMember = 0.0, fPane = 0.0;
    PaneDeflectionLimits(in.L1, in.fGes, in.L, in.fSch, k, fMember, fPane);
    // Load case 0 is computed like case 1; only 2 selects the other kind.
    const int32_t kind = loadCase == 2 ? 2 : 1;
    const double skDesign = in.sk * in.lowlandFactor;
    const double p =
        std::max(RoofLoadComponent(kind, in.pitch, wind.q, wind.cpFirstStrip, in.g, in.sk),
                 RoofLoadComponent(kind, in.pitch, wind.q, wind.cpSecondStrip, in.g, in.sk));
    const double pd =
        std::max(RoofLoadComponent(kind, in.pitch, wind.q, wind.cpFirstStrip, in.g, skDesign),
                 RoofLoadComponent(kind, in.pitch, wind.q, wind.cpSecondStrip, in.g, skDesign));
    double cSt = 0.0, cF = 0.0, cRs = 0.0, cRm = 0.0, cRl = 0.0;
    // The ratio needs L2 above 0 and L1 as the longer span; the caller ensures both before this
    // call.
    if (!TwoSpanBeamCoefficients(in.L1 / in.L2, cSt, cF, cRs, cRm, cRl))
        return false;
    const double b = (in.B1 + in.B2) * 0.5;
    const double L1sq = in.L1 * in.L1, L2sq = in.L2 * in.L2;
    // Deflection of the longer span: the simple span's less the support moment's share.
    const double w = b * p;
    // The moment coefficients refer to the square of the shorter span L2, while the deflection
    // below uses L1.
    const double MSt = cSt * w * L2sq;
    const double I =
        (5.0 * w * L1sq - 24.0 * MSt) * L1sq / (3840.0 * in.E * in.fGes) * 10000000.0 * k;
    const double wd = b * pd;
    // The factor 100 turns kN·m into kN·cm.
    const double supportMoment = cSt * wd * L2sq * 100.0;
    const double spanMoment = cF * wd * L2sq * 100.0;
    const double W = std::max(std::fabs(supportMoment), std::fabs(spanMoment)) /
                     RoofAllowedStress(IsLowlandFactor(in.lowlandFactor), in.steel);
    out = CBerechnungsErgebnis(qAtHeight, in.sk, fMember, fPane, spanMoment, supportMoment, W, 0.0,
                               0.0, 0.0, in.fSch, 0.0, 0.0, 0.0, L"", std::fabs(I));
    return true;
}
