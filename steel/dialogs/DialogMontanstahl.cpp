/*
 * Runs the dialog that lists the steel catalogue, edits it in place and, when given required
 * values, lets OK pass only on a sufficient profile. FillList writes the rows and records in
 * m_rowMap which catalogue index each one shows; m_nSelected holds a row, and lookups of the
 * selected profile go through that map. Whatever changes the catalogue must therefore call
 * FillList and then SelectRow, which refreshes the detail texts and the picture. The two functions
 * at the end open the dialog modally and hand back a catalogue index, not a row.
 */
#include "steel/dialogs/DialogMontanstahl.h"

#include "core/Helpers.h"
#include "core/Werkstoff.h"
#include "platform/ui/DC.h"
#include "steel/dialogs/MontanstahlDialogs.h"
#include "steel/dialogs/MontanStahlType.h"
#include "steel/dialogs/SteelDialogSupport.h"
#include "steel/GlaslastParameter.h"
#include "steel/Item.h"
#include "steel/MontanCatalogue.h"
#include "steel/MosItems.h"
#include "steel/SteelLists.h"

namespace {

constexpr double kTol = 1e-6;
constexpr unsigned kColumnTexts[] = {61573, 61574, 61575, 61576, 61614, 61615, 61616, 61617};
// Control i shows m_strText[i], and the enum below names those positions, so ids, enum and the
// member array must change together.
constexpr int kTextIds[] = {1340, 1342, 1341, 1348, 1343, 1344, 1345, 1346, 1353, 1354, 1355};
enum { kType, kArticle, kWidth, kDepth, kMaterial, kIx, kIy, kWx, kIxReq, kIyReq, kWxReq };

constexpr unsigned IDS_PROFIL_WAEHLEN = 61593;
constexpr unsigned IDS_MOMENTE_NICHT_ERREICHT = 61594;
constexpr unsigned IDS_MATERIAL_ABWEICHEND = 61611;
constexpr unsigned IDS_KATALOG_BESCHAEDIGT = 61800;

CString Res(unsigned id) {
    return CString(LoadResString(id).c_str());
}

CString Text(const std::wstring& s) {
    return CString(s.c_str());
}

bool MaterialIsSteel() {
    return CWerkstoff::GetInstance().IsBaustahl();
}

} // namespace

// The three pointers are kept, not their values, so what they point to must outlive the dialog.
CDialogMontanstahl::CDialogMontanstahl(const double* required, const GlaslastParameter* glass,
                                       const double* memberLength, int initialIndex, bool showAll)
    : CEavDialog(IDD_MONTANSTAHL, nullptr), m_nInitialIndex(initialIndex), m_pRequired(required),
      m_pGlass(glass), m_pMemberLength(memberLength), m_bShowAll(showAll ? 1 : 0) {
    MapCommand(IDOK, [this] { OnOkButton(); });
    MapCommand(IDC_MOS_NEW, [this] { OnNew(); });
    MapCommand(IDC_MOS_EDIT, [this] { OnEdit(); });
    MapCommand(IDC_MOS_DELETE, [this] { OnDelete(); });
    MapNotify(LVN_ITEMCHANGED, IDC_MOS_LIST, [this](NMHDR*, LRESULT*) { OnItemChanged(); });
    for (CString& t : m_strText)
        t = L"-";
}

void CDialogMontanstahl::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_MOS_LIST, m_List);
    for (int i = 0; i < 11; ++i)
        DDX_Text(dx, kTextIds[i], m_strText[i]);
}

BOOL CDialogMontanstahl::OnInitDialog() {
    // In MFC the base call runs the data exchange that binds m_List, so it comes before the first
    // use of the list.
    CDialog::OnInitDialog();
    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    // Every column shows its whole heading; the room left is shared out evenly.
    CRect client;
    m_List.GetClientRect(&client);
    int widths[8];
    int left = client.Width() - 25; // the vertical scroll bar
    for (int c = 0; c < 8; ++c) {
        widths[c] = m_List.GetStringWidth(Res(kColumnTexts[c])) + 16;
        left -= widths[c];
    }
    // If 160 pixels are left over, each of the eight columns gains 20; if the headings already
    // need more than the client width, nothing is added or taken away.
    for (int c = 0; c < 8; ++c)
        m_List.AddColumn(c, Res(kColumnTexts[c]), widths[c] + (left > 0 ? left / 8 : 0));
    FillList();
    int row = -1;
    for (const auto& [r, index] : m_rowMap)
        if (index == m_nInitialIndex) {
            row = r;
            break;
        }
    const int rows = m_List.GetItemCount();
    // An initial profile that is unknown or filtered out falls back to the first row; an empty
    // list keeps -1.
    if (rows > 0 && (row == -1 || row >= rows))
        row = 0;
    SelectRow(row);
    if (MontanCatalogueLoadFailed()) {
        // Static, so the damaged catalogue is reported once per program run and not at each
        // opening.
        static bool told = false;
        if (!told) {
            told = true;
            AfxMessageBox(
                LoadResStringFormat(IDS_KATALOG_BESCHAEDIGT, GetMontanCatalogueFileName().str())
                    .c_str(),
                MB_OK | MB_ICONEXCLAMATION);
        }
    }
    return TRUE;
}

bool CDialogMontanstahl::IsShown(const mos::IItem& item) const {
    return m_bShowAll || item.IsSteel() == MaterialIsSteel();
}

// Rows are numbered without gaps while hidden profiles are skipped, so row and index drift apart:
// with steel, stainless, steel and only steel shown, row 0 is index 0 and row 1 is index 2. Each
// insertion or removal makes the old map invalid.
void CDialogMontanstahl::FillList() {
    m_List.DeleteAllItems();
    m_rowMap.clear();
    const MontanCatalogue& catalogue = GetMontanCatalogue();
    int row = 0;
    for (size_t i = 0; i < catalogue.size(); ++i) {
        const mos::IItem& item = *catalogue[i];
        if (!IsShown(item))
            continue;
        m_List.SetCellText(row, 0, Text(MosTypeName(item)), 0);
        m_List.SetCellText(row, 1, Text(item.GetArticleNumber()), 0);
        m_List.SetCellText(row, 2, Text(FormatDouble(item.GetViewWidth())), 0);
        m_List.SetCellText(row, 3, Text(FormatDouble(item.GetDepth())), 0);
        m_List.SetCellText(row, 4, Text(FormatDouble2(item.GetIx())), 0);
        m_List.SetCellText(row, 5, Text(FormatDouble2(item.GetIy())), 0);
        m_List.SetCellText(row, 6, Text(FormatDouble2(item.GetWx())), 0);
        m_List.SetCellText(row, 7, Text(FormatDouble2(item.GetWy())), 0);
        m_rowMap[row] = int(i);
        ++row;
    }
}

// Calls ShowDetails itself because row -1 changes nothing in the control, yet the fields must go
// back to dashes.
void CDialogMontanstahl::SelectRow(int row) {
    m_nSelected = row;
    if (row >= 0) {
        m_List.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_List.EnsureVisible(row, FALSE);
    }
    ShowDetails();
}

int CDialogMontanstahl::GetSelectedCatalogueIndex() const {
    if (m_nSelected < 0)
        return -1;
    auto it = m_rowMap.find(m_nSelected);
    return it == m_rowMap.end() ? -1 : it->second;
}

const mos::IItem* CDialogMontanstahl::SelectedItem() const {
    const int index = GetSelectedCatalogueIndex();
    const MontanCatalogue& catalogue = GetMontanCatalogue();
    if (index < 0 || index >= int(catalogue.size()))
        return nullptr;
    return catalogue[size_t(index)];
}

double CDialogMontanstahl::RequiredIy(const mos::IItem& item) const {
    return m_pGlass ? GlassLoadRequiredIy(item, *m_pGlass) : 0.0;
}

void CDialogMontanstahl::ShowDetails() {
    for (CString& t : m_strText)
        t = L"-";
    const mos::IItem* item = SelectedItem();
    if (item) {
        m_strText[kType] = Text(MosTypeName(*item));
        m_strText[kArticle] = Text(item->GetArticleNumber());
        m_strText[kMaterial] = Text(MosMaterialName(*item));
        m_strText[kDepth] = Text(FormatDouble(item->GetDepth()));
        m_strText[kWidth] = Text(FormatDouble(item->GetViewWidth()));
        m_strText[kIx] = Text(FormatDouble2(item->GetIx()));
        m_strText[kIy] = Text(FormatDouble2(item->GetIy()));
        m_strText[kWx] = Text(FormatDouble2(item->GetWx()));
    }
    // The callers below pass either required values or a glass-load record, not both. The
    // glass-load requirement includes the profile's own weight, so it needs a selected item and is
    // worked out anew for each one.
    if (m_pRequired) {
        m_strText[kIxReq] = Text(FormatDouble2(m_pRequired[0]));
        m_strText[kWxReq] = Text(FormatDouble2(m_pRequired[1]));
    } else if (m_pGlass && item) {
        m_strText[kIyReq] = Text(FormatDouble2(RequiredIy(*item)));
    }
    // Without a window there are no controls to fill; the texts then just wait in m_strText.
    if (GetSafeHwnd()) {
        UpdateData(FALSE);
        RedrawPictureControl(this);
    }
}

void CDialogMontanstahl::OnItemChanged() {
    // The selection is asked of the control, since moving it notifies for the row that loses it as
    // well as for the one that gains it.
    m_nSelected = m_List.GetNextItem(-1, LVNI_SELECTED);
    ShowDetails();
}

void CDialogMontanstahl::OnOkButton() {
    // With no requirement to meet, OK closes the dialog even when no row is selected, and the
    // caller then gets -1.
    if (!m_pRequired && !m_pGlass) {
        EndDialog(IDOK);
        return;
    }
    const mos::IItem* item = SelectedItem();
    if (!item) {
        AfxMessageBox(Res(IDS_PROFIL_WAEHLEN).GetString(), MB_OK | MB_ICONSTOP);
        return;
    }
    bool sufficient = true;
    if (m_pGlass) {
        // The tolerance absorbs rounding: with 50 required, 49.9999995 still passes.
        sufficient = !(item->GetIy() < RequiredIy(*item) - kTol);
    } else {
        const double ix = m_pRequired[0], wx = m_pRequired[1];
        // Each value counts only if it is above the tolerance, so a requirement of zero or less is
        // ignored and the other one decides alone.
        if ((ix > kTol && item->GetIx() < ix - kTol) || (wx > kTol && item->GetWx() < wx - kTol))
            sufficient = false;
    }
    if (!sufficient) {
        AfxMessageBox(Res(IDS_MOMENTE_NICHT_ERREICHT).GetString(), MB_OK | MB_ICONSTOP);
        return;
    }
    // The rows were filtered when the list was last filled, while the program's material is read
    // afresh here, so the filter's rule is applied once more.
    if (!m_bShowAll && item->IsSteel() != MaterialIsSteel()) {
        AfxMessageBox(Res(IDS_MATERIAL_ABWEICHEND).GetString(), MB_OK | MB_ICONSTOP);
        return;
    }
    EndDialog(IDOK);
}

void CDialogMontanstahl::OnNew() {
    int kind = 0;
    if (!RunMontanStahlType(&kind))
        return;
    mos::IItem* item = CreateMosItem(kind);
    if (!item)
        return;
    const double zero = 0.0;
    const double* length = m_pMemberLength ? m_pMemberLength : &zero;
    // The new item is both the template and the target of the definition dialog. If that is
    // cancelled, it belongs to nobody yet and must be destroyed here.
    if (!RunMontanstahlDefinition(item, length, m_pRequired, m_pGlass, m_bShowAll != 0, item)) {
        item->Destroy();
        return;
    }
    MontanCatalogue& catalogue = GetMontanCatalogue();
    // From here on the catalogue holds the pointer, and OnDelete is what destroys it.
    catalogue.push_back(item);
    FillList();
    // Stays -1 when the new profile's material is hidden by the filter; nothing is selected then.
    int row = -1;
    for (const auto& [r, index] : m_rowMap)
        if (index == int(catalogue.size()) - 1)
            row = r;
    SelectRow(row);
}

void CDialogMontanstahl::OnEdit() {
    const int index = GetSelectedCatalogueIndex();
    if (index < 0) {
        MessageBeep(0);
        return;
    }
    mos::IItem* item = GetMontanCatalogue()[size_t(index)];
    // The edit works on a second item of the same kind, so cancelling leaves the catalogue entry
    // untouched. On OK the definition is copied into the existing entry, whose address and index
    // stay the same, and the working item is destroyed either way.
    mos::IItem* result = CreateMosItem(item->GetType());
    if (!result)
        return;
    const double zero = 0.0;
    const double* length = m_pMemberLength ? m_pMemberLength : &zero;
    if (RunMontanstahlDefinition(item, length, m_pRequired, m_pGlass, m_bShowAll != 0, result)) {
        CopyMosDefinition(*result, *item);
        // Saved before the list is rebuilt, because OnItemChanged overwrites m_nSelected.
        const int row = m_nSelected;
        FillList();
        // A changed material can hide the edited profile: if it was row 4 of five, four rows
        // remain and row 3 is selected; if it was the only one, the result is -1.
        SelectRow(row < m_List.GetItemCount() ? row : m_List.GetItemCount() - 1);
    }
    result->Destroy();
}

void CDialogMontanstahl::OnDelete() {
    const int index = GetSelectedCatalogueIndex();
    if (index < 0) {
        MessageBeep(0);
        return;
    }
    MontanCatalogue& catalogue = GetMontanCatalogue();
    // The object has to be destroyed before erase drops the pointer to it. Later profiles then
    // move down by one index, so m_rowMap is wrong until FillList has run.
    catalogue[size_t(index)]->Destroy();
    catalogue.erase(catalogue.begin() + index);
    int row = m_nSelected;
    FillList();
    const int rows = m_List.GetItemCount();
    if (rows == 0)
        row = -1;
    else if (row >= rows)
        row = rows - 1;
    SelectRow(row);
}

void CDialogMontanstahl::OnPaint() {
    CPaintDC dc(this);
    PaintSteelPictureFrame(dc, PictureControlRect(this), SelectedItem());
}

namespace {

// OK gives the selected row's catalogue index. Cancel chooses no profile: the catalogue may
// have changed under the caller's indexes, so none of them is handed back.
bool RunCatalogueDialog(CDialogMontanstahl& dialog, int* index) {
    // The index comes from m_nSelected and m_rowMap, not from the list control, so it can still be
    // read after the window has closed.
    const bool ok = dialog.DoModal() == IDOK;
    if (index)
        *index = ok ? dialog.GetSelectedCatalogueIndex() : -1;
    return true;
}

} // namespace

bool RunMontanstahlManager(const double* required, const double* memberLength, int* index,
                           bool showAll) {
    // A null index starts without a preselection, which leads to the first row.
    CDialogMontanstahl dialog(required, nullptr, memberLength, index ? *index : -1, showAll);
    return RunCatalogueDialog(dialog, index);
}

bool PickMontanstahlProfile(const GlaslastParameter* glass, int* index, bool showAll) {
    // The dialog keeps the address of this zero, so it must live until the modal call returns.
    const double zero = 0.0;
    CDialogMontanstahl dialog(nullptr, glass, &zero, index ? *index : -1, showAll);
    return RunCatalogueDialog(dialog, index);
}
