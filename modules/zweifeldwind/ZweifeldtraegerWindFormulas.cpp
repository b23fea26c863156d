/*
 * Computes moments, support forces, required section modulus and required moment of inertia for a
 * two-span post, without touching the dialog. The wind case adds up the effect of both fields
 * using coefficients for the span ratio, while the live-load case solves the middle support moment
 * directly and derives the forces from it. Both take spans in metres, convert moments to kN·cm,
 * and write the record only once all checks have passed.
 */
#include "modules/zweifeldwind/ZweifeldtraegerWindFormulas.h"

#include "loads/LoadFormulas.h"
#include "modules/zweifeld/TwoSpanFormulas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// In kN/cm², so that a moment in kN·cm divided by it gives a section modulus in cm³.
double AllowedStress(bool steel) {
    return steel ? 14.0 : 8.8;
}

} // namespace

bool TwoSpanWindRecord(const TwoSpanPost& p, double q, double c1, double c2,
                       CBerechnungsErgebnis& record) {
    double Ll = 0.0, Ls = 0.0;
    OrderSpans(p.L1, p.L2, Ll, Ls);
    double k = 1.0, fMember = 0.0, fPane = 0.0;
    PaneDeflectionLimits(Ll, p.totalLimit, p.paneLength, p.paneLimit, k, fMember, fPane);
    double cSt = 0.0, cF = 0.0, cRs = 0.0, cRm = 0.0, cRl = 0.0;
    // Testing the shorter span first prevents a division by zero in the ratio. The negated
    // comparison also rejects a NaN.
    if (!(Ls > 0.0) || !TwoSpanBeamCoefficients(Ll / Ls, cSt, cF, cRs, cRm, cRl))
        return false;
    const double c[2] = {c1, c2};
    const double B[2] = {p.B1, p.B2};
    double MSt = 0.0, MF = 0.0, Rs = 0.0, Rm = 0.0, Rl = 0.0, I = 0.0;
    for (int i = 0; i < 2; ++i) {
        // Line load of one field in kN/m; the post carries half the field's width. A coefficient
        // of 0.8, a width of 1.2 and a pressure of 0.5 give 0.24.
        const double w = c[i] * B[i] * 0.5 * q;
        const double mSt = cSt * w * Ls * Ls;
        MSt += mSt;
        MF += cF * w * Ls * Ls;
        Rs += cRs * w * Ls;
        Rm += cRm * w * Ls;
        Rl += cRl * w * Ls;
        I += TwoSpanInertia(w, Ll, mSt, p.E, p.totalLimit);
    }
    const double requiredI = I * k * 1.1;
    const double supportMoment = MSt * 100.0;
    const double spanMoment = MF * 100.0;
    // The moments may differ in sign, so their magnitudes are compared. With 120 and 88 kN·cm and
    // a stress of 8.8 the result is about 13.6 cm³.
    const double requiredW =
        std::max(std::fabs(supportMoment), std::fabs(spanMoment)) / AllowedStress(p.steel);
    // The shorter span's outer force is Rs; with equal spans L2 counts as the shorter.
    const bool l2Shorter = !(p.L2 > p.L1);
    // The coefficients are ordered by span length, but the record is ordered by position. For L1 =
    // 3.0 and L2 = 4.0 the head gets Rl and the foot Rs.
    const double atL2 = l2Shorter ? Rs : Rl;
    const double atL1 = l2Shorter ? Rl : Rs;
    // Lower, middle, upper support: the foot closes L1, the head L2 (as in the live-load case).
    record = CBerechnungsErgebnis(q, 0.0, fMember, fPane, spanMoment, supportMoment, requiredW, 0.0,
                                  0.0, 0.0, p.paneLimit, atL1, Rm, atL2, std::wstring(), requiredI);
    return true;
}

LiveLoadMoments TwoSpanLiveLoadMoments(double P, double h, double L1, double L2) {
    LiveLoadMoments m;
    if (std::fabs((L1 + L2) / 3.0) <= 1e-6 || !(L1 > 0.0) || !(L2 > 0.0))
        return m;
    // Three-moment equation of the middle support for the two point loads.
    const double T1 = P * h * (L1 + h) * (L1 - h) / L1;
    // For P = 1, h = 1 and two spans of 3, T1 is 2.667 and T2 is 3.333, which gives a support
    // moment of -0.5.
    const double T2 = P * h * (2.0 * L2 - h) * (L2 - h) / L2;
    m.supportMoment = -(T1 + T2) / (2.0 * (L1 + L2));
    // The forces follow from the equilibrium of each span. The same example gives 0.5, 1.333 and
    // 0.167, which add up to the two loads of 1.
    m.foot = P * (L1 - h) / L1 + m.supportMoment / L1;
    m.middle =
        std::fabs(P * h / L1 - m.supportMoment / L1) + P * (L2 - h) / L2 - m.supportMoment / L2;
    m.head = P * h / L2 + m.supportMoment / L2;
    return m;
}

bool TwoSpanLiveLoadRecord(const TwoSpanPost& p, double factor, double h,
                           CBerechnungsErgebnis& record) {
    if (!(h < p.L1 - 1e-6) || !(h < p.L2 - 1e-6) || !(h > 1e-6))
        return false;
    const double Lmax = std::max(p.L1, p.L2);
    double k = 1.0, fMember = 0.0, fPane = 0.0;
    PaneDeflectionLimits(Lmax, p.totalLimit, p.paneLength, p.paneLimit, k, fMember, fPane);
    const double P = factor * (p.B1 + p.B2) * 0.5;
    const LiveLoadMoments m = TwoSpanLiveLoadMoments(P, h, p.L1, p.L2);
    const double supportMoment = m.supportMoment * 100.0;
    // The moments under the force of both spans; the larger one governs.
    const double lower = m.foot * h * 100.0;
    // Measured from the head, so the lever arm is L2 - h. The comparison below uses magnitudes but
    // keeps the sign of the larger moment.
    const double upper = m.head * (p.L2 - h) * 100.0;
    const double spanMoment = std::fabs(upper) > std::fabs(lower) ? upper : lower;
    const double requiredW =
        std::max(std::fabs(supportMoment), std::fabs(spanMoment)) * (1.0 / AllowedStress(p.steel));
    const double Lc = Lmax * 100.0, hc = h * 100.0;
    double I0 = 0.0;
    // Rearranged deflection formula of a simply supported beam under a point load, taken at the
    // load on the longer span. P = 1.3, E = 7000, a limit of 1 cm, hc = 100 and Lc = 300 give
    // about 82.5 cm⁴. Without a positive E or limit, I0 stays 0.
    if (p.E > 0.0 && p.totalLimit > 0.0)
        I0 = (P / 3.0) / (p.E * p.totalLimit) * hc * hc * (Lc - hc) * (Lc - hc) / Lc;
    record = CBerechnungsErgebnis(0.0, 0.0, fMember, fPane, spanMoment, supportMoment, requiredW,
                                  0.0, 0.0, 0.0, p.paneLimit, m.foot, m.middle, m.head,
                                  std::wstring(), I0 * k);
    return true;
}
