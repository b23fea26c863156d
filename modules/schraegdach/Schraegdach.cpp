/*
 * Runs the input page of the rafter: the position's values are copied into members, edited through
 * the data exchange and copied back. Leaving a field checks it and updates the values that depend
 * on it. OnWeiter takes and checks all fields again, runs the load cases and fills the result page
 * before moving on. The load model holds pointers to the page's own snow and wind records, from
 * LoadFromPosition until the destructor. An embedded deflection page edits the limits and is told
 * whenever the rafter or pane length changes.
 */
#include "modules/schraegdach/Schraegdach.h"

#include "core/Helpers.h"
#include "core/InfoDocuments.h"
#include "core/MassManager.h"
#include "core/PathManager.h"
#include "core/Werkstoff.h"
#include "loads/dialogs/Lastannahmen.h"
#include "loads/WindLoadContext.h"
#include "modules/common/DachLastModell.h"
#include "modules/common/Ergebnisse_12567.h"
#include "modules/common/FieldRefusal.h"
#include "modules/common/RoofFormulas.h"
#include "modules/common/RoofPrint.h"
#include "modules/common/RoofResult.h"
#include "modules/common/SheetGrid.h"
#include "modules/member/MemberFormulas.h"
#include "modules/schraegdach/SchraegdachFormulas.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "platform/ui/DC.h"
#include "project/Auftrag.h"
#include "project/PositionStore.h"
#include "project/SchraegdachPosition.h"
#include "ui/PrintLines.h"

#include <algorithm>
#include <string>

namespace {

constexpr int IDC_NEIGUNG = 1002;
constexpr int IDC_DFL = 1003;
constexpr int IDC_SCHEIBE = 1004;
constexpr int IDC_B1 = 1006;
constexpr int IDC_B2 = 1007;
constexpr int IDC_EIGENGEWICHT = 1009;
constexpr int IDC_SCHNEE = 1010;
constexpr int IDC_SERIE = 1014;
constexpr int IDC_GFL = 1015;
constexpr int IDC_WANDHOEHE = 1021;
constexpr int IDC_GEBAEUDEBREITE = 1023;
constexpr int IDC_NEIGUNG_GEBAEUDE = 1024;
constexpr int IDC_Q = 1026;
constexpr int IDC_WERKSTOFF = 1054;
constexpr int IDC_SCHNEELAST = 1105;
constexpr int IDC_LASTANNAHMEN = 1106;
constexpr int IDC_VERWEHUNG = 1318;
constexpr int IDC_POSMARKER = 1359;
constexpr int IDC_HILFE = 1371;
constexpr int kUnitLabels[] = {1139, 1140, 1129, 1127, 1128, 1115};
// Radios of the load cases 0, 1, 2.
constexpr int kLoadCaseRadios[] = {1330, 1322, 1328};

constexpr unsigned IDS_SYSTEMABMESSUNGEN = 33493;
constexpr unsigned IDS_DACHNEIGUNG = 33532;
constexpr unsigned IDS_GRAD = 33533;
constexpr unsigned IDS_SPARRENLAENGE = 33540;
constexpr unsigned IDS_DFL = 33541;
constexpr unsigned IDS_GFL = 33542;
constexpr unsigned IDS_LAENGE_SCHEIBE = 33504;
constexpr unsigned IDS_ABSTAND_LINKS = 33543;
constexpr unsigned IDS_ABSTAND_RECHTS = 33544;
constexpr unsigned IDS_HOEHENSPRUNG = 61556;
constexpr unsigned IDS_WANDHOEHE = 61515;
constexpr unsigned IDS_GEBAEUDEBREITE = 61540;
constexpr unsigned IDS_NEIGUNG_GEBAEUDE = 61541;
constexpr unsigned IDS_KEIN_SPARREN = 61528;
constexpr unsigned IDS_UNGUELTIG = 61447;

// Null when there is no current position or it is of another type; loading and storing then do
// nothing.
CSchraegdachPosition* Current() {
    return dynamic_cast<CSchraegdachPosition*>(GetCurrentAuftrag().GetCurrentPosition());
}

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

CDachLastModell& Model() {
    return GetSchraegdachLastModell();
}

} // namespace

// The result page may be null, so the calls for the drift texts test the pointer first.
CSchraegdach::CSchraegdach(CErgebnisse_12567* result, CWnd* parent)
    : CEavDialog(IDD_SCHRAEGDACH, parent), m_pResult(result) {
    MapCommand(IDC_WEITER, [this] { OnWeiter(); });
    MapCommand(IDC_SCHNEELAST, [this] { OnSchneelast(); });
    MapCommand(IDC_LASTANNAHMEN, [this] { OnLastannahmen(); });
    MapCommand(IDC_HILFE, [this] { OnHelp(); });
    // Takes the box into m_nSchneeverwehung at once, because that member decides whether
    // FieldChecks includes the drift fields.
    MapCommand(IDC_VERWEHUNG, [this] { UpdateData(TRUE); });
    MapControl(EN_KILLFOCUS, IDC_DFL, [this] { OnKillfocusSparrenDFL(); });
    MapControl(EN_KILLFOCUS, IDC_GFL, [this] { OnKillfocusSparrenGFL(); });
    MapControl(EN_KILLFOCUS, IDC_NEIGUNG, [this] { OnKillfocusPitch(); });
    MapControl(EN_KILLFOCUS, IDC_SCHEIBE, [this] { OnKillfocusPaneLength(); });
    for (int id : {IDC_B1, IDC_B2})
        MapControl(EN_KILLFOCUS, id, [this, id] {
            // An accepted value is written back, so the field shows what the member really holds.
            if (LeaveField(id))
                UpdateData(FALSE);
        });
    for (int id : {IDC_EIGENGEWICHT, IDC_WANDHOEHE, IDC_GEBAEUDEBREITE})
        MapControl(EN_KILLFOCUS, id, [this, id] { LeaveField(id); });
    // The radios are not part of DoDataExchange: a click sets the member and UpdateControls puts
    // the marks back from it. lc is captured by value because the loop variable is gone when the
    // click comes.
    for (UINT lc = 0; lc < 3; ++lc)
        MapCommand(kLoadCaseRadios[lc], [this, lc] { m_Lastfall.m_nKind = lc; });
}

CSchraegdach::~CSchraegdach() {
    DestroyDeflectionPage(m_Durchbiegung);
    // The model outlives the page: it must not keep the page's values.
    Model().Detach();
}

BOOL CSchraegdach::OnInitDialog() {
    CEavDialog::OnInitDialog();
    SetTitle();
    m_cbSerie.FillAll();
    RECT marker{};
    // The marker control gives the place of the embedded page, converted from screen to client
    // coordinates. Without it the zeroed rectangle puts the page at the top left corner.
    if (CWnd* w = GetDlgItem(IDC_POSMARKER)) {
        w->GetWindowRect(&marker);
        ScreenToClient(&marker);
    }
    CreateDeflectionPage(m_Durchbiegung, this, Model().GetCountry(), marker.left, marker.top);
    // Only possible once the embedded page exists; it then starts with the limits and lengths held
    // in the members.
    DeflectionPageSetInputs(m_Durchbiegung, m_dDFL, m_dScheibe, m_dFaktor, m_dFSch, m_dFGes);
    UpdateControls();
    UpdateData(FALSE);
    return TRUE;
}

void CSchraegdach::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    // On the way to the screen the material follows the series list; on the way back the text is
    // read from its control.
    if (!dx->m_bSaveAndValidate)
        m_strWerkstoff = m_cbSerie.GetWerkstoff();
    DDX_String(dx, IDC_WERKSTOFF, m_strWerkstoff);
    DDX_Double(dx, IDC_NEIGUNG, m_dDachneigung);
    DDV_MinMaxDouble(dx, m_dDachneigung, 0.0, 90.0);
    DDX_Double(dx, IDC_EIGENGEWICHT, m_dEigengewicht);
    DDX_Control(dx, IDC_SERIE, m_cbSerie);
    DDX_SmallLength(dx, IDC_B1, m_dB1);
    DDX_SmallLength(dx, IDC_B2, m_dB2);
    DDX_SmallLength(dx, IDC_DFL, m_dDFL);
    DDX_SmallLength(dx, IDC_GFL, m_dGFL);
    DDX_SmallLength(dx, IDC_SCHEIBE, m_dScheibe);
    DDX_SmallLength(dx, IDC_WANDHOEHE, m_dWandhoehe);
    DDX_Check(dx, IDC_VERWEHUNG, m_nSchneeverwehung);
    // Exchanged as a plain number and printed in m, unlike the small lengths above, which are
    // printed in the user's unit.
    DDX_Double(dx, IDC_GEBAEUDEBREITE, m_dGebaeudebreite);
    DDX_Double(dx, IDC_NEIGUNG_GEBAEUDE, m_dDachneigungGebaeude);
    DDV_MinMaxDouble(dx, m_dDachneigungGebaeude, 0.0, 90.0);
}

void CSchraegdach::InitControls() {
    const CString unit = CMassManager::Instance().GetUnitText();
    for (int id : kUnitLabels)
        SetDlgItemText(id, unit);
}

// Without a rafter position the members keep their values and the model is not attached. Which of
// the two lengths was typed last is not stored with the position.
void CSchraegdach::LoadFromPosition() {
    const CSchraegdachPosition* p = Current();
    if (!p)
        return;
    m_dDachneigung = p->m_dDachneigung;
    m_dEigengewicht = p->m_dEigengewicht;
    m_cbSerie.SelectSerie(int32_t(p->m_nSerie));
    m_strWerkstoff = p->m_strWerkstoff;
    m_dB1 = p->m_dSparrenabstandLinks;
    m_dB2 = p->m_dSparrenabstandRechts;
    // The numbering is easily swapped: the position's L2 is the rafter length DFL and its L1 the
    // projected length GFL. StoreToPosition must keep the same pairing.
    m_dDFL = p->m_dSparrenlaengeL2;
    m_dGFL = p->m_dSparrenlaengeL1;
    m_dScheibe = p->m_dLaengeGrScheibe;
    m_dFaktor = p->m_dFaktor;
    m_dFGes = p->m_dZulFGes;
    m_dWandhoehe = p->m_dWandhoehe;
    m_nSchneeverwehung = p->m_nSchneeverwehung ? 1 : 0;
    m_Schnee = p->m_Schnee;
    m_LastDat = p->m_LastDat;
    m_dFSch = p->m_dDurchbiegungScheibe;
    m_dGebaeudebreite = p->m_dGebaeudebreite;
    m_dDachneigungGebaeude = p->m_dDachneigungGebaeude;
    m_Lastfall = p->m_Lastfall;
    // The model gets the addresses of the page's copies, not of the position's records. A new
    // value assigned to these members is therefore seen by the model without another call.
    Model().Attach(&m_LastDat, &m_Schnee);
}

void CSchraegdach::StoreToPosition() {
    CSchraegdachPosition* p = Current();
    if (!p)
        return;
    StoreField(*p, p->m_dDachneigung, m_dDachneigung);
    StoreField(*p, p->m_dEigengewicht, m_dEigengewicht);
    const UINT serie = UINT(m_cbSerie.GetSelectedSerie());
    StoreField(*p, p->m_nSerie, serie);
    p->SetWerkstoff(m_strWerkstoff);
    StoreField(*p, p->m_dSparrenabstandLinks, m_dB1);
    StoreField(*p, p->m_dSparrenabstandRechts, m_dB2);
    StoreField(*p, p->m_dSparrenlaengeL2, m_dDFL);
    StoreField(*p, p->m_dSparrenlaengeL1, m_dGFL);
    StoreField(*p, p->m_dLaengeGrScheibe, m_dScheibe);
    StoreField(*p, p->m_dFaktor, m_dFaktor);
    StoreField(*p, p->m_dZulFGes, m_dFGes);
    StoreField(*p, p->m_dWandhoehe, m_dWandhoehe);
    const UINT drift = m_nSchneeverwehung ? 1 : 0;
    StoreField(*p, p->m_nSchneeverwehung, drift);
    StoreRecord(*p, p->m_Schnee, m_Schnee);
    StoreRecord(*p, p->m_LastDat, m_LastDat);
    StoreField(*p, p->m_dDurchbiegungScheibe, m_dFSch);
    StoreField(*p, p->m_dGebaeudebreite, m_dGebaeudebreite);
    StoreField(*p, p->m_dDachneigungGebaeude, m_dDachneigungGebaeude);
    StoreRecord(*p, p->m_Lastfall, m_Lastfall);
}

// Called again and again while the program is idle, so what it calls should touch a control only
// when something has changed.
LRESULT CSchraegdach::OnKickIdle(WPARAM, LPARAM) {
    UpdateControls();
    DeflectionPageUpdate(m_Durchbiegung, true);
    return 0;
}

void CSchraegdach::UpdateControls() {
    SetWindowTextIfChanged(GetDlgItem(IDC_SCHNEE), Model().GetSchneelastBodenText());
    SetWindowTextIfChanged(GetDlgItem(IDC_Q), Model().GetVelocityPressureText());
    // Read from the box itself rather than the member, so the drift fields follow the click even
    // if the data exchange refused another field.
    const BOOL drift = IsDlgButtonChecked(IDC_VERWEHUNG) ? TRUE : FALSE;
    for (int id : {IDC_WANDHOEHE, IDC_GEBAEUDEBREITE, IDC_NEIGUNG_GEBAEUDE})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(drift);
    const UINT lc = m_Lastfall.m_nKind;
    // A kind outside 0 to 2 has no radio and leaves the marks as they are. Only a radio whose mark
    // differs is set, which keeps the idle calls from redrawing all three.
    if (lc < 3)
        for (UINT i = 0; i < 3; ++i)
            if (bool(IsDlgButtonChecked(kLoadCaseRadios[i])) != (i == lc))
                CheckDlgButton(kLoadCaseRadios[i], i == lc ? 1 : 0);
}

// Uses the members, so the fields must have been exchanged before. The two pitches have no rule
// here because DoDataExchange already limits them to 0 to 90 degrees. The rafter length must be
// above zero, while spacings, pane and projected length may be zero.
std::vector<FieldCheck> CSchraegdach::FieldChecks() const {
    std::vector<FieldCheck> checks = {
        {IDC_EIGENGEWICHT, m_dEigengewicht, FieldRule::notNegative},
        {IDC_B1, m_dB1, FieldRule::notNegative},
        {IDC_B2, m_dB2, FieldRule::notNegative},
        {IDC_DFL, m_dDFL, FieldRule::positive, IDS_KEIN_SPARREN},
        {IDC_GFL, m_dGFL, FieldRule::notNegative},
        {IDC_SCHEIBE, m_dScheibe, FieldRule::notNegative},
    };
    // Wall height and building width count only with the drift; with the box off their fields are
    // disabled and an old value in them must not block the page.
    if (m_nSchneeverwehung) {
        checks.push_back({IDC_WANDHOEHE, m_dWandhoehe, FieldRule::notNegative});
        checks.push_back(
            {IDC_GEBAEUDEBREITE, m_dGebaeudebreite, FieldRule::positive, IDS_UNGUELTIG});
    }
    return checks;
}

// The leading :: is needed, as the member of the same name would otherwise hide the shared
// function. The rules go in as a callable, so they can be built from the members at the moment
// they are asked for.
bool CSchraegdach::LeaveField(int id) {
    return ::LeaveField(*this, id, [this] { return FieldChecks(); });
}

void CSchraegdach::OnKillfocusSparrenDFL() {
    if (LeaveField(IDC_DFL))
        TakeRafterLength();
}

void CSchraegdach::OnKillfocusSparrenGFL() {
    if (LeaveField(IDC_GFL))
        TakeProjectedLength();
}

// The length typed last stays and the other is recomputed. After typing GFL, a new pitch changes
// DFL; on a fresh page the flag is false and DFL is the one kept.
void CSchraegdach::OnKillfocusPitch() {
    if (!LeaveField(IDC_NEIGUNG))
        return;
    if (m_bGFLEditedLast)
        TakeProjectedLength();
    else
        TakeRafterLength();
}

// Sets the flag that OnKillfocusPitch reads, so a later change of pitch keeps the rafter length.
void CSchraegdach::TakeRafterLength() {
    m_dGFL = ProjectedLength(m_dDFL, m_dDachneigung);
    m_bGFLEditedLast = false;
    UpdateData(FALSE);
    DeflectionPageSetSpan(m_Durchbiegung, m_dDFL);
}

void CSchraegdach::TakeProjectedLength() {
    m_dDFL = RafterLength(m_dGFL, m_dDachneigung);
    m_bGFLEditedLast = true;
    UpdateData(FALSE);
    // The span is the rafter length here too, although the user typed the projected one; DFL must
    // be recomputed before this call.
    DeflectionPageSetSpan(m_Durchbiegung, m_dDFL);
}

void CSchraegdach::OnKillfocusPaneLength() {
    if (!LeaveField(IDC_SCHEIBE))
        return;
    // A pane cannot be longer than its rafter: 5 m on a rafter of 4.5 m becomes 4.5 m. This comes
    // before the limit below, which depends on the pane length.
    if (m_dScheibe > m_dDFL)
        m_dScheibe = m_dDFL;
    // Half a centimetre per metre of pane, at most 1.5 cm; the other limits as the user left them.
    DeflectionPageGetValues(m_Durchbiegung, m_dFSch, m_dFGes, m_dFaktor);
    // A pane of 2.4 m gives 1.2 cm; from 3 m on the cap of 1.5 cm holds. The values must be
    // fetched from the embedded page first, or the call below would overwrite the user's other
    // limits with older ones.
    m_dFSch = std::min(m_dScheibe * 0.5, 1.5);
    UpdateData(FALSE);
    DeflectionPageSetInputs(m_Durchbiegung, m_dDFL, m_dScheibe, m_dFaktor, m_dFSch, m_dFGes);
}

// The dialog edits a copy of the snow value, which is taken over only when it returns true.
// Assigning into the member keeps the address that the model holds valid.
void CSchraegdach::OnSchneelast() {
    CSnowValue copy = m_Schnee;
    std::wstring error;
    if (RunSchneelast(copy, m_LastDat, error)) {
        m_Schnee = copy;
        UpdateControls();
    }
}

void CSchraegdach::OnLastannahmen() {
    la::CLastDat copy = m_LastDat;
    std::wstring error;
    if (RunLastannahmen(kElementRoof, &m_dDFL, &m_dB1, &m_dB2, 0, copy, error)) {
        m_LastDat = copy;
        // Shows the new snow load and velocity pressure at once instead of at the next idle call.
        UpdateControls();
    } else if (!error.empty()) {
        // Only a failure with a text is reported; a false return with an empty text leaves the old
        // loads in silence.
        AfxMessageBox(error.c_str(), MB_OK | MB_ICONSTOP);
    }
}

void CSchraegdach::OnHelp() {
    OpenInfoDocument(L"infodach", true);
}

bool CSchraegdach::Validate() {
    // The rafter length and, with the drift, the building's width keep their own messages.
    if (!AcceptFields(*this, FieldChecks()))
        return false;
    // Comes second, so a wrong field of this page is reported before one of the embedded page.
    if (!DeflectionPageAccept(m_Durchbiegung, m_dFSch, m_dFGes, m_dFaktor))
        return false;
    return true;
}

// Evaluates one load case. The wind check fills the load record, which the formulas then read, so
// the order of the two is fixed. On failure the message is shown here and result is left
// untouched.
bool CSchraegdach::CalculateLoadCase(UINT loadCase, CBerechnungsErgebnis& result,
                                     CLoadRecord& loadRecord) {
    InitLoadRecord(loadRecord);
    const CWindLoadContext context(&m_LastDat);
    std::wstring error;
    // Case 2 is checked as kind 2; cases 0 and 1 both as kind 1, the same mapping as in
    // SchraegdachLoadCase.
    if (!context.WindLoadCheckRoof(loadCase == 2 ? 2 : 1, m_dDachneigung, m_dDFL, m_dScheibe, m_dB1,
                                   m_dB2, loadRecord, error)) {
        AfxMessageBox(error.c_str(), MB_OK | MB_ICONSTOP);
        return false;
    }
    const CDachLastModell& model = Model();
    SchraegdachInput in;
    in.pitch = m_dDachneigung;
    in.g = m_dEigengewicht;
    in.B1 = m_dB1;
    in.B2 = m_dB2;
    in.DFL = m_dDFL;
    in.L = m_dScheibe;
    // Both limits come from the members, so Validate must have run; fGes is a divisor in the
    // formulas.
    in.fGes = m_dFGes;
    in.fSch = m_dFSch;
    // The material's values come from the shared CWerkstoff object, not from the material text on
    // the page.
    in.E = CWerkstoff::GetInstance().GetEModul();
    in.steel = CWerkstoff::GetInstance().IsStahl();
    in.sk = model.GetSchneelastBoden();
    in.lowlandFactor = model.GetTiefebeneFaktor();
    RoofDrift drift;
    // Without ground snow the drift keeps its default values and the result page stays without
    // drift texts.
    if (in.sk > 1e-6) {
        drift = ComputeRoofDrift(m_nSchneeverwehung != 0, m_dWandhoehe, m_dDachneigungGebaeude,
                                 m_dGebaeudebreite, m_dGFL, m_dDFL, in.sk);
        // The factor 100 turns the moment from kNm into kNcm, as SchraegdachLoadCase does for its
        // own sum.
        if (m_pResult)
            m_pResult->SetRoofLoadTexts(drift.atEnd, drift.atWall, drift.moment * 100.0);
    }
    result =
        SchraegdachLoadCase(in, loadCase, loadRecord, drift, context.GetVelocityPressureAtHeight());
    return true;
}

bool CSchraegdach::Calculate(UINT& reportedCase) {
    // The load cases set the drift texts again when there is snow; an earlier run's stay not.
    if (m_pResult)
        m_pResult->ClearRoofLoadTexts();
    CBerechnungsErgebnis R;
    CLoadRecord LR;
    // Lets the shared routine choose which cases to run from the selected kind; each run goes
    // through CalculateLoadCase.
    const auto run = [this](UINT c, CBerechnungsErgebnis& r, CLoadRecord& lr) {
        return CalculateLoadCase(c, r, lr);
    };
    // R, LR and reportedCase are filled together and describe the same case. When the wind check
    // fails, its message has already been shown, so only false is passed on.
    if (!RunGoverningLoadCase(m_Lastfall.m_nKind, run, false, R, LR, reportedCase))
        return false;
    RoofResultInputs in;
    in.pitch = m_dDachneigung;
    in.paneLength = m_dScheibe;
    in.B1 = m_dB1;
    in.B2 = m_dB2;
    in.serie = m_cbSerie.GetSelectedSerie();
    // With a single span, the length of the profile and the span for its deflection are both the
    // rafter length.
    in.profileLength = m_dDFL;
    in.deflectionSpan = m_dDFL;
    in.lowlandFactor = Model().GetTiefebeneFaktor();
    ShowRoofResult(m_pResult, in, R, LR, reportedCase);
    return true;
}

void CSchraegdach::OnWeiter() {
    // A field that could not be taken keeps the page with its message; nothing is computed
    // from the other fields.
    if (!UpdateData(TRUE))
        return;
    if (!Validate())
        return;
    // A failed load evaluation keeps the page with its entries.
    UINT reported = 0;
    if (!Calculate(reported))
        return;
    CEavDialog::OnNext();
}

// Prints the inputs in two columns, dimensions on the left and loads on the right, and closes them
// with a rule. On return rect has been cut to the part of the sheet left for the results.
void CSchraegdach::PrintPage(CDC* dc, CRect& rect) {
    const SheetGrid grid(dc, rect);
    const int w = grid.w, h = grid.h, x0 = grid.x0, xM = grid.xM, y0 = grid.y0;
    auto row = [&grid](double k) { return grid.Row(k); };
    const CMassManager& mass = CMassManager::Instance();
    const CString unit = mass.GetUnitText();
    const CDachLastModell& model = Model();
    const CString grad = L"  " + Res(IDS_GRAD);

    const CString sparren = Res(IDS_SPARRENLAENGE) + L" " + Res(IDS_DFL);
    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x0, row(0), Res(IDS_SYSTEMABMESSUNGEN));
    CPrintGroup left(dc, x0, xM - w);
    left.Value(row(1.5), Res(IDS_DACHNEIGUNG), m_dDachneigung, grad);
    left.Value(row(2.5), sparren, mass.FromMetres(m_dDFL), unit);
    left.Value(row(3.5), Res(IDS_GFL), mass.FromMetres(m_dGFL), unit);
    left.Value(row(4.5), Res(IDS_LAENGE_SCHEIBE), mass.FromMetres(m_dScheibe), unit);
    left.Value(row(5.5), Res(IDS_ABSTAND_LINKS), mass.FromMetres(m_dB1), unit);
    left.Value(row(6.5), Res(IDS_ABSTAND_RECHTS), mass.FromMetres(m_dB2), unit);
    if (m_nSchneeverwehung) {
        left.Heading(row(8.5), Res(IDS_HOEHENSPRUNG));
        left.Value(row(10), Res(IDS_WANDHOEHE), mass.FromMetres(m_dWandhoehe), unit);
        left.Value(row(11), Res(IDS_GEBAEUDEBREITE), m_dGebaeudebreite, L"m");
        left.Value(row(12), Res(IDS_NEIGUNG_GEBAEUDE), m_dDachneigungGebaeude, grad);
    }
    // The lower end of the two columns counts, since either may be the longer one.
    const int bottom =
        std::max(left.Print(), PrintRoofLoadColumn(dc, xM, rect.right, y0, h, model,
                                                   m_dEigengewicht, m_dFaktor, m_dFGes));

    // A wrapped value moves the rule and the result half down.
    const int rule = std::max(row(14), bottom + h / 2);
    // With h = 40 and a bottom 10 units above row 14, bottom + 20 wins and the rule lies 10 units
    // below that row.
    dc->MoveTo(rect.left, rule);
    dc->LineTo(rect.right, rule);
    // The new top is passed on through the reference; it lies two line heights above the rule.
    rect.top = rule - 2 * h;
}
