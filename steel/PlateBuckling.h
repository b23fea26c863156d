#pragma once
// Plate buckling of the steel sections: stress ratio, buckling factors, plate slenderness,
// reduction factors, effective parts, and the relaxation towards the effective widths.
// Dimensions in mm, stresses in N/mm², compression positive.
#include <functional>

// Euler stress of a plate of thickness t and width c: 189800·(t/c)² at E = 210000, in
// proportion to E for other materials.
double PlateEulerStress(double t, double c, double e);
// min(|a|, |b|) / max(|a|, |b|), negative unless both lie on the same side of zero.
double PlateStressRatio(double sa, double sb);
// Internal plate (both edges supported).
double InternalBucklingFactor(double psi);
// Plate with one free edge; zeroTol: |psi| up to it takes the constants of psi = 0;
// compareTol is added to the free-edge stress when psi > 1e-6 before it is compared.
double FreeEdgeBucklingFactor(double psi, double sFree, double sSupported, double zeroTol,
                              double compareTol);
// sqrt(sigma / (k sigmaE)), at least 0.673; a negative radicand counts as zero.
double FlooredPlateSlenderness(double sigma, double k, double sigmaE);
// sqrt(sigma / (k sigmaE)) with a radicand of at most 1e-17 taken as 1e-17.
double GuardedPlateSlenderness(double sigma, double k, double sigmaE);
// Outstand of two flanges: sqrt(sigma / (0.43 sigmaE)), sigma not negative.
double OutstandSlenderness(double sigma, double sigmaE);
// Reduction factor of an internal plate (not capped at 1).
double InternalReductionFactor(double psi, double lambdaP);
// The same for a plate taken as uniformly compressed (psi = 1).
double UniformReductionFactor(double lambdaP);
// Effective parts of an internal web of height hw next to its edges a and b.
void InternalWebParts(double hw, double rho, double psi, double& partA, double& partB);
// Effective width of an outstand: min(c, c·0.7/lambdaP); the whole width at lambdaP 0.
double OutstandEffectiveWidth(double c, double lambdaP);

// Passes after which the relaxation gives up.
constexpr int kEffectiveWidthMaxPasses = 1000;
// Moves the n elements towards their targets, half-way at first, until the signed sum of the
// differences (x 0.001) is at most 1e-4; targets(elements, out) computes the targets of a
// state. A state that swings from side to side without settling gets smaller steps; one that
// still swings at the pass cap ends at the smaller width of each element of the two states
// of its last swing (safe side). False when the measure did not fall that far and the state drifts
// (the check is then not computed); the elements hold the last state either way.
bool RelaxEffectiveWidths(double* elements, int n,
                          const std::function<void(const double*, double*)>& targets,
                          int maxPasses = kEffectiveWidthMaxPasses);
