/*
 * Runs a page from its opening to its end code. Opening prepares the controls, loads the members,
 * shows them and sets the title; Back and Next go the other way, from fields to members to
 * StoreToPosition, and then end the dialog. The load, store, prepare and print hooks are empty
 * here, so a page overrides just those it needs.
 */
#include "ui/EavDialog.h"

#include "core/Helpers.h"
#include "project/Auftrag.h"
#include "project/Position.h"

namespace {
constexpr unsigned IDS_AUFTRAG = 33473;
constexpr unsigned IDS_POSITION = 33464;
} // namespace

CEavDialog::CEavDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {
    MapCommand(IDC_ZURUECK, [this] { OnBack(); });
    MapCommand(IDC_WEITER, [this] { OnNext(); });
}

CEavDialog::~CEavDialog() = default;

void CEavDialog::PrintPage(CDC*, CRect&) {}

void CEavDialog::LoadFromPosition() {}

void CEavDialog::StoreToPosition() {}

void CEavDialog::InitControls() {}

void CEavDialog::SetTitle() {
    CAuftrag& auftrag = GetCurrentAuftrag();
    const CPosition* position = auftrag.GetCurrentPosition();
    // Without a current position the window keeps the title it has.
    if (!position)
        return;
    SetWindowText(
        MakePageTitle(auftrag.m_strAuftragsnummer, position->m_strName, position->m_strProgramm));
}

void CEavDialog::DoDataExchange(CDataExchange*) {}

BOOL CEavDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    InitControls();
    LoadFromPosition();
    // Has to follow LoadFromPosition, since FALSE writes the members into the controls.
    UpdateData(FALSE);
    SetTitle();
    return TRUE;
}

void CEavDialog::OnOK() {
    NextDlgCtrl();
}

void CEavDialog::OnBack() {
    UpdateData(TRUE);
    StoreToPosition();
    EndDialog(kPageBack);
}

void CEavDialog::OnNext() {
    UpdateData(TRUE);
    StoreToPosition();
    CDialog::OnOK();
}

CString MakePageTitle(const CString& auftragsnummer, const CString& position,
                      const CString& programm) {
    CString title = CString(LoadResString(IDS_AUFTRAG)) + L": '" + auftragsnummer + L"'   " +
                    CString(LoadResString(IDS_POSITION)) + L": '" + position + L"'   " + programm;
    // The cut applies to the whole title, so a "(" in the project or position name ends it too.
    int bracket = title.Find(L'(');
    if (bracket >= 0)
        title = title.Left(bracket);
    return title;
}
