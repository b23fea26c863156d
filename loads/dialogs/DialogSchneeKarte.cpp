/*
 * Adds a second picture, the lowland mask, to the general zone map. Each hit test inside the map
 * first records whether the point is lowland and then leaves the zone to the base class; the zone
 * text reads that flag afterwards.
 */
#include "loads/dialogs/DialogSchneeKarte.h"

#include "core/Helpers.h"
#include "loads/dialogs/ZoneMaps.h"
#include "platform/MessageBox.h"

namespace {

constexpr UINT kFrame = 1273;
constexpr UINT kZoneText = 1272;
constexpr UINT kLowlandMask = 313;
constexpr UINT kLowlandText = 61549;
constexpr DWORD kLowlandColour = MaskColourOf(252, 0, 7);

} // namespace

CDialogSchneeKarte::CDialogSchneeKarte(CWnd* parent)
    : CZoneMapDialog(kTemplateId, kFrame, kZoneText, 272, 273,
                     {{MaskColourOf(166, 202, 240), 61469},
                      {MaskColourOf(64, 128, 192), 61470},
                      {MaskColourOf(0, 128, 192), 61471},
                      {MaskColourOf(0, 96, 192), 61472},
                      {MaskColourOf(0, 64, 128), 61473}},
                     parent) {
    // Enter picks nothing: only a click into a zone or "Abbrechen" ends the map.
    MapCommand(IDOK, [] {});
}

BOOL CDialogSchneeKarte::OnInitDialog() {
    CZoneMapDialog::OnInitDialog();
    LoadPicture(kLowlandMask, m_Lowland);
    return TRUE;
}

bool CDialogSchneeKarte::HitTest(int x, int y, DWORD& zone) {
    int column = 0, row = 0;
    // Outside the map the flag keeps the value of the last point inside.
    if (!MaskPixelAt(x, y, column, row))
        return false;
    DWORD colour = 0;
    // Needs an exact colour match; a pixel that cannot be read counts as not lowland.
    m_bTiefebene =
        ReadMaskColour(m_Lowland, column, row, colour) && colour == kLowlandColour ? 1 : 0;
    return CZoneMapDialog::HitTest(x, y, zone);
}

// Describes the point tested last, since the flag is not tied to the zone passed in.
CString CDialogSchneeKarte::ZoneText(DWORD zone) const {
    CString text = CZoneMapDialog::ZoneText(zone);
    if (m_bTiefebene) {
        text += L" ";
        text += CString(LoadResString(kLowlandText));
    }
    return text;
}
