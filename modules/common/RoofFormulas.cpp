/*
 * Calculates roof lengths, the additional snow drift load, glazing hints and the values of a
 * chosen profile. For the drift, ComputeRoofDrift derives the drift length from the wall height,
 * has the slide and wind shares combined into one coefficient, and turns that into two end loads
 * and a moment. SetChosenRoofProfile works on the record itself, so its moments, required moment
 * of inertia and reference deflection must be filled in first.
 */
#include "modules/common/RoofFormulas.h"

#include "core/Helpers.h"
#include "loads/LoadFormulas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegree = 0.0174532925;
// The pane and spacing bound of the overhead-glazing hint, as a single-precision 1.2.
constexpr double kOverheadBound = 1.2000000476837158;

constexpr unsigned IDS_VERTIKALFASSADE = 32820;
constexpr unsigned IDS_UEBERKOPF = 32815;
constexpr unsigned IDS_ALLSEITIG = 32821;

} // namespace

double ProjectedLength(double rafterLength, double pitch) {
    const double c = std::cos(pitch * kDegree);
    // The cosine of 90 degrees comes out tiny but not exactly zero, hence the tolerance. At 60
    // degrees a 4 m rafter projects to 2 m.
    if (std::fabs(c) <= 1e-6)
        return 0.0;
    return rafterLength * c;
}

double RafterLength(double projectedLength, double pitch) {
    const double c = std::cos(pitch * kDegree);
    if (std::fabs(c) <= 1e-6)
        return 0.0;
    return projectedLength / c;
}

double SnowDriftSlideCoefficient(double alpha, double b1, double ls, double sk) {
    // The bound just above 15 keeps a pitch entered as 15 degrees on the side without sliding
    // snow.
    if (alpha <= 15.000001 || sk <= 1e-6)
        return 0.0;
    return SnowShapeCoefficient(alpha) * b1 * 0.5 / ls;
}

double SnowDriftWindCoefficient(double alpha, double b1, double GFL, double h, double ls,
                                double sk) {
    const double slide = SnowDriftSlideCoefficient(alpha, b1, ls, sk);
    // h and sk are divisors here; ComputeRoofDrift has ruled out tiny values of both. With b1 =
    // 10, GFL = 6, h = 4, sk = 1 and slide = 0.5 the result is min(16 / 8, 8 - 0.5) = 2.
    return std::min((b1 + GFL) / (2.0 * h), std::fabs(2.0 * h / sk - slide));
}

double SnowDriftCoefficient(double alpha, double b1, double GFL, double h, double ls, double sk) {
    const double mu = SnowDriftWindCoefficient(alpha, b1, GFL, h, ls, sk) +
                      SnowDriftSlideCoefficient(alpha, b1, ls, sk);
    // DIN 1055-5:2005, 4.2.7: 0.8 <= µ4 <= 4.0.
    return std::clamp(mu, 0.8, 4.0);
}

RoofDrift ComputeRoofDrift(bool drift, double h, double alpha, double b1, double GFL, double DFL,
                           double sk) {
    RoofDrift d;
    // The bound just under 0.5 still accepts a wall entered as 0.5 m.
    if (sk <= 1e-6 || !drift || h < 0.499999)
        return d;
    const double ls = ClampTwiceValue(h);
    const double mu4 = SnowDriftCoefficient(alpha, b1, GFL, h, ls, sk);
    // 0.8 is both the lower clamp and the share subtracted below, so at that floor no additional
    // load is left.
    if (mu4 > 0.8) {
        d.atWall = std::max(0.0, sk * mu4 - 0.8 * sk);
        // A roof shorter than the drift length cuts the triangle off. With sk = 1, mu4 = 2, ls = 5
        // and GFL = 3 the wall load is 1.2 and the end load 1.2 * 2 / 5 = 0.48.
        d.atEnd = GFL < ls - 1e-6 ? d.atWall * (ls - GFL) / ls : 0.0;
    }
    if (d.atWall > 1e-6) {
        // 7.79 for a triangular drift load up to 8.0 for a uniform one.
        const double c = 0.21 * d.atEnd / d.atWall + 7.79;
        if (c > 1e-6)
            d.moment = DFL * DFL * (d.atWall + d.atEnd) / 2.0 / c;
    }
    return d;
}

std::wstring GlazingHints(double pitch, double L, double B1, double B2) {
    std::wstring text;
    if (pitch > 80.0)
        text = LoadResString(IDS_VERTIKALFASSADE);
    else if (L > kOverheadBound || B1 > kOverheadBound || B2 > kOverheadBound)
        text = LoadResString(IDS_UEBERKOPF);
    // Tested apart from the chain above, so this hint can follow either text. The pane length L
    // alone does not bring it up.
    if (B1 > 1.2 || B2 > 1.2)
        text += L"\n" + LoadResString(IDS_ALLSEITIG);
    return text;
}

bool IsLowlandFactor(double factor) {
    return std::fabs(1.0 - factor) > 1e-6;
}

double RoofAllowedStress(bool lowland, bool steel) {
    if (lowland)
        return steel ? 21.0 : 13.6;
    return steel ? 14.0 : 8.8;
}

void SetChosenRoofProfile(CBerechnungsErgebnis& r, double W, double I, double paneLength,
                          double span) {
    // Returning early keeps whatever stress and deflections the record already held.
    if (std::fabs(I) <= 1e-6 || std::fabs(W) <= 1e-6)
        return;
    // The larger of span and support moment: over a middle support the support governs.
    r.stress = std::max(std::fabs(r.spanMoment), std::fabs(r.supportMoment)) / W;
    r.deflection = r.deflectionAtRequiredI * (r.requiredI / I);
    // Must follow the line above, as it uses the new deflection. The pane takes a share by the
    // square of the lengths: a 2 m pane on a 4 m span with 1.2 cm gets 0.3 cm.
    r.paneDeflection = paneLength * paneLength * r.deflection / (span * span);
}
