/*
 * Paints the picker's rows from the item list that SetItems supplies, stretching each picture to
 * its row.
 */
#include "app/CustomListBox.h"

namespace {

// Stretches the whole picture of the normal bitmap's size into the entry.
void DrawPicture(CDC* dc, CBitmap& picture, const CSize& size, const CRect& rect) {
    CDC mem;
    if (!mem.CreateCompatibleDC(dc))
        return;
    CBitmap* old = mem.SelectObject(&picture);
    const int oldMode = dc->SetStretchBltMode(COLORONCOLOR);
    dc->StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &mem, 0, 0, size.cx, size.cy,
                   SRCCOPY);
    dc->SetStretchBltMode(oldMode);
    // The picture is deselected before the memory DC goes, since a bitmap can be selected into
    // only one DC at a time.
    mem.SelectObject(old);
}

} // namespace

void CCustomListBox::DrawItem(LPDRAWITEMSTRUCT dis) {
    // This also catches the itemID of -1 that an empty list reports, as it is unsigned.
    if (!m_pItems || dis->itemID >= m_pItems->GetCount())
        return;
    CDC* dc = CDC::FromHandle(dis->hDC);
    CCustomBitmapItem& item = m_pItems->Get(dis->itemID);
    const CSize size = item.GetNormal().GetSize();
    const CRect rect(dis->rcItem);
    if (!IsWindowEnabled()) {
        DrawPicture(dc, item.GetNormal(), size, rect);
        return;
    }
    if (dis->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))
        DrawPicture(dc, (dis->itemState & ODS_SELECTED) ? item.GetHighlighted() : item.GetNormal(),
                    size, rect);
    // DrawFocusRect works by XOR, so a second call removes the rectangle.
    if (dis->itemAction & ODA_FOCUS)
        dc->DrawFocusRect(&rect);
}

void CCustomListBox::MeasureItem(LPMEASUREITEMSTRUCT mis) {
    mis->itemHeight = m_nItemHeight;
}
