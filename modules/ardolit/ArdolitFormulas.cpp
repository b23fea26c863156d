#include "modules/ardolit/ArdolitFormulas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEps = 1e-6;
// Bending moment of the three-field transom, kN·m to kN·cm, as the system maker gives it.
constexpr double kThreeFieldMoment = 97.79270633397313;
// Height of the horizontal line load, m.
constexpr double kLoadHeight = 0.9;

} // namespace

ArdolitCheck CheckArdolitInputs(double H1, double H2, double B1, double B2, double B3, double f) {
    if (!(H1 > 90.0))
        return ArdolitCheck::elementTooLow;
    if (H1 < H2)
        return ArdolitCheck::h1BelowH2;
    // The post spans up to the transom: without a height there is nothing to compute.
    if (!(H2 > kEps))
        return ArdolitCheck::transomHeight;
    // The post reaches up to the transom and carries the line load at 0.90 m: a shorter post
    // has nothing at that height.
    if (!(H2 > kLoadHeight * 100.0 + kEps))
        return ArdolitCheck::postBelowLoad;
    if (B1 < -kEps || B2 < -kEps || B3 < -kEps || !(B1 + B2 + B3 > kEps))
        return ArdolitCheck::widths;
    if (std::fabs(f) <= kEps)
        return ArdolitCheck::ok;
    if (f >= 0.099999 && f <= 3.000001)
        return ArdolitCheck::ok;
    return ArdolitCheck::paneDeflection;
}

double ProposedPaneDeflection(double H2) {
    return std::min(H2 * 0.005, 1.5);
}

ArdolitTransom ComputeArdolitTransom(double H2, double B1, double B2, double B3, double E,
                                     bool steel, double previousBl) {
    ArdolitTransom t;
    const double h2 = H2 * 0.01;
    double b1 = B1 * 0.01;
    const double b2 = B2 * 0.01, b3 = B3 * 0.01;
    t.W = b1 + b2 + b3;
    // The larger outer field.
    if (!(b1 > b3))
        b1 = b3;
    const double a = b1;
    t.a = a;
    t.Bl = previousBl;
    const double W = t.W;
    if (std::fabs(a) > kEps && std::fabs(b3) > kEps) {
        // Two equal loads Bl at a from either end of the span W, deflection limit W/200.
        if (std::fabs(h2) > kEps)
            t.Bl = (a + b2) * (kLoadHeight / h2) * 0.5;
        t.M = a * t.Bl;
        t.MA = t.M * kThreeFieldMoment;
        if (W > kEps) {
            const double Wc = W * 100.0, ac = a * 100.0;
            t.erfIx = t.Bl * ac * (3.0 * Wc * Wc - 4.0 * ac * ac) / (Wc * E * 0.12);
        }
        t.allowedDeflection = (a * 200.0 + b2 * 100.0) * 0.005;
    } else {
        // One load Bl at a on the span W.
        if (std::fabs(W) > kEps)
            t.Bl = (a + b2) * (kLoadHeight / W) * 0.5;
        t.M = std::fabs(W) > kEps ? a * t.Bl * b2 / W : 0.0;
        t.MA = t.M * 100.0;
        if (W > kEps) {
            const double ac = a * 100.0, b2c = b2 * 100.0;
            t.erfIx = (ac * ac * b2c * b2c) * (t.Bl * (1.0 / 3.0)) / (W * 0.5 * E) / (W * 100.0);
        }
        t.allowedDeflection = W * 0.5;
    }
    t.erfWx = t.MA * 0.11363636363636363;
    if (steel)
        t.erfWx *= 0.6285714285714286;
    return t;
}

bool ArdolitTransomDeflection(const ArdolitTransom& t, double I, double& deflection) {
    deflection = 0.0;
    if (!(I > kEps))
        return false;
    deflection = t.W * 0.5 * t.erfIx / I;
    return true;
}

void SetArdolitPostProfileValues(CBerechnungsErgebnis& R, double W, double I) {
    if (!(std::fabs(I) > kEps) || !(std::fabs(W) > kEps))
        return;
    R.stress = R.spanMoment / W;
    R.deflection = R.requiredI / I * R.deflectionAtRequiredI;
    // Pane and member both span H2.
    R.paneDeflection = R.deflection;
}
