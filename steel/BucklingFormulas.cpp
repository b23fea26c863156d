/*
 * Computes a steel member's utilisation ratio for flexural and lateral-torsional buckling, and the
 * edge stresses behind it. The input is screened by AcceptNachweisInput and turned into loads by
 * MakeNachweisLoads. Those loads, a section and the material then go through ComputeFlexural or
 * ComputeLateralTorsional, whose result feeds the matching stress field. Before the
 * lateral-torsional path, LateralTorsionalDivisorUsable has to be asked with the same flag. The
 * functions keep no state, and they divide by section values without testing them, so area,
 * inertia and both edge distances must be non-zero.
 */
#include "steel/BucklingFormulas.h"

#include "steel/ProfilInput.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTiny = 1e-6;

bool Finite(double v) {
    return std::isfinite(v);
}
} // namespace

bool AcceptNachweisInput(const CProfilInput& in) {
    // This test has to come first: comparisons with NaN are false, so a NaN force or length would
    // slip through the limits below, and the eccentricity and other-end force are not tested
    // again.
    if (!Finite(in.axialForceOtherEnd) || !Finite(in.axialForce) || !Finite(in.supportMoment) ||
        !Finite(in.spanMoment) || !Finite(in.memberLength) || !Finite(in.eccentricity))
        return false;
    if (in.axialForce <= kTiny || in.supportMoment > kTiny || in.spanMoment <= kTiny ||
        in.memberLength <= kTiny)
        return false;
    // ComputeFlexural divides by this sum for betaM and ComputeLateralTorsional for rM. M_s = -60
    // with M_f = 30 gives 0 and is refused.
    return std::fabs(in.supportMoment / 2.0 + in.spanMoment) > kTiny;
}

NachweisLoads MakeNachweisLoads(const CProfilInput& in, double depth) {
    NachweisLoads l;
    l.axialForceOtherEnd = in.axialForceOtherEnd;
    l.axialForce = in.axialForce;
    l.supportMoment = in.supportMoment;
    l.spanMoment = in.spanMoment;
    l.length = in.memberLength;
    // The sign flip makes the later lever, depth + eccentricity - zc, come out on the other side.
    // With depth 100, eccentricity 20 and zc 40 the lever is 80, or -60 when measured from the
    // other face.
    l.eccentricity = in.eccentricityFromOtherFace ? -(depth + in.eccentricity) : in.eccentricity;
    l.depth = depth;
    return l;
}

double NachweisSection::W1() const {
    return 10.0 * iy / (h - zc);
}
double NachweisSection::W2() const {
    return 10.0 * iy / zc;
}
double NachweisSection::Wmin() const {
    return std::min(W1(), W2());
}
double NachweisSection::I() const {
    return std::sqrt(iy / a);
}

double NachweisMeanValue(double otherEnd, double axialForce) {
    return (otherEnd + axialForce) / 2.0;
}

double NachweisBucklingLengthFactor(double otherEnd, double axialForce) {
    double n = axialForce > 1e-19 ? axialForce : 1e-19;
    // Equal end forces give 1.0, an unloaded other end 0.75 and an opposite equal force 0.5. There
    // is no upper cap, so a larger force at the other end gives more than 1.
    return std::max(0.5, 0.75 + 0.25 * otherEnd / n);
}

double ImperfectionFactor(int curve) {
    switch (curve) {
    case 0:
        return 0.21;
    case 1:
        return 0.34;
    case 2:
        return 0.49;
    default:
        return 0.76;
    }
}

double BucklingReductionFactor(double lambdaBar, double alpha) {
    // At lambdaBar 0.2 phi is 0.52 and the result exactly 1; stockier members would exceed 1 and
    // are capped. With lambdaBar 1 and alpha 0.34, phi is 1.136 and the result about 0.597.
    double phi = 0.5 * (1.0 + alpha * (lambdaBar - 0.2) + lambdaBar * lambdaBar);
    return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambdaBar * lambdaBar)));
}

double ReferenceSlenderness(const MosMaterialConstants& m) {
    return kNachweisPi * std::sqrt(m.e / m.fy);
}

double MomentCoefficientZeta(double rM) {
    if (rM >= -1.0)
        return 1.1205594 - 0.6565656 * rM + 0.17488517 * rM * rM - 0.2874902 * rM * rM * rM;
    const double s = -0.3;
    return 11.7692307 * s * s + 10.01554 * s * s * s - 0.4591297 * s - 0.0569463;
}

double LateralTorsionalReduction(double lambdaBarM) {
    double l4 = lambdaBarM * lambdaBarM * lambdaBarM * lambdaBarM;
    return std::min(1.0, std::sqrt(1.0 / (1.0 + l4)));
}

double NachweisStressField::Fibre(double y, double yr, double m) const {
    if (lateralTorsional)
        return sigmaN + m * 100.0 * y / (kappaM * iy);
    // The deltaN share grows linearly from zero at the centroid to its full value at yr. The
    // factor 100 turns kNm·mm/cm⁴ into N/mm², so at y = yr = h - zc with moment mPlus this equals
    // Face1.
    return sigmaN + deltaNFy * y / yr + betaM * m * 100.0 * y / iy;
}

double NachweisStressField::Face1() const {
    if (lateralTorsional)
        return sigmaN + mPlus * 1000.0 / (kappaM * w1);
    return sigmaN + deltaNFy + betaM * mPlus * 1000.0 / w1;
}

double NachweisStressField::Face2() const {
    if (lateralTorsional)
        return sigmaN + mMinus * 1000.0 / (kappaM * w2);
    return sigmaN + mMinus * 1000.0 / w2;
}

FlexuralQuantities ComputeFlexural(const NachweisLoads& l, const MosMaterialConstants& m,
                                   const NachweisSection& s, double alpha) {
    FlexuralQuantities q{};
    const double pi2 = kNachweisPi * kNachweisPi;
    q.meanN = NachweisMeanValue(l.axialForceOtherEnd, l.axialForce);
    q.beta = NachweisBucklingLengthFactor(l.axialForceOtherEnd, l.axialForce);
    double lambda = q.beta * l.length * 100.0 / s.I();
    q.lambdaBar = lambda / ReferenceSlenderness(m);
    q.chi = BucklingReductionFactor(q.lambdaBar, alpha);
    q.nPl = s.a * m.fy * 0.1 / m.gammaM;
    double bl = q.beta * l.length * 1000.0;
    // Critical load over the acting force N, not over the mean force; N must be non-zero, which
    // the input check ensures.
    q.eta = s.iy * m.e * 10000.0 * pi2 / (bl * bl) / l.axialForce * 0.001;
    q.fEta = std::max(0.66, 1.0 - 1.0 / q.eta);
    double m0 = l.spanMoment - l.supportMoment / 2.0;
    // The denominator equals M_f + M_s/2. Without a support moment betaM is 1; with M_s = -20, M_f
    // = 30 and fEta = 0.9 it is 22 / 20 = 1.1.
    q.betaM = (m0 + q.fEta * l.supportMoment) / (m0 + l.supportMoment);
    double n = q.meanN / (q.chi * q.nPl);
    q.deltaN = std::min(0.1, n * (1.0 - n) * q.chi * q.chi * q.lambdaBar * q.lambdaBar);
    q.lever = l.depth + l.eccentricity - s.zc;
    q.mPlus = q.meanN * q.lever * 0.001 + l.spanMoment;
    q.mMinus = q.meanN * q.lever * 0.001 - l.spanMoment;
    q.mR = s.Wmin() * m.fy / m.gammaM * 0.001;
    q.sigmaN = q.meanN * 10.0 / (s.a * q.chi);
    q.ratio = q.deltaN + q.meanN / (q.chi * q.nPl) + q.betaM * q.mPlus / q.mR;
    return q;
}

NachweisStressField FlexuralStressField(const FlexuralQuantities& q, const NachweisSection& s,
                                        const MosMaterialConstants& m) {
    NachweisStressField f;
    f.lateralTorsional = false;
    f.sigmaN = q.sigmaN;
    f.deltaNFy = q.deltaN * m.fy;
    f.betaM = q.betaM;
    f.iy = s.iy;
    f.w1 = s.W1();
    f.w2 = s.W2();
    f.mPlus = q.mPlus;
    f.mMinus = q.mMinus;
    return f;
}

namespace {
// A negative support moment can cancel the sum when the half is added regardless of sign. M_s =
// -30 and M_f = 30 give |15| - 15 = 0, although AcceptNachweisInput lets that pair through.
double BetaMDivisor(const NachweisLoads& l, bool halfSupportAlways) {
    double half = l.supportMoment / 2.0;
    double d = std::fabs(half + l.spanMoment);
    if (halfSupportAlways || l.supportMoment > 0.0)
        d += half;
    return d;
}
} // namespace

bool LateralTorsionalDivisorUsable(const NachweisLoads& l, bool halfSupportAlways) {
    return std::fabs(BetaMDivisor(l, halfSupportAlways)) > kTiny;
}

LateralTorsionalQuantities ComputeLateralTorsional(const NachweisLoads& l,
                                                   const MosMaterialConstants& m,
                                                   const NachweisSection& s,
                                                   const NachweisWeakAxis& w, double alpha,
                                                   bool halfSupportAlways) {
    LateralTorsionalQuantities q{};
    const double pi2 = kNachweisPi * kNachweisPi;
    q.meanN = NachweisMeanValue(l.axialForceOtherEnd, l.axialForce);
    q.iyR = std::sqrt(s.iy / s.a);
    q.izR = std::sqrt(w.iz / s.a);
    q.ip2 = q.iyR * q.iyR + q.izR * q.izR;
    double lmm = 1000.0 * l.length;
    // The warping term is brought to mm⁶, and the closing 1e-6 turns mm⁶/cm⁴ into cm², so c is in
    // cm and comparable with ip.
    q.c = std::sqrt((w.iw * 1000000.0 + w.it * lmm * lmm * 390.0) / w.iz * 1e-6);
    double ip = std::sqrt(q.ip2);
    // A c below ip raises the slenderness by ip / c; otherwise plain weak-axis buckling governs.
    // The full member length counts here, without the length factor of the flexural check.
    q.lambda = q.c < ip ? ip * l.length * 100.0 / (q.izR * q.c) : l.length * 100.0 / q.izR;
    q.lambdaBarZ = q.lambda / ReferenceSlenderness(m);
    q.chiZ = BucklingReductionFactor(q.lambdaBarZ, alpha);
    q.nKi = s.a * pi2 * m.e * 100.0 / (q.lambda * q.lambda) * 0.001;
    q.zp = s.zc - (l.depth + l.eccentricity);
    double half = l.supportMoment / 2.0;
    q.rM = l.supportMoment / (half + l.spanMoment);
    q.zeta = MomentCoefficientZeta(q.rM);
    // zp is in mm, hence 10·c. The root is at least |zp| / 2, so a negative zp lowers the critical
    // moment without turning it negative.
    q.mKi = q.zeta * q.nKi *
            (0.5 * q.zp + std::sqrt(0.25 * q.zp * q.zp + (10.0 * q.c) * (10.0 * q.c))) * 0.001;
    q.mR = s.Wmin() * m.fy / m.gammaM * 0.001;
    q.lambdaBarM = std::sqrt(q.mR / q.mKi);
    q.kappaM = LateralTorsionalReduction(q.lambdaBarM);
    q.nPl = s.a * m.fy * 0.1 / m.gammaM;
    q.sigmaNz = q.meanN * 10.0 / (s.a * q.chiZ);
    q.betaMLtb = 1.8 - 0.5 * (half + l.spanMoment) / BetaMDivisor(l, halfSupportAlways);
    q.aY = std::min(0.9, 0.15 * q.lambdaBarZ * q.betaMLtb - 0.15);
    // A negative aY would push kY above 1, so the cap keeps the moment term from being enlarged.
    // For lambdaBarZ 1 and betaMLtb 1.3, aY is 0.045; at half the axial resistance kY is 0.9775.
    q.kY = std::min(1.0, 1.0 - q.aY * q.meanN / (q.nPl * q.chiZ));
    q.lever = l.depth + l.eccentricity - s.zc;
    q.mPlus = q.meanN * q.lever * 0.001 + l.spanMoment;
    q.mMinus = q.meanN * q.lever * 0.001 - l.spanMoment;
    q.ratio = q.meanN / (q.chiZ * q.nPl) + q.kY * q.mPlus / (q.kappaM * q.mR);
    return q;
}

NachweisStressField LateralTorsionalStressField(const LateralTorsionalQuantities& q,
                                                const NachweisSection& s) {
    NachweisStressField f;
    f.lateralTorsional = true;
    f.sigmaN = q.sigmaNz;
    f.kappaM = q.kappaM;
    f.iy = s.iy;
    f.w1 = s.W1();
    f.w2 = s.W2();
    f.mPlus = q.mPlus;
    f.mMinus = q.mMinus;
    return f;
}
