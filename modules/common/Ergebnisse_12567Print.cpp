// The result half of the calculation sheet.
#include "core/Helpers.h"
#include "database/KaveroDataFile.h"
#include "modules/common/Ergebnisse_12567.h"
#include "modules/common/ResultFormulas.h"
#include "modules/common/ResultSteelBranch.h"
#include "platform/ui/DC.h"
#include "project/Auftrag.h"
#include "project/Position.h"
#include "ui/PrintLines.h"

#include <algorithm>
#include <string>

namespace {

constexpr unsigned IDS_ERGEBNISSE = 33568;
constexpr unsigned IDS_POS2_PFOSTEN = 61507;
constexpr unsigned IDS_ERF_WX = 33569;
constexpr unsigned IDS_ERF_IX = 33570;
constexpr unsigned IDS_F_GES = 33503;
constexpr unsigned IDS_F_SCH = 33571;
constexpr unsigned IDS_HW = 61512;
constexpr unsigned IDS_M_FZUS = 61513;
constexpr unsigned IDS_QK_QI = 61514;
constexpr unsigned IDS_WINDZONENBEREICHE = 61490;
constexpr unsigned IDS_BEIWERTE = 61489;
constexpr unsigned IDS_WINDDRUCK = 61640;
constexpr unsigned IDS_WANDFLAECHEN = 61554;
constexpr unsigned IDS_BEREICHE = 61510;
constexpr unsigned IDS_PROFILSERIE = 33572;
constexpr unsigned IDS_ARTIKELNUMMER = 33573;
constexpr unsigned IDS_PROFILTIEFE = 33574;
constexpr unsigned IDS_DURCHBG_FGES = 33575;
constexpr unsigned IDS_DURCHBG_FSCH = 33576;
constexpr unsigned IDS_SPANNUNG = 33577;
constexpr unsigned IDS_KEIN_BILD = 32829;

// The smallest hint font, as a share of the line height, before the text is cut at the
// sheet's bottom.
constexpr double kSmallestHintFont = 0.5;

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

// Rows of the sheet: whole or half lines below the first line.
struct Rows {
    int y0 = 0;
    double h = 0.0;
    int At(double k) const { return static_cast<int>(y0 + k * h); }
};

// The hint text inside the rectangle: line breaks only where the text has them, a long
// line wrapped at the right edge, and a font made smaller until everything fits above the
// bottom; what still does not fit is cut there.
void PrintHint(CDC* dc, const CString& hint, CRect area) {
    // A leading line break (the pane-edge hint after an empty text) would only cost room.
    std::wstring trimmed = hint.GetString();
    trimmed.erase(0, trimmed.find_first_not_of(L"\r\n"));
    const CString text(trimmed.c_str());
    if (text.IsEmpty() || area.Width() <= 0 || area.Height() <= 0)
        return;
    dc->SelectObject(GetPrintFontBold());
    LOGFONT lf = GetPrintFontBold()->m_lf;
    CFont smaller;
    const UINT format = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;
    const LONG fullHeight = lf.lfHeight > 0 ? lf.lfHeight : -lf.lfHeight;
    for (LONG height = fullHeight; height > 0; height = height * 9 / 10) {
        if (height != fullHeight) {
            lf.lfHeight = height;
            smaller.DeleteObject();
            smaller.CreateFontIndirect(&lf);
            dc->SelectObject(&smaller);
        }
        CRect need = area;
        dc->DrawText(text, &need, format | DT_CALCRECT);
        if (need.Height() <= area.Height() || height < fullHeight * kSmallestHintFont)
            break;
    }
    dc->DrawText(text, &area, format);
    dc->SelectObject(GetPrintFontBold());
}

// A row as PrintLabelValue, with the value narrowed when it would run past right (the sheet's
// right edge, or the right column for a row of the left one).
void PrintRightRow(CDC* dc, int x, int y, int& column, const CString& label, const CString& text,
                   int right) {
    const CString value = L": " + text;
    dc->SelectObject(GetPrintFontNormal());
    if (column == 0)
        column = x + dc->GetTextExtent(label).cx + dc->GetTextExtent(CString(L"Xg")).cx;
    const int width = dc->GetTextExtent(value).cx;
    if (column + width <= right || width <= 0) {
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

void CErgebnisse_12567::PrintPage(CDC* dc, CRect& rect) {
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    const int w = xg.cx;
    const double h = xg.cy;
    const int x0 = rect.left + 2 * w;
    const int xM = (rect.left + rect.right) / 2 + 2 * w;
    Rows row{static_cast<int>(rect.top + 3.5 * h), h};
    const CPosition* position = GetCurrentAuftrag().GetCurrentPosition();
    const ResultPositionKind kind = KindOfPosition(position);

    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x0, row.At(0),
                Res(IDS_ERGEBNISSE) + L" " +
                    (kind.ardolit ? Res(IDS_POS2_PFOSTEN) : GetLoadCaseText()));

    int column = 0;
    // The left rows end before the right column ("erf Wx" carries the alloy's name).
    const int leftEnd = xM - w;
    PrintRightRow(dc, x0, row.At(2), column, Res(IDS_ERF_WX) + L"  ", m_strErfW, leftEnd);
    PrintRightRow(dc, x0, row.At(3), column, Res(IDS_ERF_IX), m_strErfI, leftEnd);
    if (m_bShowMf)
        PrintRightRow(dc, x0, row.At(4), column, L"M (f)", m_strMf, leftEnd);
    column = 0;
    if (m_bShowMSt)
        PrintLabelValue(dc, xM, row.At(2), column, L"M (st)", m_strMSt);
    PrintLabelValue(dc, xM, row.At(3), column, Res(IDS_F_GES) + L"  ", m_strFges);
    PrintLabelValue(dc, xM, row.At(4), column, Res(IDS_F_SCH), m_strFsch);
    if (kind.supportForces) {
        column = 0;
        PrintLabelValue(dc, x0, row.At(5), column, Res(IDS_HW), m_strHw);
    } else if (kind.sloped) {
        column = 0;
        PrintLabelValue(dc, x0, row.At(5), column, Res(IDS_M_FZUS), m_strMfZus);
        column = 0;
        PrintLabelValue(dc, xM, row.At(5), column, Res(IDS_QK_QI), m_strQkQi);
    }
    if (kind.windLoaded) {
        column = 0;
        PrintLabelValue(dc, x0, row.At(7), column, Res(IDS_WINDZONENBEREICHE), m_strBereiche);
        PrintLabelValue(dc, x0, row.At(8), column, Res(IDS_BEIWERTE), m_strBeiwerte);
        PrintLabelValue(dc, x0, row.At(9), column, Res(IDS_WINDDRUCK), m_strWze);
        if (!kind.roof) {
            dc->SelectObject(GetPrintFontNormal());
            dc->TextOut(xM, row.At(7), Res(IDS_WANDFLAECHEN));
            column = 0;
            PrintLabelValue(dc, xM, row.At(8), column, Res(IDS_BEREICHE), m_strBreiten);
        }
    }
    column = 0;
    PrintLabelValue(dc, x0, row.At(10.5), column, Res(IDS_PROFILSERIE), m_strSerie);

    int hintTop = row.At(24.5);
    if (m_nProfileFound) {
        PrintLabelValue(dc, x0, row.At(11.5), column, Res(IDS_ARTIKELNUMMER) + L"       ",
                        L" " + m_strArtikelNr);
        PrintProfilePicture(dc, CRect(x0, row.At(14.5), xM - 5 * w, row.At(21.5)));
        column = 0;
        PrintLabelValue(dc, x0, row.At(22.5), column, Res(IDS_PROFILTIEFE), m_strPh);
        column = 0;
        PrintRightRow(dc, xM, row.At(14.5), column, Res(IDS_DURCHBG_FGES), m_strProfilFges,
                      rect.right);
        PrintRightRow(dc, xM, row.At(11.5), column, L"A", m_strA, rect.right);
        PrintRightRow(dc, xM, row.At(12.5), column, L"Wx", m_strWx, rect.right);
        PrintRightRow(dc, xM, row.At(13.5), column, L"Ix", m_strIx, rect.right);
        PrintRightRow(dc, xM, row.At(15.5), column, Res(IDS_DURCHBG_FSCH), m_strProfilFsch,
                      rect.right);
        PrintRightRow(dc, xM, row.At(16.5), column, Res(IDS_SPANNUNG), m_strSpannung, rect.right);
        if (m_bSteelSeries && !m_ProfilCombo.IsEmpty())
            if (IResultSteelBranch* steel = GetResultSteelBranch()) {
                const int below = steel->PrintRows(*this, m_ProfilCombo.GetAt(0).catalogueIndex, dc,
                                                   xM, row.At(18), static_cast<int>(h));
                // A long property list pushes the hints down instead of running into them.
                hintTop = std::max(hintTop, below + static_cast<int>(h));
            }
    }
    PrintHint(dc, m_strHinweis, CRect(x0, hintTop, rect.right, rect.bottom));
}

void CErgebnisse_12567::PrintProfilePicture(CDC* dc, const CRect& area) {
    ProfilEntry e;
    if (!GetSelectedEntry(e))
        return;
    bool drawn = false;
    if (m_bSteelSeries) {
        if (IResultSteelBranch* steel = GetResultSteelBranch())
            drawn = steel->DrawPicture(e.catalogueIndex, dc, area);
    } else if (m_pProfiles && m_pProfiles->IsValidIndex(e.imageIndex)) {
        drawn = m_pProfiles->GetAt(e.imageIndex).DrawImage(dc, area);
    }
    if (!drawn) {
        CRect text = area;
        dc->SelectObject(GetPrintFontNormal());
        dc->DrawText(Res(IDS_KEIN_BILD), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}
