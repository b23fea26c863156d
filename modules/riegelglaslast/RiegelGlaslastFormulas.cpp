/*
 * Computes the bending of a transom under glass and own weight, without keeping any state. Inputs
 * are first converted to metres and kN; the load terms then add up to a required Iy, against which
 * a profile is judged and its deflection scaled. The input check is meant to run before the
 * conversion.
 */
#include "modules/riegelglaslast/RiegelGlaslastFormulas.h"

#include "modules/common/FieldChecks.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kDegree = 0.0174532925;
// Below this a value counts as zero.
constexpr double kZero = 1e-6;

} // namespace

// Half the pane's weight, as the whole is 2 P: 2 m · 24 mm · 1.5 m · 0.0125 = 0.9 kN.
double GlassPointLoad(double paneWidth, double glassThickness, double paneHeight) {
    return paneWidth * glassThickness * paneHeight * 0.0125;
}

GlaslastParameter MakeGlaslastParameter(const GlaslastInputs& in) {
    GlaslastParameter p;
    // Millimetres and centimetres become metres: 3 mm gives 0.003, and 15 cm below gives 0.15.
    p.f = in.deflectionMm * 0.001;
    p.a = in.blockDistance * 0.01;
    p.l = in.transomLength;
    p.P = GlassPointLoad(in.paneWidth, in.glassThickness, in.paneHeight);
    p.sinAlpha = std::sin(in.pitch * kDegree);
    p.psi = in.crossCarrier ? 0.8 : 1.0;
    return p;
}

// The factor turns cm² into m².
double ProfileOwnWeight(double specificWeight, double area) {
    return specificWeight * area * 0.0001;
}

double SteelOwnWeight(double area) {
    return area * 0.0079;
}

GlaslastResult ComputeGlaslast(const GlaslastParameter& p, double eModul, double g) {
    GlaslastResult r;
    r.pointTerm = PointLoadTerm(p, eModul);
    // The uniform-load term with the same factor K as the point loads.
    r.ownWeightTerm = std::pow(p.l, 4.0) * g * 0.3125 * GlaslastFactorK(eModul, p.f) * p.sinAlpha;
    r.requiredIy = r.pointTerm + r.ownWeightTerm;
    // Each share of the deflection is f · term / required Iy; nothing to share without one.
    if (std::fabs(r.requiredIy) > kZero) {
        // The shares add up to f: terms of 30 and 10 with f = 3 mm give 2.25 and 0.75 mm.
        r.glassDeflection = r.pointTerm * p.f / r.requiredIy;
        r.ownWeightDeflection = r.ownWeightTerm * p.f / r.requiredIy;
    }
    return r;
}

// Deflection falls as Iy grows: 40 required, 60 present and f = 3 mm give 2 mm. Without a usable
// Iy the output stays untouched.
bool ProfileDeflection(const GlaslastParameter& p, double requiredIy, double iy,
                       double& deflection) {
    if (!(iy > kZero))
        return false;
    deflection = requiredIy / iy * p.f;
    return true;
}

bool IsSufficientGlaslastProfile(double iy, double requiredIy) {
    return iy >= requiredIy;
}

// Each end takes half: (0.05 · 2 + 1.8) · 0.5 = 0.95 kN at sinAlpha 1.
double GlaslastSupportForce(double g, double l, double glassWeight, double sinAlpha) {
    return (g * l + glassWeight) * 0.5 * sinAlpha;
}

// 2 mm per metre, capped at 3 mm from 1.5 m on.
double DefaultDeflectionLimit(double transomLength) {
    const double f = 2.0 * transomLength;
    return f >= 3.0 ? 3.0 : f;
}

// The first broken rule decides the result, with positive values tested before the ranges.
GlaslastCheckResult CheckGlaslastInputs(const GlaslastInputs& in, double ownWeight,
                                        bool ownWeightUsed) {
    namespace id = glaslast_ids;
    std::vector<FieldCheck> positive = {
        {id::kTransomLength, in.transomLength, FieldRule::positive},
        {id::kDeflection, in.deflectionMm, FieldRule::positive},
        {id::kBlockDistance, in.blockDistance, FieldRule::positive},
        {id::kPaneWidth, in.paneWidth, FieldRule::positive},
        {id::kPaneHeight, in.paneHeight, FieldRule::positive},
        {id::kGlassThickness, in.glassThickness, FieldRule::positive},
    };
    if (ownWeightUsed)
        positive.push_back({id::kOwnWeight, ownWeight, FieldRule::positive});
    if (const FieldCheck* refused = FirstRefusedField(positive))
        return {GlaslastCheck::notPositive, refused->field};
    // The margins let 60 and 90 degrees pass despite rounding.
    if (in.pitch < 59.999999 || in.pitch > 90.000001)
        return {GlaslastCheck::pitch, id::kPitch};
    if (in.crossCarrier && in.paneWidth > 3.000001)
        return {GlaslastCheck::crossCarrierSpan, id::kPaneWidth};
    // The two setting blocks must not pass each other: a at most l / 2.
    if (in.blockDistance * 0.01 > in.transomLength * 0.5 + kZero)
        return {GlaslastCheck::blockDistance, id::kBlockDistance};
    return {};
}
