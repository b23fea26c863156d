#pragma once
// Report list controls: columns, rows with sub-items, small icons, item data, selection.
#include "platform/ui/Wnd.h"

#include <vector>

class CImageList;

// One row for CListCtrl::InsertItems: the texts of its columns from the first (columns left
// out stay empty, texts past the last column are dropped), its item data and its small image.
struct ListCtrlRow {
    std::vector<CString> texts;
    DWORD_PTR data = 0;
    int image = -1;
};

// A report-style list control.
class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int InsertColumn(int index, const wchar_t* heading, int format = LVCFMT_LEFT, int width = -1,
                     int subItem = -1);
    BOOL DeleteColumn(int index);
    int GetColumnCount() const;
    int GetColumnWidth(int index) const;
    BOOL SetColumnWidth(int index, int width);
    CString GetColumnText(int index) const;
    // The width of a text in the control's font, in pixels.
    int GetStringWidth(const wchar_t* text) const;

    int InsertItem(int index, const wchar_t* text, int image = -1);
    // Inserts the rows at index (out of range: at the end) in one step, as InsertItem,
    // SetItemText and SetItemData row by row would; the index of the first row, -1 on failure.
    int InsertItems(int index, const std::vector<ListCtrlRow>& rows);
    // The same for rows the caller keeps: rows[0] to rows[count - 1].
    int InsertItems(int index, const ListCtrlRow* const* rows, size_t count);
    BOOL SetItemText(int item, int subItem, const wchar_t* text);
    CString GetItemText(int item, int subItem) const;
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    // Selected and focused states; item -1 applies to every item (one notification, item -1).
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    int GetNextItem(int item, UINT flags) const;
    UINT GetSelectedCount() const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    // LVFI_STRING: the first item from start + 1 whose text equals psz, ignoring case.
    int FindItem(LVFINDINFO* find, int start = -1) const;
    BOOL EnsureVisible(int item, BOOL partialOk);
    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const;
    CImageList* SetImageList(CImageList* list, int kind);
    CImageList* GetImageList(int kind) const;
    BOOL GetItemRect(int item, LPRECT r, UINT code) const;
};
