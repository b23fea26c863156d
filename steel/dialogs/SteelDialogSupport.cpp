/*
 * Fills and reads the drop-down lists of the steel dialogs and paints their picture frame. Each
 * Fill function takes its entries from SteelLists, rebuilds the list and then selects the wanted
 * entry. For pictures, PictureControlRect gives the place, RedrawPictureControl requests the
 * repaint, and PaintSteelPictureFrame renders the item and passes the bitmap to DrawBitmapInFrame.
 */
#include "steel/dialogs/SteelDialogSupport.h"

#include "core/Helpers.h"
#include "core/WinBmpEx.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DC.h"
#include "steel/Item.h"
#include "steel/SteelLists.h"

namespace {

constexpr unsigned IDS_KEIN_BILD = 32829;

void Fill(CComboBox& list, const SteelList& entries) {
    list.ResetContent();
    for (const SteelListEntry& e : entries) {
        const int at = list.AddString(e.text.c_str());
        // Entries with negative data get no item data, so they should be read by position and not
        // through GetComboSelData.
        if (e.data >= 0)
            list.SetItemData(at, DWORD_PTR(e.data));
    }
}

} // namespace

void SelectComboEntry(CComboBox& list, int index) {
    const int at = SteelListSelection(list.GetCount(), index);
    if (at >= 0)
        list.SetCurSel(at);
}

void FillAnsichtsbreiteCombo(CComboBox& list, int widthIndex) {
    Fill(list, AnsichtsbreiteEntries());
    SelectComboEntry(list, widthIndex);
}

void FillStabdurchmesserCombo(CComboBox& list, int barIndex) {
    Fill(list, StabdurchmesserEntries());
    SelectComboEntry(list, barIndex);
}

void FillTRStegCombo(CComboBox& list, bool isStainless, int webIndex) {
    Fill(list, TRStegEntries(isStainless));
    SelectComboEntry(list, webIndex);
}

void FillStegCombo(CComboBox& list, bool isStainless, int webIndex, bool widthLimited,
                   int widthIndex) {
    Fill(list, StegEntries(isStainless, widthLimited, widthIndex));
    SelectComboEntry(list, webIndex);
}

void FillGurtCombo(CComboBox& list, bool isStainless, int flangeIndex) {
    Fill(list, GurtEntries(isStainless));
    SelectComboEntry(list, flangeIndex);
}

// Selects by the entry's material and not by position, because a shortened list puts a material at
// a different position than the full one.
void FillMaterialCombo(CComboBox& list, int mode, int material) {
    const SteelList entries = MaterialEntries(mode);
    Fill(list, entries);
    const int at = MaterialListSelection(entries, material);
    if (at >= 0)
        list.SetCurSel(at);
}

int GetComboSel(const CComboBox& list) {
    return list.GetCurSel();
}

int GetComboSelData(const CComboBox& list) {
    const int at = list.GetCurSel();
    // Without a selection there is no entry to ask, so -1 is returned here too.
    return at < 0 ? -1 : int(list.GetItemData(at));
}

// Without a dialog or picture control the rectangle is empty.
CRect PictureControlRect(const CWnd* dialog) {
    CRect rc(0, 0, 0, 0);
    if (CWnd* frame = dialog ? dialog->GetDlgItem(IDC_MOS_PICTURE) : nullptr) {
        frame->GetWindowRect(&rc);
        dialog->ScreenToClient(&rc);
    }
    return rc;
}

void RedrawPictureControl(CWnd* dialog) {
    if (!dialog || !dialog->GetSafeHwnd())
        return;
    const CRect rc = PictureControlRect(dialog);
    // The area is invalidated in the dialog because the dialog's own OnPaint draws the picture;
    // the control only marks the place.
    dialog->InvalidateRect(&rc, TRUE);
    if (CWnd* frame = dialog->GetDlgItem(IDC_MOS_PICTURE))
        frame->UpdateWindow();
}

void DrawBitmapInFrame(CDC* dc, const RECT& frame, CWinBmpEx* bitmap) {
    if (!dc || !bitmap || bitmap->IsEmpty())
        return;
    const bool printer = dc->IsPrinting() != FALSE;
    // The target depends on the output: a printer gets the bitmap scaled to its width and height,
    // while the screen uses only its top left corner.
    const RECT target =
        BitmapTargetInFrame(frame, bitmap->GetWidth(), bitmap->GetHeight(), printer);
    if (printer)
        bitmap->StretchDraw(dc, target.left, target.top, target.right - target.left,
                            target.bottom - target.top);
    else
        bitmap->Draw(dc, target.left, target.top);
}

void PaintSteelPictureFrame(CDC& dc, const CRect& frame, const mos::IItem* item) {
    dc.FillSolidRect(&frame, RGB(180, 180, 180));
    dc.Draw3dRect(&frame, RGB(100, 100, 100), RGB(255, 255, 255));
    CRect inner = frame;
    inner.DeflateRect(3, 3);
    dc.SelectStockObject(ANSI_VAR_FONT);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(180, 0, 0));
    if (!item) {
        dc.DrawText(CString(LoadResString(IDS_KEIN_BILD).c_str()), &inner,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    // Rendered at the full frame size. The caller owns the returned bitmap, so it is deleted after
    // drawing; a null picture leaves the grey frame empty.
    if (CWinBmpEx* picture = item->RenderPicture(frame.Width(), frame.Height())) {
        DrawBitmapInFrame(&dc, frame, picture);
        delete picture;
    }
}
