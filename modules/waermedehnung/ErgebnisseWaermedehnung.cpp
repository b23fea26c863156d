/*
 * Formats the figures computed by the input page once in SetInputs and shows them as texts. All
 * five texts go to the dialog, but PrintPage writes only the length change and the total length;
 * the input page prints the bar length, temperature and coefficient itself. SetInputs has to run
 * before the page is shown, or the fields are empty.
 */
#include "modules/waermedehnung/ErgebnisseWaermedehnung.h"

#include "core/Helpers.h"
#include "platform/ui/DC.h"
#include "ui/PrintLines.h"
#include "ui/ShellSeams.h"

namespace {
constexpr UINT IDD_ERGEBNISSE_WAERMEDEHNUNG = 172;
constexpr int IDC_STABLAENGE = 1023;
constexpr int IDC_TEMPERATURSPANNE = 1119;
constexpr int IDC_DEHNZAHL = 1120;
constexpr int IDC_LAENGENAENDERUNG = 1121;
constexpr int IDC_GESAMTLAENGE = 1122;
constexpr int IDC_DRUCKEN = 1065;

constexpr unsigned IDS_ERGEBNISSE = 33568;
constexpr unsigned IDS_LAENGENAENDERUNG = 33582;
constexpr unsigned IDS_GESAMTLAENGE = 33583;
} // namespace

CErgebnisseWaermedehnung::CErgebnisseWaermedehnung(CWnd* parent)
    : CEavDialog(IDD_ERGEBNISSE_WAERMEDEHNUNG, parent) {
    MapCommand(IDC_DRUCKEN, [this] { OnDrucken(); });
    MapCommand(IDC_BEENDEN, [this] { EndDialog(kPageFinish); });
}

void CErgebnisseWaermedehnung::SetInputs(double L0, double alpha, double deltaT, double deltaL,
                                         double total) {
    // Only texts are kept, so a changed input shows here only after another call.
    m_texts = FormatThermalExpansion(L0, alpha, deltaT, deltaL, total);
}

void CErgebnisseWaermedehnung::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    DDX_String(dx, IDC_STABLAENGE, m_texts.stablaenge);
    DDX_String(dx, IDC_TEMPERATURSPANNE, m_texts.temperaturspanne);
    DDX_String(dx, IDC_DEHNZAHL, m_texts.dehnzahl);
    DDX_String(dx, IDC_LAENGENAENDERUNG, m_texts.laengenaenderung);
    DDX_String(dx, IDC_GESAMTLAENGE, m_texts.gesamtlaenge);
}

void CErgebnisseWaermedehnung::OnDrucken() {
    PrintThroughActiveView(FALSE);
}

void CErgebnisseWaermedehnung::PrintPage(CDC* dc, CRect& rect) {
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    const int h = xg.cy, w = xg.cx;
    const int x = rect.left + 2 * w;
    const int y0 = rect.top + 2 * h;
    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x, y0, CString(LoadResString(IDS_ERGEBNISSE)));
    CPrintGroup results(dc, x, rect.right);
    results.Text(static_cast<int>(y0 + 1.5 * h), CString(LoadResString(IDS_LAENGENAENDERUNG)),
                 m_texts.laengenaenderung);
    results.Text(y0 + 3 * h, CString(LoadResString(IDS_GESAMTLAENGE)), m_texts.gesamtlaenge);
    results.Print();
    // Leaves rect.top one line below the second entry's position and adds what the group shifted:
    // with h = 20 and y0 = 40 the entries start at 70 and 100, and rect.top becomes 120 plus the
    // shift.
    rect.top = y0 + 4 * h + results.GetShift();
}
