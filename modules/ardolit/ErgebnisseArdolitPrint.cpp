// The transom's half of the fire-protection door sheet.
#include "core/Helpers.h"
#include "modules/ardolit/ErgebnisseArdolit.h"
#include "platform/ui/DC.h"
#include "ui/PrintLines.h"

#include <algorithm>

namespace {

constexpr unsigned IDS_ERGEBNISSE = 33568;
constexpr unsigned IDS_POS1_RIEGEL = 61506;
constexpr unsigned IDS_ERF_WX = 33569;
constexpr unsigned IDS_ERF_IX = 33570;
constexpr unsigned IDS_MF = 61505;
constexpr unsigned IDS_PROFILSERIE = 33572;
constexpr unsigned IDS_ARTIKELNUMMER = 33573;
constexpr unsigned IDS_PROFILTIEFE = 33574;
constexpr unsigned IDS_DURCHBG_FGES = 33575;
constexpr unsigned IDS_SPANNUNG = 33577;
constexpr unsigned IDS_KEIN_BILD = 32829;

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

// As PrintLabelValue; a value that would run past the right edge is narrowed to end there.
void PrintFittedRow(CDC* dc, int x, int y, int& column, const CString& label, const CString& text,
                    int right) {
    dc->SelectObject(GetPrintFontNormal());
    if (column == 0)
        column = x + dc->GetTextExtent(label).cx + dc->GetTextExtent(CString(L"Xg")).cx;
    const CString value = L": " + text;
    const int width = dc->GetTextExtent(value).cx;
    if (width <= 0 || column + width <= right) {
        PrintLabelValue(dc, x, y, column, label, text);
        return;
    }
    dc->SelectObject(GetPrintFontMedium());
    dc->TextOut(x, y, label);
    dc->SelectObject(GetPrintFontNormal());
    TEXTMETRIC tm{};
    dc->GetTextMetrics(&tm);
    LOGFONT lf = GetPrintFontNormal()->m_lf;
    const int room = std::max(1, right - column);
    lf.lfWidth = std::max<LONG>(1, static_cast<LONG>(tm.tmAveCharWidth * 0.97 * room / width));
    CFont narrow;
    narrow.CreateFontIndirect(&lf);
    dc->SelectObject(&narrow);
    dc->TextOut(column, y, value);
    dc->SelectObject(GetPrintFontNormal());
}

} // namespace

void CErgebnisseArdolit::PrintPage(CDC* dc, CRect& rect) {
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    const int w = xg.cx;
    const double h = xg.cy;
    const int x1 = rect.left + 2 * w;
    const int middle = (rect.left + rect.right) / 2;
    const int x2 = middle + 2 * w;
    const double y0 = rect.top + 3.5 * h;
    auto row = [&](double k) { return static_cast<int>(y0 + k * h); };

    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x1, row(0), Res(IDS_ERGEBNISSE) + L" " + Res(IDS_POS1_RIEGEL));

    int column = 0;
    PrintLabelValue(dc, x1, row(3), column, Res(IDS_ERF_WX) + L"  ", GetResultText(1307));
    PrintLabelValue(dc, x1, row(4.5), column, Res(IDS_ERF_IX), GetResultText(1308));
    PrintLabelValue(dc, x1, row(6), column, Res(IDS_MF), GetResultText(1305));
    column = 0;
    PrintLabelValue(dc, x1, row(8.5), column, Res(IDS_PROFILSERIE), m_strSerie);
    if (!m_bFound)
        return;

    PrintLabelValue(dc, x1, row(10), column, Res(IDS_ARTIKELNUMMER) + L"       ",
                    L" " + m_strArtikelNr);
    PrintPicture(dc, CRect(x1, row(12), middle - 3 * w, row(19)));
    column = 0;
    PrintLabelValue(dc, x1, row(20), column, Res(IDS_PROFILTIEFE), m_strPh);

    column = 0;
    PrintLabelValue(dc, x2, row(10), column, L"A                 ", m_strA);
    PrintLabelValue(dc, x2, row(11.5), column, L"Wx", m_strWx);
    PrintLabelValue(dc, x2, row(13), column, L"Ix", m_strIx);
    PrintFittedRow(dc, x2, row(14.5), column, Res(IDS_DURCHBG_FGES), m_strDurchbiegung, rect.right);
    PrintFittedRow(dc, x2, row(16), column, Res(IDS_SPANNUNG), m_strSpannung, rect.right);
}

void CErgebnisseArdolit::PrintPicture(CDC* dc, const CRect& area) const {
    ProfilEntry e;
    if (!GetSelectedEntry(e))
        return;
    if (DrawEntryPicture(e, dc, area))
        return;
    CRect text = area;
    dc->SelectObject(GetPrintFontNormal());
    dc->DrawText(Res(IDS_KEIN_BILD), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}
