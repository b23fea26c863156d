#pragma once
// The steel catalogue's profiles for the transom under glass load (series 98 and 99).
#include "modules/common/ProfilEntry.h"
#include "modules/common/SteelResultBranch.h"
#include "modules/riegelglaslast/GlaslastSteelBranch.h"
#include "platform/ui/UiTypes.h"

struct GlaslastParameter;
class CDC;
namespace mos {
class IItem;
}

// The catalogue item at the index as an entry when it is of the calculation's kind of steel
// and its Iy reaches the required one; it then sets the current material.
bool CheckGlassLoadSteelProfile(int catalogueIndex, const GlaslastParameter& record,
                                ProfilEntry& entry);
// The picker on the record; true with the chosen index.
bool PickGlassLoadSteelProfile(const GlaslastParameter& record, int& catalogueIndex);

// The designer's branch of the glass-load result page's series 98 and 99.
class CGlassLoadSteelBranch : public IGlaslastSteelBranch {
public:
    bool CheckProfile(int catalogueIndex, const GlaslastParameter& record,
                      ProfilEntry& entry) override {
        return CheckGlassLoadSteelProfile(catalogueIndex, record, entry);
    }
    bool DrawPicture(int catalogueIndex, CDC* dc, const RECT& area) override {
        return DrawMontanPicture(catalogueIndex, dc, area);
    }
    bool PickProfile(const GlaslastParameter& record, int& catalogueIndex) override {
        return PickGlassLoadSteelProfile(record, catalogueIndex);
    }
};
