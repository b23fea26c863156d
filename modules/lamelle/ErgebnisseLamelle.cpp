/*
 * Turns the inputs of a lamella into permissible spans and support forces, then shows and prints
 * them. SetInputs must run first: it evaluates three wind cases, keeps the record of the largest
 * line load in m_Record and the spans computed from that load in m_Spans. The dialog texts, the
 * painted profile picture and the printed page read the stored members and compute no spans of
 * their own. PrintPage lays its output out in multiples of the text height and passes the end of
 * it back in rect.top.
 */
#include "modules/lamelle/ErgebnisseLamelle.h"

#include "core/Helpers.h"
#include "database/KaveroDataFile.h"
#include "database/SerieManager.h"
#include "loads/LastDat.h"
#include "loads/LoadFormulas.h"
#include "loads/WindLoadContext.h"
#include "platform/MessageBox.h"
#include "ui/PrintLines.h"
#include "ui/ShellSeams.h"

#include <algorithm>

namespace {
constexpr UINT IDD_ERGEBNISSE_LAMELLE = 277;
constexpr int IDC_PICTURE = 1281;
constexpr int IDC_L1 = 1286;
constexpr int IDC_L2 = 1287;
constexpr int IDC_L3 = 1288;
constexpr int IDC_FMIN = 1289;
constexpr int IDC_FGEG = 1290;
constexpr int IDC_SERIE = 1014;
constexpr int IDC_ARTIKEL = 1291;
constexpr int IDC_A = 1025;
constexpr int IDC_WY = 1026;
constexpr int IDC_IY = 1027;
constexpr int IDC_PROFILBILD = 1182;
constexpr int IDC_DRUCKEN = 1065;
constexpr UINT IDB_HORIZONTAL = 279;
constexpr UINT IDB_VERTICAL = 284;

constexpr unsigned IDS_ERGEBNISSE = 33568;
constexpr unsigned IDS_ANNAHME = 61563;
constexpr unsigned IDS_FALL_VOLLAST = 61565;
constexpr unsigned IDS_FALL_EIGENLAST = 61566;
constexpr unsigned IDS_FALL_SPANNUNG = 72001;
constexpr unsigned IDS_MAX_SPANNWEITE = 61477;
constexpr unsigned IDS_F_MIN = 61480;
constexpr unsigned IDS_F_GEW = 61481;
constexpr unsigned IDS_WINDZONENBEREICHE = 61490;
constexpr unsigned IDS_EINTEILUNG = 61554;
constexpr unsigned IDS_BEIWERT_CPE = 61491;
constexpr unsigned IDS_BEREICHE = 61510;
constexpr unsigned IDS_BEIWERT_LAM = 61561;
constexpr unsigned IDS_PROFILSERIE = 33572;
constexpr unsigned IDS_ARTIKELNUMMER = 33573;
constexpr unsigned IDS_PROFILTIEFE = 33574;
constexpr unsigned IDS_LAMELLENBREITE = 61562;
constexpr unsigned IDS_KEIN_BILD = 32829;

// An L3 at or below this counts as absent, and SpanText shows a dash for it.
constexpr double kEps = 1e-6;
// The page shows no span beyond this; the calculation keeps the full value.
constexpr double kShownStressSpanLimit = 6.0;

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

std::wstring WithUnit(double v, const wchar_t* unit) {
    return DoubleToWString(v) + unit;
}

const CKaveroDataFile* ProfileData() {
    return ApplicationProfileData();
}
} // namespace

CErgebnisseLamelle::CErgebnisseLamelle(CWnd* parent) : CEavDialog(IDD_ERGEBNISSE_LAMELLE, parent) {
    // Nothing to store: "Zurück" ends the page at once.
    MapCommand(IDC_ZURUECK, [this] { EndDialog(kPageBack); });
    MapCommand(IDC_BEENDEN, [this] { EndDialog(kPageFinish); });
    MapCommand(IDC_DRUCKEN, [this] { OnDrucken(); });
}

// Results of an earlier run are cleared before the first evaluation, so a false return leaves
// default spans and a freshly initialised record, though the new profile, orientation and tilt are
// already stored.
bool CErgebnisseLamelle::SetInputs(bool horizontal, double ownWeight, const LamellaProfile& profile,
                                   double ice, double n, double f, const la::CLastDat& lastDat,
                                   double L, const TiltSetting& tilt) {
    m_bHorizontal = horizontal;
    m_Tilt = tilt;
    m_Profile = profile;
    m_Spans = LamellaSpans{};
    InitLoadRecord(m_Record);
    m_strError.clear();

    // The calculation works in kN and m, with 1 kg taken as 0.01 kN: 5 kg/m becomes 0.05 kN/m, a
    // width of 200 mm becomes 0.2 m and a span of 300 cm becomes 3 m.
    const double g = ownWeight * 0.01;
    const double b = profile.width * 0.001;
    const double Lm = L * 0.01;

    CWindLoadContext context(&lastDat);
    struct Case {
        uint32_t kind;
        uint8_t variant;
    } const cases[3] = {{2, 1}, {2, 0}, {1, 0}};
    // Each case fills a record of its own, because the whole record of the governing case is
    // needed later for the printed wind areas and coefficients.
    CLoadRecord records[3];
    for (int i = 0; i < 3; ++i) {
        InitLoadRecord(records[i]);
        if (!context.WindLoadCheckLamelle(cases[i].kind, cases[i].variant, horizontal ? 0 : 1, Lm,
                                          b, records[i], m_strError)) {
            if (!m_strError.empty())
                AfxMessageBox(m_strError.c_str(), MB_OK | MB_ICONSTOP);
            return false;
        }
    }
    double p = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double qi = LamellaLineLoad(horizontal, records[i].q, records[i].cpSecondStrip, g,
                                          ice, b, int(cases[i].kind), tilt);
        // The first case is taken unconditionally, so a record is chosen even when no load is
        // above zero. A tie keeps the earlier case: loads of 0.30, 0.45 and 0.45 kN/m give the
        // second record.
        if (i == 0 || qi > p) {
            p = qi;
            m_Record = records[i];
        }
    }
    m_Spans = ComputeLamellaSpans(horizontal, g, b, profile.Iy, profile.Wy, ice, n, f, Lm, p);
    return true;
}

std::wstring CErgebnisseLamelle::SpanText(int which) const {
    switch (which) {
    case 0:
        return WithUnit(m_Spans.L1, L" m");
    case 1:
        // The cap touches this text alone: an L2 of 7.4 m reads 6 m here, m_Spans.L2 stays 7.4,
        // and PrintPage takes Lmin uncapped.
        return WithUnit(m_Spans.L2 > kShownStressSpanLimit ? kShownStressSpanLimit : m_Spans.L2,
                        L" m");
    case 2:
        return m_Spans.L3 > kEps ? WithUnit(m_Spans.L3, L" m") : L" - ";
    case 3:
        return WithUnit(m_Spans.Fmin, L" kN");
    default:
        return WithUnit(m_Spans.Fgeg, L" kN");
    }
}

std::wstring CErgebnisseLamelle::GoverningCaseText() const {
    // The heading names the limit of the span printed below it.
    switch (m_Spans.governingCase) {
    case LamellaCase::ownWeightDeflection:
        return LoadResString(IDS_FALL_EIGENLAST);
    case LamellaCase::stress:
        return LoadResString(IDS_FALL_SPANNUNG);
    default:
        return LoadResString(IDS_FALL_VOLLAST);
    }
}

BOOL CErgebnisseLamelle::OnInitDialog() {
    // The framework's initialisation only: nothing to load, the caption is the template's.
    CDialog::OnInitDialog();
    UpdateData(FALSE);
    ChoosePicture();
    UpdateTexts();
    return TRUE;
}

void CErgebnisseLamelle::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PICTURE, m_Picture);
}

void CErgebnisseLamelle::ChoosePicture() {
    CBitmap& bitmap = m_bHorizontal ? m_bmpHorizontal : m_bmpVertical;
    // Loaded at first use and then kept as a member: the static control gets the bare handle, so
    // the bitmap has to live as long as the control shows it.
    if (!bitmap.IsCreated())
        bitmap.LoadBitmap(m_bHorizontal ? IDB_HORIZONTAL : IDB_VERTICAL);
    m_Picture.SetBitmap(bitmap.GetSafeHandle());
}

void CErgebnisseLamelle::UpdateTexts() {
    SetDlgItemText(IDC_L1, SpanText(0).c_str());
    SetDlgItemText(IDC_L2, SpanText(1).c_str());
    SetDlgItemText(IDC_L3, SpanText(2).c_str());
    SetDlgItemText(IDC_FMIN, SpanText(3).c_str());
    SetDlgItemText(IDC_FGEG, SpanText(4).c_str());
    CSerieManager& series = CSerieManager::Instance();
    // The series name is looked up at this moment and is not part of the stored profile, so it
    // follows the current default series.
    SetDlgItemText(IDC_SERIE, series.GetSeriesName(series.GetDefaultSeries()).c_str());
    SetDlgItemText(IDC_ARTIKEL, m_Profile.artikelNr.c_str());
    SetDlgItemText(IDC_A, WithUnit(m_Profile.A, L" cm²").c_str());
    SetDlgItemText(IDC_WY, WithUnit(m_Profile.Wy, L" cm³").c_str());
    SetDlgItemText(IDC_IY, WithUnit(m_Profile.Iy, L" cm^4").c_str());
}

// Without the frame control the rectangle stays empty. The window rectangle comes in screen
// coordinates, while OnPaint draws in client coordinates.
RECT CErgebnisseLamelle::PictureArea() const {
    RECT rc{0, 0, 0, 0};
    if (CWnd* frame = GetDlgItem(IDC_PROFILBILD)) {
        frame->GetWindowRect(&rc);
        ScreenToClient(&rc);
    }
    return rc;
}

void CErgebnisseLamelle::OnPaint() {
    // CPaintDC has to be created in any case, because it validates the update region; otherwise
    // Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    RECT rc = PictureArea();
    dc.FillSolidRect(&rc, RGB(180, 180, 180));
    dc.Draw3dRect(&rc, RGB(100, 100, 100), RGB(255, 255, 255));
    rc.left += 3;
    rc.top += 3;
    rc.right -= 3;
    rc.bottom -= 3;
    dc.SetTextColor(RGB(180, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.SelectStockObject(ANSI_VAR_FONT);
    const CKaveroDataFile* data = ProfileData();
    RECT picture = rc;
    // The lowest 25 pixels are kept for the depth caption: in a frame 200 high the inset leaves
    // 194, the picture gets 169 and the caption band 25.
    picture.bottom -= 25;
    // The index is checked before GetAt. Missing data, an invalid index or a failed DrawImage fall
    // through to the text at the end, which uses the full inset area.
    if (data && data->IsValidIndex(m_Profile.imageIndex) &&
        data->GetAt(m_Profile.imageIndex).DrawImage(&dc, picture)) {
        RECT band = rc;
        band.top = picture.bottom;
        const CString text =
            Res(IDS_PROFILTIEFE) + L": " + CString(DoubleToWString(m_Profile.width)) + L" mm";
        dc.DrawText(text, &band, DT_CENTER | DT_WORDBREAK);
        return;
    }
    dc.DrawText(Res(IDS_KEIN_BILD), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CErgebnisseLamelle::OnDrucken() {
    PrintThroughActiveView(FALSE);
}

void CErgebnisseLamelle::PrintPicture(CDC* dc, const CRect& rect) const {
    // A table without a picture column gives the index -1, and the space on paper is then left
    // blank, without the text for a missing picture.
    if (m_Profile.imageIndex == -1)
        return;
    const CKaveroDataFile* data = ProfileData();
    if (data && data->IsValidIndex(m_Profile.imageIndex) &&
        data->GetAt(m_Profile.imageIndex).DrawImage(dc, rect))
        return;
    RECT rc = rect;
    dc->DrawText(Res(IDS_KEIN_BILD), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Positions are counted in text heights from y0, and shift collects the extra height of wrapped
// blocks. A block has to be printed before its growth is read and added, and the blocks below it
// are placed after that.
void CErgebnisseLamelle::PrintPage(CDC* dc, CRect& rect) {
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    const int h = xg.cy, w = xg.cx;
    const int x0 = rect.left + 2 * w;
    const int xm = (rect.left + rect.right) / 2 + 2 * w;
    const int y0 = rect.top + h;
    auto line = [&](double k) { return static_cast<int>(y0 + k * h); };

    dc->SelectObject(GetPrintFontBold());
    const CString title = Res(IDS_ERGEBNISSE);
    dc->TextOut(x0, line(0), title);
    const int titleWidth = dc->GetTextExtent(title).cx;
    dc->SelectObject(GetPrintFontNormal());
    const int assumption = static_cast<int>(x0 + 1.3 * titleWidth);
    // The wrapped assumption may run past the next heading. If it ends at 190 while line(1.5) is
    // 160, everything below moves down by 30; a shorter text gives no shift.
    int shift = std::max(0, PrintWrapped(dc, assumption, line(0), rect.right, Res(IDS_ANNAHME)) -
                                line(1.5));

    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x0, line(1.5) + shift, CString(GoverningCaseText()));
    // The largest span the lamella allows (the smallest of the three spans) and the two
    // forces share a column behind the longest of their labels.
    CPrintGroup spans(dc, x0, rect.right);
    spans.BoldText(line(3) + shift, Res(IDS_MAX_SPANNWEITE),
                   CString(WithUnit(m_Spans.Lmin, L" m")));
    spans.Text(line(4) + shift, Res(IDS_F_MIN), CString(WithUnit(m_Spans.Fmin, L" kN")));
    spans.Text(line(5) + shift, Res(IDS_F_GEW), CString(WithUnit(m_Spans.Fgeg, L" kN")));
    spans.Print();
    shift += spans.GetShift();

    CPrintGroup wind(dc, x0, xm - w);
    wind.Text(line(6.5) + shift, Res(IDS_WINDZONENBEREICHE),
              CString(FormatWindAreas(m_Record, 1, 0)));
    wind.Text(line(7.5) + shift, Res(IDS_BEIWERT_CPE), CString(FormatNumberOrDash2(m_Record)));
    CString gamma;
    gamma.Format(L"%.2f", PartialSafetyFactor(int32_t(m_Record.kind), uint32_t(m_Tilt.tiltIndex),
                                              m_Tilt.rigid ? 1 : 0));
    wind.Text(line(8.5) + shift, Res(IDS_BEIWERT_LAM), gamma);
    wind.Print();
    dc->SelectObject(GetPrintFontMedium());
    const int areasTop = PrintWrapped(dc, xm, line(6.5) + shift, rect.right, Res(IDS_EINTEILUNG));
    CPrintGroup areas(dc, xm, rect.right);
    // The widths start at their normal line or below the wrapped heading, whichever is lower on
    // the page.
    areas.Text(std::max(line(7.5) + shift, areasTop), Res(IDS_BEREICHE),
               CString(FormatZoneWidths(m_Record)));
    areas.Print();
    // The two columns stand side by side, so the taller one moves the rest: shifts of 20 and 45
    // add 45.
    shift += std::max(wind.GetShift(), std::max(0, areas.GetShift()));

    CSerieManager& series = CSerieManager::Instance();
    CPrintGroup profile(dc, x0, xm - w);
    // Nothing stands beside the series.
    profile.Text(line(11) + shift, Res(IDS_PROFILSERIE),
                 CString(series.GetSeriesName(series.GetDefaultSeries())), rect.right);
    profile.Text(line(12) + shift, Res(IDS_ARTIKELNUMMER) + CString(L' ', 7),
                 CString(m_Profile.artikelNr));
    profile.Print();
    CPrintGroup values(dc, xm, rect.right);
    values.Text(line(12) + shift, CString(L"A") + CString(L' ', 5),
                CString(WithUnit(m_Profile.A, L" cm²")));
    values.Text(line(13) + shift, L"Wy", CString(WithUnit(m_Profile.Wy, L" cm³")));
    values.Text(line(14) + shift, L"Iy", CString(WithUnit(m_Profile.Iy, L" cm^4")));
    values.Print();
    shift += profile.GetShift();

    PrintPicture(dc, CRect(x0, line(14) + shift, xm - 5 * w, line(23) + shift));
    CPrintGroup width(dc, x0, xm - w);
    width.Text(line(25) + shift, Res(IDS_LAMELLENBREITE),
               CString(WithUnit(m_Profile.width, L" mm")));
    const int bottom = width.Print();
    rect.top = std::max(line(26) + shift, bottom);
}
