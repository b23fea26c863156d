#pragma once
// Control bars of the frame window: the toolbar and the status bar.
#include "platform/String.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <vector>

class CFrameWnd;

// Bar styles.
constexpr DWORD CBRS_ALIGN_TOP = 0x1000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x4000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0080;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM;
constexpr DWORD TBSTYLE_FLAT = 0x0800;
constexpr DWORD TBSTYLE_EX_DRAWDDARROWS = 0x0001;
// Button states.
constexpr UINT TBSTATE_CHECKED = 0x01;
constexpr UINT TBSTATE_PRESSED = 0x02;
constexpr UINT TBSTATE_ENABLED = 0x04;
constexpr UINT TBSTATE_HIDDEN = 0x08;
// Standard window ids of the frame's bars and view.
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
// Status-bar panes.
constexpr UINT ID_SEPARATOR = 0;
constexpr UINT ID_INDICATOR_CAPS = 59137;
constexpr UINT ID_INDICATOR_NUM = 59138;
constexpr UINT ID_INDICATOR_SCRL = 59139;

// A bar docked at an edge of the frame.
class CControlBar : public CWnd {
public:
    void EnableDocking(DWORD style) { m_dwDockStyle = style; }
    DWORD GetBarStyle() const { return m_dwBarStyle; }
    CFrameWnd* GetDockingFrame() const { return m_pDockFrame; }

protected:
    DWORD m_dwDockStyle = 0;
    DWORD m_dwBarStyle = 0;
    CFrameWnd* m_pDockFrame = nullptr;
};

class CToolBar;

// The button operations of a toolbar.
class CToolBarCtrl {
public:
    explicit CToolBarCtrl(CToolBar* bar) : m_pBar(bar) {}
    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const;
    BOOL SetState(int id, UINT state);
    int GetState(int id) const;
    BOOL DeleteButton(int index);
    int GetButtonCount() const;
    int CommandToIndex(UINT id) const;
    BOOL GetItemRect(int index, LPRECT rect) const;
    BOOL EnableButton(int id, BOOL enable = TRUE);
    BOOL CheckButton(int id, BOOL check = TRUE);

private:
    CToolBar* m_pBar;
};

// A toolbar of large picture buttons from a toolbar resource.
class CToolBar : public CControlBar {
public:
    CToolBar();
    ~CToolBar() override;

    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders = CRect(0, 0, 0, 0),
                  UINT id = AFX_IDW_TOOLBAR);
    // The buttons of a toolbar table and its picture strip.
    BOOL LoadToolBar(UINT resourceId);
    CToolBarCtrl& GetToolBarCtrl() { return m_ctrl; }
    const CToolBarCtrl& GetToolBarCtrl() const { return m_ctrl; }
    UINT GetItemID(int index) const;
    int GetCount() const;
    void GetItemRect(int index, LPRECT rect) const;
    int CommandToIndex(UINT id) const;
    // Presses a button as the user would (tests).
    BOOL ClickButton(UINT id);

    struct Impl;
    Impl* GetImpl() const { return m_impl.get(); }

private:
    friend class CToolBarCtrl;
    CToolBarCtrl m_ctrl{this};
    std::unique_ptr<Impl> m_impl;
};

// The status bar: a message pane and indicator panes.
class CStatusBar : public CControlBar {
public:
    CStatusBar();
    ~CStatusBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT id = AFX_IDW_STATUS_BAR);
    // Pane 0 shows messages; an indicator pane is sized for the string-table text of its
    // id and shows it while its key is locked (the key state is not known here: blank).
    BOOL SetIndicators(const UINT* ids, int count);
    int GetCount() const;
    UINT GetItemID(int index) const;
    CString GetPaneText(int index) const;
    // The string-table text an indicator pane is made for.
    CString GetIndicatorText(int index) const;
    BOOL SetPaneText(int index, const wchar_t* text);

    struct Impl;
    Impl* GetImpl() const { return m_impl.get(); }

private:
    std::unique_ptr<Impl> m_impl;
};
