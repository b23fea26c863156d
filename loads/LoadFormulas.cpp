/*
 * Stateless calculation helpers for deflections, beam coefficients, safety factors and roof loads;
 * apart from one constant table, results depend on the arguments alone. Roof pitches are in
 * degrees.
 */
#include "loads/LoadFormulas.h"

#include <cmath>

// Scales the member's limit down until the pane's deflection, which follows it by the squared
// length ratio, fits its own limit. With L = 2, paneLength = 1 and limits 20 and 4, r is 0.25 and
// 0.25 * 20 = 5 exceeds 4, so factor is 1.25, the member gets 16 and the pane 4. L must not be 0.
void PaneDeflectionLimits(double L, double deflectionLimit, double paneLength,
                          double paneDeflectionLimit, double& factor, double& memberDeflection,
                          double& paneDeflection) {
    const double ratio = paneLength / L;
    const double r = ratio * ratio;
    factor = 1.0;
    if (r * deflectionLimit > paneDeflectionLimit)
        factor = r * deflectionLimit / paneDeflectionLimit;
    memberDeflection = deflectionLimit / factor;
    paneDeflection = memberDeflection * r;
}

namespace {

struct TwoSpanRow {
    double upper; // the row holds ratios up to this bound; its values are those at the bound
    // A equals 0.5 - M in every row, so it turns negative once M passes 0.5 at the 2.4 row.
    double M, F, A, B, C;
};

const TwoSpanRow kTwoSpanRows[] = {
    {1.0, 0.125, 0.07, 0.375, 1.25, 0.375},    {1.1, 0.139, 0.09, 0.361, 1.315, 0.424},
    {1.2, 0.155, 0.111, 0.345, 1.384, 0.471},  {1.3, 0.174, 0.133, 0.326, 1.458, 0.516},
    {1.4, 0.195, 0.157, 0.305, 1.534, 0.561},  {1.5, 0.219, 0.183, 0.281, 1.615, 0.604},
    {1.6, 0.245, 0.209, 0.255, 1.698, 0.646},  {1.7, 0.274, 0.237, 0.226, 1.785, 0.689},
    {1.8, 0.305, 0.267, 0.195, 1.874, 0.731},  {1.9, 0.339, 0.298, 0.161, 1.967, 0.772},
    {2.0, 0.375, 0.33, 0.125, 2.063, 0.813},   {2.1, 0.414, 0.364, 0.086, 2.161, 0.853},
    {2.2, 0.455, 0.399, 0.045, 2.262, 0.893},  {2.3, 0.499, 0.435, 0.001, 2.366, 0.933},
    {2.4, 0.545, 0.473, -0.045, 2.472, 0.973}, {2.5, 0.594, 0.513, -0.094, 2.582, 1.013},
};

} // namespace

bool TwoSpanBeamCoefficients(double ratio, double& M, double& F, double& A, double& B, double& C) {
    M = F = A = B = C = 0.0;
    // Spans are positive lengths; a zero, negative or undefined ratio has no row.
    if (!(ratio > 0.0) || !std::isfinite(ratio))
        return false;
    // The table starts at 1, so a smaller ratio is inverted: 0.8 becomes 1.25 and takes the row
    // for 1.3, without interpolation.
    double r = ratio < 1.0 ? 1.0 / ratio : ratio;
    // The last row serves ratios below its bound, such as 2.45, but not 2.5 itself.
    if (r >= 2.5)
        return false;
    const TwoSpanRow* row = nullptr;
    if (std::fabs(r - 1.0) <= 1e-6) {
        row = &kTwoSpanRows[0];
    } else {
        for (size_t i = 1; i < sizeof(kTwoSpanRows) / sizeof(kTwoSpanRows[0]); ++i) {
            // The small margin keeps a ratio that rounding pushed just over a bound in that
            // bound's row; the first match wins.
            if (r > kTwoSpanRows[i - 1].upper && r <= kTwoSpanRows[i].upper + 1e-6) {
                row = &kTwoSpanRows[i];
                break;
            }
        }
    }
    if (!row)
        return false;
    M = row->M;
    F = row->F;
    A = row->A;
    B = row->B;
    C = row->C;
    return true;
}

void SwapDouble(double& a, double& b) {
    double t = a;
    a = b;
    b = t;
}

double PartialSafetyFactor(int32_t country, uint32_t loadKind, uint8_t flag) {
    if (!flag)
        return 1.6;
    // Differs from the general table in kind 2 alone, 1.0 instead of 1.2.
    if (country == 2) {
        switch (loadKind) {
        case 0:
        case 1:
        case 2:
            return 1.0;
        case 3:
            return 1.5;
        default:
            return 1.6;
        }
    }
    switch (loadKind) {
    case 0:
    case 1:
        return 1.0;
    case 2:
        return 1.2;
    case 3:
        return 1.5;
    default:
        return 1.6;
    }
}

double SnowShapeCoefficient(double pitch) {
    if (pitch <= 30.0)
        return 0.8;
    // Falls linearly from 0.8 at 30 to 0 at 60 degrees; 45 gives 0.4.
    if (pitch <= 60.0)
        return (60.0 - pitch) * 0.8 / 30.0;
    return 0.0;
}

double ClampTwiceValue(double x) {
    // An x of 2 ends at 5, 6 at 12 and 8 at 15.
    double v = 2.0 * x;
    if (v < 5.0)
        return 5.0;
    if (v > 15.0)
        return 15.0;
    return v;
}

double RoofLoadComponent(int32_t kind, double pitch, double a, double b, double c, double s) {
    const double cosPitch = std::cos(pitch * 0.0174532925);
    const double mu = SnowShapeCoefficient(pitch);
    // Kind 2 subtracts the c part and leaves out snow; the sign of the sum is lost in both cases.
    if (kind == 2)
        return std::fabs(a * b - c * cosPitch);
    return std::fabs(a * b + c * cosPitch + mu * s);
}

double PercentRatio(double x, double y) {
    if (x == 0.0)
        return 0.0;
    // For x = 50 and y = 10 this is 10 / 0.5 = 20.
    return (y / (x * 0.01)) * 100.0 * 0.01;
}

double PercentRatio2(double x, double y) {
    if (x == 0.0)
        return 0.0;
    return (y * 100.0 / x) * 100.0 * 0.01;
}

double ReturnOne() {
    return 1.0;
}

bool IsInRange(double x, double lo, double hi) {
    // Both bounds belong to the range; a NaN fails the comparison and counts as outside.
    return lo <= x && x <= hi;
}
