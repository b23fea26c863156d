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
#include <vector>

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

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

// Rows of the sheet: whole or half lines below the first line.
struct Rows {
    int y0 = 0;
    double h = 0.0;
    int At(double k) const { return static_cast<int>(y0 + k * h); }
    // How far a group that starts at row k moves down to stand below what is printed above
    // it (bottom): wrapped lines take the blank rows first.
    int Below(double k, int bottom) const { return std::max(0, bottom - At(k)); }
};

// The hint text's lines in bold at the body size; a leading line break (the pane-edge hint
// after an empty text) would only cost room.
std::vector<CString> HintLines(CDC* dc, const CString& hint, int width) {
    std::wstring trimmed = hint.GetString();
    trimmed.erase(0, trimmed.find_first_not_of(L"\r\n"));
    if (trimmed.empty() || width <= 0)
        return {};
    dc->SelectObject(GetPrintFontBold());
    return WrapTextLines(dc, CString(trimmed.c_str()), width);
}

// The hint from top down; when it would pass the bottom it starts higher, but not above
// earliest.
void PrintHint(CDC* dc, const CString& hint, int x, int right, int top, int earliest, int bottom) {
    const std::vector<CString> lines = HintLines(dc, hint, right - x);
    const int h = dc->GetTextExtent(CString(L"Xg")).cy;
    const int need = int(lines.size()) * h;
    int y = top + need > bottom ? std::max(earliest, bottom - need) : top;
    for (const CString& line : lines) {
        dc->TextOut(x, y, line);
        y += h;
    }
}

} // namespace

void CErgebnisse_12567::PrintPage(CDC* dc, CRect& rect) {
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    const int w = xg.cx;
    const int line = xg.cy;
    const int x0 = rect.left + 2 * w;
    const int xM = (rect.left + rect.right) / 2 + 2 * w;
    const CPosition* position = GetCurrentAuftrag().GetCurrentPosition();
    const ResultPositionKind kind = KindOfPosition(position);
    const Rows row{static_cast<int>(rect.top + 3.5 * line), double(line)};

    dc->SelectObject(GetPrintFontBold());
    const int heading = PrintWrapped(
        dc, x0, row.At(0), rect.right,
        Res(IDS_ERGEBNISSE) + L" " + (kind.ardolit ? Res(IDS_POS2_PFOSTEN) : GetLoadCaseText()));
    // The left rows end before the right column ("erf Wx" carries the alloy's name), unless
    // the right column has nothing beside them. Each column's groups start below what the
    // column holds above them.
    const int leftEnd = xM - w;
    int left = heading, right = heading;

    CPrintGroup required(dc, x0, leftEnd);
    int s = row.Below(2, left);
    // Without "M (st)" nothing stands beside "erf Wx".
    required.Text(row.At(2) + s, Res(IDS_ERF_WX) + L"  ", m_strErfW, m_bShowMSt ? 0 : rect.right);
    required.Text(row.At(3) + s, Res(IDS_ERF_IX), m_strErfI);
    if (m_bShowMf)
        required.Text(row.At(4) + s, L"M (f)", m_strMf);
    left = required.Print();
    CPrintGroup deflection(dc, xM, rect.right);
    s = row.Below(2, right);
    if (m_bShowMSt)
        deflection.Text(row.At(2) + s, L"M (st)", m_strMSt);
    deflection.Text(row.At(3) + s, Res(IDS_F_GES) + L"  ", m_strFges);
    deflection.Text(row.At(4) + s, Res(IDS_F_SCH), m_strFsch);
    right = deflection.Print();
    if (kind.supportForces) {
        // Nothing stands beside the support forces.
        CPrintGroup forces(dc, x0, rect.right);
        forces.Text(row.At(5) + row.Below(5, std::max(left, right)), Res(IDS_HW), m_strHw);
        left = right = forces.Print();
    } else if (kind.sloped) {
        CPrintGroup drift(dc, x0, leftEnd);
        drift.Text(row.At(5) + row.Below(5, left), Res(IDS_M_FZUS), m_strMfZus);
        left = drift.Print();
        CPrintGroup loads(dc, xM, rect.right);
        loads.Text(row.At(5) + row.Below(5, right), Res(IDS_QK_QI), m_strQkQi);
        right = loads.Print();
    }
    if (kind.windLoaded) {
        CPrintGroup wind(dc, x0, kind.roof ? rect.right : leftEnd);
        s = row.Below(7, kind.roof ? std::max(left, right) : left);
        wind.Text(row.At(7) + s, Res(IDS_WINDZONENBEREICHE), m_strBereiche);
        wind.Text(row.At(8) + s, Res(IDS_BEIWERTE), m_strBeiwerte);
        wind.Text(row.At(9) + s, Res(IDS_WINDDRUCK), m_strWze);
        left = wind.Print();
        if (kind.roof) {
            right = left;
        } else {
            CPrintGroup areas(dc, xM, rect.right);
            s = row.Below(7, right);
            areas.Heading(row.At(7) + s, Res(IDS_WANDFLAECHEN), GetPrintFontNormal());
            areas.Text(row.At(8) + s, Res(IDS_BEREICHE), m_strBreiten);
            right = areas.Print();
        }
    }

    if (!m_nProfileFound) {
        // The series text alone below both columns, over the whole width.
        CPrintGroup series(dc, x0, rect.right);
        series.Text(row.At(10.5) + row.Below(10.5, std::max(left, right)), Res(IDS_PROFILSERIE),
                    m_strSerie);
        const int bottom = series.Print();
        PrintHint(dc, m_strHinweis, x0, rect.right, std::max(row.At(24.5), bottom + line),
                  bottom + line / 2, rect.bottom);
        return;
    }
    CPrintGroup series(dc, x0, leftEnd);
    s = row.Below(10.5, left);
    series.Text(row.At(10.5) + s, Res(IDS_PROFILSERIE), m_strSerie, rect.right);
    series.Text(row.At(11.5) + s, Res(IDS_ARTIKELNUMMER) + L"       ", L" " + m_strArtikelNr);
    left = series.Print();
    CPrintGroup profile(dc, xM, rect.right);
    s = row.Below(11.5, right);
    profile.Text(row.At(14.5) + s, Res(IDS_DURCHBG_FGES), m_strProfilFges);
    profile.Text(row.At(11.5) + s, L"A", m_strA);
    profile.Text(row.At(12.5) + s, L"Wx", m_strWx);
    profile.Text(row.At(13.5) + s, L"Ix", m_strIx);
    profile.Text(row.At(15.5) + s, Res(IDS_DURCHBG_FSCH), m_strProfilFsch);
    profile.Text(row.At(16.5) + s, Res(IDS_SPANNUNG), m_strSpannung);
    right = profile.Print();
    if (m_bSteelSeries && !m_ProfilCombo.IsEmpty())
        if (IResultSteelBranch* steel = GetResultSteelBranch()) {
            const int below = steel->PrintRows(*this, m_ProfilCombo.GetAt(0).catalogueIndex, dc, xM,
                                               std::max(row.At(18), right), line);
            right = std::max(right, below + line);
        }
    // The hint one blank line below the depth row; the picture gives up height for it, down
    // to two lines.
    const int hintHeight = int(HintLines(dc, m_strHinweis, rect.right - x0).size()) * line;
    const int pictureTop = row.At(14.5) + row.Below(14.5, left + line);
    const int pictureBottom =
        std::max(pictureTop + 2 * line,
                 std::min(pictureTop + 7 * line, rect.bottom - hintHeight - 3 * line));
    PrintProfilePicture(dc, CRect(x0, pictureTop, xM - 5 * w, pictureBottom));
    CPrintGroup depth(dc, x0, leftEnd);
    depth.Text(pictureBottom + line, Res(IDS_PROFILTIEFE), m_strPh);
    const int bottom = std::max(depth.Print(), right);
    // A long property list pushes the hints down instead of running into them.
    PrintHint(dc, m_strHinweis, x0, rect.right, bottom + line, bottom, rect.bottom);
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
