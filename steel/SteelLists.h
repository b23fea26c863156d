#pragma once
// Contents of the steel dialogs' drop-down lists, the picture's place in its frame and the
// own-weight term of the glass-load transom.
#include "platform/ui/Rect.h"

#include <string>
#include <vector>

struct GlaslastParameter;
namespace mos {
class IItem;
}

// One list entry: its text and its item data (-1 where the list carries none).
struct SteelListEntry {
    std::wstring text;
    int data = -1;
};
using SteelList = std::vector<SteelListEntry>;

// "50", "60" (view-width index 0, 1).
SteelList AnsichtsbreiteEntries();
// "25", "30", "36" (bar index 0..2).
SteelList StabdurchmesserEntries();
// "5", "6", whatever the material.
SteelList TRStegEntries(bool isStainless);
// "5" to "15"; width-limited: "18" only at width index 1; otherwise "18", "20", "25" and
// "30" for stainless steel.
SteelList StegEntries(bool isStainless, bool widthLimited, int widthIndex);
// "5" to "25", and "30" for stainless steel.
SteelList GurtEntries(bool isStainless);
// Mode 0 all four materials, 1 the two steels, 2 the two stainless steels; item data is
// the material index.
SteelList MaterialEntries(int mode);
// The entry a list of count entries selects for an index: the index itself, the first
// entry for -1 or an index beyond the last, -1 for an empty list. (Other negative indexes
// select the first entry too.)
int SteelListSelection(int count, int index);
// The first entry whose item data is the material, else the first entry; -1 when empty.
int MaterialListSelection(const SteelList& list, int material);

// Where a bitmap of w x h pixels goes in a frame: at its own size in the corner when it
// fits on a screen, else fitted to the frame's aspect; centred either way.
RECT BitmapTargetInFrame(const RECT& frame, int w, int h, bool printer);

// The uniform-load share of the glass-load transom's required Iy (cm⁴): its simply supported
// span l (m) under q (kN/m) within the deflection f (m), times sin alpha, with the E-modulus
// of the program's current material; 0 without a record.
double CalcSingleSpanRequiredI(const GlaslastParameter* record, double q);
// The Iy (cm⁴) the item needs under the glass-load record: the two point loads and its own
// weight (0.0079 kN/m per cm² of area).
double GlassLoadRequiredIy(const mos::IItem& item, const GlaslastParameter& record);
