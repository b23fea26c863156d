#pragma once
// Combo boxes: drop-down lists and editable drop-downs.
#include "platform/ui/Wnd.h"

#include <vector>

// A drop-down list or an editable drop-down combo box.
class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(const wchar_t* text);
    // Adds the lines in one step, as AddString one after the other would; the number of lines
    // then, CB_ERR without a control.
    int AddStrings(const std::vector<const wchar_t*>& texts);
    int InsertString(int index, const wchar_t* text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // -1 clears the selection; an index out of range gives CB_ERR.
    int SetCurSel(int index);
    int GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    // First item from start + 1 that begins with the text, ignoring case.
    int FindString(int start, const wchar_t* text) const;
    // First item from start + 1 equal to the text, ignoring case.
    int FindStringExact(int start, const wchar_t* text) const;
    int SelectString(int start, const wchar_t* text);
    BOOL LimitText(int max);
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
};
