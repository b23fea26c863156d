#pragma once
// The formulas and input checks of the transom under glass load, without a window.
#include "steel/GlaslastParameter.h"

// The inputs of one glass-load calculation in the units of the input page.
struct GlaslastInputs {
    double pitch = 90.0;         // degrees
    double paneWidth = 0.0;      // B1, m
    double deflectionMm = 0.0;   // allowed deflection, mm
    double glassThickness = 0.0; // sum of the glass layers, mm
    double paneHeight = 0.0;     // L, m
    double blockDistance = 0.0;  // setting blocks from each end, cm
    double transomLength = 0.0;  // B3, m
    bool crossCarrier = false;
};

// Half the pane's weight, kN: 25 kN/m³ with the thickness in mm.
double GlassPointLoad(double paneWidth, double glassThickness, double paneHeight);
// The record of the calculation: f and a in m, P per setting block, sin of the pitch and the
// point-load factor (0.8 with a cross glass carrier).
GlaslastParameter MakeGlaslastParameter(const GlaslastInputs& in);

// Own weight of a database profile, kN/m, from its area (cm²) and the specific weight
// (kN/m³).
double ProfileOwnWeight(double specificWeight, double area);
// Own weight of a steel catalogue profile, kN/m: 0.0079 kN/m per cm², whatever the steel.
double SteelOwnWeight(double area);

// The required Iy of a transom with the own weight g (kN/m) and its two shares, cm⁴; the
// deflections from the glass and from the own weight at that Iy, m.
struct GlaslastResult {
    double pointTerm = 0.0;
    double ownWeightTerm = 0.0;
    double requiredIy = 0.0;
    double glassDeflection = 0.0;
    double ownWeightDeflection = 0.0;
};
GlaslastResult ComputeGlaslast(const GlaslastParameter& p, double eModul, double g);

// The deflection of a profile with the moment of inertia iy, m: f · required Iy / Iy. False
// when iy is not above zero (no deflection can be given).
bool ProfileDeflection(const GlaslastParameter& p, double requiredIy, double iy,
                       double& deflection);
// A profile of the list carries the load when its Iy reaches the required one.
bool IsSufficientGlaslastProfile(double iy, double requiredIy);

// The support force, kN, parallel to the pane (or per T connector with the cross carrier):
// half of the transom's and the glass weight, times sin of the pitch.
double GlaslastSupportForce(double g, double l, double glassWeight, double sinAlpha);

// The proposed allowed deflection for a transom length in m: L/500 in mm, at most 3 mm.
double DefaultDeflectionLimit(double transomLength);

// The first failed check of the inputs, or 0 when they may be calculated.
enum class GlaslastCheck {
    ok,
    notPositive, // a length, thickness or deflection that is zero or negative
    pitch,       // outside 60° to 90°
    crossCarrierSpan,
    blockDistance, // setting blocks further than half the transom length from each end
};
struct GlaslastCheckResult {
    GlaslastCheck check = GlaslastCheck::ok;
    int field = 0; // the control of the offending field
};
// The own weight is checked only when it is used (series without profiles).
GlaslastCheckResult CheckGlaslastInputs(const GlaslastInputs& in, double ownWeight,
                                        bool ownWeightUsed);

// The control ids of the input fields, as the checks name them.
namespace glaslast_ids {
constexpr int kPitch = 1002;
constexpr int kPaneWidth = 1005;
constexpr int kDeflection = 1016;
constexpr int kGlassThickness = 1051;
constexpr int kPaneHeight = 1035;
constexpr int kBlockDistance = 1049;
constexpr int kTransomLength = 1048;
constexpr int kOwnWeight = 1017;
} // namespace glaslast_ids
