/*
 * Collects the geometry, load assumptions and load case of a two-span post, runs the matching
 * calculation and passes the outcome to the result page. LoadFromPosition and StoreToPosition move
 * data between the stored position and the members, while DoDataExchange moves it between members
 * and controls. OnWeiter runs in a fixed order: read the controls, validate, calculate, then turn
 * the page. Calculate depends on Validate having accepted the deflection limits and written the
 * live-load height into m_Nutzlast. The pictures and wind texts come from the shared object behind
 * GetZweifeldAuflagerBilder, which works with this page's m_LastDat until the destructor detaches
 * it.
 */
#include "modules/zweifeldwind/ZweifeldtraegerWind.h"

#include "core/Helpers.h"
#include "core/MassManager.h"
#include "core/Werkstoff.h"
#include "database/SerieManager.h"
#include "loads/dialogs/Lastannahmen.h"
#include "loads/WindLoadContext.h"
#include "loads/WindLoadDrivers.h"
#include "modules/common/Ergebnisse_12567.h"
#include "modules/common/FieldRefusal.h"
#include "modules/common/SheetGrid.h"
#include "modules/common/ZweifeldAuflagerBilder.h"
#include "modules/member/MemberFormulas.h"
#include "modules/zweifeld/TwoSpanFormulas.h"
#include "modules/zweifeldwind/ZweifeldtraegerWindFormulas.h"
#include "platform/MessageBox.h"
#include "platform/ui/DC.h"
#include "project/Auftrag.h"
#include "project/PositionStore.h"
#include "project/ZweifeldtraegerPosition.h"
#include "ui/HelpDocuments.h"
#include "ui/PrintLines.h"

#include <algorithm>
#include <string>

namespace {

constexpr int IDC_L1 = 1047;
constexpr int IDC_L2 = 1046;
constexpr int IDC_B1 = 1024;
constexpr int IDC_B2 = 1004;
constexpr int IDC_SCHEIBE = 1009;
constexpr int IDC_HOEHE = 1010;
constexpr int IDC_GLASSCHICHTEN = 1025;
constexpr int IDC_ABSTAND = 1026;
constexpr int IDC_SERIE = 1014;
constexpr int IDC_WERKSTOFF = 1054;
constexpr int IDC_LASTANNAHMEN = 1105;
constexpr int IDC_Q = 1244;
constexpr int IDC_INFO = 1366;
constexpr int IDC_POSMARKER = 1359;
constexpr int kUnitLabels[] = {1127, 1128, 1134, 1135, 1129, 1130};
// The position in this array is the value kept in m_Nutzlast.m_Kind.m_nKind, and the same holds
// for kLoadCaseRadios and m_Lastfall.m_nKind. Choosing control 1328, for instance, sets load case
// 2. Reordering the entries would change the meaning of stored positions.
constexpr int kLiveLoadRadios[] = {1324, 1325, 1326};
constexpr int kLoadCaseRadios[] = {1330, 1322, 1328, 1327};

constexpr unsigned IDS_SYSTEMABMESSUNGEN = 33493;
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
constexpr unsigned IDS_STABLAENGE_L1 = 33560;
constexpr unsigned IDS_STABLAENGE_L2 = 33561;
constexpr unsigned IDS_LAENGEN_FEHLEN = 61524;
constexpr unsigned IDS_ANPRALLHOEHE = 61526;
constexpr unsigned IDS_HORIZONTALE_NUTZLAST = 61527;
constexpr unsigned IDS_WINDZONE = 61532;
constexpr unsigned IDS_GELAENDEPROFIL = 61533;
constexpr unsigned IDS_VERHAELTNIS = 61542;
constexpr unsigned IDS_GEBAEUDE = 61550;
constexpr unsigned IDS_RANDABSTAND = 61553;

// The cast gives null when the current position is of another class, so both callers test the
// result before using it.
CZweifeldtraegerWinsogAnprallPosition* Current() {
    return dynamic_cast<CZweifeldtraegerWinsogAnprallPosition*>(
        GetCurrentAuftrag().GetCurrentPosition());
}

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

} // namespace

// The result page may be null; Calculate then still computes but has nowhere to deliver. The loop
// variables are captured by value because the handlers run long after the loops have ended.
CZweifeldtraeger_Wind::CZweifeldtraeger_Wind(CErgebnisse_12567* result, CWnd* parent)
    : CEavDialog(IDD_ZWEIFELDTRAEGER_WIND, parent), m_pResult(result) {
    MapCommand(IDC_WEITER, [this] { OnWeiter(); });
    MapCommand(IDC_LASTANNAHMEN, [this] { OnLastannahmen(); });
    MapCommand(IDC_INFO, [] { OpenInfoPdf(); });
    MapControl(EN_KILLFOCUS, IDC_SCHEIBE, [this] { OnKillfocusPaneLength(); });
    for (int id : {IDC_B1, IDC_B2, IDC_HOEHE, IDC_GLASSCHICHTEN})
        MapControl(EN_KILLFOCUS, id, [this, id] { LeaveField(id); });
    for (int id : {IDC_L1, IDC_L2})
        MapControl(EN_KILLFOCUS, id, [this, id] { OnKillfocusSpan(id); });
    for (UINT kind = 0; kind < 3; ++kind)
        MapCommand(kLiveLoadRadios[kind], [this, kind] { m_Nutzlast.m_Kind.m_nKind = kind; });
    for (UINT lc = 0; lc < 4; ++lc)
        MapCommand(kLoadCaseRadios[lc], [this, lc] { m_Lastfall.m_nKind = lc; });
}

CZweifeldtraeger_Wind::~CZweifeldtraeger_Wind() {
    DestroyDeflectionPage(m_Durchbiegung);
    // The load context outlives the page: it must not keep the page's load data.
    GetZweifeldAuflagerBilder().Detach();
}

// Reference length for the pane length cap, the deflection page and the chosen profile's values.
// Spans of 3.0 and 3.5 give 3.5.
double CZweifeldtraeger_Wind::LongerSpan() const {
    return std::max(m_dL1, m_dL2);
}

BOOL CZweifeldtraeger_Wind::OnInitDialog() {
    CEavDialog::OnInitDialog();
    SetTitle();
    m_cbSerie.FillAll();
    // The marker control gives the place of the embedded deflection page. Its rectangle arrives in
    // screen coordinates and has to be converted to those of the dialog. Without the marker the
    // rectangle stays zero and the page goes to the upper left corner.
    RECT marker{};
    if (CWnd* w = GetDlgItem(IDC_POSMARKER)) {
        w->GetWindowRect(&marker);
        ScreenToClient(&marker);
    }
    CreateDeflectionPage(m_Durchbiegung, this, GetZweifeldAuflagerBilder().GetCountry(),
                         marker.left, marker.top);
    DeflectionPageSetInputs(m_Durchbiegung, LongerSpan(), m_dScheibe, m_dFaktor, m_dFSch, m_dFGes);
    UpdateControls(false);
    UpdateData(FALSE);
    return TRUE;
}

void CZweifeldtraeger_Wind::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    // The material text follows the selected series when the controls are being filled. In the
    // other direction the text is read from its own control, so the selection must not overwrite
    // it first.
    if (!dx->m_bSaveAndValidate)
        m_strWerkstoff = m_cbSerie.GetWerkstoff();
    DDX_String(dx, IDC_WERKSTOFF, m_strWerkstoff);
    DDX_Control(dx, 1247, m_Bild1247);
    DDX_Control(dx, 1246, m_Bild1246);
    DDX_SmallLength(dx, IDC_B1, m_dB1);
    DDX_SmallLength(dx, IDC_B2, m_dB2);
    DDX_SmallLength(dx, IDC_SCHEIBE, m_dScheibe);
    DDX_Control(dx, IDC_SERIE, m_cbSerie);
    DDX_SmallLength(dx, IDC_L2, m_dL2);
    DDX_SmallLength(dx, IDC_L1, m_dL1);
    DDX_SmallLength(dx, IDC_HOEHE, m_dHoehe);
    // The range check has to follow directly after the exchange of its own field, since it refers
    // to the control handled last.
    DDX_Double(dx, IDC_ABSTAND, m_dAbstand);
    DDV_MinMaxDouble(dx, m_dAbstand, 0.0, 100.0);
    DDX_Double(dx, IDC_GLASSCHICHTEN, m_dGlasschichten);
}

void CZweifeldtraeger_Wind::InitControls() {
    const CString unit = CMassManager::Instance().GetUnitText();
    for (int id : kUnitLabels)
        SetDlgItemText(id, unit);
}

// Without a matching position the members keep their present values. Each value taken over here
// has its counterpart in StoreToPosition, so a new field needs both.
void CZweifeldtraeger_Wind::LoadFromPosition() {
    const CZweifeldtraegerWinsogAnprallPosition* p = Current();
    if (!p)
        return;
    m_dFaktor = p->m_dFaktor;
    m_dB1 = p->m_dFeldbreiteLinks;
    m_dB2 = p->m_dFeldbreiteRechts;
    m_dFGes = p->m_dZulFGes;
    m_dScheibe = p->m_dLaengeGrScheibe;
    m_cbSerie.SelectSerie(int32_t(p->m_nSerie));
    m_strWerkstoff = p->m_strWerkstoff;
    m_dL2 = p->m_dStablaengeL2;
    m_dL1 = p->m_dStablaengeL1;
    m_dFSch = p->m_dDurchbiegungScheibe;
    m_dGlasschichten = p->m_dGlasschichten;
    m_dAbstand = p->m_dAbstandScheibe;
    m_LastDat = p->m_LastDat;
    // The pictures receive the address of the page's own copy, so m_LastDat has to be filled
    // first.
    GetZweifeldAuflagerBilder().LoadBitmaps(&m_LastDat);
    m_Lastfall = p->m_Lastfall;
    m_Nutzlast = p->m_Nutzlast;
    // m_dHoehe is the editable copy of the height. The calculation and the printout read the one
    // inside m_Nutzlast, which Validate updates after checking the entry.
    m_dHoehe = m_Nutzlast.GetHeight();
}

// The live-load height has no line of its own here, because it travels inside m_Nutzlast.
void CZweifeldtraeger_Wind::StoreToPosition() {
    CZweifeldtraegerWinsogAnprallPosition* p = Current();
    if (!p)
        return;
    StoreField(*p, p->m_dFaktor, m_dFaktor);
    StoreField(*p, p->m_dFeldbreiteLinks, m_dB1);
    StoreField(*p, p->m_dFeldbreiteRechts, m_dB2);
    StoreField(*p, p->m_dZulFGes, m_dFGes);
    StoreField(*p, p->m_dLaengeGrScheibe, m_dScheibe);
    // The selection is kept unsigned in the position, and LoadFromPosition converts it back with
    // int32_t. A value of -1 therefore survives the round trip as 4294967295.
    const UINT serie = UINT(m_cbSerie.GetSelectedSerie());
    StoreField(*p, p->m_nSerie, serie);
    p->SetWerkstoff(m_strWerkstoff);
    StoreField(*p, p->m_dStablaengeL2, m_dL2);
    StoreField(*p, p->m_dStablaengeL1, m_dL1);
    StoreField(*p, p->m_dDurchbiegungScheibe, m_dFSch);
    StoreField(*p, p->m_dGlasschichten, m_dGlasschichten);
    StoreField(*p, p->m_dAbstandScheibe, m_dAbstand);
    StoreRecord(*p, p->m_LastDat, m_LastDat);
    StoreRecord(*p, p->m_Lastfall, m_Lastfall);
    StoreRecord(*p, p->m_Nutzlast, m_Nutzlast);
}

// Runs when the message queue is empty and brings radios, enabled states and pictures in line with
// the members. Returning 0 asks for no further idle calls until new messages have come in.
LRESULT CZweifeldtraeger_Wind::OnKickIdle(WPARAM, LPARAM) {
    UpdateControls(true);
    DeflectionPageUpdate(m_Durchbiegung, true);
    return 0;
}

// Derives the state of the controls from the members, so the command handlers need only set a
// member and leave the display to the next idle call.
void CZweifeldtraeger_Wind::UpdateControls(bool idle) {
    CZweifeldAuflagerBilder& bilder = GetZweifeldAuflagerBilder();
    bilder.SetWidths(m_dB1, m_dB2);
    if (m_Bild1247.GetSafeHwnd()) {
        // This runs on every idle call, so a picture is set only if it differs from the one shown;
        // otherwise the controls would be redrawn constantly. The one handle test covers both
        // pictures, as DoDataExchange binds them together.
        if (m_Bild1247.GetBitmap() != bilder.GetBitmapSide1())
            m_Bild1247.SetBitmap(bilder.GetBitmapSide1());
        if (m_Bild1246.GetBitmap() != bilder.GetBitmapSide2())
            m_Bild1246.SetBitmap(bilder.GetBitmapSide2());
    }
    // Exactly one radio is checked for a kind of 0 to 2. A value outside that range leaves the
    // buttons as they are, and the load case below is treated alike with its range of 0 to 3.
    const UINT kind = m_Nutzlast.m_Kind.m_nKind;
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
        if (CWnd* w = GetDlgItem(IDC_HOEHE))
            w->EnableWindow(live);
    }
    // The glass layers, the pane distance and the info button apply to the series that
    // IsSeries98or99 accepts. FieldChecks uses the same condition, so a disabled glass field
    // cannot block the page.
    const BOOL steel = CSerieManager::Instance().IsSeries98or99(m_cbSerie.GetSelectedSerie());
    for (int id : {IDC_GLASSCHICHTEN, IDC_ABSTAND, IDC_INFO})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(steel);
    // The pressure text changes with the load assumptions, not with idle calls. It is therefore
    // refreshed when the dialog opens and after OnLastannahmen has accepted new data.
    if (!idle)
        SetDlgItemText(IDC_Q, bilder.GetVelocityPressureText());
}

// Builds the rules anew on each call, since the set depends on the load case and the series.
// Widths and pane length may be 0, but both spans must be greater than 0.
std::vector<FieldCheck> CZweifeldtraeger_Wind::FieldChecks() {
    std::vector<FieldCheck> checks = {
        {IDC_B1, m_dB1, FieldRule::notNegative},
        {IDC_B2, m_dB2, FieldRule::notNegative},
        {IDC_SCHEIBE, m_dScheibe, FieldRule::notNegative},
        {IDC_L2, m_dL2, FieldRule::positive, IDS_LAENGEN_FEHLEN},
        {IDC_L1, m_dL1, FieldRule::positive, IDS_LAENGEN_FEHLEN},
    };
    // The live load acts inside each storey; the top ends are checked on "Weiter".
    if (m_Lastfall.m_nKind == kLoadCaseLiveLoad)
        checks.push_back({IDC_HOEHE, m_dHoehe, FieldRule::positive});
    // The pane distance is missing from this list because DoDataExchange already limits it to 0 to
    // 100.
    if (CSerieManager::Instance().IsSeries98or99(m_cbSerie.GetSelectedSerie()))
        checks.push_back({IDC_GLASSCHICHTEN, m_dGlasschichten, FieldRule::notNegative});
    return checks;
}

bool CZweifeldtraeger_Wind::LeaveField(int id) {
    // The leading :: selects the shared function; without it the member of the same name would be
    // found instead. The rules go in as a callable, so they can be built when that function asks
    // for them and not before the call.
    return ::LeaveField(*this, id, [this] { return FieldChecks(); });
}

void CZweifeldtraeger_Wind::OnKillfocusPaneLength() {
    if (!LeaveField(IDC_SCHEIBE))
        return;
    // A pane cannot be longer than the longer span. With spans of 3.0 and 3.5 an entry of 4.0
    // becomes 3.5. The cap comes before UpdateData and the deflection page, so both get the
    // reduced value.
    if (m_dScheibe > LongerSpan())
        m_dScheibe = LongerSpan();
    UpdateData(FALSE);
    DeflectionPageSetPaneSpan(m_Durchbiegung, m_dScheibe);
}

// Passes on the longer of both spans, not the edited one. Changing the shorter span from 2.5 to
// 2.8 beside one of 3.5 still reports 3.5.
void CZweifeldtraeger_Wind::OnKillfocusSpan(int id) {
    if (LeaveField(id))
        DeflectionPageSetSpan(m_Durchbiegung, LongerSpan());
}

void CZweifeldtraeger_Wind::OnLastannahmen() {
    // The dialog works on a copy, so m_LastDat stays as it was unless the run succeeds. A failed
    // run with an empty error text ends silently.
    la::CLastDat copy = m_LastDat;
    const double length = m_dL1 + m_dL2;
    std::wstring error;
    if (RunLastannahmen(kElementFacade, &length, &m_dB1, &m_dB2, 1, copy, error)) {
        m_LastDat = copy;
        UpdateControls(false);
    } else if (!error.empty()) {
        AfxMessageBox(error.c_str(), MB_OK | MB_ICONSTOP);
    }
}

// The members must be read from the controls before Validate looks at them. The page turns only
// after a successful calculation; the reported case is not needed here because Calculate has
// already given it to the result page.
void CZweifeldtraeger_Wind::OnWeiter() {
    if (!UpdateData(TRUE) || !Validate())
        return;
    UINT reported = 0;
    if (Calculate(reported))
        CEavDialog::OnNext();
}

// The checks stop at the first refusal, so the user gets one message at a time. Field rules come
// first because the later tests work with the spans and widths.
bool CZweifeldtraeger_Wind::Validate() {
    if (!AcceptFields(*this, FieldChecks()))
        return false;
    // Without a field on either side the post carries nothing.
    if (!TwoSpanFieldsDefined(m_dL1, m_dL2, m_dB1, m_dB2)) {
        AfxMessageBox(LoadResString(IDS_LAENGEN_FEHLEN).c_str());
        return false;
    }
    if (!DeflectionPageAccept(m_Durchbiegung, m_dFSch, m_dFGes, m_dFaktor))
        return false;
    if (m_Lastfall.m_nKind != kLoadCaseLiveLoad)
        return true;
    // The impact height must lie strictly inside both spans, with a margin of 1e-6 m. With spans
    // of 3.0 and 2.8 a height of 1.1 passes and 2.8 is refused. SetHeight is essential here, since
    // CalculateLiveLoad reads the height from m_Nutzlast and not from m_dHoehe.
    if (m_dHoehe < m_dL1 - 1e-6 && m_dHoehe < m_dL2 - 1e-6 && m_dHoehe > 1e-6) {
        m_Nutzlast.SetHeight(m_dHoehe);
        return true;
    }
    RefuseField(*this, IDC_HOEHE, IDS_ANPRALLHOEHE);
    return false;
}

// RunGoverningLoadCase receives the chosen case and a callback into CalculateLoadCases, and
// reports through reportedCase which case the result belongs to. A failure leaves the result page
// untouched.
bool CZweifeldtraeger_Wind::Calculate(UINT& reportedCase) {
    CBerechnungsErgebnis R;
    CLoadRecord LR;
    const auto run = [this](UINT c, CBerechnungsErgebnis& r, CLoadRecord& lr) {
        return CalculateLoadCases(c, r, lr);
    };
    if (!RunGoverningLoadCase(m_Lastfall.m_nKind, run, false, R, LR, reportedCase))
        return false;
    double W = 0.0, I = 0.0;
    if (m_pResult)
        m_pResult->SelectProfile(m_cbSerie.GetSelectedSerie(), m_dL1 + m_dL2, R.requiredW,
                                 R.requiredI, W, I);
    SetChosenProfileValues(R, W, I, m_dScheibe, LongerSpan());
    if (m_pResult)
        m_pResult->SetResultsDesign(R, LR, m_Nutzlast, reportedCase, false);
    return true;
}

// Any case other than wind pressure or suction is computed as live load. For wind, two variants
// are computed and the governing one is returned.
bool CZweifeldtraeger_Wind::CalculateLoadCases(UINT loadCase, CBerechnungsErgebnis& result,
                                               CLoadRecord& loadRecord) {
    if (loadCase != kLoadCaseWindPressure && loadCase != kLoadCaseWindSuction)
        return CalculateLiveLoad(result, loadRecord);
    CBerechnungsErgebnis r1, r0;
    CLoadRecord lr1, lr0;
    // Both variants must succeed. If variant 1 fails, variant 0 is not tried, so the user does not
    // see the same kind of message twice.
    if (!CalculateWind(loadCase, 1, r1, lr1) || !CalculateWind(loadCase, 0, r0, lr0))
        return false;
    // Result and load record are chosen by the same flag, because the printed loads have to belong
    // to the variant whose forces are shown.
    const bool first = FirstGoverns(r1, r0);
    result = first ? r1 : r0;
    loadRecord = first ? lr1 : lr0;
    return true;
}

// Works in two stages: the load context puts the velocity pressure and the coefficients of both
// strips into loadRecord, then TwoSpanWindRecord turns them into moments and forces. The record
// must be reset first.
bool CZweifeldtraeger_Wind::CalculateWind(UINT loadCase, uint8_t variant,
                                          CBerechnungsErgebnis& result, CLoadRecord& loadRecord) {
    InitLoadRecord(loadRecord);
    CWindLoadContext context(&m_LastDat);
    std::wstring error;
    if (!context.WindLoadCheckTwoSpan(loadCase == kLoadCaseWindSuction ? 2 : 1, variant, 1, m_dL1,
                                      m_dL2, m_dScheibe, m_dB1, m_dB2, loadRecord, error)) {
        if (!error.empty())
            AfxMessageBox(error.c_str(), MB_OK | MB_ICONSTOP);
        return false;
    }
    TwoSpanPost post;
    post.L1 = m_dL1;
    post.L2 = m_dL2;
    post.B1 = m_dB1;
    post.B2 = m_dB2;
    post.paneLength = m_dScheibe;
    post.totalLimit = m_dFGes;
    post.paneLimit = m_dFSch;
    post.E = CWerkstoff::GetInstance().GetEModul();
    post.steel = CWerkstoff::GetInstance().IsStahl();
    // Fails when the span ratio is out of range, for example spans of 5.0 and 2.0 with a ratio of
    // 2.5. The message names the ratio, since the wind data were already accepted above.
    if (!TwoSpanWindRecord(post, loadRecord.q, loadRecord.cpFirstStrip, loadRecord.cpSecondStrip,
                           result)) {
        AfxMessageBox(LoadResString(IDS_VERHAELTNIS).c_str(), MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}

// Needs no wind context, so the load record is merely initialised. A height outside the spans
// gives false without a message, as Validate has already reported it.
bool CZweifeldtraeger_Wind::CalculateLiveLoad(CBerechnungsErgebnis& result,
                                              CLoadRecord& loadRecord) {
    InitLoadRecord(loadRecord);
    TwoSpanPost post;
    post.L1 = m_dL1;
    post.L2 = m_dL2;
    post.B1 = m_dB1;
    post.B2 = m_dB2;
    post.paneLength = m_dScheibe;
    post.totalLimit = m_dFGes;
    post.paneLimit = m_dFSch;
    post.E = CWerkstoff::GetInstance().GetEModul();
    post.steel = CWerkstoff::GetInstance().IsStahl();
    return TwoSpanLiveLoadRecord(post, m_Nutzlast.m_Kind.GetFactor(), m_Nutzlast.GetHeight(),
                                 result);
}

void CZweifeldtraeger_Wind::PrintPage(CDC* dc, CRect& rect) {
    const SheetGrid grid(dc, rect);
    const int w = grid.w, h = grid.h, x0 = grid.x0, xM = grid.xM;
    auto row = [&grid](double k) { return grid.Row(k); };
    const CMassManager& mass = CMassManager::Instance();
    const CString unit = L"   " + mass.GetUnitText();
    const CZweifeldAuflagerBilder& bilder = GetZweifeldAuflagerBilder();
    // The result page knows which case governed, and that may differ from the selected one. The
    // selection serves as a substitute when there is no result page.
    const UINT reported = m_pResult ? m_pResult->GetLoadCase() : m_Lastfall.m_nKind;

    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x0, row(0), Res(IDS_SYSTEMABMESSUNGEN));
    CPrintGroup lengths(dc, x0, xM - w);
    lengths.Value(row(1.5), Res(IDS_STABLAENGE_L1), mass.FromMetres(m_dL1), unit);
    lengths.Value(row(2.5), Res(IDS_STABLAENGE_L2), mass.FromMetres(m_dL2), unit);
    lengths.Value(row(3.5), Res(IDS_FELDBREITE_LI), mass.FromMetres(m_dB1), unit);
    lengths.Value(row(4.5), Res(IDS_FELDBREITE_RE), mass.FromMetres(m_dB2), unit);
    lengths.Print();
    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(xM, row(0), Res(IDS_VERFORMUNG));
    CPrintGroup deflection(dc, xM, rect.right);
    deflection.Value(row(1.5), Res(IDS_FAKTOR) + L"     ", m_dFaktor, L"");
    // The deflection limit is held in centimetres, unlike the lengths around it, and needs its own
    // conversion.
    deflection.Value(row(2.5), Res(IDS_FGES), mass.FromCentimetres(m_dFGes), mass.GetUnitText());
    deflection.Value(row(3.5), Res(IDS_LAENGE_SCHEIBE), mass.FromMetres(m_dScheibe),
                     mass.GetUnitText());
    // The deflection column may grow past row 6.5 when values wrap. If it ends 30 units below that
    // row and the left column has a shift of 0, the load block moves down by 30.
    const int deflectionBottom = deflection.Print();
    // The loads take the whole width below both columns.
    const int shift = std::max(lengths.GetShift(), std::max(0, deflectionBottom - row(6.5)));

    dc->SelectObject(GetPrintFontBold());
    CPrintGroup loads(dc, x0, rect.right);
    if (reported == kLoadCaseLiveLoad) {
        dc->TextOut(x0, row(6.5) + shift, Res(IDS_HORIZONTALE_NUTZLAST));
        // The height is printed in metres whatever unit is selected, so it bypasses the conversion
        // used for the lengths above.
        loads.Value(row(8) + shift, Res(IDS_HOEHE), m_Nutzlast.GetHeight(), L"  m");
    } else {
        dc->TextOut(x0, row(6.5) + shift, Res(IDS_WINDBELASTUNG));
        loads.Text(row(8) + shift, Res(IDS_GEBAEUDE) + L"       ", bilder.GetDimensionsText());
        loads.Text(row(9) + shift, Res(IDS_RANDABSTAND) + L"  ", bilder.GetPositionText());
        loads.Text(row(10) + shift, Res(IDS_EINBAUHOEHE) + L"  ", bilder.GetHeightText());
        loads.Value(row(11) + shift, Res(IDS_GESCHWINDIGKEITSDRUCK), bilder.GetVelocityPressure(),
                    L"kN/m²");
        loads.Text(row(12) + shift, Res(IDS_WINDZONE), bilder.GetWindZoneText());
        loads.Text(row(13) + shift, Res(IDS_GELAENDEPROFIL), bilder.GetTerrainText());
    }
    const int bottom = loads.Print();

    // A wrapped value moves the rule and the result half down.
    const int rule = std::max(row(15), bottom + h / 2);
    dc->MoveTo(rect.left, rule);
    dc->LineTo(rect.right, rule);
    // rect is passed by reference, so the caller receives the new top. It lies 2.5 times h above
    // the rule: a rule at 1500 with h of 40 gives 1400.
    rect.top = rule - static_cast<int>(2.5 * h);
}
