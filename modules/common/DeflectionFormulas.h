#pragma once
// The deflection limits of a member: the factor L/?, the allowed total deflection and the
// pane deflection limit, and the rule "L/200, at most 15 mm".

// The limits as a deflection page holds them.
struct DeflectionLimits {
    double paneLimit = 1.5;     // f Sch, cm
    double totalLimit = 1.5;    // f ges, cm
    double factor = 200.0;      // L/?
    double span = 0.0;          // m
    double paneDimension = 0.0; // larger pane, m
};

// The rule of the option "Faktor200": factor 200 and f ges = L/200 below 3 m, f ges 1.5 cm
// and the factor that gives it from 3 m on.
void ApplyFaktor200Rule(DeflectionLimits& limits);
// f ges from the factor (cm; 0 for a factor of 0) and the factor from f ges.
double TotalLimitFromFactor(double span, double factor);
double FactorFromTotalLimit(double span, double totalLimit);
// The Dutch pane limit: L/200 in cm, at most 1.5 cm.
double DutchPaneLimit(double paneDimension);
// The string id of the message that refuses the limits, 0 when they are valid: a pane limit
// outside 1..30 mm (with a pane) or not above 0, an allowed total deflection not above 0, a
// factor not above 0.
unsigned CheckDeflectionLimits(const DeflectionLimits& limits);

// Messages of the deflection pages.
constexpr unsigned IDS_SCHEIBE_UNGUELTIG = 61525;
constexpr unsigned IDS_STAB_UNGUELTIG = 61624;
constexpr unsigned IDS_FAKTOR_UNGUELTIG = 40901;
constexpr unsigned IDS_KEINE_DURCHBIEGUNGSSEITE = 40900;
