#pragma once
// The formulas of the fire-protection door construction: the input rules, the upper transom
// under the reactions of the posts and the values of the chosen post profile.
#include "loads/BerechnungsErgebnis.h"

// The first rule the inputs break.
enum class ArdolitCheck {
    ok,
    elementTooLow,  // H1 not above 90 cm
    h1BelowH2,      // H1 less than H2
    transomHeight,  // H2 zero or less
    postBelowLoad,  // the post (H2) not above the 90 cm of the line load
    widths,         // a negative field width, or no width at all
    paneDeflection, // f outside 0.1 .. 3 cm (0 skips the pane check)
};

// Lengths in cm.
ArdolitCheck CheckArdolitInputs(double H1, double H2, double B1, double B2, double B3, double f);

// The pane deflection limit proposed for a transom at height H2 (cm): H2/200, at most 1.5.
double ProposedPaneDeflection(double H2);

// The design of the upper transom. W, a in m; Bl kN; M kN·m; MA kN·cm; erfWx cm³; erfIx cm⁴;
// allowedDeflection cm.
struct ArdolitTransom {
    double W = 0.0;
    double a = 0.0;
    double Bl = 0.0;
    double M = 0.0;
    double MA = 0.0;
    double erfWx = 0.0;
    double erfIx = 0.0;
    double allowedDeflection = 0.0;
};

// H2, B1, B2, B3 in cm; E in kN/cm². Bl keeps previousBl when its divisor is zero.
ArdolitTransom ComputeArdolitTransom(double H2, double B1, double B2, double B3, double E,
                                     bool steel, double previousBl);

// The deflection (cm) of a transom profile of moment of inertia I; false when I is not
// positive.
bool ArdolitTransomDeflection(const ArdolitTransom& t, double I, double& deflection);

// Stress, total and pane deflection of the chosen post profile (W cm³, I cm⁴); nothing
// changes when either is zero.
void SetArdolitPostProfileValues(CBerechnungsErgebnis& R, double W, double I);
