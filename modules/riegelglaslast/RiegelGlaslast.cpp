/*
 * Runs the input page of the glass-load calculation. Values travel between controls and members
 * through UpdateData, handlers for leaving a field clamp or derive dependent values, and "Weiter"
 * checks the whole set before it reaches the result page. Loading and storing copy the same
 * members from and to the current position. The series combo knows the page only by an integer
 * key, which a static callback resolves through a shared table of open pages. Printing moves the
 * top of the rectangle, so this half has to print before the result half.
 */
#include "modules/riegelglaslast/RiegelGlaslast.h"

#include "core/Helpers.h"
#include "core/InfoDocuments.h"
#include "core/MassManager.h"
#include "core/PathManager.h"
#include "database/SerieManager.h"
#include "modules/common/FieldRefusal.h"
#include "modules/riegelglaslast/Ergebnisse_3.h"
#include "modules/riegelglaslast/RiegelGlaslastFormulas.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "platform/ui/DC.h"
#include "project/Auftrag.h"
#include "project/PositionStore.h"
#include "project/RiegelGlaslastPosition.h"
#include "ui/PrintLines.h"

#include <algorithm>
#include <iterator>

namespace {

namespace id = glaslast_ids;
constexpr int IDC_WERKSTOFF = 1054;
constexpr int IDC_SERIE = 1014;
constexpr int IDC_SERIE_LABEL = 1055;
constexpr int IDC_BILD = 1160;
constexpr int IDC_NEIGUNG_LABEL = 1161;
constexpr int IDC_NEIGUNG_HINWEIS = 1162;
constexpr int IDC_KREUZGLASTRAEGER = 1367;
constexpr int IDC_HILFE = 1368;
constexpr int kUnitLabels[] = {1116, 1117, 1130, 1131, 1132};

constexpr UINT IDB_SYSTEM_DACH = 296;
constexpr UINT IDB_SYSTEM_FASSADE = 302;

constexpr unsigned IDS_FASSADENNEIGUNG = 33672;
constexpr unsigned IDS_VERTIKALFASSADE = 33673;
constexpr unsigned IDS_SYSTEMABMESSUNGEN = 33493;
constexpr unsigned IDS_SCHEIBENABMESSUNGEN = 33536;
constexpr unsigned IDS_DACHNEIGUNG = 33532;
constexpr unsigned IDS_GRAD = 33533;
constexpr unsigned IDS_HOEHE = 33537;
constexpr unsigned IDS_RIEGELLAENGE = 33534;
constexpr unsigned IDS_BREITE = 33538;
constexpr unsigned IDS_KLOTZUNGSABSTAND = 33535;
constexpr unsigned IDS_GLASSTAERKE = 33539;
constexpr unsigned IDS_VERFORMUNG = 33501;
constexpr unsigned IDS_RIEGELEIGENLAST = 32803;
constexpr unsigned IDS_KREUZGLASTRAEGER = 61627;
constexpr unsigned IDS_GEWAEHLT = 61629;
constexpr unsigned IDS_DACHNEIGUNG_BEREICH = 61558;
constexpr unsigned IDS_KREUZGLASTRAEGER_SPANNWEITE = 61628;
constexpr unsigned IDS_KLOTZUNG_HALBE_LAENGE = 61901;

// The open pages that the series combo calls back, by the key it passes. Trivially
// destructible, so no page outlives its slot at program end.
CRiegelGlaslast* g_callbackPages[16] = {};

// Null when there is no current position or it is of another kind; loading and storing then do
// nothing.
CRiegelGlaslastPosition* Current() {
    return dynamic_cast<CRiegelGlaslastPosition*>(GetCurrentAuftrag().GetCurrentPosition());
}

CString Res(unsigned resId) {
    return CString(LoadResString(resId));
}

} // namespace

CRiegelGlaslast::CRiegelGlaslast(CErgebnisse_3* result, CWnd* parent)
    : CEavDialog(IDD_RIEGEL_GLASLAST, parent), m_pResult(result) {
    // Takes the first free slot and uses its index plus one as the key, so slot 0 gives key 1 and
    // key 0 means no slot.
    for (int32_t i = 0; i < int32_t(std::size(g_callbackPages)); ++i) {
        if (!g_callbackPages[i]) {
            g_callbackPages[i] = this;
            m_nCallbackKey = i + 1;
            break;
        }
    }
    m_cbSerie.SetChangeCallback(&CRiegelGlaslast::OnSerieChangedCallback, m_nCallbackKey);
    MapCommand(IDC_WEITER, [this] { OnWeiter(); });
    MapControl(EN_KILLFOCUS, id::kPaneWidth, [this] { OnKillFocusBreite(); });
    MapControl(EN_KILLFOCUS, id::kBlockDistance, [this] { OnKillFocusKlotzung(); });
    MapControl(EN_KILLFOCUS, id::kPitch, [this] { OnKillFocusNeigung(); });
    MapControl(EN_KILLFOCUS, id::kTransomLength, [this] { OnKillFocusRiegellaenge(); });
    MapCommand(IDC_KREUZGLASTRAEGER, [this] { OnKreuzglastraeger(); });
    MapCommand(IDC_HILFE, [this] { OnHilfe(); });
}

// Empties the slot, so a callback still carrying this key finds null and not a destroyed page.
CRiegelGlaslast::~CRiegelGlaslast() {
    if (m_nCallbackKey > 0)
        g_callbackPages[m_nCallbackKey - 1] = nullptr;
}

// Key 1 leads to slot 0 and key 16 to slot 15; keys outside that range and emptied slots are
// ignored.
void CRiegelGlaslast::OnSerieChangedCallback(int32_t key) {
    if (key < 1 || key > int32_t(std::size(g_callbackPages)))
        return;
    if (CRiegelGlaslast* page = g_callbackPages[key - 1])
        page->OnSerieChanged();
}

// The members keep fixed units whatever unit the controls show: metres for transom and pane,
// centimetres for the block distance, millimetres for the deflection. Handlers that convert or
// compare them rely on this.
void CRiegelGlaslast::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    DDX_String(dx, IDC_WERKSTOFF, m_strWerkstoff);
    DDX_Double(dx, id::kPitch, m_dDachneigung);
    DDX_Control(dx, IDC_SERIE, m_cbSerie);
    DDX_SmallLength(dx, id::kPaneWidth, m_dBreite);
    DDX_LengthMm(dx, id::kDeflection, m_dDurchbiegung);
    DDX_Double(dx, id::kGlassThickness, m_dGlasstaerke);
    DDX_SmallLength(dx, id::kPaneHeight, m_dHoehe);
    DDX_LengthCm(dx, id::kBlockDistance, m_dKlotzung);
    DDX_SmallLength(dx, id::kTransomLength, m_dRiegellaenge);
    DDX_Control(dx, IDC_BILD, m_Bild);
    DDX_Double(dx, id::kOwnWeight, m_dEigenlast);
    DDX_Check(dx, IDC_KREUZGLASTRAEGER, m_nKreuzglastraeger);
}

void CRiegelGlaslast::InitControls() {
    const CString unit = CMassManager::Instance().GetUnitText();
    for (int label : kUnitLabels)
        SetDlgItemText(label, unit);
}

BOOL CRiegelGlaslast::OnInitDialog() {
    CEavDialog::OnInitDialog();
    SetTitle();
    m_cbSerie.FillAll();
    for (int shown : {IDC_SERIE_LABEL, IDC_SERIE})
        if (CWnd* c = GetDlgItem(shown))
            c->ShowWindow(SW_SHOW);
    // A roof transom of a new position starts at the flattest pitch allowed.
    if (m_dDachneigung < 60.0)
        m_dDachneigung = 60.0;
    // Runs after the pitch has been raised to at least 60 degrees. Only a vertical facade needs
    // its own picture and wording here.
    if (IsZero(m_dDachneigung - 90.0)) {
        ShowSystemPicture(true);
        SetDlgItemText(IDC_NEIGUNG_LABEL, Res(IDS_FASSADENNEIGUNG));
        SetDlgItemText(IDC_NEIGUNG_HINWEIS, Res(IDS_VERTIKALFASSADE));
    }
    // Comes last so that the pitch corrected above reaches its control.
    UpdateData(FALSE);
    return TRUE;
}

// Each bitmap is loaded at its first use and then kept in its member, because the picture control
// receives just the handle and the bitmap has to outlive its display.
void CRiegelGlaslast::ShowSystemPicture(bool facade) {
    std::unique_ptr<CBitmap>& slot = facade ? m_bmpFassade : m_bmpDach;
    if (!slot) {
        slot = std::make_unique<CBitmap>();
        slot->LoadBitmap(facade ? IDB_SYSTEM_FASSADE : IDB_SYSTEM_DACH);
    }
    if (m_Bild.GetSafeHwnd())
        m_Bild.SetBitmap(slot->GetSafeHandle());
}

void CRiegelGlaslast::OnSerieChanged() {
    UpdateCrossCarrierCheck();
    m_strWerkstoff = m_cbSerie.GetWerkstoff();
    // The first entry leaves the own weight to the user; another choice, index 3 for example,
    // locks it. The field itself follows at the next idle call.
    m_bLocked = m_cbSerie.GetCurSel() != 0;
}

// The series manager decides which series may take the cross carrier; for the others the checkbox
// is greyed.
void CRiegelGlaslast::UpdateCrossCarrierCheck() {
    const bool allowed = CSerieManager::Instance().IsSeriesGroup12(m_cbSerie.GetSelectedSerie());
    if (CWnd* check = GetDlgItem(IDC_KREUZGLASTRAEGER))
        check->EnableWindow(allowed ? TRUE : FALSE);
    if (!allowed)
        m_nKreuzglastraeger = 0;
}

// Derives the enabled state from the two flags at each idle call, so the handlers that change a
// flag need not touch these fields. With the cross carrier the block distance stays at the value
// preset for it.
LRESULT CRiegelGlaslast::OnKickIdle(WPARAM, LPARAM) {
    if (CWnd* weight = GetDlgItem(id::kOwnWeight))
        weight->EnableWindow(m_bLocked ? FALSE : TRUE);
    if (CWnd* blocks = GetDlgItem(id::kBlockDistance))
        blocks->EnableWindow(m_nKreuzglastraeger == 0 ? TRUE : FALSE);
    return 0;
}

// With a transom of 2.5 m, a pane width of 3 m is cut to 2.5 m. Nothing is clamped or written back
// when LeaveField returns false.
void CRiegelGlaslast::OnKillFocusBreite() {
    if (!LeaveField(*this, id::kPaneWidth))
        return;
    // The pane stands on the transom; a transom not yet given limits nothing.
    if (m_dRiegellaenge > 1e-6 && m_dBreite > m_dRiegellaenge)
        m_dBreite = m_dRiegellaenge;
    UpdateData(FALSE);
}

void CRiegelGlaslast::OnKillFocusKlotzung() {
    if (!LeaveField(*this, id::kBlockDistance))
        return;
    // Each setting block lies at most at the transom's middle.
    const double half = m_dRiegellaenge * 50.0;
    // The factor 50 halves the length and turns metres into centimetres: a transom of 2.4 m allows
    // 120 cm. As with the pane width, a length near zero sets no limit.
    if (m_dRiegellaenge > 1e-6 && half < m_dKlotzung)
        m_dKlotzung = half;
    UpdateData(FALSE);
}

void CRiegelGlaslast::OnKillFocusNeigung() {
    if (!LeaveField(*this, id::kPitch))
        return;
    ShowSystemPicture(IsZero(m_dDachneigung - 90.0));
    UpdateData(FALSE);
}

// Leaving the transom length replaces both the allowed deflection and the pane width, even if they
// were typed before: 1.2 m gives 2.4 mm and a pane of 1.2 m. The block distance is kept; if it now
// passes the middle, "Weiter" refuses it.
void CRiegelGlaslast::OnKillFocusRiegellaenge() {
    if (!LeaveField(*this, id::kTransomLength))
        return;
    m_dDurchbiegung = DefaultDeflectionLimit(m_dRiegellaenge);
    m_dBreite = m_dRiegellaenge;
    UpdateData(FALSE);
}

void CRiegelGlaslast::OnKreuzglastraeger() {
    // What was typed elsewhere is taken first, so the new distance replaces nothing else.
    if (!UpdateData(TRUE)) {
        // The checkbox is the last control in DoDataExchange, so a failed exchange may not have
        // reached it; its state is read directly from the button.
        m_nKreuzglastraeger = IsDlgButtonChecked(IDC_KREUZGLASTRAEGER) ? 1 : 0;
    }
    // Switching in either direction replaces the block distance, 10 cm with the cross carrier and
    // 15 cm without.
    m_dKlotzung = m_nKreuzglastraeger ? 10.0 : 15.0;
    UpdateData(FALSE);
}

void CRiegelGlaslast::OnHilfe() {
    OpenInfoDocument(L"kgt", false);
}

// The page ends only after the exchange, the checks and the handover have all succeeded; a failure
// at one of them keeps it open.
void CRiegelGlaslast::OnWeiter() {
    if (!UpdateData(TRUE))
        return;
    const GlaslastInputs in{m_dDachneigung, m_dBreite,   m_dDurchbiegung, m_dGlasstaerke,
                            m_dHoehe,       m_dKlotzung, m_dRiegellaenge, m_nKreuzglastraeger != 0};
    // The own weight is checked only while the user enters it, since a locked one comes from the
    // profile.
    const GlaslastCheckResult check = CheckGlaslastInputs(in, m_dEigenlast, !m_bLocked);
    unsigned message = 0;
    switch (check.check) {
    case GlaslastCheck::ok:
        break;
    case GlaslastCheck::notPositive:
        message = IDS_WERT_GROESSER_NULL;
        break;
    case GlaslastCheck::pitch:
        message = IDS_DACHNEIGUNG_BEREICH;
        break;
    case GlaslastCheck::crossCarrierSpan:
        message = IDS_KREUZGLASTRAEGER_SPANNWEITE;
        break;
    case GlaslastCheck::blockDistance:
        message = IDS_KLOTZUNG_HALBE_LAENGE;
        break;
    }
    if (message != 0) {
        // The check names the field as well as the reason, so the message can be tied to the
        // control to correct.
        RefuseField(*this, check.field, message);
        return;
    }
    // Has to precede OnNext, which ends the page: the result page computes from what is passed
    // here.
    if (!PassInputs())
        return;
    CEavDialog::OnNext();
}

// Reads the controls again and passes the values in the members' units. A page built without a
// result page still reports success.
bool CRiegelGlaslast::PassInputs() {
    if (!UpdateData(TRUE))
        return false;
    if (m_pResult)
        m_pResult->SetInputs(m_cbSerie.GetSelectedSerie(), m_dDachneigung, m_dBreite,
                             m_dDurchbiegung, m_dGlasstaerke, m_dHoehe, m_dKlotzung,
                             m_dRiegellaenge, m_dEigenlast, m_nKreuzglastraeger != 0);
    return true;
}

void CRiegelGlaslast::LoadFromPosition() {
    const CRiegelGlaslastPosition* p = Current();
    if (!p)
        return;
    m_dDachneigung = p->m_dDachneigung;
    // The series is selected before the material and the cross carrier flag are loaded. Should the
    // selection trigger the change callback, which sets both, the stored values still win.
    m_cbSerie.SelectSerie(int32_t(p->m_nSerie));
    m_strWerkstoff = p->m_strWerkstoff;
    m_dBreite = p->m_dBreite;
    m_dDurchbiegung = p->m_dDurchbiegungRiegel;
    m_dGlasstaerke = p->m_dGlasstaerke;
    m_dHoehe = p->m_dHoehe;
    m_dKlotzung = p->m_dKlotzungsabstand;
    m_dRiegellaenge = p->m_dRiegellaenge;
    m_dEigenlast = p->m_dEigenlast;
    m_nKreuzglastraeger = p->m_nKreuzglastraeger ? 1 : 0;
}

void CRiegelGlaslast::StoreToPosition() {
    CRiegelGlaslastPosition* p = Current();
    if (!p)
        return;
    StoreField(*p, p->m_dDachneigung, m_dDachneigung);
    StoreField(*p, p->m_dBreite, m_dBreite);
    StoreField(*p, p->m_dDurchbiegungRiegel, m_dDurchbiegung);
    StoreField(*p, p->m_dGlasstaerke, m_dGlasstaerke);
    StoreField(*p, p->m_dHoehe, m_dHoehe);
    StoreField(*p, p->m_dKlotzungsabstand, m_dKlotzung);
    StoreField(*p, p->m_dRiegellaenge, m_dRiegellaenge);
    StoreField(*p, p->m_dEigenlast, m_dEigenlast);
    // Without a window the combo is not asked; the position then keeps its own series.
    const int32_t serie =
        m_cbSerie.GetSafeHwnd() ? m_cbSerie.GetSelectedSerie() : int32_t(p->m_nSerie);
    // An absent selection never overwrites the stored series.
    if (serie != CSerieManager::kNoSeries)
        StoreField(*p, p->m_nSerie, UINT(serie));
    const UINT flag = m_nKreuzglastraeger ? 1u : 0u;
    StoreField(*p, p->m_nKreuzglastraeger, flag);
    p->SetWerkstoff(m_strWerkstoff);
}

// The extent of "Xg" gives the grid: row(k) lies k text heights below the first line. With a
// height of 20 and a top of 100, the first line is at 160 and row(1.5) at 190.
void CRiegelGlaslast::PrintPage(CDC* dc, CRect& rect) {
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    const int h = xg.cy, w = xg.cx;
    const int x1 = rect.left + 2 * w;
    const int x2 = (rect.left + rect.right) / 2 + 2 * w;
    const double y0 = rect.top + 3.0 * h;
    auto row = [&](double k) { return static_cast<int>(y0 + k * h); };
    const CMassManager& units = CMassManager::Instance();
    const CString unit = units.GetUnitText();

    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x1, row(0), Res(IDS_SYSTEMABMESSUNGEN));
    dc->TextOut(x2, row(0), Res(IDS_SCHEIBENABMESSUNGEN));

    // The left column ends one measured width before the right one, so long values wrap instead of
    // running into it.
    CPrintGroup system(dc, x1, x2 - w);
    system.Value(row(1.5), Res(IDS_DACHNEIGUNG) + L"      ", m_dDachneigung, Res(IDS_GRAD));
    system.Value(row(3), Res(IDS_RIEGELLAENGE), units.FromMetres(m_dRiegellaenge), unit);
    system.Value(row(4.5), Res(IDS_KLOTZUNGSABSTAND), units.FromCentimetres(m_dKlotzung), unit);
    system.Value(row(6), Res(IDS_VERFORMUNG), units.FromMillimetres(m_dDurchbiegung), unit);
    // A locked own weight belongs to the profile and is left to the result half.
    if (!m_bLocked)
        system.Value(row(7.5), Res(IDS_RIEGELEIGENLAST), m_dEigenlast, L"kN/m");
    if (m_nKreuzglastraeger)
        system.Text(row(9), Res(IDS_KREUZGLASTRAEGER), Res(IDS_GEWAEHLT));
    const int bottom = system.Print();

    CPrintGroup pane(dc, x2, rect.right);
    pane.Value(row(1.5), Res(IDS_HOEHE) + L"       ", units.FromMetres(m_dHoehe), unit);
    pane.Value(row(3), Res(IDS_BREITE), units.FromMetres(m_dBreite), unit);
    pane.Value(row(4.5), Res(IDS_GLASSTAERKE), m_dGlasstaerke, L"mm");
    pane.Print();

    // A wrapped value moves the rule and the result half down.
    const int rule = std::max(row(14), bottom + h / 2);
    dc->MoveTo(rect.left, rule);
    dc->LineTo(rect.right, rule);
    rect.top = rule - 3 * h;
}
