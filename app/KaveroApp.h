#pragma once
// The application object: start-up checks, language, working profile table, main window.
#include "database/KaveroDataFile.h"
#include "platform/frame/WinApp.h"

// The single-document program's application.
class CKaveroApp : public CWinApp {
public:
    CKaveroApp();

    BOOL InitInstance() override;
    int ExitInstance() override;

    void OnAppAbout();
    void OnAnsprechpartner();

    // The maker's profile records with their pictures, filled at start-up.
    CKaveroDataFile m_KaveroDataFile;
    // Start-up was refused because another instance runs.
    BYTE m_bRefused = 0;
};

// The application object, or null before it exists.
CKaveroApp* GetKaveroApp();
// Registers the program's version block (product version and copyright).
void RegisterProgramVersion();
