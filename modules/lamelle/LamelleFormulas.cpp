/*
 * Computes the load, the spans and the support forces of a lamella from plain arguments, with no
 * shared state. LamellaLineLoad gives the line load of one wind case; the governing one goes as p
 * into ComputeLamellaSpans, which turns each limit round to the span it allows and keeps the
 * smallest. A span or force left at 0 means that it could not be computed.
 */
#include "modules/lamelle/LamelleFormulas.h"

#include "loads/LoadFormulas.h"

#include <cmath>

namespace {
constexpr double kEps = 1e-6;
constexpr double kDegToRad = 0.017453292519943334;
} // namespace

double TiltAngleDegrees(const TiltSetting& tilt) {
    // A movable lamella counts as flat, whatever tilt index is still stored.
    if (!tilt.rigid)
        return 0.0;
    switch (tilt.tiltIndex) {
    case 1:
        return 15.0;
    case 2:
        return 30.0;
    case 3:
        return 45.0;
    default:
        return 0.0;
    }
}

std::wstring LamellaAngleLabel(int tiltIndex) {
    switch (tiltIndex) {
    case 1:
        return L"15°";
    case 2:
        return L"30°";
    case 3:
        return L"45°";
    default:
        return L"0°";
    }
}

double LamellaOwnWeight(double areaCm2) {
    return areaCm2 * 0.275;
}

double IceLoadOfZone(int zone) {
    switch (zone) {
    case 0:
        return 0.2;
    case 1:
        return 0.38;
    case 2:
        return 0.395;
    case 3:
        return 0.43;
    default:
        return -1.0;
    }
}

double LamellaLineLoad(bool horizontal, double q, double c, double g, double ice, double b,
                       int caseKind, const TiltSetting& tilt) {
    const double gamma =
        PartialSafetyFactor(caseKind, uint32_t(tilt.tiltIndex), tilt.rigid ? 1 : 0);
    const double wind = gamma * q * c * b;
    if (!horizontal)
        return wind;
    const double cosAlpha = std::cos(TiltAngleDegrees(tilt) * kDegToRad);
    // At 30°, with ice 0.38, b 0.2 and g 0.05, this adds 0.866 * (0.076 + 0.05) = 0.109 kN/m to
    // the wind.
    return wind + cosAlpha * ice * b + cosAlpha * g;
}

LamellaSpans ComputeLamellaSpans(bool horizontal, double g, double b, double Iy, double Wy,
                                 double ice, double n, double f, double desiredSpan, double p) {
    LamellaSpans s;
    // A section without stiffness or strength allows no span.
    const double iy = Iy > 0.0 ? Iy : 0.0;
    const double wy = Wy > 0.0 ? Wy : 0.0;
    if (p > kEps) {
        // The limit L/n grows with the span, which leaves a cube root, while the fixed limit f of
        // L3 needs a fourth root. With p 1, n 100 and Iy 100, t is 14.88 and L1 is 3.77 m.
        const double t = p * n * 0.1488;
        if (t > kEps)
            s.L1 = std::pow(iy * 8.0 / t, 1.0 / 3.0);
        s.L2 = std::pow(wy * 70.4 / (p * 100.0), 0.5);
        if (horizontal && g > kEps && f > 0.0)
            s.L3 = std::pow(iy * f * 8.0 / (g * 14.879999999999999), 0.25);
        s.governingDeflectionSpan = s.L1;
        // Compares the two deflection spans only; stress may still govern Lmin.
        if (s.L1 > kEps && s.L3 > kEps) {
            if (s.L3 < s.L1)
                s.caseFlag = 1;
            s.governingDeflectionSpan = s.L1 < s.L3 ? s.L1 : s.L3;
        }
        s.Lmin = s.L1 < s.L2 ? s.L1 : s.L2;
        // A tie goes to stress, and below a tie with L3 goes to own weight.
        if (!(s.L1 < s.L2))
            s.governingCase = LamellaCase::stress;
        // A lamella without own weight has no third span to limit the others.
        if (horizontal && s.L3 > kEps && s.L3 <= s.Lmin) {
            s.Lmin = s.L3;
            s.governingCase = LamellaCase::ownWeightDeflection;
        }
        if (s.Lmin > kEps) {
            if (horizontal)
                s.Fmin = std::sqrt(std::pow((b * ice + g) * s.Lmin * 0.5, 2.0) +
                                   std::pow(s.Lmin * p * 0.5, 2.0));
            else
                s.Fmin = s.Lmin * p * 0.5;
        }
    }
    // Stands outside the check of p, so a horizontal lamella gets its force from ice and own
    // weight even without a line load.
    if (desiredSpan * 100.0 > kEps) {
        const double pw = p > 0.0 ? p : 0.0;
        if (horizontal)
            s.Fgeg = std::sqrt(std::pow((b * ice + g) * desiredSpan * 0.5, 2.0) +
                               std::pow(pw * desiredSpan * 0.5, 2.0));
        else
            s.Fgeg = pw * desiredSpan * 0.5;
    }
    return s;
}
