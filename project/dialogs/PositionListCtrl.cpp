/*
 * Lists the positions of the current project and lets the user sort, renumber or delete them.
 * Refill copies the display texts out of the project and writes one row per position, in project
 * order. Sorting therefore reorders the project's own positions and then refills the list. The
 * selection is kept as texts taken from the row, and an empty m_strSelName means that nothing is
 * selected, which the other methods test before they act.
 */
#include "project/dialogs/PositionListCtrl.h"

#include "core/Helpers.h"
#include "platform/MessageBox.h"
#include "project/Auftrag.h"
#include "project/Position.h"
#include "project/PositionOrder.h"
#include "project/ProjectError.h"

namespace {
constexpr UINT IDI_POSITION = 156;
constexpr unsigned IDS_COL_NUMMER = 61509;
constexpr unsigned IDS_COL_POSITION = 33464;
constexpr unsigned IDS_COL_ERSTELLT = 33474;
constexpr unsigned IDS_COL_PROGRAMM = 33508;
constexpr unsigned IDS_COL_WERKSTOFF = 33466;
constexpr unsigned IDS_NO_POSITION_SELECTED = 33506;
constexpr unsigned IDS_ASK_DELETE_POSITION = 61651;

void SayNoSelection() {
    AfxMessageBox(LoadResString(IDS_NO_POSITION_SELECTED).c_str(), MB_OK | MB_ICONSTOP);
}
} // namespace

CPositionListCtrl::CPositionListCtrl() {
    MapNotifyReflect(LVN_COLUMNCLICK, [this](NMHDR* hdr, LRESULT* result) {
        OnColumnClick(reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem);
        *result = 0;
        return TRUE;
    });
}

void CPositionListCtrl::Init() {
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    SetIcon(IDI_POSITION);
    RECT rc;
    GetClientRect(&rc);
    const int width = (rc.right - rc.left) / 5;
    const unsigned headings[] = {IDS_COL_NUMMER, IDS_COL_POSITION, IDS_COL_ERSTELLT,
                                 IDS_COL_PROGRAMM, IDS_COL_WERKSTOFF};
    // The column order is shared knowledge: Refill writes by these indices, OnItemChanged reads
    // columns 0, 1, 3 and 4 back, and OnColumnClick picks the sort rule by them. A moved column
    // has to be changed in all of them.
    for (int c = 0; c < 5; ++c)
        AddColumn(c, LoadResString(headings[c]), width);
}

void CPositionListCtrl::Refill() {
    // Clearing the name alone is enough to drop the selection, because the other remembered texts
    // are used only while it is not empty.
    m_strSelName.Empty();
    m_nummern.clear();
    m_namen.clear();
    m_daten.clear();
    m_programme.clear();
    m_werkstoffe.clear();
    DeleteAllItems();
    const CPositionen& positionen = GetCurrentAuftrag().m_Positionen;
    for (int i = 0; i < positionen.GetSize(); ++i) {
        const CPosition* p = positionen.GetAt(i);
        m_nummern.push_back(p->m_strNummer);
        m_namen.push_back(p->m_strName);
        m_daten.push_back(p->m_Datum.Format(L"%d.%b.%Y"));
        m_programme.push_back(p->m_strProgramm);
        m_werkstoffe.push_back(p->m_strWerkstoff);
    }
    for (size_t i = 0; i < m_namen.size(); ++i) {
        const int row = static_cast<int>(i);
        SetCellText(row, 0, m_nummern[i], 0);
        SetCellText(row, 1, m_namen[i], 0);
        SetCellText(row, 2, m_daten[i], 0);
        SetCellText(row, 3, m_programme[i], 0);
        SetCellText(row, 4, m_werkstoffe[i], 0);
    }
}

void CPositionListCtrl::SortByNumberAndRefill() {
    GetCurrentAuftrag().m_Positionen.Sort(ComparePositionNumber);
    Refill();
}

LRESULT CPositionListCtrl::OnItemChanged(NMHDR* hdr) {
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(hdr);
    // The texts are read from the row itself, so they match what the user sees. Column 2, the
    // date, is not remembered.
    if (nm->iItem >= 0 && nm->uNewState != 0) {
        m_strSelNummer = GetItemText(nm->iItem, 0);
        m_strSelName = GetItemText(nm->iItem, 1);
        m_strSelProgramm = GetItemText(nm->iItem, 3);
        m_strSelWerkstoff = GetItemText(nm->iItem, 4);
    } else {
        m_strSelNummer.Empty();
        m_strSelName.Empty();
        m_strSelProgramm.Empty();
        m_strSelWerkstoff.Empty();
    }
    return 0;
}

void CPositionListCtrl::OnColumnClick(int column) {
    bool (*less)(const CPosition*, const CPosition*) = nullptr;
    switch (column) {
    case 0:
        less = ComparePositionNumber;
        break;
    case 1:
        less = ComparePositionName;
        break;
    case 2:
        less = ComparePositionDate;
        break;
    // Program and material columns have no sort rule; a click on them leaves order and selection
    // alone.
    default:
        return;
    }
    GetCurrentAuftrag().m_Positionen.Sort(less);
    Refill();
}

// Reports a missing selection to the user, unlike GetSelectedNumber, which stays silent and leaves
// its output argument unchanged.
bool CPositionListCtrl::HasSelection() const {
    if (!m_strSelName.IsEmpty())
        return true;
    SayNoSelection();
    return false;
}

bool CPositionListCtrl::GetSelectedNumber(CString& number) const {
    if (m_strSelName.IsEmpty())
        return false;
    number = m_strSelNummer;
    return true;
}

void CPositionListCtrl::SetSelectedNumber(const CString& number) {
    // Both a remembered name and a row still selected in the list are required; otherwise the call
    // has no effect.
    if (m_strSelName.IsEmpty() || GetSelectedCount() == 0)
        return;
    CPositionen& positionen = GetCurrentAuftrag().m_Positionen;
    if (!positionen.Contains(m_strSelName))
        return;
    positionen.Find(m_strSelName)->SetNummer(number);
    // Shows the new number but also clears the selection, so a second call does nothing until a
    // row is selected again.
    Refill();
}

void CPositionListCtrl::DeleteSelected() {
    if (m_strSelName.IsEmpty()) {
        SayNoSelection();
        return;
    }
    if (AfxMessageBox(LoadResStringFormat(IDS_ASK_DELETE_POSITION, m_strSelName.str()).c_str(),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CAuftrag& auftrag = GetCurrentAuftrag();
    try {
        // The modified flag is set after Remove, so it stays untouched when Remove throws because
        // the project did not change.
        auftrag.m_Positionen.Remove(m_strSelName);
        auftrag.m_bModified = true;
    } catch (const CProjectError&) {
        // Not in the project: the row goes all the same.
    }
    POSITION pos = GetFirstSelectedItemPosition();
    const int row = pos ? GetNextSelectedItem(pos) : -1;
    // The row is taken from the list's selection, not looked up by name; without a selected row
    // nothing is deleted from the list.
    if (row >= 0)
        DeleteItem(row);
    // As the system's list leaves it: no row selected after a deletion.
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_strSelName.Empty();
    UpdateWindow();
}
