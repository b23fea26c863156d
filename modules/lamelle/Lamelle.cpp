/*
 * Collects the inputs of a lamella, checks them and starts the calculation. LoadFromPosition
 * copies the stored position into the members, fills the list from the profile table and derives
 * weight, width and velocity pressure; StoreToPosition writes the entered values back. The
 * handlers first read the controls into the members, then update what depends on the input.
 * OnWeiter passes the checked values to the result page's SetInputs and goes on to the next page
 * when that succeeds. PrintPage prints the inputs and moves rect.top down for the output that
 * follows.
 */
#include "modules/lamelle/Lamelle.h"

#include "core/Helpers.h"
#include "core/MassManager.h"
#include "core/Werkstoff.h"
#include "database/DataManager.h"
#include "database/SerieManager.h"
#include "loads/dialogs/Lastannahmen.h"
#include "loads/dialogs/ZoneMaps.h"
#include "loads/ILastDat.h"
#include "loads/WindLoadContext.h"
#include "modules/common/FieldRefusal.h"
#include "modules/lamelle/ErgebnisseLamelle.h"
#include "modules/lamelle/LamellaProfiles.h"
#include "platform/MessageBox.h"
#include "project/Auftrag.h"
#include "project/LamellePosition.h"
#include "project/PositionStore.h"
#include "ui/PrintLines.h"

#include <algorithm>

namespace {
constexpr UINT IDD_LAMELLE = 276;
constexpr int IDC_PICTURE = 1281;
constexpr int IDC_LAMELLE = 1285;
constexpr int IDC_MATERIAL = 1054;
constexpr int IDC_EISLAST = 1282;
constexpr int IDC_EIGENLAST = 1009;
constexpr int IDC_FAKTOR = 1005;
constexpr int IDC_F = 1020;
constexpr int IDC_HORIZONTAL = 1283;
constexpr int IDC_VERTIKAL = 1284;
constexpr int IDC_Q = 1026;
constexpr int IDC_L = 1006;
constexpr int IDC_BREITE = 1292;
constexpr int IDC_STARR = 1334;
constexpr int IDC_NEIGUNG_0 = 1322;
constexpr int IDC_NEIGUNG_15 = 1333;
constexpr int IDC_NEIGUNG_30 = 1324;
constexpr int IDC_NEIGUNG_45 = 1325;
constexpr int IDC_LASTANNAHMEN = 1106;
constexpr int IDC_EISKARTE = 1107;
constexpr int kUnitLabels[] = {1134, 1135, 1136};
constexpr UINT IDB_HORIZONTAL = 279;
constexpr UINT IDB_VERTICAL = 284;

constexpr unsigned IDS_ALUMINIUM = 33468;
constexpr unsigned IDS_KEINE_LAMELLE = 61476;
constexpr unsigned IDS_GRENZEN = 61564;
constexpr unsigned IDS_SYSTEMABMESSUNGEN = 33493;
constexpr unsigned IDS_HORIZONTALE = 61559;
constexpr unsigned IDS_VERTIKALE = 61560;
constexpr unsigned IDS_SPANNWEITE = 61482;
constexpr unsigned IDS_BELASTUNG = 61483;
constexpr unsigned IDS_EIGENLAST = 61484;
constexpr unsigned IDS_EISLAST = 61485;
constexpr unsigned IDS_WINDDRUCK = 61486;
constexpr unsigned IDS_WINDZONE = 61532;
constexpr unsigned IDS_GELAENDE = 61533;
constexpr unsigned IDS_GEBAEUDE = 61550;
constexpr unsigned IDS_VERFORMUNG_EIGENLAST = 61488;
constexpr unsigned IDS_VERFORMUNG = 61487;
constexpr unsigned IDS_STELLUNG = 61547;
constexpr unsigned IDS_BEWEGLICH = 61548;
constexpr unsigned IDS_EINBAUHOEHE = 33498;
constexpr unsigned IDS_RANDABSTAND = 61553;
constexpr unsigned IDS_EISLAST_NEGATIV = 61902;

// The limits below which the formulas were not made.
constexpr double kMinFaktor = 74.999999;
// The margin admits a rounded limit value: 2.0 cm passes and 2.1 cm is refused, just as a factor
// of 75 passes and 74.9 is refused.
constexpr double kMaxF = 2.000001;

// Null when there is no current position or when it is of another class; both callers check for
// it.
CLamellePosition* Current() {
    return dynamic_cast<CLamellePosition*>(GetCurrentAuftrag().GetCurrentPosition());
}

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

void Enable(CWnd* page, int id, bool enable) {
    if (CWnd* control = page->GetDlgItem(id))
        control->EnableWindow(enable);
}
} // namespace

CLamelle::CLamelle(CErgebnisseLamelle* result, CWnd* parent)
    : CEavDialog(IDD_LAMELLE, parent), m_pResult(result) {
    CWerkstoff::GetInstance().SetTyp(0);
    MapControl(CBN_SELCHANGE, IDC_LAMELLE, [this] { OnSelChangeLamelle(); });
    MapCommand(IDC_LASTANNAHMEN, [this] { OnLastannahmen(); });
    MapCommand(IDC_EISKARTE, [this] { OnEislast(); });
    MapCommand(IDC_HORIZONTAL, [this] { OnOrientation(); });
    MapCommand(IDC_VERTIKAL, [this] { OnOrientation(); });
    MapCommand(IDC_STARR, [this] { OnStarrBefestigt(); });
    MapCommand(IDC_WEITER, [this] { OnWeiter(); });
}

BOOL CLamelle::OnInitDialog() {
    CEavDialog::OnInitDialog();
    m_strMaterial = Res(IDS_ALUMINIUM);
    UpdateData(FALSE);
    return TRUE;
}

void CLamelle::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PICTURE, m_Picture);
    DDX_Control(dx, IDC_LAMELLE, m_cbLamelle);
    DDX_String(dx, IDC_MATERIAL, m_strMaterial);
    DDX_Double(dx, IDC_EISLAST, m_dEislast);
    DDX_Double(dx, IDC_EIGENLAST, m_dEigenlast);
    DDX_Double(dx, IDC_FAKTOR, m_dFaktor);
    DDX_LengthCm(dx, IDC_F, m_dF);
    DDX_Radio(dx, IDC_HORIZONTAL, m_nAusrichtung);
    DDX_Double(dx, IDC_Q, m_dQ);
    DDX_LengthCm(dx, IDC_L, m_dL);
    DDX_LengthCm(dx, IDC_BREITE, m_dBreite);
    DDX_Check(dx, IDC_STARR, m_nStarr);
    DDX_Radio(dx, IDC_NEIGUNG_0, m_nNeigung);
}

void CLamelle::InitControls() {
    const CString unit = CMassManager::Instance().GetUnitText();
    for (int id : kUnitLabels)
        SetDlgItemText(id, unit);
    m_bmpHorizontal.LoadBitmap(IDB_HORIZONTAL);
    m_bmpVertical.LoadBitmap(IDB_VERTICAL);
}

// The order matters: the list must exist before the combo box is filled and a row selected, and
// m_LastDat must be loaded before the velocity pressure and the state of the ice map button are
// worked out. Without a position the members keep their values and the controls are still filled.
// The last transfer shows the pressure and an ice load reset on the way.
void CLamelle::LoadFromPosition() {
    if (const CLamellePosition* p = Current()) {
        m_dEislast = p->m_dEislast;
        m_dFaktor = p->m_dFaktor;
        m_dF = p->m_dZulVerformungEigenlast;
        // The position stores a nonzero value for horizontal, while the radio group counts its
        // buttons from 0 with horizontal first, so a stored 1 becomes button 0 and a stored 0
        // becomes button 1.
        m_nAusrichtung = p->m_nAusrichtung != 0 ? 0 : 1;
        m_LastDat = p->m_LastDat;
        m_nIndex = int(p->m_nLamelle);
        m_dL = p->m_dSpannweite;
        m_nStarr = p->m_nStarr != 0 ? 1 : 0;
        m_nNeigung = int(p->m_nNeigung);
    }
    FillLamellaList();
    FillCombo();
    ApplySelection();
    UpdateVelocityPressure();
    ChoosePicture();
    UpdateTiltControls();
    UpdateIceControls();
    UpdateData(FALSE);
}

void CLamelle::StoreToPosition() {
    CLamellePosition* p = Current();
    if (!p)
        return;
    StoreField(*p, p->m_dEislast, m_dEislast);
    StoreField(*p, p->m_dFaktor, m_dFaktor);
    StoreField(*p, p->m_dZulVerformungEigenlast, m_dF);
    StoreField(*p, p->m_dSpannweite, m_dL);
    StoreField(*p, p->m_nAusrichtung, IsHorizontal() ? 1u : 0u);
    // The position holds unsigned numbers, so a missing selection of -1 is stored as 0, which is
    // the first profile when loaded again.
    StoreField(*p, p->m_nLamelle, UINT(m_nIndex < 0 ? 0 : m_nIndex));
    StoreField(*p, p->m_nNeigung, UINT(m_nNeigung < 0 ? 0 : m_nNeigung));
    StoreField(*p, p->m_nStarr, m_nStarr != 0 ? 1u : 0u);
    StoreRecord(*p, p->m_LastDat, m_LastDat);
}

void CLamelle::FillLamellaList() {
    CSerieManager& series = CSerieManager::Instance();
    const int serie = series.GetDefaultSeries();
    // The table is keyed by the German series name, whatever the language.
    m_Lamellen = ReadLamellaProfiles(CDataManager::GetInstance().GetDatabaseForSerie(serie),
                                     series.GetSeriesNameDE(serie));
}

// The rows must stay in the order of m_Lamellen, because the combo box position is used directly
// as index into that vector.
void CLamelle::FillCombo() {
    m_cbLamelle.ResetContent();
    for (const LamellaProfile& p : m_Lamellen)
        m_cbLamelle.AddString(LamellaComboText(p).c_str());
}

void CLamelle::ApplySelection() {
    // Without a profile the index becomes -1, which makes OnWeiter refuse to go on.
    if (m_cbLamelle.GetCount() == 0 || m_Lamellen.empty()) {
        m_nIndex = -1;
        m_dEigenlast = 0.0;
        m_dBreite = 0.0;
        UpdateData(FALSE);
        return;
    }
    // An index stored for a longer list falls back to the first row: 7 in a list of 5 becomes 0.
    if (m_nIndex < 0 || m_nIndex >= int(m_Lamellen.size()))
        m_nIndex = 0;
    m_cbLamelle.SetCurSel(m_nIndex);
    const LamellaProfile& p = m_Lamellen[size_t(m_nIndex)];
    m_dEigenlast = LamellaOwnWeight(p.A);
    // The table gives mm and the field holds cm, so 200 mm becomes 20 cm.
    m_dBreite = p.width * 0.1;
    UpdateData(FALSE);
}

// This value is for display and print. The calculation gets m_LastDat itself, so m_dQ has to be
// refreshed whenever m_LastDat changes to stay in step with it.
void CLamelle::UpdateVelocityPressure() {
    m_dQ = CWindLoadContext(&m_LastDat).GetVelocityPressureAtHeight();
}

void CLamelle::ChoosePicture() {
    m_Picture.SetBitmap(IsHorizontal() ? m_bmpHorizontal.GetSafeHandle()
                                       : m_bmpVertical.GetSafeHandle());
}

// A vertical lamella is calculated without ice, so the value is set to zero and is not restored
// when the orientation changes back. The method changes the member alone; the caller has to
// transfer it to the control.
void CLamelle::UpdateIceControls() {
    if (!IsHorizontal()) {
        Enable(this, IDC_EISLAST, false);
        Enable(this, IDC_EISKARTE, false);
        m_dEislast = 0.0;
        return;
    }
    Enable(this, IDC_EISLAST, true);
    // The ice-zone map is Germany's.
    Enable(this, IDC_EISKARTE, m_LastDat.GetCountry() == la::kCountryDE);
}

// The angles can be chosen for a rigidly fixed lamella; for a movable one the buttons are disabled
// and m_nNeigung keeps the last choice.
void CLamelle::UpdateTiltControls() {
    for (int id : {IDC_NEIGUNG_0, IDC_NEIGUNG_15, IDC_NEIGUNG_30, IDC_NEIGUNG_45})
        Enable(this, id, m_nStarr != 0);
}

void CLamelle::OnSelChangeLamelle() {
    // The other fields are read first because ApplySelection writes the members back to the
    // controls and would otherwise overwrite fresh entries. If reading fails, the old index stays
    // in force.
    if (!UpdateData(TRUE))
        return;
    m_nIndex = m_cbLamelle.GetCurSel();
    ApplySelection();
}

void CLamelle::OnOrientation() {
    if (!UpdateData(TRUE))
        return;
    UpdateIceControls();
    ChoosePicture();
    UpdateData(FALSE);
}

void CLamelle::OnStarrBefestigt() {
    if (!UpdateData(TRUE))
        return;
    UpdateTiltControls();
}

void CLamelle::OnLastannahmen() {
    if (!UpdateData(TRUE))
        return;
    const double width = m_dBreite * 0.01;
    // Without a selected lamella the width is 0 and the dialog is not opened. The negated
    // comparison also stops a NaN.
    if (!(width > 1e-6))
        return;
    // The lamella stands over its span and its width, as a transom does.
    const double L = m_dL * 0.01, B1 = 0.0, B2 = width;
    // The dialog works on a copy, so m_LastDat keeps its old state unless the call returns true.
    la::CLastDat loads = m_LastDat;
    std::wstring error;
    if (RunLastannahmen(kElementFacade, &L, &B1, &B2, 0, loads, error)) {
        m_LastDat = loads;
        UpdateVelocityPressure();
        // The country may have changed with the load data, and it decides whether the ice map can
        // be opened.
        UpdateIceControls();
        UpdateData(FALSE);
    } else if (!error.empty()) {
        AfxMessageBox(error.c_str(), MB_OK | MB_ICONSTOP);
    }
}

void CLamelle::OnEislast() {
    if (!UpdateData(TRUE))
        return;
    DWORD zone = 0;
    if (!RunKarteEislasten(zone))
        return;
    const double ice = IceLoadOfZone(int(zone));
    // A negative result is not taken over, and the ice load entered before is kept.
    if (ice >= 0.0)
        m_dEislast = ice;
    UpdateData(FALSE);
}

// The checks run from the profile to the ice load, and the first one that fails ends the method
// with its message. The profile check has to come before the call of SetInputs, where m_nIndex is
// used to index m_Lamellen. Without a result page the calculation is skipped and the wizard still
// moves on.
void CLamelle::OnWeiter() {
    if (!UpdateData(TRUE))
        return;
    if (m_nIndex < 0 || m_nIndex >= int(m_Lamellen.size())) {
        AfxMessageBox(LoadResString(IDS_KEINE_LAMELLE).c_str(), MB_OK | MB_ICONSTOP);
        return;
    }
    if (m_dFaktor < kMinFaktor || m_dF > kMaxF) {
        AfxMessageBox(LoadResString(IDS_GRENZEN).c_str(), MB_OK | MB_ICONSTOP);
        return;
    }
    // No span can keep the own-weight deflection at zero or below.
    if (!(m_dF > 0.0)) {
        RefuseField(*this, IDC_F, IDS_WERT_GROESSER_NULL);
        return;
    }
    // A negative ice load would lighten the lamella.
    if (m_dEislast < 0.0) {
        RefuseField(*this, IDC_EISLAST, IDS_EISLAST_NEGATIV);
        return;
    }
    // A failed wind evaluation has shown its reason: the page stays.
    if (m_pResult &&
        !m_pResult->SetInputs(IsHorizontal(), m_dEigenlast, m_Lamellen[size_t(m_nIndex)],
                              m_dEislast, m_dFaktor, m_dF, m_LastDat, m_dL, Tilt()))
        return;
    CEavDialog::OnNext();
}

void CLamelle::PrintPage(CDC* dc, CRect& rect) {
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    const int h = xg.cy, w = xg.cx;
    const int x0 = rect.left + 2 * w;
    const int xm = (rect.left + rect.right) / 2 + 2 * w;
    const int y0 = rect.top + 3 * h;
    auto line = [&](double k) { return static_cast<int>(y0 + k * h); };
    const CMassManager& unit = CMassManager::Instance();
    const la::ILastDat* data = m_LastDat.GetData();
    // Calls one text getter of the load data through a member pointer, and gives a dash when there
    // is no data.
    auto text = [data](std::wstring (la::ILastDat::*get)() const) {
        return CString(data ? (data->*get)() : std::wstring(L"-"));
    };

    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x0, line(0), Res(IDS_SYSTEMABMESSUNGEN));
    dc->TextOut(xm, line(0), Res(IsHorizontal() ? IDS_HORIZONTALE : IDS_VERTIKALE));
    CPrintGroup span(dc, x0, xm - w);
    span.Value(line(1.5), Res(IDS_SPANNWEITE), unit.FromCentimetres(m_dL), unit.GetUnitText());
    span.Print();
    // A wrapped span moves the left column down. The right column stands beside it and keeps its
    // own lines.
    const int shift = span.GetShift();
    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x0, line(3) + shift, Res(IDS_BELASTUNG));

    CPrintGroup loads(dc, x0, xm - w);
    loads.Value(line(4.5) + shift, Res(IDS_EIGENLAST) + CString(L' ', 6), m_dEigenlast, L"kg/m");
    loads.Value(line(5.5) + shift, Res(IDS_EISLAST), m_dEislast, L"kN/m²");
    loads.Value(line(6.5) + shift, Res(IDS_WINDDRUCK), m_dQ, L"kN/m²");
    loads.Text(line(7.5) + shift, Res(IDS_WINDZONE), text(&la::ILastDat::GetWindZoneText));
    loads.Text(line(8.5) + shift, Res(IDS_GELAENDE), text(&la::ILastDat::GetTerrainText));
    loads.Text(line(9.5) + shift, Res(IDS_GEBAEUDE), text(&la::ILastDat::GetDimensionsText));
    int bottom = loads.Print();

    CPrintGroup right(dc, xm, rect.right);
    right.Value(line(4.5), Res(IDS_VERFORMUNG_EIGENLAST), unit.FromCentimetres(m_dF),
                unit.GetUnitText());
    right.Value(line(5.5), Res(IDS_VERFORMUNG) + L" L / ", m_dFaktor, L"");
    right.Text(line(7.5), Res(IDS_STELLUNG),
               m_nStarr ? CString(LamellaAngleLabel(m_nNeigung)) : Res(IDS_BEWEGLICH));
    right.Text(line(8.5), Res(IDS_EINBAUHOEHE) + L"  ", text(&la::ILastDat::GetHeightText));
    right.Text(line(9.5), Res(IDS_RANDABSTAND) + L"  ", text(&la::ILastDat::GetPositionText));
    // Both columns count, since the rule has to lie below the longer one.
    bottom = std::max(bottom, right.Print());

    // A wrapped value moves the rule and the result half down.
    const int rule = std::max(line(11.5), bottom + h / 2);
    dc->MoveTo(rect.left, rule);
    dc->LineTo(rect.right, rule);
    rect.top = rule;
}
