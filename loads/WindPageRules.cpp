/*
 * Turns the text of wind page fields into checked lengths. Each parser reads into a local first,
 * tests the range, then the fit to the building, and assigns the output last, so a refused entry
 * leaves the caller's value unchanged.
 */
#include "loads/WindPageRules.h"

#include "core/Helpers.h"
#include "loads/LoadDialogStrings.h"
#include "loads/LoadFormulas.h"

namespace {

constexpr double kHeightTolerance = 1e-6;
constexpr uint32_t kFacadeElement = 0;

bool Parse(const std::wstring& text, double& value, std::wstring& error) {
    if (WStringToDouble(text, value))
        return true;
    error = LoadResString(IDS_LD_INVALID_VALUE);
    return false;
}

} // namespace

bool ParseBuildingLength(const std::wstring& text, double& value, std::wstring& error) {
    double x = 0.0;
    if (!Parse(text, x, error))
        return false;
    if (!IsInRange(x, 1.0, 1000.0)) {
        error = LoadResString(IDS_LD_INVALID_VALUE);
        return false;
    }
    value = x;
    return true;
}

bool ParseSideDistance(const std::wstring& text, double b, double w, double& r,
                       std::wstring& error) {
    double x = 0.0;
    if (!Parse(text, x, error))
        return false;
    // With b = 10 and w = 3, r may be 0 to 7. An element wider than the side is refused at any
    // distance.
    if (x < 0.0 || b - w < x) {
        error = LoadResString(IDS_LD_OUTSIDE_SIDE_B);
        return false;
    }
    r = x;
    return true;
}

bool IsElementWithinHeight(uint8_t post, double L, double B1, double B2, double h, double z) {
    const double own = post ? L : B1 + B2;
    // z is the upper edge, so the lower edge z - own must not fall below the ground. A post with L
    // = 3 in a building with h = 10 fits from z = 3 to z = 10.
    return !(z - own < -kHeightTolerance) && !(h + kHeightTolerance < z);
}

bool ParseInstallationHeight(const std::wstring& text, uint32_t elementKind, uint8_t post, double L,
                             double B1, double B2, double h, double& z, std::wstring& error) {
    double x = 0.0;
    if (!Parse(text, x, error))
        return false;
    if (!IsInRange(x, 1.0, 300.0)) {
        error = LoadResString(IDS_LD_HEIGHT_RANGE);
        return false;
    }
    // A roof element is held to the range only.
    if (elementKind == kFacadeElement && !IsElementWithinHeight(post, L, B1, B2, h, x)) {
        error = LoadResString(IDS_LD_OUTSIDE_SIDE);
        return false;
    }
    z = x;
    return true;
}
