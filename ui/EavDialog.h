#pragma once
// The page base of every calculation run and of most of the program's own dialogs.
#include "platform/MessageBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Rect.h"
#include "ui/PageDataExchange.h"

class CDC;

// Buttons of the page protocol; their ids are also the end codes of a page.
constexpr int IDC_ZURUECK = 1041;
constexpr int IDC_WEITER = 1043;
constexpr int IDC_BEENDEN = 1096;

// End codes of a page: "Weiter", "Zurück", "Beenden", cancel.
constexpr int kPageNext = IDOK;
constexpr int kPageBack = IDC_ZURUECK;
constexpr int kPageFinish = IDC_BEENDEN;
constexpr int kPageCancel = IDCANCEL;

// A modal page that loads from and stores into the current position and ends by the page
// protocol.
class CEavDialog : public CDialog {
public:
    CEavDialog(UINT templateId, CWnd* parent = nullptr);
    ~CEavDialog() override;

    // Prints the page's part of the calculation sheet from the rectangle's top edge and moves
    // the top edge below its last line.
    virtual void PrintPage(CDC* dc, CRect& rect);
    virtual void LoadFromPosition();
    virtual void StoreToPosition();
    // Prepares the controls before the first load.
    virtual void InitControls();
    // Project, position and program title of the current position.
    virtual void SetTitle();

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter without a default push button: the focus moves to the next control.
    void OnOK() override;
    // "Zurück": stores what could be exchanged and ends with 1041.
    virtual void OnBack();
    // "Weiter": stores the page and ends with 1 when every field holds a valid value.
    virtual void OnNext();
};

// The window title of a page for the project, the position and its program title: cut before
// the first "(".
CString MakePageTitle(const CString& auftragsnummer, const CString& position,
                      const CString& programm);
