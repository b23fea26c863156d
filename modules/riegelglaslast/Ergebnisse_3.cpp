/*
 * Shows the results of a transom under glass load and lets the user change the profile. SetInputs
 * turns the input values into m_Parameter and collects the candidate profiles; OnInitDialog then
 * sorts them and selects the first. Every change of selection ends in UpdateResults, which
 * recalculates with the own weight of the selected profile, formats the text members and refreshes
 * fields, hint and picture. Steel series take their single profile from a separate branch object,
 * which may be absent; other series are searched in the database, and series 0 uses a typed own
 * weight.
 */
#include "modules/riegelglaslast/Ergebnisse_3.h"

#include "core/Helpers.h"
#include "core/MassManager.h"
#include "core/Werkstoff.h"
#include "database/DataManager.h"
#include "database/KaveroDataFile.h"
#include "database/SerieManager.h"
#include "modules/riegelglaslast/GlaslastSteelBranch.h"
#include "modules/riegelglaslast/RiegelGlaslastFormulas.h"
#include "platform/ui/DC.h"
#include "project/Auftrag.h"
#include "project/Position.h"
#include "ui/ShellSeams.h"

#include <utility>

namespace {

constexpr int IDC_ERF_IY = 1029;
constexpr int IDC_GLASGEWICHT = 1031;
constexpr int IDC_RIEGELGEWICHT = 1034;
constexpr int IDC_AUFLAGERKRAFT = 1030;
constexpr int IDC_FGES = 1020;
constexpr int IDC_FGG = 1174;
constexpr int IDC_FEG = 1173;
constexpr int IDC_SERIE = 1014;
constexpr int IDC_A = 1025;
constexpr int IDC_EG = 1032;
constexpr int IDC_IY = 1033;
constexpr int IDC_PROFIL_F = 1028;
constexpr int IDC_AUFLAGER_LABEL = 1369;
constexpr int IDC_DRUCKEN = 1065;

// The controls of the selected profile.
// 1370 is the frame of the group.
constexpr int kProfileGroup[] = {1025, 1033, 1028, IDC_GL_PROFILE, 1056,
                                 1058, 1059, 1060, 1061,           1370};

constexpr unsigned IDS_KEIN_BILD = 32829;
constexpr unsigned IDS_PROFILTIEFE = 33574;
constexpr unsigned IDS_AUFLAGER_PARALLEL = 33580;
constexpr unsigned IDS_AUFLAGER_T_VERBINDER = 61630;
constexpr unsigned IDS_PROFIL_WAEHLEN = 61593;

// Above this deflection (m) the system maker's limit of 4 mm is passed.
constexpr double kMakerDeflectionLimit = 0.004;
// Height of the depth caption above the picture, pixels.
constexpr int kCaptionHeight = 25;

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

CErgebnisse_3::CErgebnisse_3(CWnd* parent) : CEavDialog(IDD_ERGEBNISSE_3, parent) {
    // Used for the pictures only; DrawEntryPicture copes with a null pointer.
    m_pProfiles = ApplicationProfileData();
    MapCommand(IDC_DRUCKEN, [this] { OnDrucken(); });
    MapCommand(IDC_BEENDEN, [this] { OnBeenden(); });
    MapCommand(IDC_GL_DEFINE_PROFILE, [this] { OnProfilDefinieren(); });
    MapControl(CBN_SELCHANGE, IDC_GL_PROFILE, [this] { OnSelChangeProfile(); });
}

CErgebnisse_3::~CErgebnisse_3() = default;

void CErgebnisse_3::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GL_PROFILE, m_ProfilCombo);
    DDX_String(dx, IDC_ERF_IY, m_strErfIy);
    DDX_String(dx, IDC_GLASGEWICHT, m_strGlasgewicht);
    DDX_String(dx, IDC_RIEGELGEWICHT, m_strRiegelgewicht);
    DDX_String(dx, IDC_AUFLAGERKRAFT, m_strAuflagerkraft);
    DDX_String(dx, IDC_FGES, m_strFges);
    DDX_String(dx, IDC_FGG, m_strFgg);
    DDX_String(dx, IDC_FEG, m_strFeg);
    DDX_String(dx, IDC_SERIE, m_strSerie);
    DDX_String(dx, IDC_A, m_strA);
    DDX_String(dx, IDC_EG, m_strEG);
    DDX_String(dx, IDC_IY, m_strIy);
    DDX_String(dx, IDC_PROFIL_F, m_strProfilF);
    DDX_String(dx, IDC_AUFLAGER_LABEL, m_strAuflagerLabel);
}

bool CErgebnisse_3::IsSteelSeries() const {
    return CSerieManager::Instance().IsSeries98or99(m_nSerie);
}

// Prepares the data but does not refresh the fields, so it has to run before OnInitDialog fills
// the list and shows the results.
void CErgebnisse_3::SetInputs(int serie, double pitch, double paneWidth, double deflectionMm,
                              double glassThickness, double paneHeight, double blockDistanceCm,
                              double transomLength, double ownWeight, bool crossCarrier) {
    m_bKreuzglastraeger = crossCarrier ? 1 : 0;
    m_strAuflagerLabel = Res(crossCarrier ? IDS_AUFLAGER_T_VERBINDER : IDS_AUFLAGER_PARALLEL);
    m_nSerie = serie;
    m_ProfilCombo.RemoveAll();
    // The old index would point into a list that has just been emptied.
    m_nSelected = -1;

    const GlaslastInputs in{pitch,      paneWidth,       deflectionMm,  glassThickness,
                            paneHeight, blockDistanceCm, transomLength, crossCarrier};
    m_Parameter = MakeGlaslastParameter(in);
    // P holds half the glass weight: a P of 1.5 kN is shown as 3.00 kN.
    m_dGlasgewicht = 2.0 * m_Parameter.P;
    m_dSinAlpha = m_Parameter.sinAlpha;
    m_strGlasgewicht = Fmt(L" %.2f", m_dGlasgewicht) + L" kN";
    m_dEigenlast = ownWeight;

    if (IsSteelSeries()) {
        // The searched flag and the series line stay as the last calculation left them.
        const CPosition* position = CurrentPosition();
        // Without a position or a stored index the list stays empty, and the page shows its
        // no-profile text.
        const int index = position ? position->m_nIndex : -1;
        if (index != -1)
            CheckSteelProfile(index);
        return;
    }
    m_strArtikelNr.Empty();
    if (serie != 0) {
        LoadSeriesProfiles(serie);
        // Tells a searched series from series 0. It is set even if no profile was sufficient, so
        // that an empty list leads to the no-profile text and not to the typed own weight.
        m_nSearched = 1;
    } else {
        m_nSearched = 0;
    }
    m_strSerie = CString(CSerieManager::Instance().GetSeriesName(serie));
}

// Adds the profiles of the series that are stiff enough. Each one is calculated with its own
// weight, so the required moment of inertia differs from profile to profile and cannot be computed
// once before the loop.
void CErgebnisse_3::LoadSeriesProfiles(int serie) {
    CDatenbank* db = CDataManager::GetInstance().GetDatabaseForSerie(serie);
    if (!db)
        return;
    // The table is keyed by the German series name, whatever the language.
    const CString key(CSerieManager::Instance().GetSeriesNameDE(serie));
    // The picture column is read only from a table with at least ten fields; otherwise the entry
    // gets -1.
    const bool hasImageIndex = db->GetFieldCount() >= 10;
    const CWerkstoff& material = CWerkstoff::GetInstance();
    // Visits the records that share the key and ends at the first non-zero code; a series without
    // records adds nothing.
    for (int rc = db->Seek(key); rc == 0; rc = db->SeekNext(key)) {
        ProfilEntry e;
        e.imageIndex = hasImageIndex ? static_cast<int32_t>(db->GetDouble(L"IMAGEINDEX")) : -1;
        e.artikelNr = db->GetString(L"ArtikelNr");
        e.ph = db->GetString(L"ph");
        e.iy = db->GetDouble(L"iy");
        e.a = db->GetDouble(L"ae");
        e.ix = db->GetDouble(L"ie");
        e.wx = db->GetDouble(L"we");
        e.catalogueIndex = 0;
        const double g = ProfileOwnWeight(material.GetWichte(), e.a);
        const GlaslastResult r = ComputeGlaslast(m_Parameter, material.GetEModul(), g);
        if (IsSufficientGlaslastProfile(e.iy, r.requiredIy))
            m_ProfilCombo.Add(std::move(e));
    }
}

// Adds the catalogue profile if the steel branch accepts it. The callers empty the list first, so
// a steel series has at most one entry.
void CErgebnisse_3::CheckSteelProfile(int catalogueIndex) {
    IGlaslastSteelBranch* steel = GetGlaslastSteelBranch();
    ProfilEntry entry;
    if (steel && steel->CheckProfile(catalogueIndex, m_Parameter, entry))
        m_ProfilCombo.Add(std::move(entry));
}

BOOL CErgebnisse_3::OnInitDialog() {
    CEavDialog::OnInitDialog();
    // For series 0 this is the only place that hides the group, as UpdateResults leaves it alone
    // there.
    ShowProfileGroup(m_nSearched != 0);
    m_ProfilCombo.FillSorted();
    // Index 0 is chosen after sorting, so it means the first entry in sort order.
    m_nSelected = m_ProfilCombo.IsEmpty() ? -1 : 0;
    UpdateResults();
    return TRUE;
}

void CErgebnisse_3::ShowProfileGroup(bool show) {
    for (int id : kProfileGroup)
        if (CWnd* c = GetDlgItem(id))
            c->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Copies the selected entry; with no selection, or an index past the end, it returns false and
// leaves the argument as it was.
bool CErgebnisse_3::GetSelectedEntry(ProfilEntry& entry) const {
    if (m_nSelected < 0 || m_nSelected >= m_ProfilCombo.GetSize())
        return false;
    entry = m_ProfilCombo.GetAt(m_nSelected);
    return true;
}

void CErgebnisse_3::OnSelChangeProfile() {
    // Without a window the previous selection stays, but the results are still recalculated.
    if (m_ProfilCombo.GetSafeHwnd())
        m_nSelected = m_ProfilCombo.GetCurSel();
    UpdateResults();
}

CString CErgebnisse_3::LengthText(double metres) const {
    const CMassManager& units = CMassManager::Instance();
    return Fmt(L" %.2f", units.FromMetres(metres)) + L" " + units.GetUnitText();
}

// Recalculates everything for an own weight g in kN/m, because the required moment of inertia
// depends on it. Without a profile, the texts for Iy, A and the profile deflection are not
// touched.
void CErgebnisse_3::FormatResults(double g, double iy, double a, bool withProfile) {
    const double l = m_Parameter.l;
    const GlaslastResult r = ComputeGlaslast(m_Parameter, CWerkstoff::GetInstance().GetEModul(), g);
    m_strErfIy = Fmt(L" %.2f", r.requiredIy) + L" cm^4";
    // Weight per metre times length: 0.1 kN/m over 2 m gives 0.20 kN.
    m_strRiegelgewicht = Fmt(L" %.2f", g * l) + L" kN";
    m_strAuflagerkraft =
        Fmt(L" %.2f", GlaslastSupportForce(g, l, m_dGlasgewicht, m_dSinAlpha)) + L" kN";
    m_strFges = LengthText(m_Parameter.f);
    m_strFeg = LengthText(r.ownWeightDeflection);
    m_strFgg = LengthText(r.glassDeflection);
    m_strEG = Fmt(L" %.2f", g) + L" kN/m";
    // Stands until a profile supplies its own deflection. For series 0 it stays, so an input of 5
    // mm alone brings up the hint.
    m_dShownDeflection = m_Parameter.f;
    if (!withProfile)
        return;
    m_strIy = Fmt(L" %.2f", iy) + L" cm^4";
    double deflection = 0.0;
    if (ProfileDeflection(m_Parameter, r.requiredIy, iy, deflection)) {
        m_strProfilF = LengthText(deflection);
        m_dShownDeflection = deflection;
    } else {
        m_strProfilF = L" - ";
        // With no deflection to judge, zero keeps the hint hidden.
        m_dShownDeflection = 0.0;
    }
    m_strA = Fmt(L" %.2f", a) + L" cm²";
}

// Puts dashes in place of the results. The deflection from the inputs is still shown, as it does
// not depend on a profile.
void CErgebnisse_3::FormatNoProfile() {
    const CMassManager& units = CMassManager::Instance();
    m_strErfIy = m_strRiegelgewicht = L" -";
    // The member is in metres and the conversion expects centimetres: 0.004 becomes 0.4.
    m_strFges =
        Fmt(L" %.2f", units.FromCentimetres(m_Parameter.f * 100.0)) + L" " + units.GetUnitText();
    m_strFgg = m_strFeg = m_strAuflagerkraft = m_strEG = m_strA = m_strIy = m_strProfilF = L" - ";
    m_strArtikelNr.Empty();
    m_strPh.Empty();
    m_strSerie = Res(IDS_PROFIL_WAEHLEN);
    m_dShownDeflection = 0.0;
}

// Chooses between steel, series 0, a selected profile and no profile. Each case sets
// m_dShownDeflection, so the hint has to be decided after them, and the fields are written once
// all texts are ready.
void CErgebnisse_3::UpdateResults() {
    const bool steel = IsSteelSeries();
    if (CWnd* define = GetDlgItem(IDC_GL_DEFINE_PROFILE))
        define->ShowWindow(steel && GetGlaslastSteelBranch() ? SW_SHOW : SW_HIDE);

    ProfilEntry e;
    const bool selected = GetSelectedEntry(e);
    if (steel) {
        // Hidden first, then shown again only when there is a profile to describe.
        ShowProfileGroup(false);
        if (selected) {
            // FormatNoProfile puts a message into this field, and SetInputs does not write it for
            // steel, so the name is set again here.
            m_strSerie = L" " + CString(CSerieManager::Instance().GetSeriesName(m_nSerie));
            m_strArtikelNr = e.artikelNr;
            // Steel has its own weight formula; the other series use the density of the current
            // material.
            FormatResults(SteelOwnWeight(e.a), e.iy, e.a, true);
            m_strPh.Format(L" %s", e.ph.GetString());
            m_strPh += L" mm";
            ShowProfileGroup(true);
        } else {
            FormatNoProfile();
        }
    } else if (m_nSearched == 0) {
        // Series 0: the own weight typed on the input page; no profile of its own.
        FormatResults(m_dEigenlast, 0.0, 0.0, false);
    } else if (selected) {
        m_strArtikelNr = e.artikelNr;
        FormatResults(ProfileOwnWeight(CWerkstoff::GetInstance().GetWichte(), e.a), e.iy, e.a,
                      true);
        m_strPh.Format(L" %s", e.ph.GetString());
        m_strPh += L" mm";
        ShowProfileGroup(true);
    } else {
        ShowProfileGroup(false);
        FormatNoProfile();
    }
    if (CWnd* hint = GetDlgItem(IDC_GL_HINT))
        hint->ShowWindow(ExceedsMakerDeflection() ? SW_SHOW : SW_HIDE);
    // Before the window exists the texts just wait in the members.
    if (GetSafeHwnd())
        UpdateData(FALSE);
    InvalidatePicture();
}

bool CErgebnisse_3::ExceedsMakerDeflection() const {
    // The small margin keeps a value of exactly 4 mm from counting as exceeded through rounding,
    // while 4.1 mm does count.
    return m_dShownDeflection > kMakerDeflectionLimit + 1e-9;
}

// Keeps the steel choice in the position. Profiles read from the database all carry catalogue
// index 0, so storing theirs would overwrite the index with a meaningless one.
void CErgebnisse_3::StoreChosenProfile() {
    if (!IsSteelSeries() || m_ProfilCombo.IsEmpty())
        return;
    if (CPosition* position = CurrentPosition())
        position->SetIndex(m_ProfilCombo.SortAndGetFirst().catalogueIndex);
}

void CErgebnisse_3::OnBack() {
    StoreChosenProfile();
    EndDialog(kPageBack);
}

void CErgebnisse_3::OnBeenden() {
    // Stored before the dialog ends, as on the way back, so both exits keep the steel choice.
    StoreChosenProfile();
    EndDialog(kPageFinish);
}

void CErgebnisse_3::OnDrucken() {
    PrintThroughActiveView(FALSE);
}

void CErgebnisse_3::OnProfilDefinieren() {
    IGlaslastSteelBranch* steel = GetGlaslastSteelBranch();
    if (!steel)
        return;
    ProfilEntry e;
    int index = GetSelectedEntry(e) ? e.catalogueIndex : -1;
    // When the choice is refused, list, selection and results stay as they are.
    if (!steel->PickProfile(m_Parameter, index))
        return;
    m_ProfilCombo.RemoveAll();
    // The new profile is checked against the current loads like the stored one; if it is not
    // accepted, the list stays empty and the page shows no profile.
    if (index != -1)
        CheckSteelProfile(index);
    m_ProfilCombo.FillSorted();
    m_nSelected = m_ProfilCombo.IsEmpty() ? -1 : 0;
    UpdateResults();
}

// Gives the frame in client coordinates, as drawing and invalidating need them, or an empty
// rectangle if the control is missing.
CRect CErgebnisse_3::PictureFrame() const {
    CRect rc(0, 0, 0, 0);
    if (CWnd* frame = GetDlgItem(IDC_GL_PICTURE)) {
        frame->GetWindowRect(&rc);
        ScreenToClient(&rc);
    }
    return rc;
}

void CErgebnisse_3::InvalidatePicture() {
    if (!GetSafeHwnd())
        return;
    const CRect rc = PictureFrame();
    // Erasing matters when nothing is selected: DrawPicture then returns at once, and the old
    // picture would remain.
    InvalidateRect(&rc, TRUE);
}

void CErgebnisse_3::OnPaint() {
    // Created even if nothing is drawn, because it validates the window; otherwise Windows would
    // keep sending paint messages.
    CPaintDC dc(this);
    DrawPicture(dc);
}

// Steel pictures are found by catalogue index, the others by image index. False means that nothing
// was drawn, and the caller writes a text instead.
bool CErgebnisse_3::DrawEntryPicture(const ProfilEntry& e, CDC* dc, const CRect& area) {
    if (IsSteelSeries()) {
        IGlaslastSteelBranch* steel = GetGlaslastSteelBranch();
        return steel && steel->DrawPicture(e.catalogueIndex, dc, area);
    }
    return m_pProfiles && m_pProfiles->IsValidIndex(e.imageIndex) &&
           m_pProfiles->GetAt(e.imageIndex).DrawImage(dc, area);
}

void CErgebnisse_3::DrawPicture(CDC& dc) {
    ProfilEntry e;
    if (!GetSelectedEntry(e))
        return;
    CRect rc = PictureFrame();
    dc.FillSolidRect(&rc, RGB(180, 180, 180));
    dc.Draw3dRect(&rc, RGB(100, 100, 100), RGB(255, 255, 255));
    // Keeps caption and picture clear of the border just drawn.
    rc.DeflateRect(3, 3);
    CRect caption(rc.left, rc.top, rc.right, rc.top + kCaptionHeight);
    dc.SelectStockObject(ANSI_VAR_FONT);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.DrawText(Res(IDS_PROFILTIEFE) + L": " + m_strPh, &caption, DT_WORDBREAK | DT_NOPREFIX);
    CRect picture(rc.left, rc.top + kCaptionHeight, rc.right, rc.bottom);
    // Set for the text that replaces a missing picture; the caption is already drawn in black.
    dc.SetTextColor(RGB(180, 0, 0));
    if (!DrawEntryPicture(e, &dc, picture)) {
        // Takes the caption strip back in, so the text is centred in the whole frame and not just
        // in the part below the caption.
        picture.top -= kCaptionHeight;
        dc.DrawText(Res(IDS_KEIN_BILD), &picture, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}
