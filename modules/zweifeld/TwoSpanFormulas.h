#pragma once
// Formulas of the two-span pages (facade post and roof rafter), without a window.

// The longer and the shorter of two spans; with equal spans the first counts as the longer.
void OrderSpans(double L1, double L2, double& longer, double& shorter);
// Both spans given and a field (m) on at least one side: else the member carries nothing.
bool TwoSpanFieldsDefined(double L1, double L2, double B1, double B2);

// Required moment of inertia (cm⁴) of a two-span beam under the uniform line load w (kN/m)
// for the deflection f (cm) in its longer span (m), relieved by the support moment's
// magnitude supportMoment (kN·m); E in kN/cm². 0 when E or f is not above 0.
double TwoSpanInertia(double w, double longerSpan, double supportMoment, double E, double f);
