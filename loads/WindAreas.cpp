// Wind areas and pressure coefficients of an element in side b of a building.
#include "loads/WindLoadContext.h"

#include "core/Helpers.h"
#include "loads/LastDat.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatNL.h"
#include "loads/LastDatSpec.h"

#include <algorithm>
#include <cmath>

namespace {

// Absorbs rounding in comparisons; it is applied to metres and to millimetres alike.
constexpr double kEps = 1e-6;
constexpr unsigned kIdOutsideSide = 61452;

bool IsPressure(uint32_t kind) {
    return NormaliseLoadKind(kind) == 1;
}

TQ_C_Extent Box(double x0, double y0, double x1, double y1) {
    return TQ_C_Extent(TQ_C_Vec3(x0, y0, 0.0), TQ_C_Vec3(x1, y1, 0.0));
}

TQ_C_Extent MillimetresToMetres(const TQ_C_Extent& box) {
    return Box(box.min.x * 0.001, box.min.y * 0.001, box.max.x * 0.001, box.max.y * 0.001);
}

bool HasExtent(const TQ_C_Extent& box) {
    return box.max.x - box.min.x > kEps && box.max.y - box.min.y > kEps;
}

// Zone box along x over the full height of the side.
TQ_C_Extent ZoneBox(double x0, double x1, double h) {
    return Box(x0, 0.0, x1, h);
}

} // namespace

// Size of the element in the unit of the arguments, with a corner at the origin: a post is B1 + B2
// wide and L high, otherwise L is the width. The bounds checks take only width and height from it.
TQ_C_Extent ElementExtent(uint8_t isPost, double L, double B1, double B2) {
    if (isPost)
        return Box(0.0, 0.0, B1 + B2, L);
    return Box(0.0, 0.0, L, B1 + B2);
}

// Area in m² from lengths in mm. The trapezoid has 45° ends, so its area is w · (L - w): L = 3000
// and w = 500 give 1.25 m² instead of 1.5 m² for the rectangle. This needs w <= L / 2, which
// WallAreasAndCoefficients ensures by capping the width.
double LoadedAreaPart(uint8_t trapezoid, double L, double w) {
    if (trapezoid)
        return (L * w - w * w) * 1e-6;
    return L * w * 1e-6;
}

// With flag 0 the lengths do not matter. Otherwise a may exceed b by 0.1: a post of 3.05 m with a
// pane of 3.0 m passes, one of 3.2 m does not.
bool IsWithinLimit(uint8_t flag, double a, double b) {
    if (!flag)
        return true;
    return a - 0.1 <= b;
}

// Interpolates on the logarithm of the area between 1 m² (c1) and 10 m² (c10). For c1 = 1.4 and
// c10 = 1.2 an area of 3.16 m² lies halfway and gives 1.3. An area of practically zero gives 0.
double InterpolateCpeByArea(double A, double c1, double c10) {
    if (A <= kEps)
        return 0.0;
    if (A <= 1.000001)
        return c1;
    if (A > 10.000001)
        return c10;
    return c1 + (c10 - c1) * std::log10(A);
}

// Sharing only a vertical edge does not count as overlap: a strip ending at x = 2.0 does not reach
// a zone that starts at 2.0. Without the two edge tests a neighbouring zone could be chosen.
bool OverlapsAlongSide(const TQ_C_Extent& zone, const TQ_C_Extent& strip) {
    const double tol = kEps;
    if (!zone.Overlaps(strip, tol))
        return false;
    if (std::fabs(zone.max.x - strip.min.x) <= kEps)
        return false;
    if (std::fabs(zone.min.x - strip.max.x) <= kEps)
        return false;
    return true;
}

// Every kind other than 1 is treated as suction.
uint32_t NormaliseLoadKind(uint32_t kind) {
    return kind == 1 ? 1 : 2;
}

// Takes metres and works in millimetres from here on. Type 0 succeeds at once and leaves out
// untouched. The position and country checks come before the calculation, so a failure also leaves
// out unchanged and puts the reason in error.
bool CWindLoadContext::WindLoadCheckWall(uint32_t kind, uint8_t windFromLeft, uint8_t isPost,
                                         double L, double paneLength, double B1, double B2,
                                         CLoadRecord& out, std::wstring& error) const {
    L *= 1000.0;
    paneLength *= 1000.0;
    B1 *= 1000.0;
    B2 *= 1000.0;
    if (Type() == 0)
        return true;
    if (!IsInsideHeight(isPost, L, B1, B2) || !IsInsideSideWidth(isPost, L, B1, B2)) {
        error = LoadResString(kIdOutsideSide);
        return false;
    }
    if (!CheckCountryRuleData(GetVelocityPressureAtReferenceHeight(), error))
        return false;
    WallAreasAndCoefficients(1, isPost, L, paneLength, B1, B2, kind, windFromLeft, out);
    return true;
}

// The bounds check uses the full length L1 + L2, while the coefficients are found for the shorter
// span alone. Spans of 3 m and 4 m are checked as 7 m, but the loaded area uses 3 m. Passing 0 for
// reduce keeps the strips rectangular.
bool CWindLoadContext::WindLoadCheckTwoSpan(uint32_t kind, uint8_t windFromLeft, uint8_t isPost,
                                            double L1, double L2, double paneLength, double B1,
                                            double B2, CLoadRecord& out,
                                            std::wstring& error) const {
    L1 *= 1000.0;
    L2 *= 1000.0;
    paneLength *= 1000.0;
    B1 *= 1000.0;
    B2 *= 1000.0;
    if (Type() == 0)
        return true;
    const double length = L1 + L2;
    if (!IsInsideHeight(isPost, length, B1, B2) || !IsInsideSideWidth(isPost, length, B1, B2)) {
        error = LoadResString(kIdOutsideSide);
        return false;
    }
    if (!CheckCountryRuleData(GetVelocityPressureAtReferenceHeight(), error))
        return false;
    WallAreasAndCoefficients(0, isPost, std::min(L1, L2), paneLength, B1, B2, kind, windFromLeft,
                             out);
    return true;
}

// Unlike the wall checks, this one does not test the position within the side, and it uses the
// velocity pressure at height instead of that at reference height.
bool CWindLoadContext::WindLoadCheckRoof(uint32_t kind, double pitch, double L, double L2,
                                         double B1, double B2, CLoadRecord& out,
                                         std::wstring& error) const {
    L *= 1000.0;
    L2 *= 1000.0;
    B1 *= 1000.0;
    B2 *= 1000.0;
    if (Type() == 0)
        return true;
    if (!CheckCountryRuleData(GetVelocityPressureAtHeight(), error))
        return false;
    RoofAreasAndCoefficients(pitch, L, L2, B1, B2, kind, out);
    return true;
}

// The lamella is checked as one rectangle of W by H, with B1 = 0 and H as the whole depth.
bool CWindLoadContext::WindLoadCheckLamelle(uint32_t kind, uint8_t windFromLeft, uint8_t isPost,
                                            double W, double H, CLoadRecord& out,
                                            std::wstring& error) const {
    W *= 1000.0;
    H *= 1000.0;
    if (Type() == 0)
        return true;
    if (!IsInsideHeight(isPost, W, 0.0, H) || !IsInsideSideWidth(isPost, W, 0.0, H)) {
        error = LoadResString(kIdOutsideSide);
        return false;
    }
    if (!CheckCountryRuleData(GetVelocityPressureAtReferenceHeight(), error))
        return false;
    LamelleAreasAndCoefficient(W, H, isPost, kind, windFromLeft, out);
    return true;
}

// The position R is in m and the element size in mm. With b = 12 and R = 11 an element 1500 wide
// would end at 12.5 and is rejected. Types other than 1 pass unchecked.
bool CWindLoadContext::IsInsideSideWidth(uint8_t isPost, double L, double B1, double B2) const {
    if (Type() != 1)
        return true;
    const TQ_C_Extent box = ElementExtent(isPost, L, B1, B2);
    const double w = box.max.x - box.min.x;
    double b, h, t;
    GetBuildingDimensions(b, h, t);
    const double r = Data() ? Data()->GetR() : 0.0;
    return r + w * 0.001 <= b + kEps && r >= -kEps;
}

// Z is the top edge of the element, which extends downwards from there: it must not lie above h,
// and the bottom edge must not lie below 0.
bool CWindLoadContext::IsInsideHeight(uint8_t isPost, double L, double B1, double B2) const {
    if (Type() != 1)
        return true;
    const TQ_C_Extent box = ElementExtent(isPost, L, B1, B2);
    const double v = box.max.y - box.min.y;
    double b, h, t;
    GetBuildingDimensions(b, h, t);
    const double z = Data() ? Data()->GetZ() : 0.0;
    return z <= h + kEps && z - v * 0.001 >= -kEps;
}

// Returns a strip in mm in the coordinates of the side. For a post the axis is at x = B1 and the
// strips lie to its left and right: B1 = 1200, w1 = 600 and w2 = 500 give 600..1200 and
// 1200..1700. The shift by R and Z then moves the strip from the local origin to its place;
// without data it stays there.
TQ_C_Extent CWindLoadContext::BuildLoadStrip(int which, uint8_t isPost, double L, double B1,
                                             double B2, double w1, double w2) const {
    TQ_C_Extent strip;
    if (isPost) {
        strip = which == 0 ? Box(B1 - w1, -L, B1, 0.0) : Box(B1, -L, B1 + w2, 0.0);
    } else {
        const double depth = B1 + B2;
        strip = which == 0 ? Box(0.0, -depth - w1, L, -depth) : Box(0.0, -depth, L, -depth + w2);
    }
    const la::ILastDat* data = Data();
    const TQ_C_Vec3 shift(data ? data->GetR() * 1000.0 : 0.0, data ? data->GetZ() * 1000.0 : 0.0,
                          0.0);
    strip.min.AddTo(shift);
    strip.max.AddTo(shift);
    return strip;
}

// The full rectangle of the lamella, hanging down from the point R, Z; there is no split into two
// strips.
TQ_C_Extent CWindLoadContext::BuildLamellaRect(uint8_t isPost, double W, double H) const {
    TQ_C_Extent rect = isPost ? Box(0.0, -W, H, 0.0) : Box(0.0, -H, W, 0.0);
    const la::ILastDat* data = Data();
    const TQ_C_Vec3 shift(data ? data->GetR() * 1000.0 : 0.0, data ? data->GetZ() * 1000.0 : 0.0,
                          0.0);
    rect.min.AddTo(shift);
    rect.max.AddTo(shift);
    return rect;
}

// Finds both strip widths, adds their areas and looks up a coefficient for each strip. L,
// paneLength, B1 and B2 are in mm. The kind is stored as passed in, not normalised.
bool CWindLoadContext::WallAreasAndCoefficients(uint8_t reduce, uint8_t isPost, double L,
                                                double paneLength, double B1, double B2,
                                                uint32_t kind, uint8_t windFromLeft,
                                                CLoadRecord& out) const {
    paneLength = std::min(paneLength, L);
    out.referenceHeight = ReferenceHeight(false);
    // The lengths are in mm here; the divided-post threshold is 0.1 m as on the pages.
    uint8_t trapezoid = IsWithinLimit(isPost, L * 0.001, paneLength * 0.001) ? 1 : 0;
    double w1, w2;
    // The widths are capped by L only for the trapezoid: L = 1000 and B1 = 3000 give w1 = 500,
    // where the 45° ends meet in a triangle. In the other branch half of each field counts in
    // full, and trapezoid is cleared so that the area formula matches.
    if (trapezoid && reduce) {
        w1 = std::min(B1, L) / 2.0;
        w2 = std::min(B2, L) / 2.0;
    } else {
        w1 = B1 / 2.0;
        w2 = B2 / 2.0;
        trapezoid = 0;
    }
    // Both strips are looked up with the total area of the element, so their coefficients differ
    // only through the zone in which each strip lies.
    const double A = LoadedAreaPart(trapezoid, L, w2) + LoadedAreaPart(trapezoid, L, w1);
    const TQ_C_Extent first = BuildLoadStrip(0, isPost, L, B1, B2, w1, w2);
    const TQ_C_Extent second = BuildLoadStrip(1, isPost, L, B1, B2, w1, w2);
    out.cpFirstStrip = GetWindCoefficient(kind, windFromLeft, A, first, out.areaFirstStrip,
                                          out.zoneWidthA, out.zoneWidthB, out.zoneWidthC);
    out.cpSecondStrip = GetWindCoefficient(kind, windFromLeft, A, second, out.areaSecondStrip,
                                           out.zoneWidthA, out.zoneWidthB, out.zoneWidthC);
    out.kind = kind;
    out.q = GetVelocityPressureAtReferenceHeight();
    return true;
}

// Always uses the post layout of the strips. RoofCoefficient needs them only to tell whether a
// strip has any extent, and no loaded area enters.
bool CWindLoadContext::RoofAreasAndCoefficients(double pitch, double L, double /*L2*/, double B1,
                                                double B2, uint32_t kind, CLoadRecord& out) const {
    out.referenceHeight = ReferenceHeight(true);
    const double w1 = B1 / 2.0;
    const double w2 = B2 / 2.0;
    const TQ_C_Extent first = BuildLoadStrip(0, 1, L, B1, B2, w1, w2);
    const TQ_C_Extent second = BuildLoadStrip(1, 1, L, B1, B2, w1, w2);
    out.cpFirstStrip = RoofCoefficient(kind, pitch, first, out.areaFirstStrip);
    out.cpSecondStrip = RoofCoefficient(kind, pitch, second, out.areaSecondStrip);
    out.kind = kind;
    out.q = GetVelocityPressureAtHeight();
    return true;
}

// Writes only the second strip. The first keeps what the caller had in it, and
// GetGoverningWindLoad takes the larger of the two, so the record must be initialised beforehand.
bool CWindLoadContext::LamelleAreasAndCoefficient(double W, double H, uint8_t isPost, uint32_t kind,
                                                  uint8_t windFromLeft, CLoadRecord& out) const {
    out.referenceHeight = ReferenceHeight(false);
    const double A = W * H * 1e-6;
    const TQ_C_Extent rect = BuildLamellaRect(isPost, W, H);
    out.cpSecondStrip = GetWindCoefficient(kind, windFromLeft, A, rect, out.areaSecondStrip,
                                           out.zoneWidthA, out.zoneWidthB, out.zoneWidthC);
    out.kind = kind;
    out.q = GetVelocityPressureAtReferenceHeight();
    return true;
}

double CWindLoadContext::GetWindCoefficient(uint32_t kind, uint8_t windFromLeft, double A,
                                            const TQ_C_Extent& strip, uint32_t& area,
                                            double& widthA, double& widthB, double& widthC) const {
    // Set before any return, so that area is defined on the paths that determine no zone. The zone
    // widths are not touched on those paths.
    area = kWindAreaNone;
    const la::ILastDat* data = Data();
    if (!data)
        return 1.0;
    switch (Type()) {
    case 2:
        // A coefficient given directly applies to pressure and suction alike, whatever the area or
        // position.
        return data->GetCoefficient();
    case 1:
        if (dynamic_cast<const la::CLastDatDE*>(data))
            return WallCoefficientDE(kind, windFromLeft, A, strip, area, widthA, widthB, widthC);
        if (dynamic_cast<const la::CLastDatNL*>(data))
            return GetCoefficientNL(kind, windFromLeft, A, strip, area, widthA, widthB, widthC);
        return 1.0;
    default:
        return 1.0;
    }
}

// The order of the tests matters: a round plan has no zones and leaves first, then a strip without
// extent, then pressure, which is area D everywhere. Only suction depends on the position along
// the side and sets the zone widths.
uint32_t CWindLoadContext::DetermineWindArea(uint32_t kind, uint8_t windFromLeft,
                                             const TQ_C_Extent& strip, double A, double& widthA,
                                             double& widthB, double& widthC) const {
    const la::ILastDat* data = Data();
    const bool german = dynamic_cast<const la::CLastDatDE*>(data) != nullptr;
    const bool dutch = dynamic_cast<const la::CLastDatNL*>(data) != nullptr;
    if (!german && !dutch)
        return kWindAreaNone;
    if (data->GetPlanShape() == 1)
        return IsPressure(kind) ? kWindAreaRoundPressure : kWindAreaRoundSuction;
    // Strips are built in mm, but the building dimensions and zones are in m.
    const TQ_C_Extent box = MillimetresToMetres(strip);
    if (!HasExtent(box))
        return kWindAreaNone;
    if (IsPressure(kind))
        return kWindAreaD;
    double b, h, t;
    GetBuildingDimensions(b, h, t);
    if (german)
        return SideZonesDE(b, t, h, box, windFromLeft, widthA, widthB, widthC);

    // Every suction result sets all three widths, so no width of an earlier element stays.
    widthA = widthB = widthC = 0.0;
    // From 10 m² on the position of the strip is not examined. The widths are split at t: b = 20
    // and t = 12 give 12 and 8.
    if (A >= 10.0) {
        widthA = t;
        if (b > t)
            widthB = b - t;
        return kWindAreaA;
    }
    const double m = std::min(b, t);
    double e = m <= 3.0 * h ? 0.15 * m : std::max(0.45 * h, 0.4 * m);
    // The edge zone is at least 1 m wide. With b = t = h = 5 the formula gives 0.75, which becomes
    // 1.0, leaving 4.0 for zone B.
    if (e < 1.0)
        e = 1.0;
    widthA = e;
    widthB = b - e;
    const TQ_C_Extent edge = windFromLeft ? ZoneBox(0.0, e, h) : ZoneBox(b - e, b, h);
    const TQ_C_Extent rest = windFromLeft ? ZoneBox(e, b, h) : ZoneBox(0.0, b - e, h);
    // The edge zone is tested first, so a strip lying in both zones counts as A.
    if (OverlapsAlongSide(edge, box))
        return kWindAreaA;
    if (OverlapsAlongSide(rest, box))
        return kWindAreaB;
    return kWindAreaA;
}

// Splits the side of length b into up to three suction zones and returns the first one, counted
// from the windward edge, that the strip overlaps. All dimensions are in m.
uint32_t CWindLoadContext::SideZonesDE(double b, double t, double h, const TQ_C_Extent& strip,
                                       uint8_t windFromLeft, double& widthA, double& widthB,
                                       double& widthC) const {
    // With b = 20, t = 15 and h = 5, e is 10: A covers 0..2, B 2..10 and C 10..20. With e between
    // b and 5 · b zone C disappears, and above that A covers the whole side.
    const double e = std::min(2.0 * h, t);
    // Zone bounds along x measured from the windward edge; [from, to) per zone.
    double bounds[3][2] = {{0, 0}, {0, 0}, {0, 0}};
    int count;
    widthA = widthB = widthC = 0.0;
    if (e > 5.0 * b) {
        bounds[0][1] = b;
        widthA = b;
        count = 1;
    } else if (e >= b) {
        bounds[0][1] = e / 5.0;
        bounds[1][0] = e / 5.0;
        bounds[1][1] = b;
        widthA = e / 5.0;
        widthB = b - e / 5.0;
        count = 2;
    } else {
        bounds[0][1] = e / 5.0;
        bounds[1][0] = e / 5.0;
        bounds[1][1] = e;
        bounds[2][0] = e;
        bounds[2][1] = b;
        widthA = e / 5.0;
        widthB = 4.0 * e / 5.0;
        widthC = b - e;
        count = 3;
    }
    for (int i = 0; i < count; ++i) {
        double x0 = bounds[i][0], x1 = bounds[i][1];
        // Wind from the right mirrors the zones: A at 0..2 of a side of 20 becomes 18..20.
        // Swapping the two bounds keeps x0 <= x1.
        if (!windFromLeft) {
            x0 = b - bounds[i][1];
            x1 = b - bounds[i][0];
        }
        // Adding i relies on the codes of A, B and C being consecutive.
        if (OverlapsAlongSide(ZoneBox(x0, x1, h), strip))
            return static_cast<uint32_t>(kWindAreaA + i);
    }
    return kWindAreaA;
}

// Looks up the coefficient in two steps: first by area within each of the three rows for h/b, then
// linearly between the two rows that enclose the actual ratio. The results are absolute values;
// whether they press or suck follows from kind.
double CWindLoadContext::WallCoefficientDE(uint32_t kind, uint8_t windFromLeft, double A,
                                           const TQ_C_Extent& strip, uint32_t& area, double& widthA,
                                           double& widthB, double& widthC) const {
    area = DetermineWindArea(kind, windFromLeft, strip, A, widthA, widthB, widthC);
    const la::ILastDat* data = Data();
    if (data && data->GetPlanShape() == 1)
        return IsPressure(kind) ? 1.0 : 2.2;
    double b, h, t;
    GetBuildingDimensions(b, h, t);
    // Guards the division by b; area has already been set.
    if (b <= kEps)
        return 1.0;
    const double ratio = h / b;

    // c1 and c10 for h/b >= 5, = 1 and <= 0.25, by area A, B, C, D.
    static const double table[4][3][2] = {
        {{1.7, 1.4}, {1.4, 1.2}, {1.4, 1.2}},
        {{1.1, 0.8}, {1.1, 0.8}, {1.1, 0.8}},
        {{0.7, 0.5}, {0.5, 0.5}, {0.5, 0.5}},
        {{1.0, 0.8}, {1.0, 0.8}, {1.0, 0.7}},
    };
    // Keeps the table index within 0..3, so that a strip without a zone does not read outside the
    // table.
    if (area < kWindAreaA || area > kWindAreaD)
        return 1.0;
    const double(*row)[2] = table[area - kWindAreaA];
    const double c5 = InterpolateCpeByArea(A, row[0][0], row[0][1]);
    const double c1 = InterpolateCpeByArea(A, row[1][0], row[1][1]);
    const double c025 = InterpolateCpeByArea(A, row[2][0], row[2][1]);

    // The intervals meet without a gap around h/b = 1.
    if (ratio >= 4.999999)
        return c5;
    // Linear from 1 to 5: a ratio of 3 lies halfway, so area A at 10 m² gives 1.2 + 0.2 · 0.5 =
    // 1.3.
    if (ratio > 1.000001)
        return c1 + (c5 - c1) * (ratio - 1.0) * 0.25;
    if (ratio >= 0.999999)
        return c1;
    // Linear from 0.25 to 1, a span of 0.75, hence the factor 4/3: a ratio of 0.625 lies halfway,
    // so area D at 10 m² gives 0.75.
    if (ratio > 0.250001)
        return c025 + (c1 - c025) * (ratio - 0.25) * 4.0 / 3.0;
    return c025;
}

// The area is determined even where the coefficient does not depend on it, because the record
// shows it.
double CWindLoadContext::GetCoefficientNL(uint32_t kind, uint8_t windFromLeft, double A,
                                          const TQ_C_Extent& strip, uint32_t& area, double& widthA,
                                          double& widthB, double& widthC) const {
    area = DetermineWindArea(kind, windFromLeft, strip, A, widthA, widthB, widthC);
    if (IsPressure(kind))
        return 0.8;
    if (A >= 10.0)
        return 0.8;
    // Suction is interpolated with its negative sign and returned as an absolute value: -1.2 and
    // -0.9 at 3.16 m² give 1.05.
    if (area == kWindAreaA)
        return std::fabs(InterpolateCpeByArea(A, -1.2, -0.9));
    return std::fabs(InterpolateCpeByArea(A, -1.0, -0.8));
}

// Depends only on pitch and kind for type 1, without distinguishing countries. A strip without
// extent, as from a field width of 0, gets 1.0 and no area.
double CWindLoadContext::RoofCoefficient(uint32_t kind, double pitch, const TQ_C_Extent& strip,
                                         uint32_t& area) const {
    area = kWindAreaNone;
    const la::ILastDat* data = Data();
    if (!data)
        return 1.0;
    if (Type() == 2)
        return data->GetCoefficient();
    if (Type() != 1)
        return 1.0;
    if (!HasExtent(strip))
        return 1.0;
    area = kWindAreaH;
    const bool pressure = IsPressure(kind);
    // A pitch of exactly 15 belongs to the flat band and one of exactly 60 to the middle band.
    // Values outside 0..60 take the last pair.
    if (pitch >= 0.0 && pitch <= 15.0)
        return pressure ? 0.2 : 0.8;
    if (pitch > 15.0 && pitch <= 60.0)
        return pressure ? 0.7 : 1.0;
    return pressure ? 0.8 : 1.0;
}
