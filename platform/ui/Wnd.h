#pragma once
// Windows: the base of dialogs and controls, with command and notification routing.
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/ui/UiTypes.h"

#include <functional>
#include <memory>

class CDataExchange;
class CDC;
class CFont;

// A window of the program: a dialog, a control or a plain child window.
class CWnd : public CObject {
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND h);
    static CWnd* FromHandlePermanent(HWND h);

    // A plain child window (its painting and mouse go to this object).
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL DestroyWindow();
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    BOOL SubclassWindow(HWND h);
    HWND UnsubclassWindow();
    BOOL Attach(HWND h);
    HWND Detach();

    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner);
    CWnd* GetTopLevelParent() const;
    BOOL IsChild(const CWnd* wnd) const;
    DWORD GetStyle() const;
    static CWnd* GetFocus();
    CWnd* SetFocus();
    static CWnd* GetCapture();
    CWnd* SetCapture();
    static CWnd* GetActiveWindow();

    void SetWindowText(const wchar_t* text);
    void GetWindowText(CString& text) const;
    // Copies at most max - 1 characters; returns their number.
    int GetWindowText(wchar_t* buf, int max) const;
    int GetWindowTextLength() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int cmd);
    BOOL IsWindowVisible() const;
    BOOL IsWindow() const { return m_hWnd != nullptr; }

    void MoveWindow(int x, int y, int w, int h, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT r, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT r) const;
    void GetClientRect(LPRECT r) const;
    void ScreenToClient(LPPOINT p) const;
    void ScreenToClient(LPRECT r) const;
    void ClientToScreen(LPPOINT p) const;
    void ClientToScreen(LPRECT r) const;
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // Dialog units of this window's dialog font to pixels.
    void MapDialogRect(LPRECT r) const;

    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT r, BOOL erase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT r = nullptr, void* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    CDC* GetDC();
    int ReleaseDC(CDC* dc);
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);

    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int first, int last, int check);
    int GetCheckedRadioButton(int first, int last) const;
    void SetDlgItemText(int id, const wchar_t* text);
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Exchanges the fields with the controls; false when a field was refused.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* dx);

    // Sees keyboard and mouse messages before they are handled; true consumes them.
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Command routing by id and notification code; unhandled command ids go to the owner.
    virtual BOOL OnCmdMsg(UINT id, UINT code);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    virtual void OnPaint();
    virtual void OnTimer(UINT_PTR id);
    virtual void OnDestroy();
    virtual void OnClose();
    virtual void OnActivate(UINT state, CWnd* other, BOOL minimized);
    virtual void OnShowWindow(BOOL show, UINT status);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnSetFocus(CWnd* old);
    virtual void OnKillFocus(CWnd* next);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    // The parent's colour request for a child control; the default asks the control itself.
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor);
    // The colour request reflected to the control; null leaves the default colours.
    virtual HBRUSH CtlColor(CDC* dc, UINT ctlColor);
    virtual void DrawItem(LPDRAWITEMSTRUCT dis);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT mis);

    // Handler tables, filled by the constructors (a derived class replaces a base's entry).
    void MapCommand(UINT id, std::function<void()> handler);
    void MapCommandRange(UINT first, UINT last, std::function<void(UINT)> handler);
    void MapControl(UINT code, UINT id, std::function<void()> handler);
    void MapNotify(UINT code, UINT id, std::function<void(NMHDR*, LRESULT*)> handler);
    void MapMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler);
    // Reflected notifications, handled by the control itself; true keeps them from the parent.
    void MapReflect(UINT code, std::function<BOOL()> handler);
    void MapNotifyReflect(UINT code, std::function<BOOL(NMHDR*, LRESULT*)> handler);
    BOOL OnChildNotify(UINT code, NMHDR* hdr, LRESULT* result);

    // Runs the window's own modal loop until EndModalLoop.
    int RunModalLoop();
    void EndModalLoop(int result);
    bool IsInModalLoop() const;

protected:
    // Runs a handler of MapMessage; false when there is none.
    bool CallMappedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    struct Handlers;
    std::unique_ptr<Handlers> m_handlers;
    CWnd* m_pOwner = nullptr;
    CFont* m_pFont = nullptr;
    struct ModalState;
    std::unique_ptr<ModalState> m_modal;
};

// The application's main window (none until the frame exists).
CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* wnd);
// Releases the mouse capture.
BOOL ReleaseCapture();
