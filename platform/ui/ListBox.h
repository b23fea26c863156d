#pragma once
// List boxes, also owner-drawn with a fixed item height.
#include "platform/ui/Wnd.h"

// A single-selection list box.
class CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(const wchar_t* text);
    int InsertString(int index, const wchar_t* text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    int FindString(int start, const wchar_t* text) const;
    int FindStringExact(int start, const wchar_t* text) const;
    int SelectString(int start, const wchar_t* text);
    int SetItemHeight(int index, UINT height);
    int GetItemHeight(int index) const;
    int GetItemRect(int index, LPRECT r) const;
    // The item under a client point; outside is set when the point lies beyond the items.
    UINT ItemFromPoint(CPoint point, BOOL& outside) const;
    int GetTopIndex() const;
    int SetTopIndex(int index);
};
