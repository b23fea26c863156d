#pragma once
// The result of one load case of a member calculation.
#include <cstdint>
#include <string>

class CBerechnungsErgebnis {
public:
    CBerechnungsErgebnis() = default;
    // The fourteen numbers in field order, then the text, then requiredI and two spare words.
    CBerechnungsErgebnis(double velocityPressure, double groundSnowLoad,
                         double deflectionAtRequiredI, double paneDeflectionAtRequiredI,
                         double spanMoment, double supportMoment, double requiredW,
                         double deflection, double paneDeflection, double stress,
                         double paneDeflectionLimit, double supportForceLower,
                         double supportForceMiddle, double supportForceUpper,
                         const std::wstring& text, double requiredI, uint32_t spare1 = 0,
                         uint32_t spare2 = 0);

    double velocityPressure = 0.0;          // kN/m²
    double groundSnowLoad = 0.0;            // kN/m²
    double deflectionAtRequiredI = 0.0;     // cm
    double paneDeflectionAtRequiredI = 0.0; // cm
    double spanMoment = 0.0;                // kN·cm
    double supportMoment = 0.0;             // kN·cm, 0 = no middle support
    double requiredW = 0.0;                 // cm³
    double deflection = 0.0;                // cm, of the chosen profile
    double paneDeflection = 0.0;            // cm, of the chosen profile
    double stress = 0.0;                    // kN/cm², of the chosen profile
    double paneDeflectionLimit = 0.0;       // cm
    double supportForceLower = 0.0;         // kN
    double supportForceMiddle = 0.0;        // kN
    double supportForceUpper = 0.0;         // kN
    double requiredI = 0.0;                 // cm⁴
    std::wstring text;
    // Carried along by the copies; nothing reads them.
    uint32_t spare1 = 0;
    uint32_t spare2 = 0;
};
