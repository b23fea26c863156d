/*
 * Runs the input page of a single-span post or transom, from the entered dimensions to a filled
 * result page. LoadFromPosition copies the current position into the page's members, the controls
 * and the load dialog edit those, and StoreToPosition writes them back. The shared picture holder
 * points at the page's own load data, and idle refreshes keep pictures and enabled states in step
 * with the members. "Weiter" checks the fields, takes the deflection page's values and calculates
 * the load cases; the governing result selects the profile and goes to the result page. PrintPage
 * prints the same inputs for the reported load case.
 */
#include "modules/einfeldtraeger/Einfeldtraeger.h"

#include "core/Helpers.h"
#include "core/MassManager.h"
#include "database/SerieManager.h"
#include "loads/dialogs/Lastannahmen.h"
#include "loads/WindLoadContext.h"
#include "loads/WindLoadDrivers.h"
#include "modules/common/Ergebnisse_12567.h"
#include "modules/common/FieldRefusal.h"
#include "modules/common/SheetGrid.h"
#include "modules/einfeldtraeger/AuflagerBilder.h"
#include "modules/einfeldtraeger/EinfeldtraegerFormulas.h"
#include "modules/member/MemberFormulas.h"
#include "platform/MessageBox.h"
#include "project/Auftrag.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/PositionStore.h"
#include "ui/HelpDocuments.h"
#include "ui/PrintLines.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int IDC_LAENGE = 1023;
constexpr int IDC_BREITE1 = 1024;
constexpr int IDC_BREITE2 = 1004;
constexpr int IDC_SCHEIBE = 1009;
constexpr int IDC_NUTZLAST_HOEHE = 1010;
constexpr int IDC_GLASSCHICHTEN = 1025;
constexpr int IDC_ABSTAND = 1026;
constexpr int IDC_SERIE = 1014;
constexpr int IDC_SERIE_LABEL = 1055;
constexpr int IDC_WERKSTOFF = 1054;
constexpr int IDC_LASTANNAHMEN = 1105;
constexpr int IDC_Q = 1244;
constexpr int IDC_INFO = 1366;
constexpr int IDC_POSMARKER = 1359;
constexpr int IDC_SYSTEM = 1155;
constexpr int IDC_LABEL_LAENGE = 1150;
constexpr int IDC_LABEL_BREITE1 = 1151;
constexpr int IDC_LABEL_BREITE2 = 1152;
constexpr int IDC_LABEL_SCHEIBE = 1153;
constexpr int IDC_UNIT_SCHEIBE = 1129;
constexpr int IDC_UNIT_HOEHE = 1130;
constexpr int kUnitLabels[] = {1126, 1127, 1128, 1129, 1130};
// The position in the array is the live load's m_nKind: the constructor stores it on a click and
// UpdateControls checks the button by it. The load case radios below work the same way, so the
// order of either array must not change.
constexpr int kLiveLoadRadios[] = {1324, 1325, 1326};
// Radios of the load cases 0, 1, 2, 3.
constexpr int kLoadCaseRadios[] = {1330, 1322, 1328, 1327};

constexpr UINT IDB_SYSTEM_RIEGEL = 299;

constexpr unsigned IDS_SYSTEMABMESSUNGEN = 33493;
constexpr unsigned IDS_STABLAENGE = 33494;
constexpr unsigned IDS_FELDBREITE_LI = 33495;
constexpr unsigned IDS_FELDBREITE_RE = 33496;
constexpr unsigned IDS_WINDBELASTUNG = 33497;
constexpr unsigned IDS_EINBAUHOEHE = 33498;
constexpr unsigned IDS_GESCHWINDIGKEITSDRUCK = 33499;
constexpr unsigned IDS_VERFORMUNG = 33501;
constexpr unsigned IDS_FAKTOR = 33502;
constexpr unsigned IDS_FGES = 33503;
constexpr unsigned IDS_LAENGE_SCHEIBE = 33504;
constexpr unsigned IDS_HOEHE = 33537;
constexpr unsigned IDS_RIEGELLAENGE = 33612;
constexpr unsigned IDS_FELDHOEHE_OBEN = 33613;
constexpr unsigned IDS_FELDHOEHE_UNTEN = 33614;
constexpr unsigned IDS_RIEGEL = 33646;
constexpr unsigned IDS_ANPRALLHOEHE = 61526;
constexpr unsigned IDS_HORIZONTALE_NUTZLAST = 61527;
constexpr unsigned IDS_WINDZONE = 61532;
constexpr unsigned IDS_GELAENDEPROFIL = 61533;
constexpr unsigned IDS_TRLV = 61538;
constexpr unsigned IDS_GEBAEUDE = 61550;
constexpr unsigned IDS_RANDABSTAND = 61553;

// Null without a current position and also for a position of another type, so callers must test it
// before use.
CEinfeldtraegerWindsogAnprallPosition* Current() {
    return dynamic_cast<CEinfeldtraegerWindsogAnprallPosition*>(
        GetCurrentAuftrag().GetCurrentPosition());
}

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

} // namespace

// Only stores the kind of member and wires the handlers; the position's values come in through
// LoadFromPosition. The flags are kept as 1 or 0 because m_bPfosten goes as a number into the
// limit test and the wind load drivers.
CEinfeldtraeger::CEinfeldtraeger(CErgebnisse_12567* result, bool post, bool windowDoor,
                                 CWnd* parent)
    : CEavDialog(IDD_EINFELDTRAEGER, parent), m_pResult(result), m_bPfosten(post ? 1 : 0),
      m_bFensterTuer(windowDoor ? 1 : 0) {
    MapCommand(IDC_WEITER, [this] { OnWeiter(); });
    MapCommand(IDC_LASTANNAHMEN, [this] { OnLastannahmen(); });
    MapCommand(IDC_INFO, [] { OpenInfoPdf(); });
    MapControl(EN_KILLFOCUS, IDC_LAENGE, [this] { OnKillFocusLength(); });
    MapControl(EN_KILLFOCUS, IDC_SCHEIBE, [this] { OnKillFocusPane(); });
    // The id is captured by value, as kind and lc are below: the handlers run long after the
    // loops, when a reference to the loop variable would dangle.
    for (int id : {IDC_BREITE1, IDC_BREITE2, IDC_NUTZLAST_HOEHE, IDC_GLASSCHICHTEN})
        MapControl(EN_KILLFOCUS, id, [this, id] { LeaveField(id); });
    // A click only records the choice. Checked buttons and enabled fields follow in the next
    // UpdateControls, at the latest on idle.
    for (UINT kind = 0; kind < 3; ++kind)
        MapCommand(kLiveLoadRadios[kind], [this, kind] { m_Nutzlast.m_Kind.m_nKind = kind; });
    for (UINT lc = 0; lc < 4; ++lc)
        MapCommand(kLoadCaseRadios[lc], [this, lc] { m_Lastfall.m_nKind = lc; });
}

// The body runs before the members are destroyed, so m_LastDat still exists while the holder lets
// go of it.
CEinfeldtraeger::~CEinfeldtraeger() {
    DestroyDeflectionPage(m_Durchbiegung);
    // The pictures' holder outlives the page: it must not keep the page's load data.
    GetAuflagerBilder().Detach(&m_LastDat);
}

BOOL CEinfeldtraeger::OnInitDialog() {
    CEavDialog::OnInitDialog();
    SetTitle();
    if (CWnd* label = GetDlgItem(IDC_SERIE_LABEL))
        label->ShowWindow(SW_SHOW);
    m_cbSerie.ShowWindow(SW_SHOW);
    CAuflagerBilder& bilder = GetAuflagerBilder();
    // The holder is shared by all pages of this kind, so it has to be told the kind of member anew
    // each time; a former page may have left the other one.
    bilder.SetPfosten(IsPost());
    if (!IsPost()) {
        // For a transom the same two width members hold field heights: m_dBreite1 the upper and
        // m_dBreite2 the lower field. Picture choice, live load height and printing all rely on
        // this assignment.
        SetDlgItemText(IDC_LABEL_LAENGE, Res(IDS_RIEGELLAENGE));
        SetDlgItemText(IDC_LABEL_BREITE1, Res(IDS_FELDHOEHE_OBEN));
        SetDlgItemText(IDC_LABEL_BREITE2, Res(IDS_FELDHOEHE_UNTEN));
        for (int id : {IDC_LABEL_SCHEIBE, IDC_SCHEIBE, IDC_UNIT_SCHEIBE})
            if (CWnd* w = GetDlgItem(id))
                w->ShowWindow(SW_HIDE);
        // Kept as a member because the control is given only the handle: the bitmap must live as
        // long as the control shows it.
        if (!m_RiegelBild) {
            m_RiegelBild = std::make_unique<CBitmap>();
            m_RiegelBild->LoadBitmap(IDB_SYSTEM_RIEGEL);
        }
        m_System.SetBitmap(m_RiegelBild->GetSafeHandle());
        for (int id : {IDC_NUTZLAST_HOEHE, IDC_UNIT_HOEHE})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(FALSE);
    }
    m_cbSerie.FillAll();

    RECT marker{};
    // The marker control gives the place of the deflection page. Its rectangle comes in screen
    // coordinates and is converted to the dialog's; without a marker the page goes to 0, 0.
    if (CWnd* w = GetDlgItem(IDC_POSMARKER)) {
        w->GetWindowRect(&marker);
        ScreenToClient(&marker);
    }
    // The country comes from the picture holder, thus from the load data last handed to
    // LoadBitmaps, or is Germany without any.
    CreateDeflectionPage(m_Durchbiegung, this, bilder.GetCountry(), marker.left, marker.top);
    DeflectionPageSetInputs(m_Durchbiegung, m_dStablaenge, m_dScheibe, m_dFaktor, m_dFSch, m_dFGes);
    const CPosition* position = GetCurrentAuftrag().GetCurrentPosition();
    if (position && (position->IsPfostenFT() || position->IsRiegelFT()))
        DeflectionPageSetCheckText(m_Durchbiegung, Res(IDS_TRLV));
    // Not idle, so that the velocity pressure is written too; an idle refresh leaves that text
    // alone.
    UpdateControls(false);
    UpdateData(FALSE);
    return TRUE;
}

void CEinfeldtraeger::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    // On the way to the screen the material is taken from the selected series, replacing what
    // LoadFromPosition read; on the way back the member takes the control's text.
    if (!dx->m_bSaveAndValidate)
        m_strWerkstoff = m_cbSerie.GetWerkstoff();
    DDX_String(dx, IDC_WERKSTOFF, m_strWerkstoff);
    DDX_Control(dx, 1250, m_Bild1250);
    DDX_Control(dx, 1249, m_Bild1249);
    DDX_Control(dx, 1246, m_Bild1246);
    DDX_Control(dx, 1247, m_Bild1247);
    // The members hold metres, as PrintPage shows by converting them with FromMetres, while the
    // edits show the unit set in the mass manager. The permissible deflection is held in
    // centimetres.
    DDX_SmallLength(dx, IDC_LAENGE, m_dStablaenge);
    DDX_SmallLength(dx, IDC_BREITE1, m_dBreite1);
    DDX_SmallLength(dx, IDC_BREITE2, m_dBreite2);
    DDX_SmallLength(dx, IDC_SCHEIBE, m_dScheibe);
    DDX_SmallLength(dx, IDC_NUTZLAST_HOEHE, m_dNutzlastHoehe);
    DDX_Control(dx, IDC_SERIE, m_cbSerie);
    DDX_Control(dx, IDC_SYSTEM, m_System);
    DDX_Double(dx, IDC_GLASSCHICHTEN, m_dGlasschichten);
    DDX_Double(dx, IDC_ABSTAND, m_dAbstand);
    // Tested only when the fields are read, not when they are filled. It stands directly after the
    // exchange of its own field, as the MFC pattern wants, so that a refusal concerns that field.
    DDV_MinMaxDouble(dx, m_dAbstand, 0.0, 100.0);
}

void CEinfeldtraeger::InitControls() {
    const CString unit = CMassManager::Instance().GetUnitText();
    for (int id : kUnitLabels)
        SetDlgItemText(id, unit);
}

// The page works on copies from here on: until StoreToPosition the position keeps its former
// values. Without a suitable position the members keep theirs.
void CEinfeldtraeger::LoadFromPosition() {
    const CEinfeldtraegerWindsogAnprallPosition* p = Current();
    if (!p)
        return;
    m_dFaktor = p->m_dFaktor;
    m_dBreite1 = p->m_dFeldbreiteLinks;
    m_dBreite2 = p->m_dFeldbreiteRechts;
    m_dFGes = p->m_dZulFGes;
    m_cbSerie.SelectSerie(int32_t(p->m_nSerie));
    m_strWerkstoff = p->m_strWerkstoff;
    m_dStablaenge = p->m_dStablaenge;
    m_dFSch = p->m_dDurchbiegungScheibe;
    m_dScheibe = p->m_dLaengeGrScheibe;
    m_dGlasschichten = p->m_dGlasschichten;
    m_dAbstand = p->m_dAbstandScheibe;
    m_LastDat = p->m_LastDat;
    // Hands over the page's copy, not the position's record. OnLastannahmen later assigns into
    // this same object, so the holder sees the new values without another call.
    GetAuflagerBilder().LoadBitmaps(&m_LastDat);
    m_Nutzlast = p->m_Nutzlast;
    // The height is edited apart from the live load record and enters it only in OnWeiter, once it
    // has been checked against the length of the post.
    m_dNutzlastHoehe = m_Nutzlast.GetHeight();
    m_Lastfall = p->m_Lastfall;
}

// Counterpart of LoadFromPosition: a member added to one belongs in the other as well, or the
// entry is lost between two visits of the page.
void CEinfeldtraeger::StoreToPosition() {
    CEinfeldtraegerWindsogAnprallPosition* p = Current();
    if (!p)
        return;
    StoreField(*p, p->m_dFaktor, m_dFaktor);
    StoreField(*p, p->m_dFeldbreiteLinks, m_dBreite1);
    StoreField(*p, p->m_dFeldbreiteRechts, m_dBreite2);
    StoreField(*p, p->m_dZulFGes, m_dFGes);
    // A transom has no pane of its own: its span stands for it.
    StoreField(*p, p->m_dLaengeGrScheibe, IsPost() ? m_dScheibe : m_dStablaenge);
    const UINT serie = UINT(m_cbSerie.GetSelectedSerie());
    StoreField(*p, p->m_nSerie, serie);
    p->SetWerkstoff(m_strWerkstoff);
    StoreField(*p, p->m_dStablaenge, m_dStablaenge);
    StoreField(*p, p->m_dDurchbiegungScheibe, m_dFSch);
    StoreField(*p, p->m_dGlasschichten, m_dGlasschichten);
    StoreField(*p, p->m_dAbstandScheibe, m_dAbstand);
    StoreRecord(*p, p->m_LastDat, m_LastDat);
    StoreRecord(*p, p->m_Nutzlast, m_Nutzlast);
    StoreRecord(*p, p->m_Lastfall, m_Lastfall);
}

// Works from the members, not from the text being typed; a field counts once it has been left and
// its value taken. Returning 0 asks for no further idle calls.
LRESULT CEinfeldtraeger::OnKickIdle(WPARAM, LPARAM) {
    UpdateControls(true);
    DeflectionPageUpdate(m_Durchbiegung, true);
    return 0;
}

// Brings pictures, radios and enabled states in line with the members. It runs on each idle call
// and must therefore stay cheap and free of side effects on the entered values.
void CEinfeldtraeger::UpdateControls(bool idle) {
    CAuflagerBilder& bilder = GetAuflagerBilder();
    bilder.SetDimensions(m_dStablaenge, m_dBreite1, m_dBreite2, m_dScheibe);
    // The handle is null until DoDataExchange has attached the picture controls, so an earlier
    // call skips them.
    if (m_Bild1247.GetSafeHwnd()) {
        // Only a changed picture is set again, so idle refreshes do not repaint.
        auto set = [](CStatic& s, HBITMAP b) {
            if (s.GetBitmap() != b)
                s.SetBitmap(b);
        };
        set(m_Bild1247, bilder.GetBitmapSide1());
        set(m_Bild1249, bilder.GetBitmapSide1());
        set(m_Bild1246, bilder.GetBitmapSide2());
        set(m_Bild1250, bilder.GetBitmapSide2());
        // Each side has two controls, one for either kind of member: 1247 and 1249 show side 1,
        // 1246 and 1250 side 2. Posts show 1246 and 1247, transoms the other pair.
        const int post = IsPost() ? SW_SHOW : SW_HIDE;
        const int transom = IsPost() ? SW_HIDE : SW_SHOW;
        m_Bild1246.ShowWindow(post);
        m_Bild1247.ShowWindow(post);
        m_Bild1249.ShowWindow(transom);
        m_Bild1250.ShowWindow(transom);
    }
    const UINT kind = m_Nutzlast.m_Kind.m_nKind;
    // A kind beyond the three radios leaves the buttons as they are; a load case beyond the four
    // below also leaves the enabled states.
    if (kind < 3)
        for (UINT i = 0; i < 3; ++i)
            CheckDlgButton(kLiveLoadRadios[i], i == kind ? 1 : 0);
    const UINT lc = m_Lastfall.m_nKind;
    if (lc < 4) {
        for (UINT i = 0; i < 4; ++i)
            CheckDlgButton(kLoadCaseRadios[i], i == lc ? 1 : 0);
        const BOOL live = lc == kLoadCaseLiveLoad;
        for (int id : kLiveLoadRadios)
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(live);
        // A transom takes the height of the field below: its height edit stays disabled.
        if (CWnd* w = GetDlgItem(IDC_NUTZLAST_HOEHE))
            w->EnableWindow(live && IsPost());
    }
    // The glass data feed the buckling checks of steel posts only.
    const BOOL steelPost =
        IsPost() && CSerieManager::Instance().IsSeries98or99(m_cbSerie.GetSelectedSerie());
    for (int id : {IDC_GLASSCHICHTEN, IDC_ABSTAND, IDC_INFO})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(steelPost);
    // Left out on idle because reading the pressure builds a wind load context each time. It
    // depends on the load data, and OnLastannahmen refreshes with false after changing them.
    if (!idle)
        SetDlgItemText(IDC_Q, bilder.GetVelocityPressureText());
}

// Built from the current members on each call, since the rules depend on the kind of member and
// the load case. The same list serves a single field on leaving it and the whole page on "Weiter".
std::vector<FieldCheck> CEinfeldtraeger::FieldChecks() const {
    std::vector<FieldCheck> checks = {
        {IDC_LAENGE, m_dStablaenge, FieldRule::positive},
        {IDC_BREITE1, m_dBreite1, FieldRule::notNegative},
        {IDC_BREITE2, m_dBreite2, FieldRule::notNegative},
    };
    if (IsPost()) {
        checks.push_back({IDC_SCHEIBE, m_dScheibe, FieldRule::notNegative});
        // The live load acts at a height inside the post; the top end is checked on "Weiter".
        if (m_Lastfall.m_nKind == kLoadCaseLiveLoad)
            checks.push_back({IDC_NUTZLAST_HOEHE, m_dNutzlastHoehe, FieldRule::positive});
        checks.push_back({IDC_GLASSCHICHTEN, m_dGlasschichten, FieldRule::notNegative});
    }
    return checks;
}

bool CEinfeldtraeger::LeaveField(int id) {
    // The leading :: is needed, because the method hides the free function of the same name. The
    // checks go in as a function, so that they are built when it calls for them, not beforehand.
    return ::LeaveField(*this, id, [this] { return FieldChecks(); });
}

void CEinfeldtraeger::OnKillFocusLength() {
    if (LeaveField(IDC_LAENGE))
        DeflectionPageSetSpan(m_Durchbiegung, m_dStablaenge);
}

void CEinfeldtraeger::OnKillFocusPane() {
    if (!LeaveField(IDC_SCHEIBE))
        return;
    // A pane cannot be longer than the member: with a length of 3.0 an entry of 3.5 becomes 3.0.
    // This comes before the two calls below, so that the edit and the deflection page both get the
    // limited value.
    if (m_dScheibe > m_dStablaenge)
        m_dScheibe = m_dStablaenge;
    UpdateData(FALSE);
    DeflectionPageSetPaneSpan(m_Durchbiegung, m_dScheibe);
}

void CEinfeldtraeger::OnLastannahmen() {
    // The dialog works on a copy, so load data of a cancelled or failed run never reach the page.
    // The three lengths, by contrast, go in as pointers to the page's own members.
    la::CLastDat copy = m_LastDat;
    std::wstring error;
    if (RunLastannahmen(kElementFacade, &m_dStablaenge, &m_dBreite1, &m_dBreite2, m_bPfosten, copy,
                        error)) {
        m_LastDat = copy;
        // False with an empty error text falls through both branches and changes nothing; only a
        // text brings up a message.
        UpdateControls(false);
    } else if (!error.empty()) {
        AfxMessageBox(error.c_str(), MB_OK | MB_ICONSTOP);
    }
}

// The steps build on each other: fields, deflection values, live load height, calculation. A
// refusal at any step returns early, and only a successful calculation moves on to the next page.
void CEinfeldtraeger::OnWeiter() {
    // A field that could not be taken keeps the page, with its message shown.
    if (!UpdateData(TRUE) || !AcceptFields(*this, FieldChecks()))
        return;
    if (!DeflectionPageAccept(m_Durchbiegung, m_dFSch, m_dFGes, m_dFaktor))
        return;
    if (m_Lastfall.m_nKind == kLoadCaseLiveLoad) {
        if (IsPost()) {
            // The load must act below the top end: with a length of 3.00 a height of 3.00 is
            // refused and 2.99 taken. The height is stored only after this test, so a refused one
            // does not reach the live load.
            if (m_dStablaenge <= m_dNutzlastHoehe) {
                RefuseField(*this, IDC_NUTZLAST_HOEHE, IDS_ANPRALLHOEHE);
                return;
            }
            m_Nutzlast.SetHeight(m_dNutzlastHoehe);
        } else {
            // The load acts on the transom at the height of the field below.
            m_Nutzlast.SetHeight(m_dBreite2);
        }
    }
    UINT reported = 0;
    if (Calculate(reported))
        CEavDialog::OnNext();
}

// Calculates one load case twice and keeps the governing run. The outputs are written only when
// both runs succeed; after a refusal the caller's records are unchanged.
bool CEinfeldtraeger::CalculateLoadCase(UINT loadCase, CBerechnungsErgebnis& result,
                                        CLoadRecord& loadRecord) {
    // A transom has no pane length of its own and uses its span, the same replacement as in
    // StoreToPosition and PrintPage.
    const double H = IsPost() ? m_dScheibe : m_dStablaenge;
    // One test decides for both runs, so the two results compared below come from the same load
    // model.
    const bool whole = IsWithinLimit(m_bPfosten, m_dStablaenge, H);
    auto driver = whole ? WindLoadTrapezoidDriver : WindLoadStripDriver;
    const CLoadShareKind lc(loadCase);
    CBerechnungsErgebnis r[2];
    CLoadRecord lr[2];
    for (int i = 0; i < 2; ++i) {
        InitLoadRecord(lr[i]);
        double extra = 0.0;
        // The flag, 1 in the first run and 0 in the second, is the only input that differs between
        // the two. The value returned in extra is not used.
        if (!driver(lc, m_Nutzlast, &m_LastDat, uint8_t(i == 0 ? 1 : 0), m_bPfosten, m_dStablaenge,
                    H, m_dBreite1, m_dBreite2, m_dFGes, m_dFSch, r[i], lr[i], extra))
            return false;
    }
    const int governing = FirstGoverns(r[0], r[1]) ? 0 : 1;
    // Result and load record are taken from the same run, so that the loads shown belong to the
    // figures shown.
    result = r[governing];
    loadRecord = lr[governing];
    return true;
}

bool CEinfeldtraeger::Calculate(UINT& reportedCase) {
    CBerechnungsErgebnis R;
    CLoadRecord LR;
    // No suction case after a refused pressure case.
    const auto run = [this](UINT c, CBerechnungsErgebnis& r, CLoadRecord& lr) {
        return CalculateLoadCase(c, r, lr);
    };
    if (!RunGoverningLoadCase(m_Lastfall.m_nKind, run, true, R, LR, reportedCase))
        return false;
    // Both stay 0 without a result page, as no profile is selected then.
    double W = 0.0, I = 0.0;
    if (m_pResult)
        m_pResult->SelectProfile(m_cbSerie.GetSelectedSerie(), m_dStablaenge, R.requiredW,
                                 R.requiredI, W, I);
    SetChosenProfileValues(R, W, I, IsPost() ? m_dScheibe : m_dStablaenge, m_dStablaenge);
    // Set before SetResults, since the hint travels inside the result record.
    if (NeedsPvHint(LR))
        R.text = LoadResString(IDS_PV_HINT);
    if (m_pResult)
        m_pResult->SetResults(R, LR, m_Nutzlast, reportedCase);
    return true;
}

// Prints lengths and deflection side by side, the loads below them and a closing rule. Rows are
// multiples from the grid, and texts that need more room push down what follows.
void CEinfeldtraeger::PrintPage(CDC* dc, CRect& rect) {
    const SheetGrid grid(dc, rect);
    const int w = grid.w, h = grid.h, x0 = grid.x0, xM = grid.xM;
    auto row = [&grid](double k) { return grid.Row(k); };
    const CMassManager& mass = CMassManager::Instance();
    const CString unit = mass.GetUnitText();
    const CAuflagerBilder& bilder = GetAuflagerBilder();
    const bool post = IsPost();
    // The result page's case is preferred to the chosen one, because the calculation may report
    // another case; the printed loads then match the printed result.
    const UINT reported = m_pResult ? m_pResult->GetLoadCase() : m_Lastfall.m_nKind;

    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x0, row(0), Res(IDS_SYSTEMABMESSUNGEN));
    // Ends one w before the middle column, which keeps a gap to the deflection values beside it.
    CPrintGroup lengths(dc, x0, xM - w);
    lengths.Value(row(1.5), Res(post ? IDS_STABLAENGE : IDS_RIEGELLAENGE) + L"       ",
                  mass.FromMetres(m_dStablaenge), unit);
    lengths.Value(row(3), Res(post ? IDS_FELDBREITE_LI : IDS_FELDHOEHE_OBEN),
                  mass.FromMetres(m_dBreite1), unit);
    lengths.Value(row(4.5), Res(post ? IDS_FELDBREITE_RE : IDS_FELDHOEHE_UNTEN),
                  mass.FromMetres(m_dBreite2), unit);
    lengths.Print();
    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(xM, row(0), Res(IDS_VERFORMUNG));
    CPrintGroup deflection(dc, xM, rect.right);
    deflection.Value(row(1.5), Res(IDS_FAKTOR) + L"     ", m_dFaktor, L"");
    deflection.Value(row(2.5), Res(IDS_FGES), mass.FromCentimetres(m_dFGes), unit);
    deflection.Value(row(4.5), Res(IDS_LAENGE_SCHEIBE),
                     mass.FromMetres(post ? m_dScheibe : m_dStablaenge), unit);
    // The loads move down by the larger of two overruns, that of the lengths and that of the
    // deflection past row 6.5. If that row is at 650, the deflection ends at 680 and the lengths
    // did not shift, all load rows move by 30; an end at 600 counts as 0.
    const int deflectionBottom = deflection.Print();
    // The loads take the whole width below both columns.
    const int shift = std::max(lengths.GetShift(), std::max(0, deflectionBottom - row(6.5)));

    dc->SelectObject(GetPrintFontBold());
    CPrintGroup loads(dc, x0, rect.right);
    if (reported == kLoadCaseLiveLoad) {
        dc->TextOut(x0, row(6.5) + shift, Res(IDS_HORIZONTALE_NUTZLAST));
        if (post)
            loads.Value(row(8) + shift, Res(IDS_HOEHE) + L"  ", m_dNutzlastHoehe, L"m");
        else
            loads.Text(row(8) + shift, Res(IDS_HOEHE) + L"  ", Res(IDS_RIEGEL));
    } else {
        dc->TextOut(x0, row(6.5) + shift, Res(IDS_WINDBELASTUNG));
        loads.Text(row(8) + shift, Res(IDS_GEBAEUDE) + L"       ", bilder.GetDimensionsText());
        loads.Text(row(9) + shift, Res(IDS_RANDABSTAND) + L"  ", bilder.GetPositionText());
        loads.Text(row(10) + shift, Res(IDS_EINBAUHOEHE) + L"  ", bilder.GetHeightText());
        loads.Value(row(11) + shift, Res(IDS_GESCHWINDIGKEITSDRUCK), bilder.GetVelocityPressure(),
                    L"kN/m²");
        // Zone and terrain can be empty and are then left out. The rows are fixed, so a missing
        // zone leaves its row blank and the terrain does not move up.
        const CString zone = bilder.GetWindZoneText();
        if (!zone.IsEmpty())
            loads.Text(row(12) + shift, Res(IDS_WINDZONE), zone);
        const CString terrain = bilder.GetTerrainText();
        if (!terrain.IsEmpty())
            loads.Text(row(13) + shift, Res(IDS_GELAENDEPROFIL), terrain);
    }
    // The rule lies at row 15 or half a line below the last load, whichever is lower. With row 15
    // at 1500, h = 100 and a bottom of 1480 it is drawn at 1530.
    const int bottom = loads.Print();

    // A wrapped value moves the rule and the result half down.
    const int rule = std::max(row(15), bottom + h / 2);
    dc->MoveTo(rect.left, rule);
    dc->LineTo(rect.right, rule);
    // The rectangle is the caller's: its new top, three lines above the rule, tells where the rest
    // of the sheet begins.
    rect.top = rule - 3 * h;
}
