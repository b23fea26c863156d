/*
 * Tests catalogue steel profiles against a glass load and draws their pictures.
 * GlassLoadRequiredIy gives the inertia a profile needs, CheckGlassLoadSteelProfile compares it
 * with what the profile has and fills the caller's entry, and an accepted profile also sets the
 * type of the shared CWerkstoff instance. Picking by hand is handed on to PickMontanstahlProfile.
 */
#include "steel/dialogs/GlassLoadSteel.h"

#include "app/WinBmpEx.h"
#include "core/Werkstoff.h"
#include "modules/common/GlaslastParameter.h"
#include "platform/ui/DC.h"
#include "steel/Item.h"
#include "steel/MosItems.h"
#include "steel/SteelLists.h"
#include "steel/dialogs/DialogMontanstahl.h"
#include "steel/dialogs/SteelDialogSupport.h"
#include "steel/dialogs/SteelResultBranch.h"

#include <algorithm>
#include <cmath>

namespace {
// Printed pictures are made at most this wide and stretched into their frame.
constexpr int kPrintPictureWidth = 600;
} // namespace

double GlassLoadRequiredIy(const mos::IItem& item, const GlaslastParameter& record) {
    // The area enters the load, so each profile has its own requirement: an area of 50 adds a load
    // of 0.395.
    return record.PointLoadTerm() + CalcSingleSpanRequiredI(&record, item.GetArea() * 0.0079);
}

bool CheckGlassLoadSteelProfile(int catalogueIndex, const GlaslastParameter& record,
                                ProfilEntry& entry) {
    const mos::IItem* item = MontanCatalogueItem(catalogueIndex);
    CWerkstoff& material = CWerkstoff::GetInstance();
    if (!item || item->IsSteel() != material.IsBaustahl())
        return false;
    // An exactly equal Iy passes. Up to here neither entry nor the shared material has been
    // touched.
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
    // Codes 0 to 3 become types 1 to 4, so 2 gives 3; a code outside that range, such as 7, gives
    // 1.
    material.SetTyp(m >= 0 && m <= 3 ? m + 1 : 1);
    return true;
}

bool DrawMontanPicture(int catalogueIndex, CDC* dc, const RECT& area) {
    const mos::IItem* item = MontanCatalogueItem(catalogueIndex);
    if (!item || !dc)
        return false;
    int w = area.right - area.left, h = area.bottom - area.top;
    if (w <= 0 || h <= 0)
        return false;
    if (dc->IsPrinting() && w > kPrintPictureWidth) {
        // Keeps the aspect: 1200 x 800 becomes 600 x 400. The lower bound of 1 keeps a very flat
        // area from rounding to height 0.
        h = std::max(1, int(std::lround(double(h) * kPrintPictureWidth / w)));
        w = kPrintPictureWidth;
    }
    CWinBmpEx* picture = item->RenderPicture(w, h);
    if (!picture)
        return false;
    DrawBitmapInFrame(dc, area, picture);
    delete picture;
    return true;
}

bool PickGlassLoadSteelProfile(const GlaslastParameter& record, int& catalogueIndex) {
    return PickMontanstahlProfile(&record, &catalogueIndex, false);
}
