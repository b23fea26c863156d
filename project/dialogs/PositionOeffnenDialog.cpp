/*
 * Lets the user pick one position and hands its name, number and program back through strings
 * copied just before the dialog ends with code 1. The open button, Enter and a double-click all
 * end in OnOpen, which keeps the dialog open while nothing is selected. Deleting and renumbering
 * go straight to the list control, which holds the selection, and leave the dialog open.
 */
#include "project/dialogs/PositionOeffnenDialog.h"

#include "core/Helpers.h"
#include "platform/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "project/PositionDescription.h"

namespace {
constexpr UINT IDD_OEFFNEN = 152;
constexpr UINT IDC_LIST = 1070;
constexpr UINT IDC_OEFFNEN = 1071;
constexpr UINT IDC_LOESCHEN = 1105;
constexpr UINT IDC_POSITIONSNUMMER = 1156;
constexpr unsigned IDS_TITLE = 33505;
constexpr unsigned IDS_NO_POSITION_SELECTED = 33506;
} // namespace

CPositionOeffnenDialog::CPositionOeffnenDialog(CWnd* parent) : CDialog(IDD_OEFFNEN, parent) {
    MapCommand(IDC_OEFFNEN, [this] { OnOpen(); });
    MapCommand(IDC_LOESCHEN, [this] { m_PositionList.DeleteSelected(); });
    MapCommand(IDC_POSITIONSNUMMER, [this] { OnNumber(); });
    MapNotify(NM_DBLCLK, IDC_LIST, [this](NMHDR*, LRESULT*) { OnOpen(); });
    MapNotify(LVN_ITEMCHANGED, IDC_LIST,
              [this](NMHDR* hdr, LRESULT* result) { *result = m_PositionList.OnItemChanged(hdr); });
}

void CPositionOeffnenDialog::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST, m_PositionList);
}

BOOL CPositionOeffnenDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(LoadResString(IDS_TITLE).c_str());
    m_PositionList.Init();
    m_PositionList.SortByNumberAndRefill();
    UpdateData(FALSE);
    return TRUE;
}

void CPositionOeffnenDialog::OnOK() {
    OnOpen();
}

void CPositionOeffnenDialog::OnOpen() {
    if (!m_PositionList.HasSelection())
        return;
    // Copied before the dialog ends, so that the getters answer from the dialog's own strings and
    // no longer depend on the list's selection.
    m_strName = m_PositionList.GetSelectedName();
    m_strNummer = m_PositionList.GetSelectedNummer();
    m_strProgramm = m_PositionList.GetSelectedProgramm();
    EndDialog(1);
}

void CPositionOeffnenDialog::OnNumber() {
    CString number;
    if (!m_PositionList.GetSelectedNumber(number)) {
        AfxMessageBox(LoadResString(IDS_NO_POSITION_SELECTED).c_str(), MB_OK | MB_ICONSTOP);
        return;
    }
    CString entered;
    // Only a true answer from the prompt renumbers; otherwise the position keeps its number and
    // the list is not refilled.
    if (AskPositionDescription(number, entered))
        m_PositionList.SetSelectedNumber(entered);
}
