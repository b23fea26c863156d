#pragma once
// The calculation record of the transom under glass load.

// Two equal point loads P (the pane on its two setting blocks) at the distance a from each
// end of the span l, the allowed deflection f, the glazing's pitch and the point-load factor.
// A plain value; whoever holds a pointer to it only reads it.
struct GlaslastParameter {
    double f = 0.0; // allowed deflection, m
    double a = 0.0; // setting block from the nearer end, m
    double l = 0.0; // transom length, m
    double P = 0.0; // each point load, kN
    double sinAlpha = 0.0;
    double psi = 1.0; // 0.8 with a cross glass carrier

    // The two point loads' share of the required Iy, cm⁴, with the current material's E.
    double PointLoadTerm() const;
};

// K = 125 / (E · f · 3) · 10, cm⁴ per kN·m³ (E in kN/cm², f in m); 0 for f or E of 0.
double GlaslastFactorK(double eModul, double f);
// The point-load term for a given E: (3 l² − 4 a²) · P · a · K · ψ · sin α.
double PointLoadTerm(const GlaslastParameter& p, double eModul);
