/*
 * Edits a list of materials in the caller's vector while a list control shows it. Row i of the
 * control has to show entry i of the vector, because a selected row number is used directly as the
 * vector index; adding and deleting therefore change both sides together. Each change reaches the
 * vector at once, so ending the dialog without OK does not undo it.
 */
#include "modules/waermedehnung/DialogMaterialDefinieren.h"

#include "core/Helpers.h"
#include "platform/MessageBox.h"

namespace {
constexpr UINT IDD_MATERIAL_DEFINIEREN = 255;
constexpr int IDC_NAME = 1097;
constexpr int IDC_WERT = 1100;
constexpr int IDC_LISTE = 1242;
constexpr int IDC_PLUS = 1105;
constexpr int IDC_MINUS = 1156;

constexpr unsigned IDS_NAME_DES_MATERIALS = 61462;
constexpr unsigned IDS_KOEFFIZIENT = 61463;
constexpr unsigned IDS_UNGUELTIGER_WERT = 61447;
} // namespace

CDialogMaterialDefinieren::CDialogMaterialDefinieren(std::vector<CMaterialEntry>* entries,
                                                     CWnd* parent)
    : CDialog(IDD_MATERIAL_DEFINIEREN, parent), m_pEntries(entries) {
    MapNotify(LVN_ITEMCHANGED, IDC_LISTE, [this](NMHDR*, LRESULT*) { OnItemChanged(); });
    MapCommand(IDC_PLUS, [this] { OnAdd(); });
    MapCommand(IDC_MINUS, [this] { OnDelete(); });
}

BOOL CDialogMaterialDefinieren::OnInitDialog() {
    CDialog::OnInitDialog();
    // m_List needs its window before columns or rows can be added.
    m_List.SubclassDlgItem(IDC_LISTE, this);
    m_List.InsertColumn(0, LoadResString(IDS_NAME_DES_MATERIALS).c_str(), LVCFMT_LEFT, 320);
    m_List.InsertColumn(1, LoadResString(IDS_KOEFFIZIENT).c_str(), LVCFMT_LEFT, 70);
    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    FillList();
    return TRUE;
}

void CDialogMaterialDefinieren::FillList() {
    m_List.DeleteAllItems();
    if (!m_pEntries)
        return;
    for (size_t i = 0; i < m_pEntries->size(); ++i)
        InsertRow(int(i), (*m_pEntries)[i]);
}

void CDialogMaterialDefinieren::InsertRow(int row, const CMaterialEntry& entry) {
    const int item = m_List.InsertItem(row, entry.name.c_str());
    m_List.SetItemText(item, 1, DoubleToWStringTrimmed(entry.coefficient, -1).c_str());
}

void CDialogMaterialDefinieren::ShowSelected() {
    const int row = m_List.GetNextItem(-1, LVNI_SELECTED);
    if (!m_pEntries || row < 0 || row >= int(m_pEntries->size()))
        return;
    const CMaterialEntry& e = (*m_pEntries)[size_t(row)];
    SetDlgItemText(IDC_NAME, e.name.c_str());
    SetDlgItemText(IDC_WERT, DoubleToWStringTrimmed(e.coefficient, -1).c_str());
}

// Runs on every item change, also when a row loses its selection; with no row selected the name
// and value fields keep their text.
void CDialogMaterialDefinieren::OnItemChanged() {
    ShowSelected();
}

// Empty fields are refused silently, a value that is no number with a message; entry is written
// only after both checks, so it stays unchanged on failure.
bool CDialogMaterialDefinieren::ReadInputs(CMaterialEntry& entry) {
    CString name, value;
    GetDlgItemText(IDC_NAME, name);
    GetDlgItemText(IDC_WERT, value);
    if (name.IsEmpty() || value.IsEmpty())
        return false;
    double coefficient = 0.0;
    if (!WStringToDouble(value.str(), coefficient)) {
        AfxMessageBox(LoadResString(IDS_UNGUELTIGER_WERT).c_str(), MB_OK | MB_ICONERROR);
        return false;
    }
    entry.name = name.str();
    entry.coefficient = coefficient;
    return true;
}

void CDialogMaterialDefinieren::OnAdd() {
    CMaterialEntry entry;
    if (!m_pEntries || !ReadInputs(entry))
        return;
    m_pEntries->push_back(entry);
    // The new entry was put at the end, so its row is the size minus one.
    InsertRow(int(m_pEntries->size()) - 1, entry);
}

void CDialogMaterialDefinieren::OnDelete() {
    const int row = m_List.GetNextItem(-1, LVNI_SELECTED);
    if (!m_pEntries || row < 0 || row >= int(m_pEntries->size()))
        return;
    m_List.DeleteItem(row);
    m_pEntries->erase(m_pEntries->begin() + row);
}

// Callers that want Cancel to have no effect must pass a copy, as the entries may have changed
// even when this returns false.
bool RunMaterialDefinieren(std::vector<CMaterialEntry>& entries) {
    CDialogMaterialDefinieren dialog(&entries);
    return dialog.DoModal() == IDOK;
}
