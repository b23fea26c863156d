/*
 * Shows the working profile table in three steps: series tree, article list, values with picture.
 * Choosing a tree node stores its id in m_nSerie and refills the list; choosing a row looks the
 * article up by its number and fills the members that DoDataExchange carries to the fields. The
 * picture is painted by the dialog itself over the area of IDC_PICTURE, from the record that
 * m_nImageIndex names. A change of that index therefore needs InvalidatePicture, and a change of
 * the values needs UpdateData(FALSE).
 */
#include "database/dialogs/ProfileManagerDialog.h"

#include "core/Helpers.h"
#include "core/RegistryManager.h"
#include "core/Variante.h"
#include "database/DataManager.h"
#include "database/KaveroDataFile.h"
#include "database/ProfileQueries.h"
#include "database/SerieManager.h"
#include "platform/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DC.h"

#include <vector>

namespace {
constexpr UINT IDD_PROFILE_MANAGER = 163;
constexpr UINT IDC_ARTICLES = 1106;
constexpr UINT IDC_SERIES = 1108;
constexpr UINT IDC_PICTURE = 1182;
constexpr UINT IDI_ROOT = 173;
constexpr UINT IDI_SERIES = 166;
constexpr UINT IDI_SERIES_SELECTED = 165;
constexpr unsigned IDS_ARTIKELNR = 33509;
constexpr unsigned IDS_ROOT_ORVELA = 33510;
constexpr unsigned IDS_ROOT_BREVAN = 61634;
constexpr unsigned IDS_KEIN_BILD = 32829;
constexpr unsigned IDS_ARTIKEL_NOT_FOUND = 33512;

} // namespace

// The profile data file is only pointed to, not owned, so it must outlive the dialog.
CProfileManagerDialog::CProfileManagerDialog(CWnd* parent, const CKaveroDataFile* profiles)
    : CEavDialog(IDD_PROFILE_MANAGER, parent), m_nSerie(CSerieManager::kNoSeries),
      m_pProfiles(profiles) {
    MapNotify(TVN_SELCHANGED, IDC_SERIES, [this](NMHDR* hdr, LRESULT* result) {
        OnTreeSelChanged(hdr);
        *result = 0;
    });
    MapNotify(LVN_ITEMCHANGED, IDC_ARTICLES, [this](NMHDR* hdr, LRESULT* result) {
        OnArticleChanged(hdr);
        *result = 0;
    });
}

CProfileManagerDialog::~CProfileManagerDialog() = default;

void CProfileManagerDialog::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ARTICLES, m_ArticleList);
    DDX_Control(dx, IDC_SERIES, m_SeriesTree);
    DDX_Text(dx, 1100, m_strArtikelNr);
    DDX_Double(dx, 1027, m_dIx);
    DDX_Double(dx, 1033, m_dIy);
    DDX_Double(dx, 1104, m_dWx);
    DDX_Double(dx, 1103, m_dA);
    DDX_Text(dx, 1107, m_strPh);
}

BOOL CProfileManagerDialog::OnInitDialog() {
    // Must come first: the base call runs the data exchange that binds the tree and the list to
    // their controls, which the lines below use.
    CEavDialog::OnInitDialog();
    // The order of adding sets the indices used in BuildSeriesTree: 0 root, 1 series, 2 selected
    // series.
    m_TreeImages.Create(16, 16, ILC_COLOR16, 3, 1);
    m_TreeImages.Add(LoadResIcon(IDI_ROOT));
    m_TreeImages.Add(LoadResIcon(IDI_SERIES));
    m_TreeImages.Add(LoadResIcon(IDI_SERIES_SELECTED));
    m_SeriesTree.SetImageList(&m_TreeImages, TVSIL_NORMAL);
    BuildSeriesTree();
    m_ArticleList.SetExtendedStyle(m_ArticleList.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    RECT rc;
    m_ArticleList.GetClientRect(&rc);
    // Three equal columns: a list 300 pixels wide gives 100 each.
    const int width = (rc.right - rc.left) / 3;
    m_ArticleList.AddColumn(0, LoadResString(IDS_ARTIKELNR), width);
    m_ArticleList.AddColumn(1, L"Ix", width);
    m_ArticleList.AddColumn(2, L"Iy", width);
    InvalidatePicture();
    return TRUE;
}

void CProfileManagerDialog::BuildSeriesTree() {
    m_SeriesTree.DeleteAllItems();
    const bool brevan = CVariante::Instance().IsBrevan();
    const CString rootText(LoadResString(brevan ? IDS_ROOT_BREVAN : IDS_ROOT_ORVELA));
    // The root names no series; series 0 exists, so its parameter must not be 0.
    const HTREEITEM root =
        m_SeriesTree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, rootText,
                                0, 0, 0, 0, LPARAM(CSerieManager::kNoSeries), TVI_ROOT, TVI_LAST);
    CDataManager& data = CDataManager::GetInstance();
    const std::vector<ProfileSeries> series = ListProfileSeries(
        data.GetDatabase(), brevan, CRegistryManager::Instance().GetShowOrvelaProfiles());
    // The series id travels as the item's parameter, and OnTreeSelChanged reads it back from
    // there.
    for (const ProfileSeries& s : series)
        m_SeriesTree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM,
                                CString(s.name), 1, 2, 0, 0, LPARAM(s.serie), root, TVI_LAST);
    // Comes after the series are inserted, since a node without children cannot be expanded.
    m_SeriesTree.Expand(root, TVE_EXPAND);
    InvalidatePicture();
}

void CProfileManagerDialog::FillArticles(int32_t serie) {
    // Emptied before the table is chosen, so the root or a series without a table leaves an empty
    // list.
    m_ArticleList.DeleteAllItems();
    CDatenbank* table = serie == CSerieManager::kNoSeries
                            ? nullptr
                            : CDataManager::GetInstance().GetDatabaseForSerie(serie);
    if (table) {
        const std::vector<ProfileArticleRow> rows = ListSeriesArticles(*table, serie);
        for (size_t i = 0; i < rows.size(); ++i) {
            const int row = static_cast<int>(i);
            // Column 0 is more than display: OnArticleChanged reads the article number back from
            // it as its search key.
            m_ArticleList.SetCellText(row, 0, rows[i].artikelNr, 0);
            m_ArticleList.SetCellText(row, 1, rows[i].ix, 0);
            m_ArticleList.SetCellText(row, 2, rows[i].iy, 0);
        }
    }
    UpdateData(FALSE);
    InvalidatePicture();
}

void CProfileManagerDialog::OnTreeSelChanged(NMHDR* hdr) {
    const auto* nm = reinterpret_cast<const NMTREEVIEW*>(hdr);
    // Without a new item the list and m_nSerie stay as they are; only the article values are
    // cleared.
    if (nm->itemNew.hItem) {
        m_nSerie = int32_t(m_SeriesTree.GetItemData(nm->itemNew.hItem));
        FillArticles(m_nSerie);
    }
    ClearArticle();
    UpdateData(FALSE);
    InvalidatePicture();
}

void CProfileManagerDialog::ClearArticle() {
    m_strArtikelNr.Empty();
    m_strPh.Empty();
    m_dIx = m_dIy = m_dWx = m_dA = 0.0;
    // -1 makes DrawPicture show the "no picture" text instead of the last article's picture.
    m_nImageIndex = -1;
}

void CProfileManagerDialog::OnArticleChanged(NMHDR* hdr) {
    if (m_nSerie == CSerieManager::kNoSeries)
        return;
    CDataManager& data = CDataManager::GetInstance();
    if (!data.FindSerie(m_nSerie))
        return;
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(hdr);
    ProfileArticle article;
    // The list also reports rows that lose their state, with a new state of 0. Moving from one row
    // to another can thus clear the values first and fill them with the next notification.
    if (nm->iItem >= 0 && nm->uNewState != 0) {
        const CString artikelNr = m_ArticleList.GetItemText(nm->iItem, 0);
        if (FindProfileArticle(data.GetDatabase(), artikelNr, article)) {
            m_strArtikelNr = article.artikelNr;
            m_dIx = article.ix;
            m_dIy = article.iy;
            m_dA = article.a;
            m_dWx = article.wx;
            m_strPh = article.ph;
            m_nImageIndex = article.imageIndex;
        } else {
            // Cleared and sent to the fields before the message box, which blocks until closed;
            // the previous article's values would otherwise stay visible behind it.
            ClearArticle();
            UpdateData(FALSE);
            InvalidatePicture();
            AfxMessageBox(LoadResString(IDS_ARTIKEL_NOT_FOUND).c_str(), MB_OK | MB_ICONSTOP);
            return;
        }
    } else {
        ClearArticle();
    }
    UpdateData(FALSE);
    InvalidatePicture();
}

// Window rectangles are in screen coordinates, while painting and invalidating need the dialog's
// client coordinates. Without the control the area is empty.
RECT CProfileManagerDialog::PictureArea() const {
    RECT rc{0, 0, 0, 0};
    if (CWnd* frame = GetDlgItem(IDC_PICTURE)) {
        frame->GetWindowRect(&rc);
        ScreenToClient(&rc);
    }
    return rc;
}

void CProfileManagerDialog::InvalidatePicture() {
    const RECT rc = PictureArea();
    // The background is not erased, because DrawPicture fills the whole area itself; erasing first
    // would only add flicker.
    InvalidateRect(&rc, FALSE);
}

void CProfileManagerDialog::OnPaint() {
    // Constructing the paint DC also validates the update region; without it Windows would keep
    // sending paint messages.
    CPaintDC dc(this);
    DrawPicture(dc);
}

void CProfileManagerDialog::DrawPicture(CDC& dc) const {
    RECT rc = PictureArea();
    dc.FillSolidRect(&rc, RGB(180, 180, 180));
    dc.Draw3dRect(&rc, RGB(100, 100, 100), RGB(255, 255, 255));
    // Keeps the picture clear of the frame: an area 100 pixels wide leaves 94 for it.
    rc.left += 3;
    rc.top += 3;
    rc.right -= 3;
    rc.bottom -= 3;
    // The order matters: the pointer is tested before use and the index before the record is
    // fetched. A DrawImage that returns false falls through to the text.
    if (m_pProfiles && m_pProfiles->IsValidIndex(m_nImageIndex) &&
        m_pProfiles->GetAt(m_nImageIndex).DrawImage(&dc, rc))
        return;
    dc.SelectStockObject(ANSI_VAR_FONT);
    dc.SetTextColor(RGB(180, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    // DT_VCENTER takes effect only together with DT_SINGLELINE.
    dc.DrawText(CString(LoadResString(IDS_KEIN_BILD)), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
