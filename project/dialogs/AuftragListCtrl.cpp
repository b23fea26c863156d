/*
 * Shows the project files of the project folder and loads or deletes the selected one. Refill
 * scans the folder into m_items, sorting reorders m_items, and FillRows rebuilds the rows from it,
 * so row and item order agree after each fill. The selection is remembered as a name, not a row
 * number, which keeps it independent of sorting; OnItemChanged maintains it from the notifications
 * the owning dialog forwards. Loading and deleting both build the file path from that name.
 */
#include "project/dialogs/AuftragListCtrl.h"

#include "core/Helpers.h"
#include "core/PathManager.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "project/Auftrag.h"
#include "project/ProjectError.h"
#include "project/ProjectFileError.h"

#include <exception>

namespace {
constexpr UINT IDI_AUFTRAG = 154;
constexpr unsigned IDS_COL_AUFTRAG = 33473;
constexpr unsigned IDS_COL_ERSTELLT = 33474;
constexpr unsigned IDS_NO_AUFTRAG_SELECTED = 33475;
constexpr unsigned IDS_ASK_DELETE_AUFTRAG = 61649;
constexpr unsigned IDS_AUFTRAG_NOT_FOUND = 61650;
constexpr unsigned IDS_AUFTRAG_NOT_DELETED = 40600;

CString AuftragDir() {
    return pm::CPathManager::GetInstance().GetAuftragDir();
}
} // namespace

CAuftragListCtrl::CAuftragListCtrl() {
    MapNotifyReflect(LVN_COLUMNCLICK, [this](NMHDR* hdr, LRESULT* result) {
        OnColumnClick(reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem);
        *result = 0;
        return TRUE;
    });
}

void CAuftragListCtrl::Init() {
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    Refill();
    SetIcon(IDI_AUFTRAG);
    RECT rc;
    GetClientRect(&rc);
    const int width = rc.right - rc.left;
    // Integer division rounds down, so the two columns together never exceed the client width: 302
    // pixels give 100 and 201.
    AddColumn(0, LoadResString(IDS_COL_AUFTRAG), width / 3);
    AddColumn(1, LoadResString(IDS_COL_ERSTELLT), 2 * width / 3);
    SortAuftragItemsByDate(m_items);
    FillRows();
}

void CAuftragListCtrl::Refill() {
    m_items = ScanAuftragFolder(AuftragDir());
}

void CAuftragListCtrl::FillRows() {
    DeleteAllItems();
    for (size_t i = 0; i < m_items.size(); ++i) {
        const int row = static_cast<int>(i);
        SetCellText(row, 0, m_items[i]->first, 0);
        SetCellText(row, 1, m_items[i]->second.Format(L"%d.%b.%Y"), 0);
    }
}

LRESULT CAuftragListCtrl::OnItemChanged(NMHDR* hdr) {
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(hdr);
    // Any nonzero new state counts, focus as well as selection. A row losing its state, or a
    // notification without a row, clears the name.
    if (nm->iItem >= 0 && nm->uNewState != 0)
        m_strSelected = GetItemText(nm->iItem, 0);
    else
        m_strSelected.Empty();
    return 0;
}

void CAuftragListCtrl::OnColumnClick(int column) {
    if (column == 0)
        SortAuftragItemsByName(m_items);
    else if (column == 1)
        SortAuftragItemsByDate(m_items);
    else
        return;
    FillRows();
}

bool CAuftragListCtrl::LoadSelectedAuftrag() {
    if (m_strSelected.IsEmpty()) {
        AfxMessageBox(LoadResString(IDS_NO_AUFTRAG_SELECTED).c_str(), MB_OK | MB_ICONSTOP);
        return false;
    }
    // Reading replaces header and positions only when the whole file was read.
    const CString path = AuftragDir() + m_strSelected + L".sjs";
    try {
        GetCurrentAuftrag().ReadFromFile(path);
    } catch (const std::exception& e) {
        AfxMessageBox(DescribeProjectReadError(e, path), MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}

void CAuftragListCtrl::DeleteSelected() {
    if (m_strSelected.IsEmpty()) {
        AfxMessageBox(LoadResString(IDS_NO_AUFTRAG_SELECTED).c_str(), MB_OK | MB_ICONSTOP);
        return;
    }
    if (AfxMessageBox(LoadResStringFormat(IDS_ASK_DELETE_AUFTRAG, m_strSelected.str()).c_str(),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    DeleteSelectedFile();
    m_strSelected.Empty();
}

void CAuftragListCtrl::DeleteSelectedFile() {
    const CString path = AuftragDir() + m_strSelected + L".sjs";
    // A failed deletion matters only while the file still exists. If it vanished in the meantime,
    // the row is removed just as after a successful deletion.
    if (!DeleteFile(path) && PathExists(path)) {
        AfxMessageBox(LoadResStringFormat(IDS_AUFTRAG_NOT_DELETED, m_strSelected.str()).c_str(),
                      MB_OK | MB_ICONSTOP);
        return;
    }
    // Deleted, or already gone: the list follows the folder.
    RemoveRowOf(m_strSelected);
}

void CAuftragListCtrl::RemoveRowOf(const CString& name) {
    // The item goes first: if the name is unknown, RemoveItem throws and no row has been touched.
    RemoveItem(name);
    POSITION pos = GetFirstSelectedItemPosition();
    int row = pos ? GetNextSelectedItem(pos) : -1;
    // The selected row is used only if it shows the wanted name; otherwise the rows are searched
    // from the top. With B selected and A wanted, the row of A is deleted and B stays.
    if (row < 0 || GetItemText(row, 0) != name) {
        row = -1;
        for (int r = 0; r < GetItemCount(); ++r)
            if (GetItemText(r, 0) == name) {
                row = r;
                break;
            }
    }
    // During a deletion, name refers to m_strSelected, which OnItemChanged can rewrite when the
    // list changes. It must not be read from here on.
    if (row >= 0)
        DeleteItem(row);
    // As the system's list leaves it: no row selected after a deletion.
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

void CAuftragListCtrl::RemoveItem(const CString& name) {
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if ((*it)->first == name) {
            // erase invalidates the iterator, so the loop has to be left at once.
            m_items.erase(it);
            return;
        }
    }
    throw CProjectError(CString(LoadResString(IDS_AUFTRAG_NOT_FOUND)));
}
