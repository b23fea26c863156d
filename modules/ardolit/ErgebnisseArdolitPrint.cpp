// The transom's half of the fire-protection door sheet.
#include "core/Helpers.h"
#include "modules/ardolit/ErgebnisseArdolit.h"
#include "platform/ui/DC.h"
#include "ui/PrintLines.h"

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

} // namespace

// Prints the required values top left, the series, picture and depth below them, and the profile
// values in the right half. Rows count in text heights from y0, and wrapped lines push later rows
// down through the shifts.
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

    // The left column stops one "Xg" width short of the right one, so its values cannot run into
    // it.
    const int leftEnd = x2 - w;
    CPrintGroup required(dc, x1, leftEnd);
    required.Text(row(3), Res(IDS_ERF_WX) + L"  ", GetResultText(1307));
    required.Text(row(4.5), Res(IDS_ERF_IX), GetResultText(1308));
    required.Text(row(6), Res(IDS_MF), GetResultText(1305));
    required.Print();
    const int shift = required.GetShift();
    CPrintGroup series(dc, x1, leftEnd);
    series.Text(row(8.5) + shift, Res(IDS_PROFILSERIE), m_strSerie);
    // With no profile the series line still prints, as m_strSerie may hold the message saying so.
    if (!m_bFound) {
        series.Print();
        return;
    }
    series.Text(row(10) + shift, Res(IDS_ARTIKELNUMMER) + L"       ", L" " + m_strArtikelNr);
    series.Print();
    // Picture and depth stand below the series group and add its shift; the right column stands
    // beside it and uses only the first. Shifts of 40 and 40 move the picture by 80 but the
    // profile rows by 40.
    const int down = shift + series.GetShift();
    PrintPicture(dc, CRect(x1, row(12) + down, middle - 3 * w, row(19) + down));
    CPrintGroup depth(dc, x1, leftEnd);
    depth.Text(row(20) + down, Res(IDS_PROFILTIEFE), m_strPh);
    depth.Print();

    CPrintGroup profile(dc, x2, rect.right);
    profile.Text(row(10) + shift, L"A                 ", m_strA);
    profile.Text(row(11.5) + shift, L"Wx", m_strWx);
    profile.Text(row(13) + shift, L"Ix", m_strIx);
    profile.Text(row(14.5) + shift, Res(IDS_DURCHBG_FGES), m_strDurchbiegung);
    profile.Text(row(16) + shift, Res(IDS_SPANNUNG), m_strSpannung);
    profile.Print();
}

// Prints nothing without a selected entry. The selection is read from m_nSelected and the stored
// list, not from the combo's window.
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
