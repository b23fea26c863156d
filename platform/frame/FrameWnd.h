#pragma once
// The main frame window: menu, toolbar, status bar and the view in its client area.
#include "platform/frame/Menu.h"
#include "platform/frame/ToolBar.h"
#include "platform/ui/Wnd.h"

#include <functional>
#include <memory>

class CDocument;
class CView;

constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;

// What a window is created with; PreCreateWindow may change it.
struct CREATESTRUCT {
    DWORD style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    CString name;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// The frame window of the single document.
class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // The frame's creation; -1 refuses it (the window is then not made).
    virtual int OnCreate(LPCREATESTRUCT cs);
    // Creates the window with the menu of the resource id and a view of the document.
    BOOL LoadFrame(UINT resourceId, CDocument* doc, CView* view);

    CMenu* GetMenu() { return &m_menu; }
    CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* view) { m_pActiveView = view; }
    void SetIcon(HICON icon, BOOL bigIcon);
    HICON GetIcon(BOOL bigIcon) const;
    void EnableDocking(DWORD style) { m_dwDockStyle = style; }
    void DockControlBar(CControlBar* bar);
    CStatusBar* GetMessageBar() const { return m_pStatusBar; }
    void SetMessageText(const wchar_t* text);
    // The caption: the document title in front of it when FWS_ADDTOTITLE is set.
    void OnUpdateFrameTitle();
    DWORD GetFrameStyle() const { return m_dwFrameStyle; }

    // The frame's command handlers; a command that no one handles is shown disabled.
    void AddCommand(UINT id, std::function<void()> handler);
    BOOL HasCommandHandler(UINT id) const;
    // A key of the frame's accelerator table ("Ctrl+N") that sends the command.
    void AddAccelerator(const wchar_t* keys, UINT command);
    // Enables the menu items and toolbar buttons that have a handler.
    void UpdateCommandStates();
    // Commands go to the frame's own handlers, the view's print, then the application.
    BOOL OnCmdMsg(UINT id, UINT code) override;
    // Closing the main frame ends the message loop.
    void OnClose() override;

    // Bars register themselves while they are created.
    void AddControlBar(CControlBar* bar, bool top);
    void SetStatusBar(CStatusBar* bar) { m_pStatusBar = bar; }

    struct Impl;
    Impl* GetImpl() const { return m_impl.get(); }

protected:
    CMenu m_menu;
    CView* m_pActiveView = nullptr;
    CDocument* m_pDocument = nullptr;
    CStatusBar* m_pStatusBar = nullptr;
    DWORD m_dwDockStyle = 0;
    DWORD m_dwFrameStyle = 0;
    HICON m_hIconBig = nullptr;
    HICON m_hIconSmall = nullptr;

private:
    std::unique_ptr<Impl> m_impl;
};
