/*
 * Derives the wind velocity pressure from the load data and checks that the data can yield one.
 * VelocityPressureAt picks the rule by type and country: an entered value, the DIN 1055 height
 * profile or the NEN 6702 logarithmic formula. These return 0 when there is no pressure to give,
 * and CheckCountryRuleData turns such a 0, passed in by its caller, into a message. Nothing is
 * cached, so a change in the load data shows in the next call.
 */
#include "loads/WindLoadContext.h"

#include "core/Helpers.h"
#include "loads/LastDat.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatNL.h"
#include "loads/LastDatSpec.h"

#include <cmath>

namespace {

// Serves both as the tolerance for comparing heights in m and as the smallest pressure in kN/m²
// that CheckCountryRuleData accepts.
constexpr double kEps = 1e-6;

constexpr unsigned kIdDutchNoPressure = 40200;
constexpr unsigned kIdInvalidCodes = 40201;
constexpr unsigned kIdHeightOutsideProfile = 40202;
constexpr unsigned kIdBritishNoData = 40203;

} // namespace

const la::ILastDat* CWindLoadContext::Data() const {
    return lastDat ? lastDat->GetData() : nullptr;
}

uint32_t CWindLoadContext::Type() const {
    return lastDat ? lastDat->GetType() : 0;
}

uint32_t CWindLoadContext::Country() const {
    return lastDat ? lastDat->GetCountry() : 0;
}

double CWindLoadContext::GetVelocityPressureAtHeight() const {
    const la::ILastDat* data = Data();
    return data ? VelocityPressureAt(data->GetZ()) : 0.0;
}

double CWindLoadContext::GetVelocityPressureAtReferenceHeight() const {
    return Data() ? VelocityPressureAt(ReferenceHeight(false)) : 0.0;
}

double CWindLoadContext::VelocityPressureAt(double z) const {
    const la::ILastDat* data = Data();
    switch (Type()) {
    case 2: {
        const auto* entered = dynamic_cast<const la::CLastDatSpec*>(data);
        return entered ? entered->GetQRef() : 0.0;
    }
    case 1:
        if (Country() == 0)
            return VelocityPressureDIN1055(z);
        // This rule reads the height from the data itself, so z has no influence here and both
        // public pressure getters agree for this country.
        if (Country() == 2)
            return VelocityPressureNEN6702();
        return 0.0;
    default:
        return 0.0;
    }
}

// The facade is divided by its height relative to the width b. With b = 10 and h = 30, z = 8 gives
// 10, z = 15 gives 15 and z = 25 gives 30, because the top zone starts at h - b = 20. With h = 15
// there are two zones: up to z = 10 the result is 10, above it 15.
double CWindLoadContext::ReferenceHeight(bool useInstallationHeight) const {
    const la::ILastDat* data = Data();
    const double z = data ? data->GetZ() : 0.0;
    if (useInstallationHeight)
        return z;
    double b, h, t;
    GetBuildingDimensions(b, h, t);
    if (h <= b + kEps)
        return h;
    if (h <= 2.0 * b + kEps)
        return z <= b + kEps ? b : h;
    if (z <= b + kEps)
        return b;
    if (z < h - b - kEps)
        return z;
    return h;
}

void CWindLoadContext::GetBuildingDimensions(double& b, double& h, double& t) const {
    b = h = t = 0.0;
    const la::ILastDat* data = Data();
    if (!data)
        return;
    b = data->GetB();
    h = data->GetH();
    // Plan shape 1 reports a depth of 0, whatever depth the data holds.
    t = data->GetPlanShape() == 1 ? 0.0 : data->GetT();
}

double CWindLoadContext::VelocityPressureDIN1055(double z) const {
    const auto* de = dynamic_cast<const la::CLastDatDE*>(Data());
    if (!de)
        return 0.0;
    const double qRef = de->GetQRef();
    if (z <= kEps)
        return 0.0;
    // Stays 0 for heights above 300 m and for unknown terrain codes, which CheckCountryRuleData
    // then refuses. Inland with qRef = 0.39 and z = 20 the middle band gives 1.7 * 0.39 * 2^0.37,
    // about 0.857 kN/m².
    double q = 0.0;
    switch (de->GetTerrain()) {
    case 0: // inland
        if (z <= 7.0 + kEps)
            q = 1.5 * qRef;
        else if (z <= 50.0 + kEps)
            q = 1.7 * qRef * std::pow(z / 10.0, 0.37);
        else if (z <= 300.0 + kEps)
            q = 2.1 * qRef * std::pow(z / 10.0, 0.24);
        break;
    case 1: // coast and Baltic islands
        if (z <= 4.0 + kEps)
            q = 1.8 * qRef;
        else if (z <= 50.0 + kEps)
            q = 2.3 * qRef * std::pow(z / 10.0, 0.27);
        else if (z <= 300.0 + kEps)
            q = 2.6 * qRef * std::pow(z / 10.0, 0.19);
        break;
    case 2: // North Sea islands: absolute values in kN/m², the same in every wind zone
        if (qRef <= 0.0)
            break; // unknown zone code
        if (z <= 2.0 + kEps)
            q = 1.1;
        else if (z <= 300.0 + kEps)
            q = 1.5 * std::pow(z / 10.0, 0.19);
        break;
    default:
        break;
    }
    // Scales the result of whichever profile was used: the factor is 1.0 at 800 m and 1.2 at 1000
    // m.
    if (de->GetAltitudeOn())
        q *= 0.2 + de->GetAltitude() / 1000.0;
    return q;
}

void CWindLoadContext::GetNENParameters(double& c, double& z0, double& d, double& k) const {
    c = z0 = d = k = 1.0;
    const auto* nl = dynamic_cast<const la::CLastDatNL*>(Data());
    if (!nl)
        return;
    static const double open[3][2] = {{2.25, 0.1}, {2.3, 0.2}, {2.25, 0.3}};
    static const double builtUp[3] = {3.08, 2.82, 2.6};
    const uint32_t area = nl->GetArea();
    // The area code indexes the tables below, which have three rows. An unknown code leaves all
    // four parameters at 1.
    if (area > 2)
        return;
    if (nl->GetBuiltUp()) {
        c = builtUp[area];
        z0 = 0.7;
        d = 3.5;
        k = 0.9;
    } else {
        c = open[area][0];
        z0 = open[area][1];
        d = 0.0;
        k = 1.0;
    }
}

double CWindLoadContext::VelocityPressureNEN6702() const {
    const auto* nl = dynamic_cast<const la::CLastDatNL*>(Data());
    if (!nl)
        return 0.0;
    double c, z0, d, k;
    GetNENParameters(c, z0, d, k);
    double z = nl->GetZ();
    if (z < 4.0)
        z = 4.0;
    // Built-up surroundings up to 4.2 m: the logarithm is 0 or negative and the formula
    // gives no pressure; CheckCountryRuleData refuses such data.
    if (!(z - d > 0.0))
        return 0.0;
    // In open terrain of area 0 at z = 10, L = ln(10 / 0.1) = 4.605, v is about 25.9 and the
    // pressure about 1.06 kN/m².
    const double L = std::log((z - d) / z0);
    if (!(L > 0.0))
        return 0.0;
    const double v = 2.5 * c * L;
    return 0.000625 * v * v * (1.0 + 7.0 * k / L);
}

bool CWindLoadContext::CheckCountryRuleData(double q, std::wstring& error) const {
    if (Type() != 1)
        return true;
    const la::ILastDat* data = Data();
    switch (Country()) {
    case 0: {
        const auto* de = dynamic_cast<const la::CLastDatDE*>(data);
        // Codes are tested before the pressure so that a bad code is not reported as a height
        // problem.
        if (!de || de->GetWindZone() > 3 || de->GetTerrain() > 2) {
            error = LoadResString(kIdInvalidCodes);
            return false;
        }
        // The negated comparison refuses NaN as well as pressures that are too small.
        if (!(q >= kEps)) {
            error = LoadResString(kIdHeightOutsideProfile);
            return false;
        }
        return true;
    }
    case 1:
        error = LoadResString(kIdBritishNoData);
        return false;
    case 2: {
        const auto* nl = dynamic_cast<const la::CLastDatNL*>(data);
        // The area must be tested here: with the fallback parameters of 1 an unknown area still
        // yields a positive pressure, so the test of q would not catch it.
        if (!nl || nl->GetArea() > 2) {
            error = LoadResString(kIdInvalidCodes);
            return false;
        }
        if (!(q >= kEps)) {
            error = LoadResString(kIdDutchNoPressure);
            return false;
        }
        return true;
    }
    default:
        error = LoadResString(kIdInvalidCodes);
        return false;
    }
}
