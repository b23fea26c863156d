#pragma once
// The program's main window: menu 128, toolbar 182 with its pickers, status bar, the view.
#include "app/CustomBar.h"
#include "app/RunSeams.h"
#include "platform/frame/FrameWnd.h"

class CPosition;

// Starts every calculation, the project wizard, the managers, the options and the help.
class CMainFrame : public CFrameWnd {
public:
    CMainFrame();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;

    void OnAuftragNeu();
    void OnAuftragOeffnen();
    void OnProfildatenverwaltung();
    void OnStahlprofile();
    void OnEinstellungen();
    void OnHilfe();
    void OnToolbarSchraegdach();
    void OnToolbarFensterTuer();
    void OnToolbarFassade();

    // One calculation command: module title, new position of the module, its run.
    struct CalculationCommand {
        UINT command;
        UINT moduleTitle;
        CPosition* (*makePosition)();
        CalcModule builder;
    };
    // The calculation commands of the menu and the pickers.
    static const CalculationCommand* FindCalculationCommand(UINT command);
    void OnCalculation(const CalculationCommand& c);

    CCustomBar& GetToolBar() { return m_wndToolBar; }
    CStatusBar& GetStatusBar() { return m_wndStatusBar; }

private:
    CStatusBar m_wndStatusBar;
    CCustomBar m_wndToolBar;
};
