/*
 * Admits a steel catalogue item by kind of steel and required Iy before filling the entry, and
 * passes the same load record to the picker.
 */
#include "modules/riegelglaslast/GlassLoadSteel.h"

#include "core/Werkstoff.h"
#include "modules/common/SteelResultBranch.h"
#include "steel/dialogs/DialogMontanstahl.h"
#include "steel/GlaslastParameter.h"
#include "steel/Item.h"
#include "steel/MosItems.h"
#include "steel/SteelLists.h"

bool CheckGlassLoadSteelProfile(int catalogueIndex, const GlaslastParameter& record,
                                ProfilEntry& entry) {
    const mos::IItem* item = MontanCatalogueItem(catalogueIndex);
    if (!item || item->IsSteel() != CWerkstoff::GetInstance().IsBaustahl())
        return false;
    // The requirement depends on the item itself; an equal Iy passes, and a refused item leaves
    // the entry unfilled.
    if (GlassLoadRequiredIy(*item, record) > item->GetIy())
        return false;
    FillMontanProfilEntry(*item, catalogueIndex, entry);
    return true;
}

bool PickGlassLoadSteelProfile(const GlaslastParameter& record, int& catalogueIndex) {
    return PickMontanstahlProfile(&record, &catalogueIndex, false);
}
