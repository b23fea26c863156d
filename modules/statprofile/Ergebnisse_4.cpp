/*
 * Turns the rectangles handed over by the input page into finished texts and shows or prints them.
 * SetInputs computes and formats once; the dialog fields and PrintPage both use the same m_texts.
 * The input page must therefore call SetInputs before this page is shown or printed, or the texts
 * are still empty.
 */
#include "modules/statprofile/Ergebnisse_4.h"

#include "core/Helpers.h"
#include "platform/ui/DC.h"
#include "ui/PrintLines.h"
#include "ui/ShellSeams.h"

#include <algorithm>

namespace {
constexpr UINT IDD_ERGEBNISSE_4 = 138;
constexpr int IDC_A = 1025;
constexpr int IDC_IX = 1027;
constexpr int IDC_IY = 1033;
constexpr int IDC_SX = 1030;
constexpr int IDC_SY = 1031;
constexpr int IDC_WX = 1026;
constexpr int IDC_WY = 1036;
constexpr int IDC_DRUCKEN = 1065;
constexpr unsigned IDS_ERGEBNISSE = 33568;
} // namespace

CErgebnisse_4::CErgebnisse_4(CWnd* parent) : CEavDialog(IDD_ERGEBNISSE_4, parent) {
    MapCommand(IDC_DRUCKEN, [this] { OnDrucken(); });
    MapCommand(IDC_BEENDEN, [this] { EndDialog(kPageFinish); });
}

void CErgebnisse_4::SetInputs(const std::vector<double>& H, const std::vector<double>& B,
                              const std::vector<double>& Ex, const std::vector<double>& Ey, int n) {
    SectionValues v;
    // The old texts must go when nothing can be computed, or the page would show the values of an
    // earlier section.
    if (ComputeSectionValues(H, B, Ex, Ey, n, v))
        m_texts = FormatSectionValues(v);
    else
        m_texts = SectionValueTexts{};
}

void CErgebnisse_4::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    DDX_String(dx, IDC_A, m_texts.A);
    DDX_String(dx, IDC_IX, m_texts.Ix);
    DDX_String(dx, IDC_IY, m_texts.Iy);
    DDX_String(dx, IDC_SX, m_texts.Sx);
    DDX_String(dx, IDC_SY, m_texts.Sy);
    DDX_String(dx, IDC_WX, m_texts.Wx);
    DDX_String(dx, IDC_WY, m_texts.Wy);
}

void CErgebnisse_4::OnDrucken() {
    PrintThroughActiveView(FALSE);
}

// Positions are counted in text lines of height h: with h = 20 and rect.top = 0, y0 is 40 and
// line(1.5) is 70.
void CErgebnisse_4::PrintPage(CDC* dc, CRect& rect) {
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    const int h = xg.cy, w = xg.cx;
    const int x0 = rect.left + 2 * w;
    const int xm = (rect.left + rect.right) / 2 + 3 * w;
    const int y0 = rect.top + 2 * h;
    auto line = [&](double k) { return static_cast<int>(y0 + k * h); };
    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x0, line(0), CString(LoadResString(IDS_ERGEBNISSE)));
    // The left group ends one w before xm, where the right group starts.
    CPrintGroup moments(dc, x0, xm - w);
    moments.Text(line(1.5), L"Ix ", m_texts.Ix);
    moments.Text(line(3), L"Iy", m_texts.Iy);
    moments.Text(line(4.5), L"Wx", m_texts.Wx);
    moments.Text(line(6), L"Wy", m_texts.Wy);
    const int bottom = moments.Print();
    CPrintGroup centroid(dc, xm, rect.right);
    centroid.Text(line(1.5), L"A  ", m_texts.A);
    centroid.Text(line(3), L"Sx", m_texts.Sx);
    centroid.Text(line(4.5), L"Sy", m_texts.Sy);
    centroid.Print();
    // Leaves rect.top 7.5 lines below y0, or lower when the left group ended lower.
    rect.top = std::max(line(7.5), bottom);
}
