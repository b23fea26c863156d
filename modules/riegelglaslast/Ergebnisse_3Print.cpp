// The result half of the glass-load sheet.
#include "core/Helpers.h"
#include "modules/riegelglaslast/Ergebnisse_3.h"
#include "platform/ui/DC.h"
#include "ui/PrintLines.h"

namespace {

constexpr unsigned IDS_ERGEBNISSE = 33568;
constexpr unsigned IDS_ERF_IY = 33579;
constexpr unsigned IDS_GLASGEWICHT = 33581;
constexpr unsigned IDS_RIEGELGEWICHT = 32810;
constexpr unsigned IDS_PROFILSERIE = 33572;
constexpr unsigned IDS_ARTIKELNUMMER = 33573;
constexpr unsigned IDS_PROFILTIEFE = 33574;
constexpr unsigned IDS_DURCHBG_FGES = 33575;
constexpr unsigned IDS_KEIN_BILD = 32829;
constexpr unsigned IDS_MAX_DURCHBIEGUNG = 61631;

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

// Rows of the sheet: whole or half lines below the first line.
struct Rows {
    double y0 = 0.0;
    double h = 0.0;
    int At(double k) const { return static_cast<int>(y0 + k * h); }
};

} // namespace

void CErgebnisse_3::PrintPage(CDC* dc, CRect& rect) {
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    const int w = xg.cx;
    const double h = xg.cy;
    const int x1 = rect.left + 2 * w;
    const int x2 = (rect.left + rect.right) / 2 + 5 * w;
    const Rows row{static_cast<double>(static_cast<int>(rect.top + 4.5 * h)), h};

    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x1, row.At(0), Res(IDS_ERGEBNISSE));

    int column = 0;
    PrintLabelValue(dc, x1, row.At(1.5), column, Res(IDS_ERF_IY) + L"       ", m_strErfIy);
    PrintLabelValue(dc, x1, row.At(3), column, Res(IDS_GLASGEWICHT), m_strGlasgewicht);
    PrintLabelValue(dc, x1, row.At(4.5), column, Res(IDS_RIEGELGEWICHT), m_strRiegelgewicht);
    PrintLabelValue(dc, x1, row.At(6), column, L"Ap",
                    m_strAuflagerkraft + L" " + m_strAuflagerLabel);
    column = 0;
    PrintLabelValue(dc, x2, row.At(1.5), column, L"fges", m_strFges);
    PrintLabelValue(dc, x2, row.At(3), column, L"fgg", m_strFgg);
    PrintLabelValue(dc, x2, row.At(4.5), column, L"feg", m_strFeg);

    ProfilEntry e;
    const bool selected = GetSelectedEntry(e);
    // A steel catalogue profile prints its block as a database profile does.
    const bool profileBlock = m_nSearched != 0 || (IsSteelSeries() && selected);
    if (ExceedsMakerDeflection()) {
        dc->SelectObject(GetPrintFontBold());
        dc->TextOut(x1, row.At(profileBlock ? 7.5 : 9), Res(IDS_MAX_DURCHBIEGUNG));
    }
    if (!profileBlock) {
        column = 0;
        PrintLabelValue(dc, x1, row.At(10), column, Res(IDS_PROFILSERIE), m_strSerie);
        return;
    }
    column = 0;
    PrintLabelValue(dc, x1, row.At(9), column, Res(IDS_PROFILSERIE), m_strSerie);
    column = 0;
    PrintLabelValue(dc, x1, row.At(10.5), column, Res(IDS_ARTIKELNUMMER) + L"       ",
                    m_strArtikelNr);
    column = 0;
    // The longest label of the column fixes where its values start.
    PrintLabelValue(dc, x2, row.At(15), column, Res(IDS_DURCHBG_FGES), m_strProfilF);
    PrintLabelValue(dc, x2, row.At(10.5), column, L"A  ", m_strA);
    PrintLabelValue(dc, x2, row.At(12), column, L"EG", m_strEG);
    PrintLabelValue(dc, x2, row.At(13.5), column, L"Iy", m_strIy);
    column = 0;
    PrintLabelValue(dc, x1, row.At(23), column, Res(IDS_PROFILTIEFE), m_strPh);
    PrintPicture(dc, CRect(x1, row.At(12.5), (rect.left + rect.right) / 2, row.At(22)));
}

void CErgebnisse_3::PrintPicture(CDC* dc, const CRect& area) {
    ProfilEntry e;
    if (!GetSelectedEntry(e))
        return;
    if (DrawEntryPicture(e, dc, area))
        return;
    CRect text = area;
    dc->SelectObject(GetPrintFontNormal());
    dc->DrawText(Res(IDS_KEIN_BILD), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}
