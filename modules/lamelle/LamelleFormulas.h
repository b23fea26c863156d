#pragma once
// Large lamella: line loads of the wind cases, maximum spans and support forces.
#include <cstdint>
#include <string>

// One lamella profile of the lamella series.
struct LamellaProfile {
    std::wstring artikelNr;
    double A = 0.0;     // cm²
    double width = 0.0; // mm, the loaded width b
    double Iy = 0.0;    // cm⁴
    double Wy = 0.0;    // cm³
    int32_t imageIndex = -1;
};

// How the lamella is held: rigidly fixed at one of four tilts, or movable.
struct TiltSetting {
    int tiltIndex = 0;
    bool rigid = false;
};

// 0°, 15°, 30° or 45° when rigidly fixed; 0° otherwise and for an unknown index.
double TiltAngleDegrees(const TiltSetting& tilt);
// "0°", "15°", "30°", "45°".
std::wstring LamellaAngleLabel(int tiltIndex);
// Own weight in kg/m of a cross-section in cm².
double LamellaOwnWeight(double areaCm2);
// The ice load in kN/m² of an ice zone 0..3; -1 for another zone.
double IceLoadOfZone(int zone);

// The line load in kN/m of one wind case: the factored wind on the width b (m), for a
// horizontal lamella plus ice and own weight g (kN/m) across its tilted face.
double LamellaLineLoad(bool horizontal, double q, double c, double g, double ice, double b,
                       int caseKind, const TiltSetting& tilt);

// Which limit gives the largest span the lamella allows.
enum class LamellaCase { fullLoadDeflection, ownWeightDeflection, stress };

// The spans (m) and support forces (kN) under the governing line load p.
struct LamellaSpans {
    int caseFlag = 0; // 1: the deflection under own weight governs the deflection span
    LamellaCase governingCase = LamellaCase::fullLoadDeflection; // the case of Lmin
    double governingDeflectionSpan = 0.0;
    double L1 = 0.0;   // deflection under the full load
    double L2 = 0.0;   // stress
    double L3 = 0.0;   // deflection under own weight (horizontal lamella only)
    double Lmin = 0.0; // the smallest of the three: the largest span the lamella allows
    double Fmin = 0.0; // at the smallest span
    double Fgeg = 0.0; // at the desired span
};

// g in kN/m, b in m, Iy in cm⁴, Wy in cm³, ice in kN/m², n of L/n, f in cm, the desired span
// in m, p in kN/m.
LamellaSpans ComputeLamellaSpans(bool horizontal, double g, double b, double Iy, double Wy,
                                 double ice, double n, double f, double desiredSpan, double p);
