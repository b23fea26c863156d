#pragma once
// Thermal expansion of a bar: the change of length under a temperature difference.
#include "platform/String.h"

// ΔL = α · L0 · ΔT and L0 + ΔL; lengths in cm, α in mm/(mm·K), ΔT in K.
struct ThermalExpansion {
    double deltaL = 0.0;
    double total = 0.0;
};
ThermalExpansion ComputeThermalExpansion(double alpha, double L0, double deltaT);

// The texts of the result page; lengths in the display unit with its unit text.
struct ThermalExpansionTexts {
    CString stablaenge, temperaturspanne, dehnzahl, laengenaenderung, gesamtlaenge;
};
ThermalExpansionTexts FormatThermalExpansion(double L0, double alpha, double deltaT, double deltaL,
                                             double total);
