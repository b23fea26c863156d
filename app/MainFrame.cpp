/*
 * Sets up the main window and turns its commands into calculation runs, project runs and dialogs.
 * The constructor binds command numbers to handlers; OnCreate then adds the bars, icon, title and
 * keys and removes entries according to the variant. The calculations share one table, whose row
 * gives OnCalculation the title, the new position and the module to run. A calculation or project
 * run first stores the active view in g_pActiveView and then goes through GetRunSeams, where an
 * empty handler means that nothing is run.
 */
#include "app/MainFrame.h"

#include "app/KaveroView.h"
#include "app/OptionsDialog.h"
#include "core/Helpers.h"
#include "core/InfoDocuments.h"
#include "core/Variante.h"
#include "platform/frame/WinApp.h"
#include "platform/MessageBox.h"
#include "project/ArdolitPosition.h"
#include "project/Auftrag.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/LamellePosition.h"
#include "project/RiegelGlaslastPosition.h"
#include "project/SchraegdachPosition.h"
#include "project/StatischeWertePosition.h"
#include "project/WaermedehnungPosition.h"
#include "project/ZweifeldtraegerLFPosition.h"
#include "project/ZweifeldtraegerPosition.h"
#include "ui/HelpDocuments.h"

#include <iterator>

namespace {

// Gives every position class the same plain function signature, so a table row can hold a pointer
// to it. The object is new on the heap and passes to the caller.
template <class P> CPosition* Make() {
    return new P(CString());
}

using B = CalcModule;
// Commands 32828 and 32808 share a position class and module and differ in title; OnCalculation
// tells them apart by number. Pointers and references to these rows are kept, so the table must
// have static lifetime.
const CMainFrame::CalculationCommand kCalculations[] = {
    {32800, 33654, Make<CPfostenFTWindsoganprallPosition>, B::PfostenFensterTuer},
    {32801, 33653, Make<CRiegelFTWindsoganprallPosition>, B::RiegelFensterTuer},
    {32840, 61495, Make<CArdolitPosition>, B::Ardolit},
    {32824, 33656, Make<CPfostenLFWindsoganprallPosition>, B::PfostenFassade},
    {32825, 33452, Make<CZweifeldtraegerWinsogAnprallPosition>, B::ZweifeldtraegerWind},
    {32805, 33655, Make<CRiegelLFWindsoganprallPosition>, B::RiegelFassade},
    {32828, 33658, Make<CRiegelGlaslastPosition>, B::RiegelGlaslast},
    {32826, 33454, Make<CSchraegdachPosition>, B::Schraegdach},
    {32827, 33453, Make<CZweifeldtraegerLFPosition>, B::ZweifeldtraegerDach},
    {32808, 33450, Make<CRiegelGlaslastPosition>, B::RiegelGlaslast},
    {32839, 61474, Make<CLamellePosition>, B::Lamelle},
    {32798, 33455, Make<CWaermedehnungPosition>, B::Waermedehnung},
    {32799, 33456, Make<CStatischeWertePosition>, B::StatischeWerte},
};

// Must match the table row whose position OnCalculation casts to CRiegelGlaslastPosition.
constexpr UINT kFacadeGlassLoad = 32828;

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

} // namespace

// The result points into the static table, so it stays valid and must not be freed. A command
// without a row, such as 32790, gives null.
const CMainFrame::CalculationCommand* CMainFrame::FindCalculationCommand(UINT command) {
    for (const CalculationCommand& c : kCalculations)
        if (c.command == command)
            return &c;
    return nullptr;
}

CMainFrame::CMainFrame() {
    AddCommand(32790, [this] { OnAuftragNeu(); });
    AddCommand(32791, [this] { OnAuftragOeffnen(); });
    AddCommand(32795, [this] { OnProfildatenverwaltung(); });
    AddCommand(32844, [this] { OnEinstellungen(); });
    AddCommand(ID_HELP, [this] { OnHilfe(); });
    AddCommand(32817, [this] { OnToolbarSchraegdach(); });
    AddCommand(32814, [this] { OnToolbarFensterTuer(); });
    AddCommand(32816, [this] { OnToolbarFassade(); });
    // The captured reference outlives the loop because it names a row of the static table, not a
    // copy local to the loop.
    for (const CalculationCommand& c : kCalculations)
        AddCommand(c.command, [this, &c] { OnCalculation(c); });
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Without this style the framework does not add the document title to the caption, so the text
    // set in OnCreate stands alone.
    cs.style &= ~FWS_ADDTOTITLE;
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    // Returning -1 makes the creation of the window fail. The status bar counts as essential here,
    // while the toolbar's result is not checked.
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return -1;
    m_wndToolBar.Create(this);
    if (CWinApp* app = AfxGetApp())
        SetIcon(app->LoadIcon(128), TRUE);
    const bool brevan = CVariante::Instance().IsBrevan();
    SetWindowText(LoadResString(brevan ? 61633 : 57344).c_str());
    // The steel-profile manager comes with the steel profile designer; without it the
    // command stays disabled.
    if (GetRunSeams().steelProfileManager)
        AddCommand(32843, [this] { OnStahlprofile(); });
    if (brevan) {
        // These entries are found by command number, wherever they stand in the menu.
        for (UINT id : {32830u, 32839u, 32840u})
            m_menu.RemoveMenu(id, MF_BYCOMMAND);
        // Positions count from 0, so this is the third entry of the second submenu, counted after
        // the removals above. Moving menu entries or changing the order of these steps can hit a
        // different one.
        if (CMenu* windowsDoors = m_menu.GetSubMenu(1))
            windowsDoors->DeleteMenu(2, MF_BYPOSITION);
        CToolBarCtrl& bar = m_wndToolBar.GetToolBarCtrl();
        // The toolbar deletes by index, so the command is first translated into its current place.
        bar.DeleteButton(bar.CommandToIndex(32839));
    }
    // Of the standard keys only "new" and "open" lead to a handler.
    AddAccelerator(L"Ctrl+N", ID_FILE_NEW);
    AddAccelerator(L"Ctrl+O", ID_FILE_OPEN);
    // The framework's help key.
    AddAccelerator(L"F1", ID_HELP);
    CenterWindow();
    return 0;
}

void CMainFrame::OnCalculation(const CalculationCommand& c) {
    // The cast gives null when the active view is of another class; the calculation still runs,
    // but no header fields are prepared.
    g_pActiveView = dynamic_cast<CKaveroView*>(GetActiveView());
    if (g_pActiveView) {
        // A run from the menu belongs to no project: no other project's fields on its sheet.
        g_pActiveView->ClearHeader();
        g_pActiveView->m_strModulTitel = LoadResString(c.moduleTitle).c_str();
    }
    CPosition* position = c.makePosition();
    // The new position has to be current before the module runs, and the local pointer is still
    // used below to adjust it.
    GetCurrentAuftrag().SetCurrentPosition(position, false);
    if (c.command == kFacadeGlassLoad) {
        // The unchecked cast relies on the table: the row for this command creates exactly this
        // class. A different class in that row would make the access undefined.
        auto* glass = static_cast<CRiegelGlaslastPosition*>(position);
        // The position is marked as modified only when the value really changes: 45.0 becomes 90.0
        // and sets the flag, while 90.0 leaves both alone.
        if (!IsZero(glass->m_dDachneigung - 90.0)) {
            glass->m_dDachneigung = 90.0;
            glass->m_bModified = true;
        }
    }
    if (GetRunSeams().runModule)
        GetRunSeams().runModule(c.builder);
}

void CMainFrame::OnAuftragNeu() {
    g_pActiveView = dynamic_cast<CKaveroView*>(GetActiveView());
    if (GetRunSeams().runProject)
        GetRunSeams().runProject(true);
}

void CMainFrame::OnAuftragOeffnen() {
    g_pActiveView = dynamic_cast<CKaveroView*>(GetActiveView());
    // The conditions are tested from left to right: the dialog opens only if its handler exists,
    // and the project runs only after OK. By then g_pActiveView is already updated, even if the
    // user cancels.
    if (GetRunSeams().openProjectDialog && GetRunSeams().openProjectDialog() &&
        GetRunSeams().runProject)
        GetRunSeams().runProject(false);
}

void CMainFrame::OnProfildatenverwaltung() {
    if (GetRunSeams().profileManagerDialog)
        GetRunSeams().profileManagerDialog();
}

void CMainFrame::OnStahlprofile() {
    if (GetRunSeams().steelProfileManager)
        GetRunSeams().steelProfileManager();
}

void CMainFrame::OnEinstellungen() {
    // The destructor calls Release on every way out of the function, including an exception from
    // Show.
    struct Releaser {
        kavero::IOptionsDialog* dlg;
        ~Releaser() { dlg->Release(); }
    } options{CreateOptionsDialog()};
    options.dlg->Show();
}

void CMainFrame::OnHilfe() {
    CString path;
    if (!OpenHelpDocument(&path)) // the document's path helps without a PDF viewer
        ReportDocumentNotOpened(path);
}

void CMainFrame::OnToolbarSchraegdach() {
    m_wndToolBar.OnDropDownSchraegdach();
}

void CMainFrame::OnToolbarFensterTuer() {
    m_wndToolBar.OnDropDownFensterTuer();
}

void CMainFrame::OnToolbarFassade() {
    m_wndToolBar.OnDropDownFassade();
}
