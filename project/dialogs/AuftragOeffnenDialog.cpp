/*
 * Lets the user pick a project file to open or delete, leaving the work to the list control. The
 * button, a double click and Enter all lead to OnOpen, which closes the dialog only after a
 * successful load.
 */
#include "project/dialogs/AuftragOeffnenDialog.h"

#include "platform/ui/DataExchange.h"

namespace {
constexpr UINT IDD_OEFFNEN = 152;
constexpr UINT IDC_LIST = 1070;
constexpr UINT IDC_OEFFNEN = 1071;
constexpr UINT IDC_LOESCHEN = 1105;
constexpr UINT IDC_POSITIONSNUMMER = 1156;
} // namespace

CAuftragOeffnenDialog::CAuftragOeffnenDialog(CWnd* parent) : CDialog(IDD_OEFFNEN, parent) {
    MapCommand(IDC_OEFFNEN, [this] { OnOpen(); });
    MapCommand(IDC_LOESCHEN, [this] { m_AuftragList.DeleteSelected(); });
    MapNotify(NM_DBLCLK, IDC_LIST, [this](NMHDR*, LRESULT*) { OnOpen(); });
    MapNotify(LVN_ITEMCHANGED, IDC_LIST,
              [this](NMHDR* hdr, LRESULT* result) { *result = m_AuftragList.OnItemChanged(hdr); });
}

void CAuftragOeffnenDialog::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST, m_AuftragList);
}

BOOL CAuftragOeffnenDialog::OnInitDialog() {
    // The base call comes first because it runs the data exchange that attaches the list control;
    // Init needs that window to exist.
    CDialog::OnInitDialog();
    m_AuftragList.Init();
    if (CWnd* button = GetDlgItem(IDC_POSITIONSNUMMER))
        button->ShowWindow(SW_HIDE);
    UpdateData(FALSE);
    return TRUE;
}

void CAuftragOeffnenDialog::OnOK() {
    // The base OnOK is not called, since it would close the dialog even when loading failed.
    OnOpen();
}

void CAuftragOeffnenDialog::OnOpen() {
    if (m_AuftragList.LoadSelectedAuftrag())
        EndDialog(1);
}
