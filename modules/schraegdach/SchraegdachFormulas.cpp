/*
 * Sums the loads of the strips on both sides of the rafter, each with half its spacing, and
 * derives the required moment of inertia and section modulus. E and fGes are divisors and must not
 * be zero.
 */
#include "modules/schraegdach/SchraegdachFormulas.h"

#include "loads/LoadFormulas.h"

#include <cmath>
#include <cstdint>

CBerechnungsErgebnis SchraegdachLoadCase(const SchraegdachInput& in, unsigned loadCase,
                                         const CLoadRecord& wind, const RoofDrift& drift,
                                         double qAtHeight) {
    double k = 1.0, fMember = 0.0, fPane = 0.0;
    PaneDeflectionLimits(in.DFL, in.fGes, in.L, in.fSch, k, fMember, fPane);
    const int32_t kind = loadCase == 2 ? 2 : 1;
    const double B[2] = {in.B1, in.B2};
    const double c[2] = {wind.cpFirstStrip, wind.cpSecondStrip};
    const double L2 = in.DFL * in.DFL, L4 = L2 * L2;
    double I = 0.0, M = 0.0;
    for (int i = 0; i < 2; ++i) {
        const double p = RoofLoadComponent(kind, in.pitch, wind.q, c[i], in.g, in.sk);
        const double pd =
            RoofLoadComponent(kind, in.pitch, wind.q, c[i], in.g, in.sk * in.lowlandFactor);
        const double w = p * B[i] * 0.5, wd = pd * B[i] * 0.5;
        const double ds = drift.atWall * B[i] * 0.5, dsEnd = drift.atEnd * B[i] * 0.5;
        const double Iw = 5.0 * w * L4 / (384.0 * in.E * in.fGes) * 1000000.0;
        // 768 is 2 · 384, so the drift counts with the mean of its two end values: 1.2 and 0.4 act
        // as an even 0.8.
        const double Id = 5.0 * (ds + dsEnd) * L4 / (768.0 * in.E * in.fGes) * 1000000.0;
        I += loadCase == 2 ? std::fabs(Iw) : Iw + Id;
        M += L2 * 100.0 * wd * 0.125;
    }
    // The drift moment is per metre of width, in suction as well.
    const double Mf = std::fabs(M + drift.moment * 100.0);
    const double W = Mf * (1.0 / RoofAllowedStress(IsLowlandFactor(in.lowlandFactor), in.steel));
    return CBerechnungsErgebnis(qAtHeight, in.sk, fMember, fPane, Mf, 0.0, W, 0.0, 0.0, 0.0,
                                in.fSch, 0.0, 0.0, 0.0, L"", I * k);
}
