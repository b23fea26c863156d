/*
 * Starts and ends the program. InitInstance first refuses unsuitable starts, then loads the
 * language resources, since later steps take their texts from them. Next it registers the document
 * template, lets the command line open the first document and window, and imports the maker
 * profiles. ExitInstance uses m_bRefused to leave data alone that a refused start never opened.
 * Splash, contacts and file dialogs are reached through the optional hooks of GetRunSeams.
 */
#include "app/KaveroApp.h"

#include "app/AboutDlg.h"
#include "app/KaveroDoc.h"
#include "app/KaveroView.h"
#include "app/MainFrame.h"
#include "app/RunSeams.h"
#include "app/ShellInstall.h"
#include "app/Startup.h"
#include "core/AreaManager.h"
#include "core/Helpers.h"
#include "core/LanguageManager.h"
#include "core/Locals.h"
#include "core/Variante.h"
#include "database/DataManager.h"
#include "loads/LastDatManager.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/DateTime.h"
#include "platform/Resources.h"
#include "platform/Version.h"
#include "platform/ui/UserInterface.h"
#include "project/dialogs/PosBezDialog.h"
#include "steel/MontanCatalogue.h"

#include <climits>
#include <unistd.h>

namespace {

const ProgramVersionBlock kVersionBlock{L"1.0.0",
                                        L"Copyright (C) 2026 Orvela Aluminium-Systeme GmbH"};

// Returns an empty string when the folder cannot be read or its path exceeds the buffer.
CString CurrentFolder() {
    char buf[PATH_MAX + 1] = {};
    if (!::getcwd(buf, sizeof buf))
        return CString();
    return CString(buf);
}

// The toolkit's own dialogs and the month names of dates in the program's language.
void ApplyLanguage(const CString& code) {
    SetToolkitLanguage(code);
    std::array<CString, 12> months;
    // Months 0 to 11 take the strings 75001 to 75012, so the language's resource library has to be
    // loaded first.
    for (unsigned i = 0; i < months.size(); ++i)
        months[i] = LoadResString(75001 + i).c_str();
    SetMonthNames(months);
}

} // namespace

void RegisterProgramVersion() {
    SetProgramVersionBlock(&kVersionBlock);
}

CKaveroApp* GetKaveroApp() {
    // Null when there is no application object or it is of another class.
    return dynamic_cast<CKaveroApp*>(AfxGetApp());
}

CKaveroApp::CKaveroApp() {
    MapCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    MapCommand(32830, [this] { OnAnsprechpartner(); });
    MapCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    MapCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    MapCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

BOOL CKaveroApp::InitInstance() {
    if (IsWindows9x()) {
        MessageBox(L"your operating system isn't supported!", nullptr, MB_ICONSTOP);
        return FALSE;
    }
    // Testing and taking the instance marker is one atomic step.
    if (CheckSingleInstance()) {
        MessageBox(L"the application is already running!", GetInstanceMutexName(), MB_ICONSTOP);
        // ExitInstance also runs after a failed InitInstance; this flag keeps it from closing the
        // table or saving the catalogue.
        m_bRefused = 1;
        return FALSE;
    }

    // An empty name means no library is needed. One that fails to load only brings a message, and
    // the start continues.
    const std::string library = CLanguageManager::Instance().GetResourceDllName();
    if (!library.empty() && !LoadResourceLibrary(GetProgramDirectory() + CString(library.c_str())))
        AfxMessageBox(L"the ressource container for the selected language was not found!", MB_OK);

    CLastDatManager::Instance().SetArea(static_cast<UINT>(CAreaManager::Instance().GetArea()));

    locals::ILocals& texts = locals::CLocals::Instance();
    texts.SetDefaultLanguage(L"DE");
    texts.SetLanguage(CLanguageManager::Instance().GetLanguageCode().str());
    ApplyLanguage(CLanguageManager::Instance().GetLanguageCode());

    Enable3dControls();
    SetAppName(LoadResString(CVariante::Instance().IsBrevan() ? 61633 : 57344).c_str());
    m_strProfileName = L"Kavero.ini";
    m_strHelpFilePath = CurrentFolder() + L"/Kavero.hlp";

    // The position-text dialog that the project runs ask with.
    InstallPosBezDialog();
    // The steel catalogue's profiles on the result pages.
    InstallSteelProfileDesigner();

    // Must precede ProcessShellCommand, which creates the document, frame and view from this
    // template; m_pMainWnd is used below on that basis.
    AddDocTemplate(CSingleDocTemplate::Make<CKaveroDoc, CMainFrame, CKaveroView>(128));
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);

    if (GetRunSeams().splash)
        GetRunSeams().splash();

    if (!ProcessShellCommand(cmdInfo))
        return FALSE;

    // Installed before the import so that it can ask for a file. The hook is looked up at each
    // call, and a missing one answers false, like a cancelled dialog.
    CDataManager::SetFileChooser(
        [](const CString& ext, const CString& name, const CString& filter, CString& path) {
            const auto& ask = GetRunSeams().profileDataFileDialog;
            return ask && ask(ext, name, filter, path);
        });
    CDataManager::GetInstance().ImportMakerProfiles(m_KaveroDataFile);

    m_pMainWnd->ShowWindow(SW_SHOWNORMAL);
    m_pMainWnd->UpdateWindow();
    InitDecimalSeparatorFromEnvironment();
    return TRUE;
}

int CKaveroApp::ExitInstance() {
    // The table is closed (and packed when flagged) only when it is open: an exit after a
    // refused or failed start must not create one.
    if (!IsWindows9x() && !m_bRefused && CDataManager::GetInstance().IsOpen())
        CDataManager::GetInstance().GetDatabase().Close();
    if (!m_bRefused)
        SaveMontanCatalogueAtExit();
    return CWinApp::ExitInstance();
}

void CKaveroApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}

void CKaveroApp::OnAnsprechpartner() {
    // Without the hook the menu command does nothing.
    if (GetRunSeams().contactsDialog)
        GetRunSeams().contactsDialog();
}
