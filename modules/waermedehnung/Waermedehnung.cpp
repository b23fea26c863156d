/*
 * Reads a bar length, a temperature difference and a material and passes the resulting expansion
 * to the result page. OnWeiter controls the order: Validate fills m_dTemperaturdifferenz and
 * m_nMaterial from the two boxes, PassInputs then reads the remaining fields, computes and hands
 * over. m_nMaterial is an index into the shared CMaterialList, and it is the index, not the
 * coefficient, that the position keeps. The list can be edited from here, after which the box is
 * filled and selected anew.
 */
#include "modules/waermedehnung/Waermedehnung.h"

#include "core/Helpers.h"
#include "core/MassManager.h"
#include "modules/waermedehnung/DialogMaterialDefinieren.h"
#include "modules/waermedehnung/ErgebnisseWaermedehnung.h"
#include "modules/waermedehnung/WaermedehnungFormulas.h"
#include "platform/MessageBox.h"
#include "platform/ui/DC.h"
#include "project/Auftrag.h"
#include "project/WaermedehnungPosition.h"
#include "ui/PrintLines.h"

#include <algorithm>

namespace {
constexpr UINT IDD_WAERMEDEHNUNG = 170;
constexpr int IDC_TEMPERATUR = 1242;
constexpr int IDC_MATERIAL = 1241;
constexpr int IDC_STABLAENGE = 1023;
constexpr int IDC_ALPHA = 1101;
constexpr int IDC_DEFINIEREN = 1105;
constexpr int IDC_EINHEIT = 1133;

constexpr unsigned IDS_SYSTEMABMESSUNGEN = 33493;
constexpr unsigned IDS_STABLAENGE = 33494;
constexpr unsigned IDS_TEMPERATUR = 33552;
constexpr unsigned IDS_TEMPERATURSPANNE = 33553;
constexpr unsigned IDS_NAME_DES_MATERIALS = 61462;
constexpr unsigned IDS_TEMPERATURDEHNZAHL = 33554;
constexpr unsigned IDS_UNGUELTIGER_WERT = 61447;
constexpr unsigned IDS_KEIN_DEHNWERT = 61464;

// Null when the current position is missing or of another type; loading and storing then change
// nothing.
CWaermedehnungPosition* Current() {
    return dynamic_cast<CWaermedehnungPosition*>(GetCurrentAuftrag().GetCurrentPosition());
}

constexpr unsigned IDS_MATERIALS_NOT_SAVED = 77004;
constexpr unsigned IDS_MATERIALS_NOT_OVERWRITTEN = 77005;

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

// Order counts too, and coefficients are compared exactly: an untouched copy has identical values,
// so any difference is an edit.
bool SameMaterials(const std::vector<CMaterialEntry>& a, const std::vector<CMaterialEntry>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].coefficient != b[i].coefficient)
            return false;
    return true;
}
} // namespace

CWaermedehnung::CWaermedehnung(CErgebnisseWaermedehnung* result, CWnd* parent)
    : CEavDialog(IDD_WAERMEDEHNUNG, parent), m_pResult(result) {
    MapCommand(IDC_WEITER, [this] { OnWeiter(); });
    MapControl(CBN_SELCHANGE, IDC_MATERIAL, [this] { OnSelChangeMaterial(); });
    MapCommand(IDC_DEFINIEREN, [this] { OnDefinieren(); });
}

BOOL CWaermedehnung::OnInitDialog() {
    CEavDialog::OnInitDialog();
    // Filling must come before SelectMaterial, which gives up on an empty box; the base class call
    // comes first so that the boxes are attached.
    FillMaterials();
    FillTemperatures();
    SelectMaterial();
    UpdateData(FALSE);
    return TRUE;
}

void CWaermedehnung::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    // The temperature text is not exchanged here; FillTemperatures writes it and Validate reads
    // it, so UpdateData(FALSE) leaves it as typed.
    DDX_Control(dx, IDC_TEMPERATUR, m_cbTemperatur);
    DDX_Control(dx, IDC_MATERIAL, m_cbMaterial);
    DDX_LengthCm(dx, IDC_STABLAENGE, m_dStablaenge);
    DDX_Double7(dx, IDC_ALPHA, m_dAlpha);
}

void CWaermedehnung::InitControls() {
    SetDlgItemText(IDC_EINHEIT, CMassManager::Instance().GetUnitText());
}

void CWaermedehnung::LoadFromPosition() {
    if (const CWaermedehnungPosition* p = Current()) {
        m_nMaterial = p->m_nMaterial;
        m_dStablaenge = p->m_dStablaenge;
        m_dTemperaturdifferenz = p->m_dTemperaturdifferenz;
    }
}

void CWaermedehnung::StoreToPosition() {
    CWaermedehnungPosition* p = Current();
    if (!p)
        return;
    if (p->m_nMaterial != m_nMaterial) {
        p->m_nMaterial = m_nMaterial;
        p->m_bModified = true;
    }
    // A difference that IsZero accepts as none keeps the stored value and does not mark the
    // position.
    if (!IsZero(p->m_dStablaenge - m_dStablaenge)) {
        p->m_dStablaenge = m_dStablaenge;
        p->m_bModified = true;
    }
    if (!IsZero(p->m_dTemperaturdifferenz - m_dTemperaturdifferenz)) {
        p->m_dTemperaturdifferenz = m_dTemperaturdifferenz;
        p->m_bModified = true;
    }
}

void CWaermedehnung::FillMaterials() {
    m_cbMaterial.ResetContent();
    for (const CMaterialEntry& e : CMaterialList::GetInstance().GetEntries())
        m_cbMaterial.AddString(e.name.c_str());
}

void CWaermedehnung::FillTemperatures() {
    m_cbTemperatur.ResetContent();
    const std::wstring first = DoubleToWString(25.0);
    m_cbTemperatur.AddString(first.c_str());
    m_cbTemperatur.AddString(DoubleToWString(35.0).c_str());
    // A difference of about zero counts as not set yet, and the box proposes 25; the member stays
    // as it is until Validate reads the text.
    m_cbTemperatur.SetWindowText(IsZeroEps(m_dTemperaturdifferenz, 1e-6)
                                     ? first.c_str()
                                     : DoubleToWString(m_dTemperaturdifferenz).c_str());
}

void CWaermedehnung::SelectMaterial() {
    const std::vector<CMaterialEntry> entries = CMaterialList::GetInstance().GetEntries();
    if (m_cbMaterial.GetCount() == 0 || entries.empty())
        return;
    // An index from the position may lie outside the present list: 5 with only 4 entries falls
    // back to 0.
    if (m_nMaterial < 0 || m_nMaterial >= int(entries.size()))
        m_nMaterial = 0;
    m_cbMaterial.SetCurSel(m_nMaterial);
    m_dAlpha = entries[size_t(m_nMaterial)].coefficient;
    ShowAlpha();
}

void CWaermedehnung::ShowAlpha() {
    // Only the coefficient's field: what the user typed elsewhere stays.
    CDataExchange dx(this, FALSE);
    DDX_Double7(&dx, IDC_ALPHA, m_dAlpha);
}

void CWaermedehnung::OnSelChangeMaterial() {
    const std::vector<CMaterialEntry> entries = CMaterialList::GetInstance().GetEntries();
    const int sel = m_cbMaterial.GetCurSel();
    if (entries.empty() || sel < 0 || sel >= int(entries.size()))
        return;
    // m_nMaterial is not touched here; Validate or OnDefinieren takes the choice over.
    m_dAlpha = entries[size_t(sel)].coefficient;
    ShowAlpha();
}

void CWaermedehnung::OnDefinieren() {
    // The material chosen in the box stays chosen when it is still in the edited list.
    if (m_cbMaterial.GetCurSel() >= 0)
        m_nMaterial = m_cbMaterial.GetCurSel();
    CMaterialList& list = CMaterialList::GetInstance();
    // The dialog works on copy, so Cancel leaves the shared list as it was; before is kept to tell
    // whether anything was changed.
    const std::vector<CMaterialEntry> before = list.GetEntries();
    std::vector<CMaterialEntry> copy = before;
    if (!RunMaterialDefinieren(copy))
        return;
    list.SetEntries(copy);
    // The box still has the old names, and the index may now be out of range, so both are renewed.
    FillMaterials();
    SelectMaterial();
    if (!SameMaterials(before, copy))
        SaveMaterials(list);
}

void CWaermedehnung::SaveMaterials(CMaterialList& list) {
    // Written at once: a list that cannot be saved is reported while the edits are fresh.
    unsigned failure = 0;
    // After a failed load Save is not called, so a file that could not be read is not overwritten;
    // the edited list stays in memory.
    if (list.LoadFailed())
        failure = IDS_MATERIALS_NOT_OVERWRITTEN;
    else if (!list.Save())
        failure = IDS_MATERIALS_NOT_SAVED;
    if (failure)
        AfxMessageBox(LoadResStringFormat(failure, list.GetPath().str()).c_str(),
                      MB_OK | MB_ICONSTOP);
}

// An index outside the list gives a default entry instead of reading past the end.
CMaterialEntry CWaermedehnung::GetSelectedMaterial() const {
    const std::vector<CMaterialEntry> entries = CMaterialList::GetInstance().GetEntries();
    if (m_nMaterial < 0 || m_nMaterial >= int(entries.size()))
        return CMaterialEntry();
    return entries[size_t(m_nMaterial)];
}

// Takes each value over as soon as it passes, so the temperature is already stored when a missing
// material is refused.
bool CWaermedehnung::Validate(CString& error) {
    CString text;
    m_cbTemperatur.GetWindowText(text);
    double deltaT = 0.0;
    if (!WStringToDouble(text.str(), deltaT)) {
        error = Res(IDS_UNGUELTIGER_WERT);
        return false;
    }
    m_dTemperaturdifferenz = deltaT;
    const int sel = m_cbMaterial.GetCurSel();
    if (sel < 0) {
        error = Res(IDS_KEIN_DEHNWERT);
        return false;
    }
    m_nMaterial = sel;
    return true;
}

// Expects m_nMaterial and the temperature from Validate. The coefficient is taken from the list
// entry, not from m_dAlpha.
bool CWaermedehnung::PassInputs() {
    if (!UpdateData(TRUE))
        return false;
    const CMaterialEntry material = GetSelectedMaterial();
    const ThermalExpansion r =
        ComputeThermalExpansion(material.coefficient, m_dStablaenge, m_dTemperaturdifferenz);
    if (m_pResult)
        m_pResult->SetInputs(m_dStablaenge, material.coefficient, m_dTemperaturdifferenz, r.deltaL,
                             r.total);
    return true;
}

void CWaermedehnung::OnWeiter() {
    CString error;
    if (!Validate(error)) {
        AfxMessageBox(error, MB_OK | MB_ICONERROR);
        GotoDlgCtrl(&m_cbTemperatur);
        return;
    }
    if (!PassInputs())
        return;
    CEavDialog::OnNext();
}

void CWaermedehnung::PrintPage(CDC* dc, CRect& rect) {
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    const int h = xg.cy, w = xg.cx;
    const int x = rect.left + 2 * w;
    const int y0 = rect.top + 3 * h;
    auto line = [&](double k) { return static_cast<int>(y0 + k * h); };
    const CMassManager& unit = CMassManager::Instance();

    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x, line(0), Res(IDS_SYSTEMABMESSUNGEN));
    CPrintGroup bar(dc, x, rect.right);
    bar.Value(line(1.5), Res(IDS_STABLAENGE), unit.FromCentimetres(m_dStablaenge),
              unit.GetUnitText());
    bar.Print();
    // The extra height taken by a wrapped bar length; each later line adds it so the texts do not
    // overlap.
    const int shift = bar.GetShift();

    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x, line(3.5) + shift, Res(IDS_TEMPERATUR));
    CPrintGroup temperature(dc, x, rect.right);
    temperature.Value(line(5) + shift, Res(IDS_TEMPERATURSPANNE) + L"  ", m_dTemperaturdifferenz,
                      L"K");
    const CMaterialEntry material = GetSelectedMaterial();
    temperature.Text(line(6.5) + shift, Res(IDS_NAME_DES_MATERIALS), CString(material.name));
    // Exponent form because the coefficients are tiny: 0.000012 prints as 1.20e-05, where two
    // plain decimals would give 0.00.
    temperature.ValueAlt(line(8) + shift, Res(IDS_TEMPERATURDEHNZAHL), L": %.2e ",
                         material.coefficient, L"mm/(mm*K)");
    const int bottom = temperature.Print();

    // A wrapped value moves the rule and the result half down.
    const int rule = std::max(line(10), bottom + h / 2);
    dc->MoveTo(rect.left, rule);
    dc->LineTo(rect.right, rule);
    // What follows starts at the rule: with h = 20 and y0 = 60 this is 260, or lower when bottom
    // is beyond 250.
    rect.top = rule;
}
