/*
 * Judges whether a steel section's dimensions are admissible and searches for the least depth or
 * the least common plate index that reaches a required Ix and Wx. One table row per kind steers
 * the input check, the start of the depth search and the choice of web list. Both searches alter
 * the caller's item in place, pass each candidate through CheckMosInput before asking for its
 * section values, and put the old dimensions back when nothing is found.
 */
#include "steel/ProfilDefinition.h"

#include "steel/ItemTRProfil.h"
#include "steel/MosItems.h"
#include "steel/SteelLists.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTol = 1e-6;

// The kind id is the index into this table, so the rows must keep the order of the ids.
const MosKindRules kRules[] = {
    {50, 61589, true, false, 0},  // box
    {40, 61591, true, true, 0},   // U
    {30, 61590, false, false, 1}, // T
    {50, 61589, false, false, 1}, // H
    {60, 61592, false, false, 2}, // TR
};

// The tolerance applies only to a requirement near zero; a real one gets none, so 99.9999999 does
// not reach 100.
bool Reached(double required, double value) {
    return std::fabs(required) <= kTol || value >= required;
}

} // namespace

const MosKindRules& GetMosKindRules(int type) {
    if (type < 0 || type > 4)
        return kRules[0];
    return kRules[type];
}

// CheckMosInput demands a depth above this sum. A T with a 10 mm flange gives 20, so a depth of 20
// fails.
double MosPlateSum(const mos::IItem& item) {
    const double tf = item.GetFlangeThickness();
    switch (item.GetType()) {
    case MOS_U:
        return tf;
    case MOS_T:
        return tf + 10.0;
    case MOS_TR:
        if (const auto* tr = dynamic_cast<const mos::CItemTRProfil*>(&item))
            return tf + tr->GetBarDiameter();
        return tf + 25.0;
    default:
        return 2.0 * tf;
    }
}

bool MosGeometryPossible(const mos::IItem& item) {
    const double b = item.GetViewWidth(), h = item.GetDepth();
    const double tf = item.GetFlangeThickness(), tw = item.GetWebThickness();
    // The negated comparisons also turn away NaN, which a plain "<= 0" would let through.
    if (!std::isfinite(h) || !(b > 0.0) || !(tf > 0.0) || !(tw > 0.0))
        return false;
    double web = h - 2.0 * tf; // box and H: between the two flanges
    double flange = b - tw;    // T, H and TR: the two outstands
    switch (item.GetType()) {
    case MOS_KASTEN:
        flange = b - 2.0 * tw;
        break;
    case MOS_U:
        web = h - tf;
        flange = b - 2.0 * tw;
        break;
    case MOS_T:
        web = h - tf;
        break;
    case MOS_TR:
        if (const auto* tr = dynamic_cast<const mos::CItemTRProfil*>(&item))
            web = h - tf - tr->GetBarDiameter();
        else
            return false;
        break;
    default:
        break;
    }
    return web > kTol && flange > kTol;
}

unsigned CheckMosInput(const mos::IItem& item) {
    const MosKindRules& rules = GetMosKindRules(item.GetType());
    const double depth = item.GetDepth();
    if (depth > 1000.0)
        return IDS_MOS_MAX_DEPTH;
    // Negated so that a NaN depth, which passes the test above, stops here.
    if (!(MosPlateSum(item) + kTol < depth))
        return IDS_MOS_PLATE_SUM;
    const bool widthOk = 2.0 * item.GetWebThickness() + kTol < item.GetViewWidth();
    // With two 25 mm webs in a 50 mm view width and too small a depth, a U reports the width,
    // whereas a box reports the depth.
    if (rules.widthTest && rules.widthTestFirst && !widthOk)
        return IDS_MOS_VIEW_WIDTH;
    if (depth < rules.leastDepth - kTol)
        return rules.leastDepthText;
    if (rules.widthTest && !widthOk)
        return IDS_MOS_VIEW_WIDTH;
    if (!MosGeometryPossible(item))
        return IDS_MOS_GEOMETRY;
    return 0;
}

int MosWebEntryCount(const mos::IItem& item) {
    switch (GetMosKindRules(item.GetType()).webList) {
    case 1:
        return int(StegEntries(item.IsStainless(), true, item.GetWidthIndex()).size());
    case 2:
        return int(TRStegEntries(item.IsStainless()).size());
    default:
        return int(StegEntries(item.IsStainless(), false, item.GetWidthIndex()).size());
    }
}

bool FindMinDepth(const MosRequired& required, mos::IItem& item) {
    const double before = item.GetDepth();
    bool ixReached = std::fabs(required.ix) <= kTol;
    bool wxReached = std::fabs(required.wx) <= kTol;
    try {
        for (int depth = GetMosKindRules(item.GetType()).leastDepth; depth <= 1000; depth += 5) {
            item.SetDepth(depth);
            // A failing depth is skipped, not final: a box with 30 mm flanges has a plate sum of
            // 60, so 50, 55 and 60 fail and 65 is the first one calculated.
            if (CheckMosInput(item) != 0)
                continue;
            // A value once reached stays reached for the greater depths and is not calculated
            // again.
            ixReached = ixReached || Reached(required.ix, item.GetIx());
            wxReached = wxReached || Reached(required.wx, item.GetWx());
            if (ixReached && wxReached)
                return true;
        }
    } catch (...) {
    }
    // Reached after an exception too, so a failed calculation also gives the caller its old depth
    // back.
    item.SetDepth(before);
    return false;
}

bool FindMinStegIndex(const MosRequired& required, mos::IItem& item) {
    auto* plates = dynamic_cast<mos::CItem*>(&item);
    if (!plates)
        return false;
    const int flangeBefore = item.GetFlangeIndex();
    const int webBefore = item.GetWebIndex();
    bool ixReached = std::fabs(required.ix) <= kTol;
    bool wxReached = std::fabs(required.wx) <= kTol;
    // The lists of the dialog end below the item's own range for some kinds and materials.
    const int last =
        std::min({item.GetMaxWebIndex(), item.GetMaxFlangeIndex(), MosWebEntryCount(item) - 1,
                  int(GurtEntries(item.IsStainless()).size()) - 1});
    try {
        for (int index = item.GetMinWebIndex(); index <= last; ++index) {
            plates->SetFlangeIndex(index);
            plates->SetWebIndex(index);
            if (CheckMosInput(item) != 0)
                continue;
            ixReached = ixReached || Reached(required.ix, item.GetIx());
            wxReached = wxReached || Reached(required.wx, item.GetWx());
            if (ixReached && wxReached)
                return true;
        }
    } catch (...) {
    }
    plates->SetFlangeIndex(flangeBefore);
    plates->SetWebIndex(webBefore);
    return false;
}
