/*
 * Searches the profiles that meet a required W and I, turns a calculation result into texts and
 * shows both in a dialog. SelectProfile comes first: it fills the list and hands the first
 * profile's values back to the caller. SetResults or SetResultsDesign then formats the result and
 * relies on that sorted list, and OnInitDialog finally puts the prepared texts on screen. Choosing
 * another profile rescales the stored result instead of calculating again. Steel series take their
 * candidates, buckling check and pictures from the steel branch, other series from the database
 * and the profile data.
 */
#include "modules/common/Ergebnisse_12567.h"

#include "core/Helpers.h"
#include "core/MassManager.h"
#include "core/Werkstoff.h"
#include "database/DataManager.h"
#include "database/KaveroDataFile.h"
#include "database/SerieManager.h"
#include "loads/dialogs/InfoPictures.h"
#include "modules/common/ResultFormulas.h"
#include "modules/common/ResultSteelBranch.h"
#include "project/Auftrag.h"
#include "project/Position.h"
#include "ui/ShellSeams.h"

#include <utility>

namespace {

constexpr unsigned IDS_ALU_NORM = 32828;
constexpr unsigned IDS_KEIN_BILD = 32829;
constexpr unsigned IDS_SCHEIBENKANTE = 32812;
constexpr unsigned IDS_BIEGEKNICK_HINWEIS = 33704;
constexpr unsigned IDS_PROFILTIEFE = 33574;
constexpr unsigned IDS_ARTIKELNUMMER_LABEL = 61595;

// The moment groups: value, label and "=".
constexpr int kMfControls[] = {1018, 1181, 1184};
// Both moment groups are shown or hidden by whether their moment is zero, independently of the
// profile found.
constexpr int kMStControls[] = {1031, 1045, 1183};

// The controls of the chosen profile, shown only when a profile was found.
bool IsResultGroupControl(int id) {
    // The gaps are deliberate boundaries: 1031 and 1181 to 1184 contain ids of the moment groups,
    // which ShowResultGroups must not switch on again.
    return (id >= 1025 && id <= 1030) || (id >= 1032 && id <= 1034) || id == IDC_ERG_PROFILE ||
           id == 1056 || (id >= 1058 && id <= 1064) || (id >= 1185 && id <= 1192) || id == 1195 ||
           (id >= 1352 && id <= 1354);
}
// Bounds of the loop in ShowResultGroups; an id added to IsResultGroupControl has to lie within
// them to take effect.
constexpr int kResultGroupFirst = 1025;
constexpr int kResultGroupLast = 1354;

// Height of the depth caption above the picture, pixels.
constexpr int kCaptionHeight = 25;

// May be null, so callers test the result before they use the position.
CPosition* CurrentPosition() {
    return GetCurrentAuftrag().GetCurrentPosition();
}

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

CString Fmt(const wchar_t* format, double value) {
    CString s;
    s.Format(format, value);
    return s;
}

} // namespace

// The support force text starts as a dash, because FormatResults replaces it just for positions
// that have such forces.
CErgebnisse_12567::CErgebnisse_12567(CWnd* parent)
    : CEavDialog(IDD_ERGEBNISSE_12567, parent), m_strHw(L" - "),
      m_strArtikelLabel(Res(IDS_ARTIKELNUMMER_LABEL)) {
    InitLoadRecord(m_LoadRecord);
    m_pProfiles = ApplicationProfileData();
    MapCommand(IDC_BEENDEN, [this] { OnFinish(); });
    MapCommand(IDC_ERG_DRUCKEN, [this] { OnPrint(); });
    MapCommand(IDC_ERG_INFO_LAGER, [] { RunDialogInfoLager(); });
    MapCommand(IDC_ERG_DEFINE_PROFILE, [this] { OnDefineProfile(); });
    MapControl(CBN_SELCHANGE, IDC_ERG_PROFILE, [this] { OnSelChangeProfile(); });
}

CErgebnisse_12567::~CErgebnisse_12567() = default;

void CErgebnisse_12567::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ERG_PROFILE, m_ProfilCombo);
    // 1033 and 1034 are bound twice, here as controls for their colour and further down as texts.
    DDX_Control(dx, 1033, m_Biegeknicken);
    DDX_Control(dx, 1034, m_Biegedrillknicken);
    DDX_Text(dx, 1017, m_strErfW);
    DDX_Text(dx, 1019, m_strErfI);
    DDX_Text(dx, 1018, m_strMf);
    DDX_Text(dx, 1031, m_strMSt);
    DDX_Text(dx, 1020, m_strFges);
    DDX_Text(dx, 1021, m_strFsch);
    DDX_Text(dx, 1330, m_strQ);
    DDX_Text(dx, 1331, m_strSchnee);
    DDX_Text(dx, 1254, m_strWze);
    DDX_Text(dx, 1249, m_strBeiwerte);
    DDX_Text(dx, 1252, m_strBereiche);
    DDX_Text(dx, 1022, m_strBreiten);
    DDX_Text(dx, 1314, m_strHw);
    DDX_Text(dx, 1315, m_strMfZus);
    DDX_Text(dx, 1316, m_strQkQi);
    DDX_Text(dx, IDC_ERG_SERIES, m_strSerie);
    DDX_Text(dx, 1056, m_strArtikelLabel);
    DDX_Text(dx, 1025, m_strA);
    DDX_Text(dx, 1027, m_strIx);
    DDX_Text(dx, 1026, m_strWx);
    DDX_Text(dx, 1028, m_strProfilFges);
    DDX_Text(dx, 1029, m_strProfilFsch);
    DDX_Text(dx, 1030, m_strSpannung);
    DDX_Text(dx, 1032, m_strSchlankheit);
    DDX_Text(dx, 1033, m_strBiegeknicken);
    DDX_Text(dx, 1034, m_strBiegedrillknicken);
    DDX_Text(dx, IDC_ERG_HINTS, m_strHinweis);
}

void CErgebnisse_12567::SelectProfile(int serie, double L, double requiredW, double requiredI,
                                      double& W, double& I) {
    // The inputs are kept so that OnDefineProfile can repeat the search later.
    m_dL = L;
    m_dRequiredW = requiredW;
    m_dRequiredI = requiredI;
    m_nSerie = serie;
    // Must be set before the search, which uses it to choose between the steel branch and the
    // database.
    m_bSteelSeries = CSerieManager::Instance().IsSeries98or99(serie) ? 1 : 0;
    const CPosition* position = CurrentPosition();
    SearchProfiles(serie, position ? position->m_nIndex : -1, L, requiredW, requiredI, W, I);
}

void CErgebnisse_12567::SearchProfiles(int serie, int catalogueIndex, double, double requiredW,
                                       double requiredI, double& W, double& I) {
    m_ProfilCombo.RemoveAll();
    // The old selection would point into a list that no longer exists.
    m_nSelected = -1;
    m_nProfileFound = 1;
    if (m_bSteelSeries) {
        ProfilEntry entry;
        IResultSteelBranch* steel = GetResultSteelBranch();
        // The steel branch supplies one candidate at most, so a steel list has zero or one entry.
        if (steel && steel->FindCandidate(catalogueIndex, requiredW, requiredI, entry))
            m_ProfilCombo.Add(entry);
    } else {
        SearchTable(serie, requiredW, requiredI);
    }
    ProfilEntry first;
    if (!m_ProfilCombo.IsEmpty()) {
        // Sorting here also fixes the order on which FormatResults and StoreChosenProfile depend.
        first = m_ProfilCombo.SortAndGetFirst();
        W = first.wx;
        I = first.ix;
        m_strArtikelNr = first.artikelNr;
    } else {
        m_strArtikelNr.Empty();
    }
    const CString name(CSerieManager::Instance().GetSeriesName(serie));
    m_strSerie = L" " + name;
    // The empty list decides: a profile whose values are 0 is still a profile.
    if (m_ProfilCombo.IsEmpty()) {
        // For series 0 the plain name stays, without a text about an unsuccessful search.
        if (serie != 0)
            m_strSerie = NoProfileText(serie, m_bSteelSeries != 0, name);
        m_nProfileFound = 0;
    }
    // With an empty list this formats a default entry, so no text of an earlier profile remains.
    FormatProfileTexts(first);
    m_strErfI = Fmt(L" %.2f", requiredI) + L" cm^4";
}

// Walks through all records of one series and collects those whose section values suffice. A
// series without a database leaves the list empty, which the caller treats as nothing found.
void CErgebnisse_12567::SearchTable(int serie, double requiredW, double requiredI) {
    CDatenbank* db = CDataManager::GetInstance().GetDatabaseForSerie(serie);
    if (!db)
        return;
    // The records are sought by the German series name, not by the name shown in the dialog.
    const CString key(CSerieManager::Instance().GetSeriesNameDE(serie));
    // Tables with fewer than ten fields are not asked for IMAGEINDEX; their entries get -1
    // instead.
    const bool hasImageIndex = db->GetFieldCount() >= 10;
    // A return code of 0 means a record was found; advancing in the loop header lets `continue`
    // move on to the next record too.
    for (int rc = db->Seek(key); rc == 0; rc = db->SeekNext(key)) {
        const double we = db->GetDouble(L"we");
        const double ie = db->GetDouble(L"ie");
        if (!IsSufficientProfile(we, ie, requiredW, requiredI))
            continue;
        ProfilEntry e;
        e.imageIndex = hasImageIndex ? static_cast<int32_t>(db->GetDouble(L"IMAGEINDEX")) : -1;
        e.ph = db->GetString(L"ph");
        e.iy = db->GetDouble(L"iy");
        e.a = db->GetDouble(L"ae");
        e.profilart = db->GetDouble(L"Profilart");
        e.artikelNr = db->GetString(L"ArtikelNr");
        e.wx = we;
        e.ix = ie;
        m_ProfilCombo.Add(std::move(e));
    }
}

void CErgebnisse_12567::FormatProfileTexts(const ProfilEntry& e) {
    m_strA = Fmt(L" %.2f", e.a) + L" cm²";
    m_strPh.Format(L" %s", e.ph.GetString());
    m_strPh += L" mm";
    m_strIx = Fmt(L" %.2f", e.ix) + L" cm^4";
    m_strWx = Fmt(L" %.2f", e.wx) + L" cm³";
}

// Lengths are held in cm and converted to the display unit just for the text.
CString CErgebnisse_12567::LengthText(double cm) const {
    const CMassManager& units = CMassManager::Instance();
    return Fmt(L" %.2f", units.FromCentimetres(cm)) + L" " + units.GetUnitText();
}

void CErgebnisse_12567::SetResults(const CBerechnungsErgebnis& result,
                                   const CLoadRecord& loadRecord, const CDistributedValue& liveLoad,
                                   UINT loadCase) {
    m_LiveLoad = liveLoad;
    // Has to be set before formatting, which decides by the load case whether wind texts are
    // shown.
    m_nLoadCase = loadCase;
    FormatResults(result, loadRecord);
}

void CErgebnisse_12567::SetResultsDesign(const CBerechnungsErgebnis& result,
                                         const CLoadRecord& loadRecord,
                                         const CDistributedValue& liveLoad, UINT loadCase,
                                         bool design) {
    // Set before SetResults, because the stress limit text of a roof depends on it.
    m_bDesign = design ? 1 : 0;
    SetResults(result, loadRecord, liveLoad, loadCase);
}

void CErgebnisse_12567::FormatResults(const CBerechnungsErgebnis& r, const CLoadRecord& lr) {
    // Kept unchanged as the base for rescaling, while the three values below follow the chosen
    // profile.
    m_Result = r;
    m_LoadRecord = lr;
    m_dDeflection = r.deflection;
    m_dPaneDeflection = r.paneDeflection;
    m_dStress = r.stress;
    m_strRecordText = CString(r.text);
    const ResultPositionKind kind = KindOfPosition(CurrentPosition());
    const bool steel = CWerkstoff::GetInstance().IsStahl();

    if (steel) {
        m_strErfW = Fmt(L" %.2f cm³", r.requiredW);
    } else {
        // The two constants multiply to about 1, so a required 25.00 cm³ is still shown as 25.00.
        // GetString is needed because a variadic call cannot take the string object itself.
        m_strErfW.Format(L" %.2f cm³ (%s)", r.requiredW * 8.800000190734863 * 0.11363636117336184,
                         Res(IDS_ALU_NORM).GetString());
    }
    // The window does not have to exist yet, so the visibility is noted here and applied in
    // OnInitDialog.
    m_bShowMf = r.spanMoment != 0.0 ? 1 : 0;
    m_bShowMSt = r.supportMoment != 0.0 ? 1 : 0;
    m_strMf = Fmt(L" %.2f kN*cm", r.spanMoment);
    m_strMSt = Fmt(L" %.2f kN*cm", r.supportMoment);
    m_strFges = LengthText(r.deflectionAtRequiredI);
    m_strFsch = LengthText(r.paneDeflectionAtRequiredI);
    m_strWze = CString(FormatLoadKNm2(lr));
    // Wind details need both a wind-loaded position and load case 1 or 2; in every other case
    // dashes stand in their place.
    if (kind.windLoaded && (m_nLoadCase == 1 || m_nLoadCase == 2)) {
        m_strQ = Fmt(L" %.2f kN/m²", r.velocityPressure);
        // For other positions the snow text stays as it was.
        if (kind.roof)
            m_strSchnee = Fmt(L" %.2f kN/m²", r.groundSnowLoad);
        m_strBeiwerte = L" " + CString(FormatNumberOrDash(lr));
        if (kind.post)
            m_strBeiwerte += L" / " + CString(FormatNumberOrDash2(lr));
        m_strBereiche = L" " + CString(FormatWindAreas(lr, 0, 1));
        m_strBreiten = L" " + CString(FormatZoneWidths(lr));
    } else {
        m_strBeiwerte = m_strBereiche = m_strBreiten = m_strQ = L" - ";
    }
    if (kind.supportForces)
        m_strHw.Format(L" %.2f kN / %.2f kN / %.2f kN", r.supportForceLower, r.supportForceMiddle,
                       r.supportForceUpper);
    // The search left the list sorted; its first entry is the one shown first.
    const ProfilEntry first = m_ProfilCombo.GetAt(m_ProfilCombo.IsEmpty() ? -1 : 0);
    FormatChosenValues(m_ProfilCombo.IsEmpty() || (first.wx > 1e-6 && first.ix > 1e-6));
}

// Writes the values of the chosen profile next to their limits. The limits appear in either case:
// an invalid entry reads " - < 1.50 cm" for the pane with a limit of 1.5 cm and cm as unit.
void CErgebnisse_12567::FormatChosenValues(bool valid) {
    const ResultPositionKind kind = KindOfPosition(CurrentPosition());
    const CString limit = L" < " + LengthText(m_Result.paneDeflectionLimit);
    const CString stressLimit =
        StressLimitText(kind.roof && m_bDesign, CWerkstoff::GetInstance().IsStahl());
    // A profile without section values has no deflection or stress of its own.
    if (!valid) {
        m_strProfilFges = L" -";
        m_strProfilFsch = L" -" + limit;
        m_strSpannung = L" -" + stressLimit;
        return;
    }
    m_strProfilFges = LengthText(m_dDeflection);
    m_strProfilFsch = LengthText(m_dPaneDeflection) + limit;
    m_strSpannung = Fmt(L" %.2f", m_dStress) + stressLimit;
}

void CErgebnisse_12567::SetRoofLoadTexts(double a, double b, double c) {
    m_strMfZus = Fmt(L" %.2f kN*cm", c);
    // The second argument is shown before the first.
    m_strQkQi.Format(L" %.2f kN/m² / %.2f kN/m²", b, a);
}

void CErgebnisse_12567::ClearRoofLoadTexts() {
    m_strMfZus = m_strQkQi = L" - ";
}

// Reads the load case and live load stored by SetResults, so that has to be called beforehand.
CString CErgebnisse_12567::GetLoadCaseText() const {
    const ResultPositionKind kind = KindOfPosition(CurrentPosition());
    return LoadCaseText(kind.sloped, m_nLoadCase, m_LiveLoad.m_Kind.GetFactor());
}

BOOL CErgebnisse_12567::OnInitDialog() {
    CEavDialog::OnInitDialog();
    const ResultPositionKind kind = KindOfPosition(CurrentPosition());
    for (int id : kMfControls)
        if (CWnd* c = GetDlgItem(id))
            c->ShowWindow(m_bShowMf ? SW_SHOW : SW_HIDE);
    for (int id : kMStControls)
        if (CWnd* c = GetDlgItem(id))
            c->ShowWindow(m_bShowMSt ? SW_SHOW : SW_HIDE);
    if (CWnd* info = GetDlgItem(IDC_ERG_INFO_LAGER))
        info->ShowWindow(kind.supportForces ? SW_SHOW : SW_HIDE);

    SetWindowText(GetLoadCaseText());
    ShowResultGroups(m_nProfileFound != 0);

    // Built anew from the record's text, then extended by the hints; the order here is the order
    // of the lines on screen.
    m_strHinweis = m_strRecordText;
    if (NeedsPaneEdgeHint(kind.roof, m_dPaneDeflection))
        m_strHinweis += L"\n" + Res(IDS_SCHEIBENKANTE);

    FillCombo();
    // Remembers whether the buckling hint is already in the text, so that a later selection can
    // add or remove it exactly once; -1 stands for no profile.
    m_dShownKind = -1.0;
    if (m_ProfilCombo.GetCount() > 0) {
        m_dShownKind = m_ProfilCombo.GetAt(0).profilart;
        if (m_dShownKind == kBucklingProfileKind)
            AppendHintLine(m_strHinweis, Res(IDS_BIEGEKNICK_HINWEIS));
    }
    if (CWnd* define = GetDlgItem(IDC_ERG_DEFINE_PROFILE))
        define->ShowWindow(m_bSteelSeries ? SW_SHOW : SW_HIDE);
    // Must precede UpdateData, which carries the texts set here into the controls.
    CheckBuckling();
    UpdateData(FALSE);
    return TRUE;
}

void CErgebnisse_12567::ShowResultGroups(bool show) {
    for (int id = kResultGroupFirst; id <= kResultGroupLast; ++id)
        if (IsResultGroupControl(id))
            if (CWnd* c = GetDlgItem(id))
                c->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CErgebnisse_12567::FillCombo() {
    m_ProfilCombo.FillSorted();
    // The list was just sorted, so index 0 is the profile whose values SearchProfiles returned.
    m_nSelected = m_ProfilCombo.IsEmpty() ? -1 : 0;
    InvalidatePicture();
}

bool CErgebnisse_12567::GetSelectedEntry(ProfilEntry& entry) const {
    // The selection may be -1 or outlast a shorter list; the caller's entry is then left
    // untouched.
    if (m_nSelected < 0 || m_nSelected >= m_ProfilCombo.GetSize())
        return false;
    entry = m_ProfilCombo.GetAt(m_nSelected);
    return true;
}

// Brings the texts, hint and picture in line with the newly chosen profile. Without a window or a
// selection it returns early and leaves the old texts.
void CErgebnisse_12567::OnSelChangeProfile() {
    m_nSelected = m_ProfilCombo.GetSafeHwnd() ? m_ProfilCombo.GetCurSel() : -1;
    ProfilEntry e;
    if (!GetSelectedEntry(e))
        return;
    m_strArtikelNr = e.artikelNr;
    const CString kindHint = Res(IDS_BIEGEKNICK_HINWEIS);
    // Acts on a change of kind alone: going from one buckling profile to another neither repeats
    // the hint nor removes it.
    if (e.profilart == kBucklingProfileKind && m_dShownKind != kBucklingProfileKind) {
        AppendHintLine(m_strHinweis, kindHint);
        m_dShownKind = kBucklingProfileKind;
    } else if (m_dShownKind == kBucklingProfileKind && e.profilart != kBucklingProfileKind) {
        RemoveHintLine(m_strHinweis, kindHint);
        m_dShownKind = e.profilart;
    }
    ProfileValues v{m_dDeflection, m_dPaneDeflection, m_dStress};
    const bool scaled = RescaleProfileValues(m_Result.requiredI, m_Result.deflectionAtRequiredI,
                                             m_Result.paneDeflectionAtRequiredI,
                                             GoverningMoment(m_Result), e.wx, e.ix, v);
    // If scaling is not possible the stored values stay, but the texts show dashes.
    if (scaled) {
        m_dDeflection = v.deflection;
        m_dPaneDeflection = v.paneDeflection;
        m_dStress = v.stress;
    }
    FormatChosenValues(scaled);
    FormatProfileTexts(e);
    UpdateData(FALSE);
    // The caption takes its depth from m_strPh, so the texts are formatted before the picture is
    // redrawn.
    InvalidatePicture();
}

void CErgebnisse_12567::SetBucklingTexts(const CString& flexural, COLORREF flexuralColor,
                                         const CString& lateral, COLORREF lateralColor) {
    m_strBiegeknicken = flexural;
    m_strBiegedrillknicken = lateral;
    m_crBiegeknicken = flexuralColor;
    m_crBiegedrillknicken = lateralColor;
}

void CErgebnisse_12567::CheckBuckling() {
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    // Dashes in the normal text colour come first; they remain for a series that is not steel or
    // when there is no steel branch.
    SetBucklingTexts(L"-", text, L"-", text);
    m_strSchlankheit = L"-";
    if (m_bSteelSeries)
        if (IResultSteelBranch* steel = GetResultSteelBranch())
            steel->CheckBuckling(*this);
    // The colour goes to the controls separately, since exchanging the texts does not carry it.
    if (m_Biegeknicken.GetSafeHwnd())
        m_Biegeknicken.SetColor(m_crBiegeknicken);
    if (m_Biegedrillknicken.GetSafeHwnd())
        m_Biegedrillknicken.SetColor(m_crBiegedrillknicken);
}

void CErgebnisse_12567::OnDefineProfile() {
    IResultSteelBranch* steel = GetResultSteelBranch();
    if (!steel || !m_bSteelSeries)
        return;
    ProfilEntry e;
    // -1 tells the branch that no catalogue profile is selected.
    int index = GetSelectedEntry(e) ? e.catalogueIndex : -1;
    // Once a profile was defined, the search is repeated with the stored requirements; filling the
    // list and selecting then refresh the texts, and the controls appear or vanish with the
    // outcome.
    if (steel->DefineProfile(*this, index)) {
        // The search needs somewhere to put these values, but nobody reads them here.
        double W = 0.0, I = 0.0;
        SearchProfiles(m_nSerie, index, m_dL, m_dRequiredW, m_dRequiredI, W, I);
        FillCombo();
        OnSelChangeProfile();
        ShowResultGroups(m_nProfileFound != 0);
    }
    CheckBuckling();
    UpdateData(FALSE);
}

void CErgebnisse_12567::StoreChosenProfile() {
    if (!m_bSteelSeries || m_ProfilCombo.IsEmpty())
        return;
    // A steel list has a single entry, so the first one is the profile on screen. Its catalogue
    // index goes into the position, from where SelectProfile reads it the next time.
    if (CPosition* position = CurrentPosition())
        position->SetIndex(m_ProfilCombo.SortAndGetFirst().catalogueIndex);
}

void CErgebnisse_12567::OnBack() {
    // Stored before the dialog ends; Back and Finish both keep the profile and differ just in the
    // code they return.
    StoreChosenProfile();
    EndDialog(kPageBack);
}

void CErgebnisse_12567::OnFinish() {
    StoreChosenProfile();
    EndDialog(kPageFinish);
}

void CErgebnisse_12567::OnPrint() {
    const CPosition* position = CurrentPosition();
    // Without a current position it prints as for a position that is not Ardolit.
    PrintThroughActiveView(position && position->IsArdolit());
}

// In client coordinates, as painting and invalidating need them; an empty rectangle when the
// dialog has no picture control.
CRect CErgebnisse_12567::PictureFrame() const {
    CRect rc(0, 0, 0, 0);
    if (CWnd* frame = GetDlgItem(IDC_ERG_PICTURE)) {
        frame->GetWindowRect(&rc);
        ScreenToClient(&rc);
    }
    return rc;
}

void CErgebnisse_12567::InvalidatePicture() {
    if (!GetSafeHwnd())
        return;
    const CRect rc = PictureFrame();
    // Limited to the picture, so the remaining controls are not redrawn with each selection.
    InvalidateRect(&rc, TRUE);
}

void CErgebnisse_12567::OnPaint() {
    // Needed even if nothing is drawn: it validates the window area, and without it Windows would
    // send WM_PAINT again and again.
    CPaintDC dc(this);
    DrawPicture(dc);
}

// Works from the outside in: grey ground and sunken edge, then 3 pixels of margin, the caption and
// the picture. A frame 131 pixels high leaves 125, of which 25 go to the caption and 100 to the
// picture.
void CErgebnisse_12567::DrawPicture(CDC& dc) {
    ProfilEntry e;
    if (!GetSelectedEntry(e))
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
    bool drawn = false;
    if (m_bSteelSeries) {
        if (IResultSteelBranch* steel = GetResultSteelBranch())
            drawn = steel->DrawPicture(e.catalogueIndex, &dc, picture);
    } else if (m_pProfiles && m_pProfiles->IsValidIndex(e.imageIndex)) {
        drawn = m_pProfiles->GetAt(e.imageIndex).DrawImage(&dc, picture);
    }
    // Covers every way of ending without a picture, from an absent source to a failed drawing; the
    // text is centred over caption and picture area together.
    if (!drawn) {
        dc.SetTextColor(RGB(180, 0, 0));
        dc.DrawText(Res(IDS_KEIN_BILD), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}
