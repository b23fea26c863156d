/*
 * Carries a two-span roof rafter from the stored position through input and checks to the result
 * page and the printout. Loading copies the position into members and attaches the wind and snow
 * records to a load model that lives longer than the page; the load texts shown come from that
 * model. Next reads the controls, validates, computes the governing load case and fills the result
 * page before moving on, and a failed step keeps the page. The spans may be entered in either
 * order: code that runs before the calculation takes their maximum, while the calculation itself
 * swaps them so that L1 is the longer.
 */
#include "modules/zweifelddach/Zweifeldtraeger_Dach.h"

#include "core/Helpers.h"
#include "core/MassManager.h"
#include "core/Werkstoff.h"
#include "loads/dialogs/Lastannahmen.h"
#include "loads/LoadFormulas.h"
#include "loads/WindLoadContext.h"
#include "modules/common/DachLastModell.h"
#include "modules/common/Ergebnisse_12567.h"
#include "modules/common/FieldRefusal.h"
#include "modules/common/RoofFormulas.h"
#include "modules/common/RoofPrint.h"
#include "modules/common/RoofResult.h"
#include "modules/common/SheetGrid.h"
#include "modules/member/MemberFormulas.h"
#include "modules/zweifeld/TwoSpanFormulas.h"
#include "modules/zweifelddach/ZweifeldDachFormulas.h"
#include "platform/MessageBox.h"
#include "platform/ui/DC.h"
#include "project/Auftrag.h"
#include "project/PositionStore.h"
#include "project/ZweifeldtraegerLFPosition.h"
#include "ui/PrintLines.h"

#include <algorithm>
#include <string>

namespace {

constexpr int IDC_NEIGUNG = 1002;
constexpr int IDC_L1 = 1003;
constexpr int IDC_SCHEIBE = 1004;
constexpr int IDC_B1 = 1006;
constexpr int IDC_B2 = 1007;
constexpr int IDC_EIGENGEWICHT = 1009;
constexpr int IDC_SCHNEE = 1010;
constexpr int IDC_SERIE = 1014;
constexpr int IDC_L2 = 1015;
constexpr int IDC_Q = 1026;
constexpr int IDC_WERKSTOFF = 1054;
constexpr int IDC_SCHNEELAST = 1274;
constexpr int IDC_LASTANNAHMEN = 1279;
constexpr int IDC_POSMARKER = 1359;
constexpr int kUnitLabels[] = {1136, 1134, 1135, 1137, 1138};
// Radios of the load cases 0, 1, 2.
constexpr int kLoadCaseRadios[] = {1330, 1322, 1328};

constexpr unsigned IDS_SYSTEMABMESSUNGEN = 33493;
constexpr unsigned IDS_DACHNEIGUNG = 33532;
constexpr unsigned IDS_GRAD = 33533;
constexpr unsigned IDS_DFL = 33541;
constexpr unsigned IDS_LAENGE_SCHEIBE = 33504;
constexpr unsigned IDS_SPARRENLAENGE_L1 = 33555;
constexpr unsigned IDS_SPARRENLAENGE_L2 = 33556;
constexpr unsigned IDS_ABSTAND_LINKS = 33557;
constexpr unsigned IDS_ABSTAND_RECHTS = 33558;
constexpr unsigned IDS_FELDER_UNDEFINIERT = 61524;
constexpr unsigned IDS_VERHAELTNIS = 61542;

// Null when there is no current position or it is of another type; loading and storing then do
// nothing.
CZweifeldtraegerLFPosition* Current() {
    return dynamic_cast<CZweifeldtraegerLFPosition*>(GetCurrentAuftrag().GetCurrentPosition());
}

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

CDachLastModell& Model() {
    return GetZweifeldDachLastModell();
}

} // namespace

CZweifeldtraeger_Dach::CZweifeldtraeger_Dach(CErgebnisse_12567* result, CWnd* parent)
    : CEavDialog(IDD_ZWEIFELDTRAEGER_DACH, parent), m_pResult(result) {
    MapCommand(IDC_WEITER, [this] { OnWeiter(); });
    MapCommand(IDC_SCHNEELAST, [this] { OnSchneelast(); });
    MapCommand(IDC_LASTANNAHMEN, [this] { OnLastannahmen(); });
    MapControl(EN_KILLFOCUS, IDC_SCHEIBE, [this] { OnKillfocusPaneLength(); });
    for (int id : {IDC_L1, IDC_L2})
        MapControl(EN_KILLFOCUS, id, [this, id] { OnSpanKillFocus(id); });
    // The controls are rewritten from the members only after the field was accepted, so a refused
    // entry is not overwritten here.
    for (int id : {IDC_B1, IDC_B2, IDC_NEIGUNG})
        MapControl(EN_KILLFOCUS, id, [this, id] {
            if (LeaveField(id))
                UpdateData(FALSE);
        });
    MapControl(EN_KILLFOCUS, IDC_EIGENGEWICHT, [this] { LeaveField(IDC_EIGENGEWICHT); });
    // The lambda captures lc by value, so each radio keeps its own load case 0, 1 or 2 after the
    // loop has ended.
    for (UINT lc = 0; lc < 3; ++lc)
        MapCommand(kLoadCaseRadios[lc], [this, lc] { m_Lastfall.m_nKind = lc; });
}

CZweifeldtraeger_Dach::~CZweifeldtraeger_Dach() {
    DestroyDeflectionPage(m_Durchbiegung);
    // The model outlives the page: it must not keep the page's values.
    Model().Detach();
}

BOOL CZweifeldtraeger_Dach::OnInitDialog() {
    CEavDialog::OnInitDialog();
    SetTitle();
    m_cbSerie.FillAll();
    // Zeroed first, so that without the marker control the deflection page is placed at 0, 0. The
    // marker's rectangle comes in screen coordinates and has to be turned into client coordinates
    // to place a child page.
    RECT marker{};
    if (CWnd* w = GetDlgItem(IDC_POSMARKER)) {
        w->GetWindowRect(&marker);
        ScreenToClient(&marker);
    }
    CreateDeflectionPage(m_Durchbiegung, this, Model().GetCountry(), marker.left, marker.top);
    // Deflection is judged on the longer span, and L1 need not be the longer one yet: spans of 3
    // and 5 pass 5 here.
    DeflectionPageSetInputs(m_Durchbiegung, std::max(m_dL1, m_dL2), m_dScheibe, m_dFaktor, m_dFSch,
                            m_dFGes);
    UpdateControls();
    UpdateData(FALSE);
    return TRUE;
}

void CZweifeldtraeger_Dach::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    // When the controls are being filled, the material text is taken from the selected series and
    // replaces the text held so far; when they are read, the text comes back from its control.
    if (!dx->m_bSaveAndValidate)
        m_strWerkstoff = m_cbSerie.GetWerkstoff();
    DDX_String(dx, IDC_WERKSTOFF, m_strWerkstoff);
    DDX_Double(dx, IDC_NEIGUNG, m_dDachneigung);
    // The pitch is held to 0 to 90 degrees here, which is why FieldChecks() has no entry for it.
    DDV_MinMaxDouble(dx, m_dDachneigung, 0.0, 90.0);
    DDX_Double(dx, IDC_EIGENGEWICHT, m_dEigengewicht);
    DDX_Control(dx, IDC_SERIE, m_cbSerie);
    // The five lengths are held in metres whatever the display unit; PrintPage() converts them
    // with FromMetres().
    DDX_SmallLength(dx, IDC_SCHEIBE, m_dScheibe);
    DDX_SmallLength(dx, IDC_B1, m_dB1);
    DDX_SmallLength(dx, IDC_B2, m_dB2);
    DDX_SmallLength(dx, IDC_L1, m_dL1);
    DDX_SmallLength(dx, IDC_L2, m_dL2);
}

void CZweifeldtraeger_Dach::InitControls() {
    const CString unit = CMassManager::Instance().GetUnitText();
    for (int id : kUnitLabels)
        SetDlgItemText(id, unit);
}

// Without a matching position the members keep their values and the model is not attached.
void CZweifeldtraeger_Dach::LoadFromPosition() {
    const CZweifeldtraegerLFPosition* p = Current();
    if (!p)
        return;
    m_dDachneigung = p->m_dDachneigung;
    m_dEigengewicht = p->m_dEigengewicht;
    m_cbSerie.SelectSerie(int32_t(p->m_nSerie));
    m_strWerkstoff = p->m_strWerkstoff;
    m_dScheibe = p->m_dLaengeGrScheibe;
    m_dB1 = p->m_dSparrenabstandLinks;
    m_dB2 = p->m_dSparrenabstandRechts;
    m_dL1 = p->m_dSparrenlaengeL1;
    m_dL2 = p->m_dSparrenlaengeL2;
    m_dFaktor = p->m_dFaktor;
    m_dFGes = p->m_dZulFGes;
    m_Schnee = p->m_Schnee;
    m_LastDat = p->m_LastDat;
    m_dFSch = p->m_dDurchbiegungScheibe;
    m_Lastfall = p->m_Lastfall;
    // The model gets the addresses of the page's own records. The dialog handlers assign into
    // these same objects, so they need not attach again, but the destructor has to detach.
    Model().Attach(&m_LastDat, &m_Schnee);
}

// Mirrors LoadFromPosition() field by field; a value added to one belongs in the other too, or it
// is lost between visits to the page. Spans swapped by the calculation are stored in their new
// order.
void CZweifeldtraeger_Dach::StoreToPosition() {
    CZweifeldtraegerLFPosition* p = Current();
    if (!p)
        return;
    StoreField(*p, p->m_dDachneigung, m_dDachneigung);
    StoreField(*p, p->m_dEigengewicht, m_dEigengewicht);
    const UINT serie = UINT(m_cbSerie.GetSelectedSerie());
    StoreField(*p, p->m_nSerie, serie);
    p->SetWerkstoff(m_strWerkstoff);
    StoreField(*p, p->m_dLaengeGrScheibe, m_dScheibe);
    StoreField(*p, p->m_dSparrenabstandLinks, m_dB1);
    StoreField(*p, p->m_dSparrenabstandRechts, m_dB2);
    StoreField(*p, p->m_dSparrenlaengeL1, m_dL1);
    StoreField(*p, p->m_dSparrenlaengeL2, m_dL2);
    StoreField(*p, p->m_dFaktor, m_dFaktor);
    StoreField(*p, p->m_dZulFGes, m_dFGes);
    StoreRecord(*p, p->m_Schnee, m_Schnee);
    StoreRecord(*p, p->m_LastDat, m_LastDat);
    StoreField(*p, p->m_dDurchbiegungScheibe, m_dFSch);
    StoreRecord(*p, p->m_Lastfall, m_Lastfall);
}

// Repeats the refresh at idle time, so the load texts and radios follow changes that no handler of
// this page reported.
LRESULT CZweifeldtraeger_Dach::OnKickIdle(WPARAM, LPARAM) {
    UpdateControls();
    DeflectionPageUpdate(m_Durchbiegung, true);
    return 0;
}

void CZweifeldtraeger_Dach::UpdateControls() {
    SetWindowTextIfChanged(GetDlgItem(IDC_SCHNEE), Model().GetSchneelastBodenText());
    SetWindowTextIfChanged(GetDlgItem(IDC_Q), Model().GetVelocityPressureText());
    const UINT lc = m_Lastfall.m_nKind;
    // A load case of 3 or more leaves the radios as they are. Each button is compared before it is
    // set, because this runs on every idle pass and would otherwise set the buttons again and
    // again.
    if (lc < 3)
        for (UINT i = 0; i < 3; ++i)
            if (bool(IsDlgButtonChecked(kLoadCaseRadios[i])) != (i == lc))
                CheckDlgButton(kLoadCaseRadios[i], i == lc ? 1 : 0);
}

// The list holds copies of the values at the time of the call, so it must be built anew after the
// members change. Spacings may be 0 one by one; that at least one is given is checked in
// Validate(). The spans must be above 0 and name their own message.
std::vector<FieldCheck> CZweifeldtraeger_Dach::FieldChecks() const {
    return {
        {IDC_EIGENGEWICHT, m_dEigengewicht, FieldRule::notNegative},
        {IDC_SCHEIBE, m_dScheibe, FieldRule::notNegative},
        {IDC_B1, m_dB1, FieldRule::notNegative},
        {IDC_B2, m_dB2, FieldRule::notNegative},
        {IDC_L1, m_dL1, FieldRule::positive, IDS_FELDER_UNDEFINIERT},
        {IDC_L2, m_dL2, FieldRule::positive, IDS_FELDER_UNDEFINIERT},
    };
}

bool CZweifeldtraeger_Dach::LeaveField(int id) {
    // The lambda lets the shared function build the list when it needs it, with the values the
    // members hold then; a list passed directly would carry those from before the call. The
    // leading :: is needed because the member of the same name hides the shared function.
    return ::LeaveField(*this, id, [this] { return FieldChecks(); });
}

void CZweifeldtraeger_Dach::OnKillfocusPaneLength() {
    if (!LeaveField(IDC_SCHEIBE))
        return;
    // A pane cannot be longer than the longer span: with spans 3 and 5, an entry of 6 becomes 5.
    // The control is refreshed to show the limited value before the deflection page receives it.
    m_dScheibe = std::min(m_dScheibe, std::max(m_dL1, m_dL2));
    UpdateData(FALSE);
    DeflectionPageSetPaneSpan(m_Durchbiegung, m_dScheibe);
}

void CZweifeldtraeger_Dach::OnSpanKillFocus(int id) {
    if (LeaveField(id))
        DeflectionPageSetSpan(m_Durchbiegung, std::max(m_dL1, m_dL2));
}

void CZweifeldtraeger_Dach::OnSchneelast() {
    // The dialog works on a copy, so m_Schnee stays untouched unless the call succeeds.
    CSnowValue copy = m_Schnee;
    std::wstring error;
    if (RunSchneelast(copy, m_LastDat, error)) {
        m_Schnee = copy;
        UpdateControls();
    }
}

void CZweifeldtraeger_Dach::OnLastannahmen() {
    la::CLastDat copy = m_LastDat;
    // The roof element is described by its whole length, the sum of both spans, and by the
    // spacings on its two sides.
    const double length = m_dL1 + m_dL2;
    std::wstring error;
    if (RunLastannahmen(kElementRoof, &length, &m_dB1, &m_dB2, 0, copy, error)) {
        m_LastDat = copy;
        // Failure with an empty error text ends silently and leaves the loads as they were; only a
        // text brings up a message.
        UpdateControls();
    } else if (!error.empty()) {
        AfxMessageBox(error.c_str(), MB_OK | MB_ICONSTOP);
    }
}

// Goes from single fields to their combination and then to the deflection page, and stops at the
// first refusal, so one attempt does not pile up messages. Spacings of 0 and 1.2 pass, two of 0 do
// not.
bool CZweifeldtraeger_Dach::Validate() {
    if (!AcceptFields(*this, FieldChecks()))
        return false;
    // Without a field on either side the rafter carries nothing.
    if (!TwoSpanFieldsDefined(m_dL1, m_dL2, m_dB1, m_dB2)) {
        AfxMessageBox(Res(IDS_FELDER_UNDEFINIERT), MB_OK | MB_ICONSTOP);
        return false;
    }
    if (!DeflectionPageAccept(m_Durchbiegung, m_dFSch, m_dFGes, m_dFaktor))
        return false;
    return true;
}

bool CZweifeldtraeger_Dach::CalculateLoadCase(UINT loadCase, CBerechnungsErgebnis& result,
                                              CLoadRecord& loadRecord) {
    // The formulas divide L1 by L2 and take the deflection on L1, so the order matters: 3 and 5
    // become 5 and 3, ratio 1.67. A further load case finds the spans already ordered and swaps
    // nothing.
    if (m_dL2 > m_dL1) {
        // The longer span becomes L1 for good: the page shows and stores it so.
        SwapDouble(m_dL1, m_dL2);
        UpdateData(FALSE);
    }
    InitLoadRecord(loadRecord);
    const CWindLoadContext context(&m_LastDat);
    std::wstring error;
    // Must come before the rafter is computed, since ZweifeldDachLoadCase() reads the wind
    // pressure and the coefficients from loadRecord. Cases 0 and 1 both ask for kind 1.
    if (!context.WindLoadCheckRoof(loadCase == 2 ? 2 : 1, m_dDachneigung, m_dL1, m_dScheibe, m_dB1,
                                   m_dB2, loadRecord, error)) {
        AfxMessageBox(error.c_str(), MB_OK | MB_ICONSTOP);
        return false;
    }
    const CDachLastModell& model = Model();
    ZweifeldDachInput in;
    in.pitch = m_dDachneigung;
    in.g = m_dEigengewicht;
    in.B1 = m_dB1;
    in.B2 = m_dB2;
    in.L1 = m_dL1;
    in.L2 = m_dL2;
    in.L = m_dScheibe;
    in.fGes = m_dFGes;
    in.fSch = m_dFSch;
    // Modulus and steel flag come from the shared material object, not from the page's material
    // text.
    in.E = CWerkstoff::GetInstance().GetEModul();
    in.steel = CWerkstoff::GetInstance().IsStahl();
    in.sk = model.GetSchneelastBoden();
    in.lowlandFactor = model.GetTiefebeneFaktor();
    // The span ratio is the one reason for this call to fail, so the message can be fixed. Spans
    // of 6 and 2 give a ratio of 3 and are refused, as the limit is 2.5.
    if (!ZweifeldDachLoadCase(in, loadCase, loadRecord, context.GetVelocityPressureAtHeight(),
                              result)) {
        AfxMessageBox(Res(IDS_VERHAELTNIS), MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}

bool CZweifeldtraeger_Dach::Calculate(UINT& reportedCase) {
    CBerechnungsErgebnis R;
    CLoadRecord LR;
    // Wraps the member function so that the shared selection of the governing case can run it for
    // the cases it needs; R and LR then serve the result page.
    const auto run = [this](UINT c, CBerechnungsErgebnis& r, CLoadRecord& lr) {
        return CalculateLoadCase(c, r, lr);
    };
    if (!RunGoverningLoadCase(m_Lastfall.m_nKind, run, false, R, LR, reportedCase))
        return false;
    RoofResultInputs in;
    in.pitch = m_dDachneigung;
    in.paneLength = m_dScheibe;
    in.B1 = m_dB1;
    in.B2 = m_dB2;
    in.serie = m_cbSerie.GetSelectedSerie();
    in.profileLength = m_dL1 + m_dL2;
    // Read after the load cases have run, when CalculateLoadCase() has made m_dL1 the longer span.
    // Filling this before the run could pass on the shorter one.
    in.deflectionSpan = m_dL1;
    in.lowlandFactor = Model().GetTiefebeneFaktor();
    ShowRoofResult(m_pResult, in, R, LR, reportedCase);
    return true;
}

void CZweifeldtraeger_Dach::OnWeiter() {
    // A field that could not be taken keeps the page with its message; nothing is computed
    // from the other fields.
    if (!UpdateData(TRUE))
        return;
    if (!Validate())
        return;
    // A failed load case keeps the page with its entries.
    UINT reported = 0;
    if (!Calculate(reported))
        return;
    // The page changes only now, after Calculate() has filled the result page.
    CEavDialog::OnNext();
}

void CZweifeldtraeger_Dach::PrintPage(CDC* dc, CRect& rect) {
    const SheetGrid grid(dc, rect);
    const int w = grid.w, h = grid.h, x0 = grid.x0, xM = grid.xM, y0 = grid.y0;
    // Rows are counted in line heights and may be fractional, so 1.5 leaves half a line of extra
    // space below the heading.
    auto row = [&grid](double k) { return grid.Row(k); };
    const CMassManager& mass = CMassManager::Instance();
    const CString unit = mass.GetUnitText();

    const CString span1 = Res(IDS_SPARRENLAENGE_L1) + L" " + Res(IDS_DFL);
    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x0, row(0), Res(IDS_SYSTEMABMESSUNGEN));
    CPrintGroup left(dc, x0, xM - w);
    left.Value(row(1.5), Res(IDS_DACHNEIGUNG), m_dDachneigung, L"  " + Res(IDS_GRAD));
    left.Value(row(3.5), span1, mass.FromMetres(m_dL1), unit);
    left.Value(row(4.5), Res(IDS_SPARRENLAENGE_L2), mass.FromMetres(m_dL2), unit);
    left.Value(row(6.5), Res(IDS_LAENGE_SCHEIBE), mass.FromMetres(m_dScheibe), unit);
    left.Value(row(8.5), Res(IDS_ABSTAND_LINKS), mass.FromMetres(m_dB1), unit);
    left.Value(row(9.5), Res(IDS_ABSTAND_RECHTS), mass.FromMetres(m_dB2), unit);
    // The two columns can end at different heights; the lower end decides where the rule may go.
    const int bottom =
        std::max(left.Print(), PrintRoofLoadColumn(dc, xM, rect.right, y0, h, Model(),
                                                   m_dEigengewicht, m_dFaktor, m_dFGes));

    // A wrapped value moves the rule and the result half down.
    const int rule = std::max(row(14), bottom + h / 2);
    dc->MoveTo(rect.left, rule);
    dc->LineTo(rect.right, rule);
    // Hands the start of the remaining area back through rect, two line heights above the rule: a
    // rule at 700 with h 40 gives 620.
    rect.top = rule - 2 * h;
}
