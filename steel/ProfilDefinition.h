#pragma once
// The rules of a steel profile's definition: the kinds' input checks and the searches for the
// least depth and the least common plate thickness that reach required section values.
#include <string>

namespace mos {
class IItem;
}

// What sets the kinds' definitions apart.
struct MosKindRules {
    int leastDepth;          // mm
    unsigned leastDepthText; // message when the depth is below it
    bool widthTest;          // box and U: the webs must stay below the view width
    bool widthTestFirst;     // U: the width test comes before the least depth
    int webList;             // 0 full, 1 width-limited, 2 TR ("5", "6")
};
// The rules of a kind (0..4); those of the box for any other id.
const MosKindRules& GetMosKindRules(int type);

// Messages of the checks and searches.
constexpr unsigned IDS_MOS_PLATE_SUM = 61581;
constexpr unsigned IDS_MOS_NO_DEPTH = 61584;
constexpr unsigned IDS_MOS_DEPTH_FOUND = 61585;
constexpr unsigned IDS_MOS_MAX_DEPTH = 61586;
constexpr unsigned IDS_MOS_NOT_OPTIMISED = 61587;
constexpr unsigned IDS_MOS_VIEW_WIDTH = 61588;
constexpr unsigned IDS_MOS_PLATES_FOUND = 61596;
constexpr unsigned IDS_MOS_NO_PLATES = 61597;
constexpr unsigned IDS_MOS_GEOMETRY = 73001;

// The plates of the kind that must stay below the depth (mm).
double MosPlateSum(const mos::IItem& item);
// True when every plate of the item's section has a size: thicknesses and view width above
// zero, a web (wall, leg) height left beside the flanges and the bar, and a flange width left
// beside the webs.
bool MosGeometryPossible(const mos::IItem& item);
// The first check the item fails, as its message id; 0 when it passes every check.
unsigned CheckMosInput(const mos::IItem& item);
// The number of entries of the kind's web list for the item's material and view width.
int MosWebEntryCount(const mos::IItem& item);

// Required values of a search: Ix (cm⁴) and Wx (cm³); a magnitude of at most 1e-6 counts as
// reached from the start.
struct MosRequired {
    double ix = 0.0;
    double wx = 0.0;
};

// The least depth, from the kind's least depth in steps of 5 mm up to 1000 mm, at which the
// item with its plates reaches both values; only depths the checks admit are tried. The
// item's depth is left at the one found; false (the item's depth as it was) when none is.
bool FindMinDepth(const MosRequired& required, mos::IItem& item);
// The least index, taken alike for flange and web, that reaches both values at the item's
// depth; only indexes that the kind's lists offer and the checks admit are tried. The item
// then holds that index; false (its plates as they were) when none does.
bool FindMinStegIndex(const MosRequired& required, mos::IItem& item);
