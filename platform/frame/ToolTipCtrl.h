#pragma once
// Tooltips on rectangles of a window, shown as the mouse moves over them.
#include "platform/String.h"
#include "platform/ui/UiTypes.h"

#include <vector>

class CWnd;

// A tooltip control: tools are rectangles of windows with a text each.
class CToolTipCtrl {
public:
    ~CToolTipCtrl();
    BOOL Create(CWnd* parent);
    // Hides the text being shown.
    void Hide();
    BOOL AddTool(CWnd* wnd, const wchar_t* text, LPCRECT rect, UINT id);
    // Shows the text of the tool under a mouse message's point, hides it elsewhere.
    void RelayEvent(const MSG* msg);
    int GetToolCount() const { return static_cast<int>(m_tools.size()); }
    // The text of the tool under a point of a window's client area; empty when none.
    CString GetToolTextAt(const CWnd* wnd, POINT client) const;

private:
    struct Tool {
        const CWnd* wnd;
        CString text;
        CRect rect;
        UINT id;
    };
    CWnd* m_pParent = nullptr;
    std::vector<Tool> m_tools;
    UINT m_nShown = 0;
};
