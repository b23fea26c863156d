#pragma once
// Small load formulas shared by the member calculations: deflection limits with a pane,
// two-span beam coefficients, partial factors, snow shape and drift, pitched-member loads.
#include <cstdint>

// factor >= 1 stiffens the member so that the deflection over the largest pane stays
// within paneDeflectionLimit; lengths in m, deflections in cm.
void PaneDeflectionLimits(double L, double deflectionLimit, double paneLength,
                          double paneDeflectionLimit, double& factor, double& memberDeflection,
                          double& paneDeflection);

// Coefficients of a continuous beam over two spans under uniform load, relative to the
// shorter span l: support moment M and largest span moment F in q·l², the end support of
// the shorter span A, the middle support B and the end support of the longer span C in q·l.
// False (all outputs 0) for a span ratio of 2.5 or more.
bool TwoSpanBeamCoefficients(double ratio, double& M, double& F, double& A, double& B, double& C);

void SwapDouble(double& a, double& b);

double PartialSafetyFactor(int32_t country, uint32_t loadKind, uint8_t flag);

// Snow shape coefficient of a pitched roof, pitch in degrees.
double SnowShapeCoefficient(double pitch);

// Drift length: 2x limited to 5..15.
double ClampTwiceValue(double x);

// Load per area perpendicular to a pitched member: wind a·b, dead load c, ground snow s.
double RoofLoadComponent(int32_t kind, double pitch, double a, double b, double c, double s);

// 100·y/x, 0 when x is exactly 0.
double PercentRatio(double x, double y);
double PercentRatio2(double x, double y);

double ReturnOne();

// lo <= x <= hi, without tolerance.
bool IsInRange(double x, double lo, double hi);
