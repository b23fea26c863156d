#pragma once
// The formulas the roof pages share: projected lengths, snow drift at a higher wall, glazing
// hints, allowed stresses and the chosen profile's values; no window needed.
#include "loads/BerechnungsErgebnis.h"
#include "loads/LoadRecord.h"

#include <string>

// Horizontal projection of a rafter of that length (m) at the pitch (degrees); 0 when the
// rafter stands vertical (|cos| <= 1e-6).
double ProjectedLength(double rafterLength, double pitch);
// The rafter length of a projection; 0 when the rafter stands vertical.
double RafterLength(double projectedLength, double pitch);

// Snow drift at a higher building of width b1 (m) and roof pitch alpha (degrees) beside a wall
// of height h (m); ls the drift length (m), sk the ground snow load (kN/m²); GFL the lower
// roof's horizontal length (m).
double SnowDriftSlideCoefficient(double alpha, double b1, double ls, double sk);
double SnowDriftWindCoefficient(double alpha, double b1, double GFL, double h, double ls,
                                double sk);
// The two added, kept within 0.8 .. 4.0.
double SnowDriftCoefficient(double alpha, double b1, double GFL, double h, double ls, double sk);

// The additional drift load: at the wall and at the far end of the drift length (kN/m²) and
// its span moment (kN·m per metre of width).
struct RoofDrift {
    double atWall = 0.0;
    double atEnd = 0.0;
    double moment = 0.0;
};
// No drift without the check box, below a wall of 0.5 m or without snow.
RoofDrift ComputeRoofDrift(bool drift, double h, double alpha, double b1, double GFL, double DFL,
                           double sk);

// The hints of the rules for linearly supported glazing for pitch (degrees), pane length and
// spacings (m).
std::wstring GlazingHints(double pitch, double L, double B1, double B2);

// Allowed stress (kN/cm²) of the roof members: the design values with the lowland factor.
double RoofAllowedStress(bool lowland, bool steel);
// Whether the lowland factor is in force.
bool IsLowlandFactor(double factor);

// Stress (of the larger of span and support moment), deflection and pane deflection of the
// chosen profile (W cm³, I cm⁴) into the record; nothing when the profile has no section
// values. span is the deflection span (m).
void SetChosenRoofProfile(CBerechnungsErgebnis& r, double W, double I, double paneLength,
                          double span);
