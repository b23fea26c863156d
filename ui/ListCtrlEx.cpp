/*
 * Short helpers that fill a report list and give it a single small icon.
 */
#include "ui/ListCtrlEx.h"

void CListCtrlEx::AddColumn(int index, const CString& text, int width) {
    InsertColumn(index, text, LVCFMT_LEFT, width);
}

void CListCtrlEx::SetCellText(int row, int column, const CString& text, int image) {
    // Column 0 must come first for a row, because the other columns write into an existing one and
    // ignore the image.
    if (column == 0)
        InsertItem(row, text, image);
    else
        SetItemText(row, column, text);
}

void CListCtrlEx::SetIcon(UINT iconId) {
    m_imageList.DeleteImageList();
    m_imageList.Create(16, 16, ILC_COLOR4, 1, 1);
    m_imageList.Add(LoadResIcon(iconId));
    SetImageList(&m_imageList, LVSIL_SMALL);
}
