#pragma once
// The view of the main frame: background with the version, the pages and header data of the
// current run, and the one-page calculation sheet.
#include "platform/DateTime.h"
#include "platform/frame/Document.h"

class CEavDialog;

// Paints the background and prints the sheet through the run's pages.
class CKaveroView : public CView {
public:
    CKaveroView() = default;
    ~CKaveroView() override;

    void OnDraw(CDC* dc) override;
    // Prints the second result page instead of the first when the flag is set; the printer
    // dialog first.
    void PrintResult(BOOL second);
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC*, CPrintInfo*) override {}
    void OnEndPrinting(CDC*, CPrintInfo*) override {}
    void OnPrint(CDC* dc, CPrintInfo* info) override;

    // Empties the header fields and the print date (a module run from the menu).
    void ClearHeader();

    COleDateTime m_PrintDate{0.0};
    CString m_strProjektbezeichnung;
    CString m_strAuftragsnummer;
    CString m_strFirma;
    CString m_strModulTitel;
    CString m_strBearbeiter;
    CString m_strPosition;
    CEavDialog* m_pResultPage = nullptr;
    CEavDialog* m_pSecondResultPage = nullptr;
    CEavDialog* m_pInputPage = nullptr;
    BYTE m_bPrintSecondResult = 0;
};

// The active view of the main frame, set by the frame's commands before a run.
extern CKaveroView* g_pActiveView;
