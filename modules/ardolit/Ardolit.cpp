/*
 * Carries the door page from its fields to the two calculations. The length members, in cm, are
 * filled from the current position or the controls. The Weiter handler reads the controls back,
 * validates, hands lengths and series to the transom page, has the post calculated and closes the
 * page only if that succeeds. Storing and printing work from the same members and recalculate
 * nothing.
 */
#include "modules/ardolit/Ardolit.h"

#include "core/Helpers.h"
#include "core/MassManager.h"
#include "database/SerieManager.h"
#include "loads/DistributedValue.h"
#include "loads/LastDat.h"
#include "loads/LoadRecord.h"
#include "loads/LoadShareKind.h"
#include "loads/WindLoadDrivers.h"
#include "modules/ardolit/ArdolitFormulas.h"
#include "modules/ardolit/ErgebnisseArdolit.h"
#include "modules/common/Ergebnisse_12567.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "platform/ui/DC.h"
#include "project/ArdolitPosition.h"
#include "project/Auftrag.h"
#include "project/PositionStore.h"
#include "ui/PrintLines.h"

#include <algorithm>

namespace {

constexpr int IDC_WERKSTOFF = 1054;
constexpr int IDC_SERIE = 1014;
constexpr int IDC_H1 = 1297;
constexpr int IDC_H2 = 1298;
constexpr int IDC_B1 = 1299;
constexpr int IDC_B2 = 1010;
constexpr int IDC_B3 = 1011;
constexpr int IDC_F = 1022;
constexpr int IDC_BILD = 1281;
constexpr int kUnitLabels[] = {1300, 1301, 1302, 1303, 1304, 1321};

constexpr UINT IDB_SYSTEM = 301;

constexpr unsigned IDS_SYSTEMABMESSUNGEN = 33493;
constexpr unsigned IDS_HOEHE_ELEMENT = 61498;
constexpr unsigned IDS_HOEHE_H2 = 61499;
constexpr unsigned IDS_BREITE_B1 = 61500;
constexpr unsigned IDS_BREITE_B2 = 61501;
constexpr unsigned IDS_BREITE_B3 = 61502;
constexpr unsigned IDS_BELASTUNG = 61503;
constexpr unsigned IDS_NUTZLAST = 61504;
constexpr unsigned IDS_SCHEIBE_UNGUELTIG = 61525;
constexpr unsigned IDS_ELEMENT_ZU_NIEDRIG = 61940;
constexpr unsigned IDS_H1_KLEINER_H2 = 61941;
constexpr unsigned IDS_H2_NULL = 61942;
constexpr unsigned IDS_ELEMENTBREITE = 61943;
constexpr unsigned IDS_PFOSTEN_UNTER_NUTZLAST = 72000;

// The line load of the doors, 1.0 kN/m, at the height the page states (m).
constexpr UINT kLiveLoadKind = 1;
// Must equal kLoadHeight in ArdolitFormulas.cpp: CheckArdolitInputs uses that one to reject a post
// of 90 cm or less, while this one goes into the post calculation.
constexpr double kLiveLoadHeight = 0.9;

CArdolitPosition* Current() {
    return dynamic_cast<CArdolitPosition*>(GetCurrentAuftrag().GetCurrentPosition());
}

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

} // namespace

// The result pages are only referenced and not deleted here, so they must stay alive while this
// page calculates. Either pointer may be null; the steps that need it are then skipped.
CArdolit::CArdolit(CErgebnisseArdolit* transomResult, CErgebnisse_12567* postResult)
    : CEavDialog(IDD_ARDOLIT, nullptr), m_pTransomResult(transomResult), m_pPostResult(postResult) {
    MapCommand(IDC_WEITER, [this] { OnWeiter(); });
    MapControl(EN_KILLFOCUS, IDC_H2, [this] { OnKillFocusHoeheRiegel(); });
}

// Defined here because the header only forward-declares CBitmap, and destroying the unique_ptr
// needs the complete type.
CArdolit::~CArdolit() = default;

void CArdolit::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    if (!dx->m_bSaveAndValidate)
        m_strWerkstoff = m_cbSerie.GetWerkstoff();
    DDX_String(dx, IDC_WERKSTOFF, m_strWerkstoff);
    DDX_Control(dx, IDC_SERIE, m_cbSerie);
    DDX_LengthCm(dx, IDC_H1, m_dH1);
    DDX_LengthCm(dx, IDC_H2, m_dH2);
    DDX_LengthCm(dx, IDC_B1, m_dB1);
    DDX_LengthCm(dx, IDC_B2, m_dB2);
    DDX_LengthCm(dx, IDC_B3, m_dB3);
    DDX_LengthCm(dx, IDC_F, m_dF);
    DDX_Control(dx, IDC_BILD, m_Bild);
}

void CArdolit::InitControls() {
    const CString unit = CMassManager::Instance().GetUnitText();
    for (int label : kUnitLabels)
        SetDlgItemText(label, unit);
}

// FillAll comes before UpdateData(FALSE), because the exchange takes the material text from the
// combo. The bitmap is loaded once and stays owned by m_bmpSystem, as the picture control only
// receives its handle.
BOOL CArdolit::OnInitDialog() {
    CEavDialog::OnInitDialog();
    m_cbSerie.FillAll();
    if (!m_bmpSystem) {
        m_bmpSystem = std::make_unique<CBitmap>();
        m_bmpSystem->LoadBitmap(IDB_SYSTEM);
    }
    if (m_Bild.GetSafeHwnd())
        m_Bild.SetBitmap(m_bmpSystem->GetSafeHandle());
    UpdateData(FALSE);
    return TRUE;
}

// Reads all fields first so that the write-back does not undo other typed entries. The proposal
// then replaces whatever limit stood in the field: 260 cm gives 1.3 cm, while 320 cm would give
// 1.6 and is capped at 1.5.
void CArdolit::OnKillFocusHoeheRiegel() {
    if (!UpdateData(TRUE))
        return;
    m_dF = ProposedPaneDeflection(m_dH2);
    UpdateData(FALSE);
}

// The first broken rule wins: H1 = 80 with H2 = 100 reports the element as too low, not H1 below
// H2. On success text is left as it was.
bool CArdolit::Validate(CString& text) const {
    switch (CheckArdolitInputs(m_dH1, m_dH2, m_dB1, m_dB2, m_dB3, m_dF)) {
    case ArdolitCheck::ok:
        return true;
    case ArdolitCheck::elementTooLow:
        text = Res(IDS_ELEMENT_ZU_NIEDRIG);
        break;
    case ArdolitCheck::h1BelowH2:
        text = Res(IDS_H1_KLEINER_H2);
        break;
    case ArdolitCheck::transomHeight:
        text = Res(IDS_H2_NULL);
        break;
    case ArdolitCheck::postBelowLoad:
        text = Res(IDS_PFOSTEN_UNTER_NUTZLAST);
        break;
    case ArdolitCheck::widths:
        text = Res(IDS_ELEMENTBREITE);
        break;
    case ArdolitCheck::paneDeflection:
        text = Res(IDS_SCHEIBE_UNGUELTIG);
        break;
    }
    return false;
}

void CArdolit::OnWeiter() {
    if (!UpdateData(TRUE)) {
        MessageBeep(0);
        return;
    }
    CString text;
    if (!Validate(text)) {
        if (!text.IsEmpty())
            AfxMessageBox(text, MB_OK | MB_ICONERROR);
        return;
    }
    const int32_t serie = m_cbSerie.GetSelectedSerie();
    // The transom is designed before the post, so its page already holds the new inputs if the
    // post calculation fails and this page stays open.
    if (m_pTransomResult)
        m_pTransomResult->SetInputs(m_dH1, m_dH2, m_dB1, m_dB2, m_dB3, serie);
    if (!CalculatePost())
        return;
    CEavDialog::OnNext();
}

// Designs the post with its span in m and the deflection limits in cm. H2 = 210 gives L = 2.1 and
// fGes = 1.05, which is H2/200; a pane limit of 0 makes fSch 1.05 too. B3 takes no part. On
// failure the post page gets no new results.
bool CArdolit::CalculatePost() {
    const la::CLastDat lastDat;
    CDistributedValue liveLoad;
    liveLoad.m_Kind.m_nKind = kLiveLoadKind;
    liveLoad.SetHeight(kLiveLoadHeight);
    const CLoadShareKind loadCase(kLoadCaseLiveLoad);
    CBerechnungsErgebnis R;
    CLoadRecord LR;
    InitLoadRecord(LR);
    double extra = 0.0;
    const double L = m_dH2 * 0.01;
    const double fGes = m_dH2 * 0.005;
    // A pane limit of 0 means no pane check: the member's own limit governs.
    const double fSch = IsZeroEps(m_dF, 1e-6) ? fGes : m_dF;
    if (!WindLoadStripDriver(loadCase, liveLoad, &lastDat, 1, 1, L, L, m_dB1 * 0.01, m_dB2 * 0.01,
                             fGes, fSch, R, LR, extra))
        return false;
    double W = 0.0, I = 0.0;
    if (m_pPostResult)
        m_pPostResult->SelectProfile(m_cbSerie.GetSelectedSerie(), 0.0, R.requiredW, R.requiredI, W,
                                     I);
    SetArdolitPostProfileValues(R, W, I);
    if (m_pPostResult)
        m_pPostResult->SetResults(R, LR, liveLoad, kLoadCaseLiveLoad);
    return true;
}

void CArdolit::LoadFromPosition() {
    const CArdolitPosition* p = Current();
    if (!p)
        return;
    m_dH1 = p->m_dHoeheElement;
    m_dH2 = p->m_dHoeheRiegelprofil;
    m_dB1 = p->m_dFeldbreite1;
    m_dB2 = p->m_dFeldbreite2;
    m_dB3 = p->m_dFeldbreite3;
    m_dF = p->m_dDurchbiegungScheibe;
    m_cbSerie.SelectSerie(int32_t(p->m_nSerie));
}

void CArdolit::StoreToPosition() {
    CArdolitPosition* p = Current();
    if (!p)
        return;
    StoreField(*p, p->m_dHoeheElement, m_dH1);
    StoreField(*p, p->m_dHoeheRiegelprofil, m_dH2);
    StoreField(*p, p->m_dFeldbreite1, m_dB1);
    StoreField(*p, p->m_dFeldbreite2, m_dB2);
    StoreField(*p, p->m_dFeldbreite3, m_dB3);
    StoreField(*p, p->m_dDurchbiegungScheibe, m_dF);
    // Without a window the combo is not asked and the stored series is kept; kNoSeries is not
    // written either.
    const int32_t serie =
        m_cbSerie.GetSafeHwnd() ? m_cbSerie.GetSelectedSerie() : int32_t(p->m_nSerie);
    if (serie != CSerieManager::kNoSeries)
        StoreField(*p, p->m_nSerie, UINT(serie));
    p->SetWerkstoff(m_strWerkstoff);
}

void CArdolit::PrintPage(CDC* dc, CRect& rect) {
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    const int h = xg.cy, w = xg.cx;
    const int x1 = rect.left + 2 * w;
    const double y0 = rect.top + 3.0 * h;
    auto row = [&](double k) { return static_cast<int>(y0 + k * h); };
    const CMassManager& units = CMassManager::Instance();
    const CString unit = units.GetUnitText();

    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x1, row(0), Res(IDS_SYSTEMABMESSUNGEN));
    CPrintGroup lengths(dc, x1, rect.right);
    lengths.Value(row(1.5), Res(IDS_HOEHE_ELEMENT) + L"       ", units.FromCentimetres(m_dH1),
                  unit);
    lengths.Value(row(3), Res(IDS_HOEHE_H2), units.FromCentimetres(m_dH2), unit);
    lengths.Value(row(4.5), Res(IDS_BREITE_B1), units.FromCentimetres(m_dB1), unit);
    lengths.Value(row(6), Res(IDS_BREITE_B2), units.FromCentimetres(m_dB2), unit);
    lengths.Value(row(7.5), Res(IDS_BREITE_B3), units.FromCentimetres(m_dB3), unit);
    lengths.Print();
    const int shift = lengths.GetShift();
    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x1, row(9.5) + shift, Res(IDS_BELASTUNG));
    CPrintGroup load(dc, x1, rect.right);
    // The printed 1.0 is a literal, while CalculatePost picks the load through kLiveLoadKind, so
    // change them together.
    load.Value(row(11) + shift, Res(IDS_NUTZLAST) + L"  ", 1.0, L"kN/m");
    const int bottom = load.Print();
    // A wrapped value moves the rule and the result half down.
    const int rule = std::max(row(15), bottom + h / 2);
    dc->MoveTo(rect.left, rule);
    dc->LineTo(rect.right, rule);
    // A page that begins 3.5 text heights below rect.top, as the transom page does, now starts
    // half a line under the rule.
    rect.top = rule - 3 * h;
}
