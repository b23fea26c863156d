#pragma once
// Formulas the flexural and lateral-torsional checks of every kind share. Units: mm, kN,
// kNm, N/mm²; A in cm², I in cm⁴, I_omega in cm⁶, W in cm³, radii in cm, L in m.
#include "steel/MosItems.h"

#include <array>

class CProfilInput;

// pi as the checks take it.
constexpr double kNachweisPi = 3.14159265;

// Loads and member of one check, the eccentricity already turned to the reference face.
struct NachweisLoads {
    double axialForceOtherEnd = 0.0; // N_o, kN
    double axialForce = 0.0;         // N, kN
    double supportMoment = 0.0;      // M_s, kNm
    double spanMoment = 0.0;         // M_f, kNm
    double length = 0.0;             // L, m
    double eccentricity = 0.0;       // e, mm
    double depth = 0.0;              // h, mm
};

// False for an input the checks refuse: N, M_f or L not above 1e-6, M_s above 1e-6, a
// value that is no number, or M_s/2 + M_f (the divisor of the moment ratios) zero.
bool AcceptNachweisInput(const CProfilInput& input);
// The loads of a check on a section of depth h.
NachweisLoads MakeNachweisLoads(const CProfilInput& input, double depth);

// Section values of an effective section.
struct NachweisSection {
    double a = 0.0;    // cm²
    double zc = 0.0;   // mm from the reference face
    double iy = 0.0;   // cm⁴
    double h = 0.0;    // mm
    double W1() const; // fibre on the side away from the reference face
    double W2() const; // fibre on the reference face
    double Wmin() const;
    double I() const; // radius of gyration, cm
};

// Weak-axis values of an effective section.
struct NachweisWeakAxis {
    double iz = 0.0; // cm⁴
    double it = 0.0; // cm⁴
    double iw = 0.0; // cm⁶
};

// (N_o + N) / 2.
double NachweisMeanValue(double otherEnd, double axialForce);
// The larger of 0.5 and 0.75 + 0.25·N_o/N (N not above 1e-19 taken as 1e-19).
double NachweisBucklingLengthFactor(double otherEnd, double axialForce);
// Imperfection factor of buckling curve 0..3 (a, b, c, d).
double ImperfectionFactor(int curve);
// Reduction factor chi of a relative slenderness on a buckling curve with factor alpha.
double BucklingReductionFactor(double lambdaBar, double alpha);
// pi·sqrt(E / f_y).
double ReferenceSlenderness(const MosMaterialConstants& m);
// Moment coefficient zeta of the critical moment at the moment ratio r_M.
double MomentCoefficientZeta(double rM);
// kappa_M = min(1, sqrt(1 / (1 + lambdaBarM⁴))).
double LateralTorsionalReduction(double lambdaBarM);

// Stress of a fibre of the effective section under the check's forces.
struct NachweisStressField {
    bool lateralTorsional = false;
    double sigmaN = 0.0;   // sigma_N or sigma_N,z
    double deltaNFy = 0.0; // delta n · f_y (flexural only)
    double betaM = 1.0;    // beta_m (flexural only)
    double kappaM = 1.0;   // kappa_M (lateral-torsional only)
    double iy = 0.0, w1 = 0.0, w2 = 0.0;
    double mPlus = 0.0, mMinus = 0.0;
    // A fibre at y from the centroid on a side whose extreme fibre lies at yr, moment m.
    double Fibre(double y, double yr, double m) const;
    // The extreme fibre away from the reference face (moment M+).
    double Face1() const;
    // The extreme fibre on the reference face (moment M-).
    double Face2() const;
};

// Quantities of the flexural check.
struct FlexuralQuantities {
    double meanN, beta, lambdaBar, chi, nPl, eta, fEta, betaM, deltaN, lever, mPlus, mMinus, mR,
        sigmaN, ratio;
};
FlexuralQuantities ComputeFlexural(const NachweisLoads& l, const MosMaterialConstants& m,
                                   const NachweisSection& s, double alpha);
NachweisStressField FlexuralStressField(const FlexuralQuantities& q, const NachweisSection& s,
                                        const MosMaterialConstants& m);

// Quantities of the lateral-torsional check; halfSupportAlways: the divisor of beta_M adds
// M_s/2 whatever its sign (T and U) instead of only when it is positive.
struct LateralTorsionalQuantities {
    double meanN, iyR, izR, ip2, c, lambda, lambdaBarZ, chiZ, nKi, zp, rM, zeta, mKi, mR,
        lambdaBarM, kappaM, nPl, sigmaNz, betaMLtb, aY, kY, lever, mPlus, mMinus, ratio;
};
// False when the divisor of beta_M is zero.
bool LateralTorsionalDivisorUsable(const NachweisLoads& l, bool halfSupportAlways);
LateralTorsionalQuantities ComputeLateralTorsional(const NachweisLoads& l,
                                                   const MosMaterialConstants& m,
                                                   const NachweisSection& s,
                                                   const NachweisWeakAxis& w, double alpha,
                                                   bool halfSupportAlways);
NachweisStressField LateralTorsionalStressField(const LateralTorsionalQuantities& q,
                                                const NachweisSection& s);

// Plate stresses of a check in the order each kind names them (three or four used).
using PlateStresses = std::array<double, 4>;
