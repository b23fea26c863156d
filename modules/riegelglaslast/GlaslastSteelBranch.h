#pragma once
// The seam of the steel catalogue's series 98 and 99 on the glass-load result page: the steel
// profile designer installs its branch; without one those series offer no profile.
#include "modules/common/ProfilEntry.h"
#include "platform/ui/UiTypes.h"
#include "steel/GlaslastParameter.h"

class CDC;

// What the glass-load result page asks of the steel catalogue.
class IGlaslastSteelBranch {
public:
    virtual ~IGlaslastSteelBranch() = default;
    // The catalogue item at the index as an entry (area, Iy, Ix, depth, Wx, index) when it is
    // of the current kind of steel and its Iy reaches the required Iy of the record with its
    // own weight of 0.0079 kN/m per cm²; sets the current material from the item.
    virtual bool CheckProfile(int catalogueIndex, const GlaslastParameter& record,
                              ProfilEntry& entry) = 0;
    // Draws the item's picture into the area; false when there is none.
    virtual bool DrawPicture(int catalogueIndex, CDC* dc, const RECT& area) = 0;
    // "Profil definieren...": the catalogue picker with the record; true with the chosen
    // index written back.
    virtual bool PickProfile(const GlaslastParameter& record, int& catalogueIndex) = 0;
};

// The branch in use (null: none installed); the caller keeps it alive.
IGlaslastSteelBranch* GetGlaslastSteelBranch();
IGlaslastSteelBranch* SetGlaslastSteelBranch(IGlaslastSteelBranch* branch);
