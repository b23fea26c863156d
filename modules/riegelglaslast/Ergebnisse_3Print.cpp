// The result half of the glass-load sheet.
#include "core/Helpers.h"
#include "modules/riegelglaslast/Ergebnisse_3.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "ui/PrintLines.h"

#include <algorithm>
#include <string>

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
// The labels of the result page's deflections and of the chosen profile's own weight.
constexpr int kLabelFges = -6, kLabelFgg = -7, kLabelFeg = -8, kLabelEG = 1057;

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

// Rows of the sheet: whole or half lines below the first line, moved down by what wrapped
// values above them took.
struct Rows {
    double y0 = 0.0;
    double h = 0.0;
    int shift = 0;
    int At(double k) const { return static_cast<int>(y0 + k * h) + shift; }
};

// A label of the result page as the screen shows it, without its " =".
CString ScreenLabel(int control, const wchar_t* fallback) {
    std::wstring text = fallback;
    if (const KvDlgTemplate* page = FindDialogTemplate(IDD_ERGEBNISSE_3))
        for (const KvDlgItem* item : page->controls)
            if (item->id == control) {
                text = DialogItemText(IDD_ERGEBNISSE_3, *item);
                break;
            }
    while (!text.empty() && (text.back() == L' ' || text.back() == L'='))
        text.pop_back();
    return CString(text.c_str());
}

} // namespace

void CErgebnisse_3::PrintPage(CDC* dc, CRect& rect) {
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    const int w = xg.cx;
    const double h = xg.cy;
    const int x1 = rect.left + 2 * w;
    const int x2 = (rect.left + rect.right) / 2 + 5 * w;
    const int leftEnd = x2 - w;
    Rows row{static_cast<double>(static_cast<int>(rect.top + 4.5 * h)), h};

    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x1, row.At(0), Res(IDS_ERGEBNISSE));

    CPrintGroup loads(dc, x1, leftEnd);
    loads.Text(row.At(1.5), Res(IDS_ERF_IY) + L"       ", m_strErfIy);
    loads.Text(row.At(3), Res(IDS_GLASGEWICHT), m_strGlasgewicht);
    loads.Text(row.At(4.5), Res(IDS_RIEGELGEWICHT), m_strRiegelgewicht);
    // Nothing stands beside the support force.
    loads.Text(row.At(6), L"Ap", m_strAuflagerkraft + L" " + m_strAuflagerLabel, rect.right);
    int bottom = loads.Print();
    CPrintGroup deflections(dc, x2, rect.right);
    deflections.Text(row.At(1.5), ScreenLabel(kLabelFges, L"fges"), m_strFges);
    deflections.Text(row.At(3), ScreenLabel(kLabelFgg, L"fgg"), m_strFgg);
    deflections.Text(row.At(4.5), ScreenLabel(kLabelFeg, L"feg"), m_strFeg);
    deflections.Print();
    row.shift = std::max(loads.GetShift(), deflections.GetShift());

    ProfilEntry e;
    const bool selected = GetSelectedEntry(e);
    // A steel catalogue profile prints its block as a database profile does.
    const bool profileBlock = m_nSearched != 0 || (IsSteelSeries() && selected);
    if (ExceedsMakerDeflection()) {
        dc->SelectObject(GetPrintFontBold());
        const int below = PrintWrapped(dc, x1, std::max(row.At(profileBlock ? 7.5 : 9), bottom),
                                       rect.right, Res(IDS_MAX_DURCHBIEGUNG));
        row.shift += std::max(0, below - row.At(profileBlock ? 8.5 : 10));
        bottom = below;
    }
    // Without the profile's rows the series text may take the whole width.
    CPrintGroup series(dc, x1, profileBlock ? leftEnd : rect.right);
    if (!profileBlock) {
        series.Text(row.At(10), Res(IDS_PROFILSERIE), m_strSerie);
        series.Print();
        return;
    }
    // Nothing stands beside the series.
    series.Text(row.At(9), Res(IDS_PROFILSERIE), m_strSerie, rect.right);
    series.Print();
    row.shift += series.GetShift();
    CPrintGroup article(dc, x1, leftEnd);
    article.Text(row.At(10.5), Res(IDS_ARTIKELNUMMER) + L"       ", m_strArtikelNr);
    article.Print();
    const int shift = row.shift + article.GetShift();
    CPrintGroup profile(dc, x2, rect.right);
    profile.Text(row.At(15), Res(IDS_DURCHBG_FGES), m_strProfilF);
    profile.Text(row.At(10.5), L"A  ", m_strA);
    profile.Text(row.At(12), ScreenLabel(kLabelEG, L"EG"), m_strEG);
    profile.Text(row.At(13.5), L"Iy", m_strIy);
    profile.Print();
    row.shift = shift;
    CPrintGroup depth(dc, x1, leftEnd);
    depth.Text(row.At(23), Res(IDS_PROFILTIEFE), m_strPh);
    depth.Print();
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
