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
    CWerkstoff& material = CWerkstoff::GetInstance();
    if (!item || item->IsSteel() != material.IsBaustahl())
        return false;
    if (GlassLoadRequiredIy(*item, record) > item->GetIy())
        return false;
    entry.artikelNr = item->GetArticleNumber().c_str();
    entry.profilart = 0.0;
    entry.a = item->GetArea();
    entry.iy = item->GetIy();
    entry.ix = item->GetIx();
    entry.ph = FormatDouble(item->GetDepth()).c_str();
    entry.wx = item->GetWx();
    entry.catalogueIndex = catalogueIndex;
    entry.imageIndex = -1;
    const int m = item->GetMaterial();
    material.SetTyp(m >= 0 && m <= 3 ? m + 1 : 1);
    return true;
}

bool PickGlassLoadSteelProfile(const GlaslastParameter& record, int& catalogueIndex) {
    return PickMontanstahlProfile(&record, &catalogueIndex, false);
}
