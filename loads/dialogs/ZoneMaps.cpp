/*
 * Runs each zone map modally and copies the chosen zone to the caller only after IDOK, so a
 * cancelled map leaves the output arguments untouched. The maps' hit test reads its mask pixels
 * through ReadMaskColour.
 */
#include "loads/dialogs/ZoneMaps.h"

#include "loads/dialogs/DialogSchneeKarte.h"
#include "loads/dialogs/Karte.h"
#include "loads/dialogs/KarteEislasten.h"
#include "platform/MessageBox.h"
#include "platform/ui/DIBSection.h"

bool ReadMaskColour(const CDIBSection& mask, int column, int row, DWORD& colour) {
    // The address below counts three bytes per pixel, so other depths are refused.
    if (mask.IsEmpty() || mask.GetBitsPerPixel() != 24)
        return false;
    if (column < 0 || row < 0 || column >= mask.GetWidth() || row >= mask.GetHeight())
        return false;
    // A 24-bit bitmap stores blue, green, red: column 10 starts at byte 30, with its red value in
    // byte 32.
    const BYTE* p = mask.GetLine(row) + 3 * column;
    colour = MaskColourOf(p[2], p[1], p[0]);
    return true;
}

namespace {

bool RunKarte(int mode, DWORD& zone) {
    CKarte dlg(mode);
    if (dlg.DoModal() != IDOK)
        return false;
    zone = dlg.GetZone();
    return true;
}

} // namespace

bool RunKarteWindDE(DWORD& zone) {
    return RunKarte(0, zone);
}

bool RunKarteWindNL(DWORD& area) {
    return RunKarte(2, area);
}

bool RunSchneeKarte(DWORD& zone, BYTE& lowland) {
    CDialogSchneeKarte dlg;
    if (dlg.DoModal() != IDOK)
        return false;
    zone = dlg.GetZone();
    lowland = dlg.GetTiefebene();
    return true;
}

bool RunKarteEislasten(DWORD& zone) {
    CKarteEislasten dlg;
    if (dlg.DoModal() != IDOK)
        return false;
    zone = dlg.GetZone();
    return true;
}
