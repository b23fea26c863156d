#include "loads/dialogs/ZoneMaps.h"

#include "loads/dialogs/DialogSchneeKarte.h"
#include "loads/dialogs/Karte.h"
#include "loads/dialogs/KarteEislasten.h"
#include "platform/MessageBox.h"
#include "platform/ui/DIBSection.h"

bool ReadMaskWord(const CDIBSection& mask, int column, int row, DWORD& word) {
    if (mask.IsEmpty() || mask.GetBitsPerPixel() != 24)
        return false;
    if (column < 0 || row < 0 || column >= mask.GetWidth() || row >= mask.GetHeight())
        return false;
    const BYTE* p = mask.GetLine(row) + 3 * column;
    // The last pixel of a row has no follower of its own: its own blue byte stands in.
    const BYTE next = column + 1 < mask.GetWidth() ? p[3] : p[0];
    word = static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 |
           static_cast<DWORD>(p[2]) << 16 | static_cast<DWORD>(next) << 24;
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
