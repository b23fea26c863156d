/*
 * Collects a project, a position name and a position number, passes them to the save action if one
 * is set, and moves on unless that action fails. Selecting a project loads it as the current one
 * and refills the positions from it; selecting a position copies its name and number into the
 * fields. The string members mirror the edit fields, so handlers call UpdateData(TRUE) before
 * reading typed text and UpdateData(FALSE) after changing a member. A project name that is not
 * listed leads to the create dialog instead of a save, and OK has to be pressed again afterwards.
 */
#include "project/dialogs/SaveAsDialog.h"

#include "core/Helpers.h"
#include "platform/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "project/Auftrag.h"
#include "project/dialogs/AuftragErstellenDialog.h"
#include "project/ProjectFileError.h"

namespace {
constexpr UINT IDD_SAVE_AS = 189;
constexpr UINT IDC_POSITIONEN = 1147;
constexpr UINT IDC_AUFTRAEGE = 1148;
constexpr UINT IDC_POSITION_NAME = 1100;
constexpr UINT IDC_AUFTRAG_NAME = 1097;
constexpr UINT IDC_POSITION_NUMMER = 1101;
constexpr UINT IDC_NEUER_AUFTRAG = 1105;
constexpr unsigned IDS_AUFTRAG = 33473;
constexpr unsigned IDS_ASK_NAMELESS_POSITION = 61645;
constexpr unsigned IDS_ASK_CREATE_MISSING = 33592;
constexpr unsigned IDS_ASK_CREATE_DEFAULT = 61648;

bool AskYesNo(const CString& text) {
    return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

CString Now(const wchar_t* format) {
    return COleDateTime::GetCurrentTime().Format(format);
}
} // namespace

CSaveAsDialog::CSaveAsDialog(CWnd* parent) : CEavDialog(IDD_SAVE_AS, parent) {
    MapCommand(1043, [this] { OnOKAction(); });
    MapCommand(IDC_NEUER_AUFTRAG, [this] { OnNewAuftrag(); });
    MapNotify(LVN_ITEMCHANGED, IDC_AUFTRAEGE, [this](NMHDR* hdr, LRESULT* result) {
        OnAuftragChanged(hdr);
        *result = 0;
    });
    MapNotify(LVN_ITEMCHANGED, IDC_POSITIONEN, [this](NMHDR* hdr, LRESULT* result) {
        OnPositionChanged(hdr);
        *result = 0;
    });
}

void CSaveAsDialog::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_POSITIONEN, m_PositionList);
    DDX_Control(dx, IDC_AUFTRAEGE, m_AuftragList);
    DDX_Text(dx, IDC_POSITION_NAME, m_strPositionName);
    DDX_Text(dx, IDC_AUFTRAG_NAME, m_strAuftragName);
    DDX_Text(dx, IDC_POSITION_NUMMER, m_strPositionNummer);
}

BOOL CSaveAsDialog::OnInitDialog() {
    CEavDialog::OnInitDialog();
    m_AuftragList.Init();
    m_PositionList.Init();
    m_PositionList.SortByNumberAndRefill();
    m_strPositionName = Now(L"Pos_%d%b%Y_%H%M%S");
    UpdateData(FALSE);
    const int row = LastReadableAuftragRow();
    // Setting the selected state raises LVN_ITEMCHANGED, so OnAuftragChanged loads this project
    // and fills the fields as if the user had clicked the row.
    if (row >= 0)
        m_AuftragList.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return TRUE;
}

int CSaveAsDialog::LastReadableAuftragRow() const {
    // Searching from the bottom stops at the first readable file. An empty list starts at -1,
    // skips the loop and returns -1.
    for (int row = m_AuftragList.GetItemCount() - 1; row >= 0; --row)
        if (IsProjectFileReadable(CAuftrag::GetProjectFilePath(m_AuftragList.GetItemText(row, 0))))
            return row;
    return -1;
}

void CSaveAsDialog::OnShowWindow(BOOL show, UINT status) {
    CEavDialog::OnShowWindow(show, status);
    if (CWnd* name = GetDlgItem(IDC_POSITION_NAME))
        name->SetFocus();
}

CString CSaveAsDialog::DefaultPositionNummer() const {
    // One more than the count of positions: three give "Pos. 4", an empty project gives "Pos. 1".
    // The numbers already given are not looked at.
    return CString(L"Pos. ") + IntToWString(GetCurrentAuftrag().m_Positionen.GetSize() + 1);
}

void CSaveAsDialog::OnAuftragChanged(NMHDR* hdr) {
    // The list handles the notification first, because the name read next is the selection it
    // keeps.
    m_AuftragList.OnItemChanged(hdr);
    m_strAuftragName = m_AuftragList.GetSelectedName();
    // A project that cannot be read shows no positions, not those of the one before.
    if (!m_strAuftragName.IsEmpty() && !m_AuftragList.LoadSelectedAuftrag())
        GetCurrentAuftrag().m_Positionen.Clear();
    // Must follow the load or the clearing, since the list is filled from the current project. The
    // number proposed below counts the same positions.
    m_PositionList.SortByNumberAndRefill();
    m_strPositionName.Empty();
    m_strPositionNummer = DefaultPositionNummer();
    UpdateData(FALSE);
}

void CSaveAsDialog::OnPositionChanged(NMHDR* hdr) {
    m_PositionList.OnItemChanged(hdr);
    m_strPositionName = m_PositionList.GetSelectedName();
    m_strPositionNummer = m_PositionList.GetSelectedNummer();
    UpdateData(FALSE);
}

int CSaveAsDialog::FindAuftragRow(const CString& name) const {
    LVFINDINFO find{};
    // Without LVFI_PARTIAL the whole text has to match, so "A1" does not find "A10".
    find.flags = LVFI_STRING;
    find.psz = name;
    return m_AuftragList.FindItem(&find);
}

void CSaveAsDialog::CreateAuftrag(const CString& name) {
    CAuftragErstellenDialog dialog(name, this);
    if (dialog.DoModal() != 1)
        return;
    // The name is taken back from the dialog, since it may differ from the one passed in.
    m_strAuftragName = dialog.m_strAuftragsnummer;
    m_AuftragList.Refill();
    m_AuftragList.FillRows();
    m_PositionList.SortByNumberAndRefill();
    UpdateData(FALSE);
}

void CSaveAsDialog::OnNewAuftrag() {
    UpdateData(TRUE);
    // Only a name that is not listed yet is carried over; for a listed one the create dialog gets
    // an empty name.
    CreateAuftrag(FindAuftragRow(m_strAuftragName) < 0 ? m_strAuftragName : CString());
}

void CSaveAsDialog::OnOKAction() {
    if (!UpdateData(TRUE))
        return;
    if (m_strPositionName.IsEmpty()) {
        // Formatted once and kept, so that the name in the question is the one saved even if the
        // clock moves on meanwhile. 5 March 2024, 14:07:09 gives "Pos_05Mar2024_140709" with
        // English month names.
        const CString name = Now(L"Pos_%d%b%Y_%H%M%S");
        if (!AskYesNo(LoadResStringFormat(IDS_ASK_NAMELESS_POSITION, name.str())))
            return;
        m_strPositionName = name;
        UpdateData(FALSE);
    }
    if (!m_strAuftragName.IsEmpty()) {
        const int row = FindAuftragRow(m_strAuftragName);
        if (row >= 0) {
            // The file system tells names apart by case: save into the listed file.
            m_strAuftragName = m_AuftragList.GetItemText(row, 0);
            UpdateData(FALSE);
            // A failed save keeps the dialog, so that another project or name can be chosen.
            if (m_saveAction &&
                !m_saveAction(m_strAuftragName, m_strPositionName, m_strPositionNummer))
                return;
            OnNext();
            return;
        }
        const CString question = CString(LoadResString(IDS_AUFTRAG)) + L" '" + m_strAuftragName +
                                 L"' " + LoadResString(IDS_ASK_CREATE_MISSING);
        // Either answer leaves this dialog open. Once the project is created and listed, the next
        // OK finds its row and saves.
        if (AskYesNo(question))
            CreateAuftrag(m_strAuftragName);
        return;
    }
    const CString name = Now(L"Auf_%d%b%Y_%H%M%S");
    if (!AskYesNo(LoadResStringFormat(IDS_ASK_CREATE_DEFAULT, name.str())))
        return;
    m_strAuftragName = name;
    // The default name stays in the field even if the create dialog is cancelled, so the next OK
    // treats it as a typed name and asks whether to create it.
    UpdateData(FALSE);
    CreateAuftrag(name);
}
