/*
 * Computes the section values of rectangles in two passes and formats them. The first pass finds
 * the area and the centroid, which the second needs to shift each rectangle's own moment of
 * inertia to the common axes. Sizes stay in mm up to the end of ComputeSectionValues, where the
 * moments go to cm⁴, and FormatSectionValues converts the rest.
 */
#include "modules/statprofile/StatProfileFormulas.h"

#include <algorithm>
#include <cmath>

bool ComputeSectionValues(const std::vector<double>& H, const std::vector<double>& B,
                          const std::vector<double>& Ex, const std::vector<double>& Ey, int n,
                          SectionValues& out) {
    out = SectionValues{};
    // The shortest array limits the count, so unequal arrays are not read past their end.
    const size_t count =
        std::min({n > 0 ? size_t(n) : size_t(0), H.size(), B.size(), Ex.size(), Ey.size()});
    if (count == 0)
        return false;
    double A = 0.0, sx = 0.0, sy = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double Ai = B[i] * H[i];
        A += Ai;
        sx += Ai * Ex[i];
        sy += Ai * Ey[i];
    }
    if (A == 0.0)
        return false;
    out.A = A;
    out.xs = sx / A;
    out.ys = sy / A;
    double Ix = 0.0, Iy = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double dx = std::fabs(Ex[i] - out.xs);
        const double dy = std::fabs(Ey[i] - out.ys);
        // H²/12 is the rectangle's own share and dy² the shift to the centroid: a single rectangle
        // 10 mm wide and 100 mm high gives 833333 mm⁴, which is 83.33 cm⁴.
        Ix += (std::pow(H[i], 2.0) * 0.08333333333333333 + std::pow(dy, 2.0)) * B[i] * H[i];
        Iy += (std::pow(B[i], 2.0) * 0.08333333333333333 + std::pow(dx, 2.0)) * B[i] * H[i];
        out.eyMax = std::max(out.eyMax, dy + H[i] * 0.5);
        out.exMax = std::max(out.exMax, dx + B[i] * 0.5);
    }
    out.Ix = Ix / std::pow(10.0, 4.0);
    out.Iy = Iy / std::pow(10.0, 4.0);
    return true;
}

namespace {

CString Value(double v, const wchar_t* unit) {
    CString s;
    s.Format(L" %.2f", v);
    return s + unit;
}

// I / e in cm³ with e in mm; "-" when there is no outer fibre distance.
CString Modulus(double I, double e) {
    if (!(e > 0.0))
        return L" -";
    // The 10 turns 1/mm into 1/cm: I = 83.33 cm⁴ and e = 50 mm give 16.67 cm³.
    return Value(I / e * 10.0, L" cm³");
}

} // namespace

SectionValueTexts FormatSectionValues(const SectionValues& v) {
    SectionValueTexts t;
    t.A = Value(v.A * 0.01, L" cm²");
    t.Ix = Value(v.Ix, L" cm^4");
    t.Iy = Value(v.Iy, L" cm^4");
    t.Sx = Value(v.xs * 0.1, L" cm");
    t.Sy = Value(v.ys * 0.1, L" cm");
    t.Wx = Modulus(v.Ix, v.eyMax);
    t.Wy = Modulus(v.Iy, v.exMax);
    return t;
}
