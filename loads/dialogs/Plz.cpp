/*
 * Finds a place by postal code or name and hands back its record. Each change in one of the two
 * fields empties the list and refills it from the table by that field alone; the two filters do
 * not combine. The list rows carry pointers into m_Table, so the table must not be resized or
 * replaced once rows exist. OK and a double-click copy the selected record into m_Record, which
 * RunPlz reads after the dialog has ended.
 */
#include "loads/dialogs/Plz.h"

#include "core/Helpers.h"
#include "loads/Dataprovider.h"
#include "loads/PlzSettings.h"
#include "loads/PlzTable.h"
#include "platform/Encoding.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/ui/DataExchange.h"

namespace {

constexpr UINT kPlzEdit = 1234;
constexpr UINT kNameEdit = 1100;
constexpr UINT kList = 1106;
constexpr UINT kMapButton = 1105;
constexpr int kPlzLength = 5;

constexpr UINT kColumnPlz = 61454;
constexpr UINT kColumnName = 61455;
constexpr UINT kColumnWind = 61456;
constexpr UINT kColumnSnow = 61639;
constexpr UINT kMsgArchiveMissing = 61791;
constexpr UINT kMsgArchiveUnreadable = 61792;

wchar_t FoldCase(wchar_t c) {
    // The capital sharp s folds to the small one; the rest as the program's lower casing.
    return c == 0x1E9E ? wchar_t(0xDF) : WideToLower(c);
}

} // namespace

bool IsPrefixNoCase(const std::wstring& prefix, const std::wstring& text) {
    // A prefix longer than the text cannot begin it, and the test keeps text[i] in range below.
    if (prefix.size() > text.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (FoldCase(prefix[i]) != FoldCase(text[i]))
            return false;
    return true;
}

CPlz::CPlz(CWnd* parent)
    : CDialog(kTemplateId, parent), m_Table(CPlzTable::GetInstance()), m_bFromProvider(true) {
    MapHandlers();
}

CPlz::CPlz(std::vector<CPlzRecord> table, CWnd* parent)
    : CDialog(kTemplateId, parent), m_Table(std::move(table)), m_bFromProvider(false) {
    MapHandlers();
}

// Both constructors call this once m_Table is filled. m_PlzText and m_Rows get one entry per
// record, so an index means the same place in all three.
void CPlz::MapHandlers() {
    // The codes as wide text once, not at every keystroke.
    m_PlzText.reserve(m_Table.size());
    for (const CPlzRecord& record : m_Table)
        m_PlzText.push_back(Utf8ToWide(record.m_strPlz));
    // Sized once and never grown, so the row addresses that RowOf returns stay valid while a
    // filter collects them.
    m_Rows.resize(m_Table.size());
    MapControl(EN_CHANGE, kPlzEdit, [this] { OnPlzChanged(); });
    MapControl(EN_CHANGE, kNameEdit, [this] { OnNameChanged(); });
    MapCommand(kMapButton, [this] { OnMap(); });
    MapNotify(NM_DBLCLK, kList, [this](NMHDR* hdr, LRESULT* result) { OnDblClk(hdr, result); });
}

void CPlz::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kList, m_List);
    DDX_Text(dx, kPlzEdit, m_strPlz);
    DDV_MaxChars(dx, m_strPlz, kPlzLength);
}

BOOL CPlz::OnInitDialog() {
    // The base call comes first because its data exchange ties m_List to the list control, which
    // the columns below need.
    CDialog::OnInitDialog();
    m_List.InsertColumn(0, LoadResString(kColumnPlz).c_str(), LVCFMT_LEFT, 90);
    m_List.InsertColumn(1, LoadResString(kColumnName).c_str(), LVCFMT_LEFT, 240);
    m_List.InsertColumn(2, LoadResString(kColumnWind).c_str(), LVCFMT_LEFT, 80);
    m_List.InsertColumn(3, LoadResString(kColumnSnow).c_str(), LVCFMT_LEFT, 80);
    m_List.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    // Only a table taken from the provider can come from a failed archive load. After the warning
    // the dialog stays open.
    if (m_bFromProvider) {
        dp::CDataprovider& provider = dp::CDataprovider::Instance();
        if (provider.TakeFailureReport()) {
            const UINT id = provider.GetStatus() == dp::PlzLoadStatus::kMissing
                                ? kMsgArchiveMissing
                                : kMsgArchiveUnreadable;
            AfxMessageBox(LoadResStringFormat(id, provider.GetArchivePath().str()).c_str(),
                          MB_ICONWARNING);
        }
    }
    return TRUE;
}

const ListCtrlRow* CPlz::RowOf(size_t index) {
    // Each place's row is made the first time it is listed and kept for later keystrokes.
    ListCtrlRow& row = m_Rows[index];
    // A finished row holds four texts, so an empty list of texts means the row has not been made
    // yet.
    if (row.texts.empty()) {
        const CPlzRecord& record = m_Table[index];
        // The wind zone is stored from 0 and shown from 1, so a stored 2 appears as 3.
        row.texts = {CString(m_PlzText[index]), record.m_strOrt,
                     CString(std::to_wstring(record.m_nWindZone + 1)), record.GetSnowZoneText()};
        // TakeSelection turns this value back into the record pointer.
        row.data = reinterpret_cast<DWORD_PTR>(&record);
    }
    return &row;
}

void CPlz::FilterByPlz(const CString& text) {
    m_List.DeleteAllItems();
    // An empty prefix would match every record, so without this return a cleared field would list
    // the whole table.
    if (text.IsEmpty())
        return;
    std::vector<const ListCtrlRow*> rows;
    // Typing 80 keeps a code such as 80331 but not 08056, because the comparison starts at the
    // first character.
    for (size_t i = 0; i < m_Table.size(); ++i)
        if (IsPrefixNoCase(text.str(), m_PlzText[i]))
            rows.push_back(RowOf(i));
    m_List.InsertItems(0, rows.data(), rows.size());
}

void CPlz::FilterByName(const CString& text) {
    m_List.DeleteAllItems();
    if (text.IsEmpty())
        return;
    std::vector<const ListCtrlRow*> rows;
    for (size_t i = 0; i < m_Table.size(); ++i)
        if (IsPrefixNoCase(text.str(), m_Table[i].m_strOrt.str()))
            rows.push_back(RowOf(i));
    m_List.InsertItems(0, rows.data(), rows.size());
}

void CPlz::OnPlzChanged() {
    // The text comes straight from the field, since m_strPlz is only brought up to date by a data
    // exchange.
    CString text;
    GetDlgItemText(kPlzEdit, text);
    FilterByPlz(text);
}

void CPlz::OnNameChanged() {
    CString text;
    GetDlgItemText(kNameEdit, text);
    FilterByName(text);
}

void CPlz::OnMap() {
    ShellOpenWebPage(GetPlzMapAddress());
}

bool CPlz::TakeSelection() {
    // Starting at -1 includes row 0 in the search; a negative result means that no row is
    // selected.
    const int row = m_List.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return false;
    // The record comes from the row's data, not from the row number: in a filtered list, row 0 can
    // be any place in the table.
    m_Record = *reinterpret_cast<const CPlzRecord*>(m_List.GetItemData(row));
    return true;
}

void CPlz::OnOK() {
    // Without a selection the dialog beeps and stays open, so OK cannot hand back an unset record.
    if (!TakeSelection()) {
        MessageBeep(MB_OK);
        return;
    }
    CDialog::OnOK();
}

void CPlz::OnDblClk(NMHDR*, LRESULT*) {
    // Every place is taken, whatever its wind zone, as OK takes it.
    if (TakeSelection())
        CDialog::OnOK();
}

bool RunPlz(CPlzRecord& out) {
    CPlz dlg;
    if (dlg.DoModal() != IDOK)
        return false;
    out = dlg.m_Record;
    return true;
}
