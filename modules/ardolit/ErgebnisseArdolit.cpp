/*
 * Designs the transom, looks up sufficient profiles in the series table and shows them with values
 * and picture. SetInputs does the whole calculation and leaves the design, the profile list and
 * the formatted texts in members; OnInitDialog later only transfers them to the controls. A new
 * choice in the combo reformats the texts for that profile and repaints the picture. The index
 * m_nSelected ties the list to painting and printing, and m_bFound decides whether profile data
 * appears at all.
 */
#include "modules/ardolit/ErgebnisseArdolit.h"

#include "core/Helpers.h"
#include "core/MassManager.h"
#include "core/Werkstoff.h"
#include "database/DataManager.h"
#include "database/KaveroDataFile.h"
#include "database/SerieManager.h"
#include "platform/ui/DC.h"
#include "ui/ShellSeams.h"

#include <utility>

namespace {

constexpr int IDC_IX = 1027;
constexpr int IDC_WX = 1026;
constexpr int IDC_A = 1025;
constexpr int IDC_SERIE = 1014;
constexpr int IDC_SPANNUNG = 1030;
constexpr int IDC_DURCHBIEGUNG = 1028;
// PrintPage asks GetResultText for 1305, 1307 and 1308 by number, so these values must stay in
// step with it.
constexpr int IDC_BL = 1304;
constexpr int IDC_MF = 1305;
constexpr int IDC_MA = 1306;
constexpr int IDC_ERF_WX = 1307;
constexpr int IDC_ERF_IX = 1308;
constexpr int IDC_VERFORMUNG = 1309;

// The controls of the chosen profile.
constexpr int kProfileGroup[] = {1310, 1025, 1027, 1026, 1028, 1030, IDC_ARD_PROFILE,
                                 1056, 1058, 1059, 1060, 1061, 1062, 1064,
                                 1185, 1186, 1187, 1188, 1190};

constexpr unsigned IDS_KEIN_BILD = 32829;
constexpr unsigned IDS_KEIN_PROFIL = 33566;
constexpr unsigned IDS_PROFILTIEFE = 33574;

// Height of the depth caption above the picture, pixels.
constexpr int kCaptionHeight = 25;

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

CString Fmt(const wchar_t* format, double value) {
    CString s;
    s.Format(format, value);
    return s;
}

CString Number(double value) {
    return CString(DoubleToWString(value));
}

} // namespace

CErgebnisseArdolit::CErgebnisseArdolit(CWnd* parent) : CEavDialog(IDD_ERGEBNISSE_ARDOLIT, parent) {
    m_pProfiles = ApplicationProfileData();
    MapCommand(IDC_ARD_WEITER, [this] { EndDialog(kPageNext); });
    MapCommand(IDC_ARD_DRUCKEN, [this] { OnDrucken(); });
    MapControl(CBN_SELCHANGE, IDC_ARD_PROFILE, [this] { OnSelChangeProfil(); });
}

CErgebnisseArdolit::~CErgebnisseArdolit() = default;

void CErgebnisseArdolit::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ARD_PROFILE, m_ProfilCombo);
    DDX_String(dx, IDC_IX, m_strIx);
    DDX_String(dx, IDC_WX, m_strWx);
    DDX_String(dx, IDC_A, m_strA);
    DDX_String(dx, IDC_SERIE, m_strSerie);
    DDX_String(dx, IDC_SPANNUNG, m_strSpannung);
    DDX_String(dx, IDC_DURCHBIEGUNG, m_strDurchbiegung);
}

// The previous Bl is passed in because ComputeArdolitTransom keeps it when its divisor is zero.
// With H2 = 225 and fields of 100, 120 and 100 cm, a is 1 m, Bl = 2.2 * 0.4 * 0.5 = 0.44 kN, MA
// about 43.03 kN·cm and erfWx about 4.89 cm³, or 3.07 for steel. The stress and deflection texts
// then describe the first profile found.
void CErgebnisseArdolit::SetInputs(double /*H1*/, double H2, double B1, double B2, double B3,
                                   int serie) {
    const CWerkstoff& material = CWerkstoff::GetInstance();
    m_Transom = ComputeArdolitTransom(H2, B1, B2, B3, material.GetEModul(), material.IsStahl(),
                                      m_Transom.Bl);
    double W = 0.0, I = 0.0;
    SearchProfiles(serie, m_Transom.erfWx, m_Transom.erfIx, W, I);
    m_strSpannung = FormatStress(W);
    m_strDurchbiegung = FormatDeflection(I);
}

// Clears the old list and selection first, so a series without a table or without a match leaves
// nothing stale. A row must meet both requirements, equality included: for W 4.89 and I 60, a
// profile with W 5.2 and I 55 is passed over.
void CErgebnisseArdolit::SearchProfiles(int serie, double requiredW, double requiredI, double& W,
                                        double& I) {
    m_ProfilCombo.RemoveAll();
    m_nSelected = -1;
    W = I = 0.0;
    double A = 0.0;
    m_strPh.Empty();
    m_strArtikelNr.Empty();
    const CSerieManager& series = CSerieManager::Instance();
    if (CDatenbank* db = CDataManager::GetInstance().GetDatabaseForSerie(serie)) {
        // The table is keyed by the German series name, whatever the language.
        const CString key(series.GetSeriesNameDE(serie));
        // Tables with fewer than 10 fields are not asked for IMAGEINDEX; their entries get -1 in
        // its place.
        const bool hasImageIndex = db->GetFieldCount() >= 10;
        // Several rows share one series name, so the walk goes on until SeekNext no longer returns
        // 0.
        for (int rc = db->Seek(key); rc == 0; rc = db->SeekNext(key)) {
            const double we = db->GetDouble(L"we");
            const double ie = db->GetDouble(L"ie");
            if (!(we >= requiredW && ie >= requiredI))
                continue;
            ProfilEntry e;
            e.imageIndex = hasImageIndex ? static_cast<int32_t>(db->GetDouble(L"IMAGEINDEX")) : -1;
            e.ph = db->GetString(L"ph");
            e.iy = db->GetDouble(L"iy");
            e.a = db->GetDouble(L"ae");
            e.profilart = db->GetDouble(L"Profilart");
            e.artikelNr = db->GetString(L"ArtikelNr");
            e.ix = ie;
            e.wx = we;
            e.catalogueIndex = 0;
            m_ProfilCombo.Add(std::move(e));
        }
    }
    if (!m_ProfilCombo.IsEmpty()) {
        // The list has to be sorted before index 0 is selected, since m_nSelected counts in the
        // sorted order.
        const ProfilEntry first = m_ProfilCombo.SortAndGetFirst();
        W = first.wx;
        I = first.ix;
        A = first.a;
        m_strPh = first.ph;
        m_strArtikelNr = first.artikelNr;
        m_nSelected = 0;
    }
    const CString name(series.GetSeriesName(serie));
    m_strSerie = L" " + name;
    m_bFound = 1;
    if (W == 0.0 && I == 0.0 && serie != 0) {
        m_strSerie = Res(IDS_KEIN_PROFIL) + L" " + name + L" !";
        m_bFound = 0;
    }
    if (serie == 0)
        m_bFound = 0;
    m_strA = Fmt(L" %.2f", A) + L" cm²";
    m_strPh = L" " + m_strPh + L" mm";
    m_strIx = Fmt(L" %.2f", I) + L" cm^4";
    m_strWx = Fmt(L" %.2f", W) + L" cm³";
}

// Only text, but tied to the design: the factor 0.113636 in ComputeArdolitTransom is 1/8.8, and
// the steel factor 0.628571 is 8.8/14. MA = 44 thus requires W = 5 without steel, where the stress
// is just 8.8. Change the limits and those factors together.
CString CErgebnisseArdolit::FormatStressLimit() const {
    return CWerkstoff::GetInstance().IsStahl() ? CString(L" kN/cm² < 14 kN/cm²")
                                               : CString(L" kN/cm² < 8.8 kN/cm²");
}

CString CErgebnisseArdolit::FormatStress(double W) const {
    if (W <= 1e-6)
        return L"-";
    return Number(m_Transom.MA / W) + FormatStressLimit();
}

CString CErgebnisseArdolit::FormatDeflection(double I) const {
    double f = 0.0;
    if (!ArdolitTransomDeflection(m_Transom, I, f))
        return L"-";
    const CMassManager& units = CMassManager::Instance();
    return Fmt(L" %.2f", units.FromCentimetres(f)) + L" " + units.GetUnitText();
}

CString CErgebnisseArdolit::GetResultText(int control) const {
    const CMassManager& units = CMassManager::Instance();
    switch (control) {
    case IDC_BL:
        return Number(m_Transom.Bl) + L" kN";
    case IDC_MF:
        // M is in kN·m, hence the factor 100; MA is already in kN·cm and is shown as it is.
        return Number(m_Transom.M * 100.0) + L" kNcm";
    case IDC_MA:
        return Number(m_Transom.MA) + L" kN / cm";
    case IDC_ERF_WX:
        return Number(m_Transom.erfWx) + L" cm³";
    case IDC_ERF_IX:
        return Number(m_Transom.erfIx) + L" cm^4";
    case IDC_VERFORMUNG:
        return Fmt(L" %.2f", units.FromCentimetres(m_Transom.allowedDeflection)) + L" " +
               units.GetUnitText();
    default:
        return CString();
    }
}

void CErgebnisseArdolit::SetResultTexts() {
    for (int id : {IDC_BL, IDC_MF, IDC_MA, IDC_ERF_WX, IDC_ERF_IX, IDC_VERFORMUNG})
        SetDlgItemText(id, GetResultText(id));
}

BOOL CErgebnisseArdolit::OnInitDialog() {
    // No page title: the template's caption stays.
    CDialog::OnInitDialog();
    UpdateData(FALSE);
    // Without a match the whole profile group is hidden and the combo is not filled, while the
    // design values below are still written.
    ShowProfileGroup(m_bFound != 0);
    if (m_bFound) {
        m_ProfilCombo.FillSorted();
        m_nSelected = m_ProfilCombo.IsEmpty() ? -1 : 0;
    }
    SetResultTexts();
    return TRUE;
}

void CErgebnisseArdolit::ShowProfileGroup(bool show) {
    for (int id : kProfileGroup)
        if (CWnd* c = GetDlgItem(id))
            c->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

bool CErgebnisseArdolit::GetSelectedEntry(ProfilEntry& entry) const {
    if (m_nSelected < 0 || m_nSelected >= m_ProfilCombo.GetSize())
        return false;
    entry = m_ProfilCombo.GetAt(m_nSelected);
    return true;
}

// Rewrites the members that SearchProfiles set for the first profile, so the formats in both
// places must agree. Stress and deflection come from m_Transom, which must already be calculated.
void CErgebnisseArdolit::FormatEntry(const ProfilEntry& e) {
    m_strArtikelNr = e.artikelNr;
    m_strA = Fmt(L" %.2f", e.a) + L" cm²";
    m_strPh = L" " + e.ph + L" mm";
    m_strIx = Fmt(L" %.2f", e.ix) + L" cm^4";
    m_strWx = Fmt(L" %.2f", e.wx) + L" cm³";
    m_strSpannung = FormatStress(e.wx);
    m_strDurchbiegung = FormatDeflection(e.ix);
}

void CErgebnisseArdolit::OnSelChangeProfil() {
    const int selected = m_ProfilCombo.GetSafeHwnd() ? m_ProfilCombo.GetCurSel() : -1;
    if (selected < 0 || selected >= m_ProfilCombo.GetSize())
        return;
    m_nSelected = selected;
    FormatEntry(m_ProfilCombo.GetAt(selected));
    UpdateData(FALSE);
    // UpdateData does not reach the picture, which OnPaint draws; invalidating its frame brings up
    // the new profile.
    const CRect rc = PictureFrame();
    InvalidateRect(&rc, TRUE);
}

void CErgebnisseArdolit::OnBack() {
    EndDialog(kPageBack);
}

void CErgebnisseArdolit::OnDrucken() {
    PrintThroughActiveView(FALSE);
}

// The frame control only marks the place. Its screen rectangle is converted to client coordinates,
// and without the control the result is empty.
CRect CErgebnisseArdolit::PictureFrame() const {
    CRect rc(0, 0, 0, 0);
    if (CWnd* frame = GetDlgItem(IDC_ARD_PICTURE)) {
        frame->GetWindowRect(&rc);
        ScreenToClient(&rc);
    }
    return rc;
}

// False if there are no records, the index is not valid or the drawing fails. Screen and print
// share this test, and each writes its own text in place of the picture.
bool CErgebnisseArdolit::DrawEntryPicture(const ProfilEntry& e, CDC* dc, const CRect& area) const {
    return m_pProfiles && m_pProfiles->IsValidIndex(e.imageIndex) &&
           m_pProfiles->GetAt(e.imageIndex).DrawImage(dc, area);
}

void CErgebnisseArdolit::OnPaint() {
    // Must be constructed before the early return: it validates the update region, and without
    // that Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    ProfilEntry e;
    if (!m_bFound || !GetSelectedEntry(e))
        return;
    CRect rc = PictureFrame();
    dc.FillSolidRect(&rc, RGB(180, 180, 180));
    dc.Draw3dRect(&rc, RGB(100, 100, 100), RGB(255, 255, 255));
    rc.DeflateRect(3, 3);
    CRect caption(rc.left, rc.top, rc.right, rc.top + kCaptionHeight);
    dc.SelectStockObject(ANSI_VAR_FONT);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.DrawText(Res(IDS_PROFILTIEFE) + L": " + m_strPh, &caption, DT_WORDBREAK | DT_NOPREFIX);
    CRect picture(rc.left, rc.top + kCaptionHeight, rc.right, rc.bottom);
    if (!DrawEntryPicture(e, &dc, picture)) {
        // Takes back the caption strip, so the message is centred in the whole inner frame.
        picture.top -= kCaptionHeight;
        dc.SetTextColor(RGB(180, 0, 0));
        dc.DrawText(Res(IDS_KEIN_BILD), &picture, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}
