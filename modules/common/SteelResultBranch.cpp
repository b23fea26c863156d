/*
 * Connects the result page with the steel catalogue: it turns a catalogue index into a profile
 * entry, checks the selected item for buckling, and draws and prints it. Index lookups go through
 * MontanCatalogueItem, and its null result ends the work early. CheckBuckling builds its inputs
 * from the current position and the page's result and stores texts and colours on the page;
 * PrintRows reads them back, so the checks have to run before printing. Filling an entry also
 * switches the shared material.
 */
#include "modules/common/SteelResultBranch.h"

#include "core/Helpers.h"
#include "core/Werkstoff.h"
#include "core/WinBmpEx.h"
#include "modules/common/Ergebnisse_12567.h"
#include "platform/ui/DC.h"
#include "project/Auftrag.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/ZweifeldtraegerPosition.h"
#include "steel/dialogs/DialogMontanstahl.h"
#include "steel/dialogs/SteelDialogSupport.h"
#include "steel/Item.h"
#include "steel/MontanCatalogue.h"
#include "steel/MosItems.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Printed pictures are made at most this wide and stretched into their frame.
constexpr int kPrintPictureWidth = 600;

constexpr unsigned IDS_MASSE = 61605;
constexpr unsigned IDS_KG = 61606;
constexpr unsigned IDS_NW_BIEGEKNICKEN = 61619;
constexpr unsigned IDS_NW_BIEGEDRILLKNICKEN = 61620;
// A check that is not passed.
constexpr COLORREF kRed = RGB(255, 0, 0);
// An axial force (kN) or a span moment (kNm) up to this is none.
constexpr double kNoLoad = 1e-6;
constexpr unsigned IDS_NACHWEIS_NICHT_MOEGLICH = 73000;
constexpr unsigned IDS_NICHT_NACHGEWIESEN = 73002;

CString Res(unsigned id) {
    return CString(LoadResString(id).c_str());
}

// Passes two numbers in each case; a format with one placeholder ignores the second.
CString Format(const wchar_t* format, double a, double b) {
    wchar_t buf[64];
    std::swprintf(buf, 64, format, a, b);
    return CString(buf);
}

CPosition* CurrentPosition() {
    return GetCurrentAuftrag().GetCurrentPosition();
}

// Used both for running the checks and for printing their rows, so the two stay in step. Null
// counts as not checked.
bool IsCheckedPost(const CPosition* position) {
    return position && (position->IsPfostenLF() || position->IsZweifeldtraegerWinsogAnprall());
}

// Runs one check over the inputs: the larger ratio, the later one on a tie; false when one
// of them did not run.
template <typename Check>
bool RunCheck(const std::vector<CProfilInput>& inputs, Check check, double& ratio) {
    // Without this an empty list would report success with ratio 0, which reads as a passed check.
    if (inputs.empty())
        return false;
    ratio = 0.0;
    bool first = true;
    for (const CProfilInput& in : inputs) {
        double r = 0.0;
        // One input that cannot be checked voids the whole run. ratio may then hold the value of
        // an earlier input, so it counts only when true is returned.
        if (!check(in, r))
            return false;
        if (first || r >= ratio)
            ratio = r;
        first = false;
    }
    return true;
}

} // namespace

const mos::IItem* MontanCatalogueItem(int catalogueIndex) {
    const MontanCatalogue& catalogue = GetMontanCatalogue();
    // Covers an index that no longer fits the catalogue as well as a negative one, which the cast
    // below would turn into a huge position.
    if (catalogueIndex < 0 || catalogueIndex >= int(catalogue.size()))
        return nullptr;
    return catalogue[size_t(catalogueIndex)];
}

bool DrawMontanPicture(int catalogueIndex, CDC* dc, const RECT& area) {
    const mos::IItem* item = MontanCatalogueItem(catalogueIndex);
    if (!item || !dc)
        return false;
    int w = area.right - area.left, h = area.bottom - area.top;
    if (w <= 0 || h <= 0)
        return false;
    if (dc->IsPrinting() && w > kPrintPictureWidth) {
        // Keeps the proportions: 2400 x 1200 becomes 600 x 300. The lower bound of 1 stops a very
        // flat area from rounding to height 0. The height must be worked out before w is
        // overwritten.
        h = std::max(1, int(std::lround(double(h) * kPrintPictureWidth / w)));
        w = kPrintPictureWidth;
    }
    CWinBmpEx* picture = item->RenderPicture(w, h);
    if (!picture)
        return false;
    DrawBitmapInFrame(dc, area, picture);
    // The rendered picture is owned here and is needed until it has been drawn.
    delete picture;
    return true;
}

// Gives one input for a facade post, two for a two-span post and an empty list for other kinds.
// Moments count by magnitude and get their sign here: the span moment goes in positive, the
// support moment negative. A span moment of -400 kN·cm becomes 0.015 * 400 = 6.
std::vector<CProfilInput> BucklingInputs(const CPosition& position, UINT loadCase,
                                         double spanMomentKNcm, double supportMomentKNcm,
                                         double spanM) {
    std::vector<CProfilInput> inputs;
    const bool otherFace = loadCase == 2 || loadCase == 3;
    const double mf = 0.015 * std::fabs(spanMomentKNcm);
    if (position.IsPfostenLF()) {
        const auto* p = dynamic_cast<const CEinfeldtraegerPosition*>(&position);
        // The kind flag and the actual class must agree; if not, the empty list makes the checks
        // show a dash.
        if (!p)
            return inputs;
        // Grows with both field widths, the glass layers and the span: widths 1.2 and 1.2, 2
        // layers and 4 m give 0.016875 * 2.4 * 2 * 4 = 0.324.
        const double n = 0.016875 * (p->m_dFeldbreiteLinks + p->m_dFeldbreiteRechts) *
                         p->m_dGlasschichten * spanM;
        inputs.emplace_back(otherFace, 0.0, n, 0.0, mf, spanM, p->m_dAbstandScheibe);
    } else if (position.IsZweifeldtraegerWinsogAnprall()) {
        const auto* p = dynamic_cast<const CZweifeldtraegerPosition*>(&position);
        if (!p)
            return inputs;
        const double load =
            0.016875 * p->m_dGlasschichten * (p->m_dFeldbreiteLinks + p->m_dFeldbreiteRechts);
        // The two-span case takes its lengths from the position and leaves spanM unused.
        const double l1 = p->m_dStablaengeL1, l2 = p->m_dStablaengeL2;
        const double n1 = load * l1;
        const double ms = -0.015 * std::fabs(supportMomentKNcm);
        // The force builds up over both spans. With a load of 0.081, l1 = 3 and l2 = 4, this input
        // gets 0.243 and 0.567, the next one 0 and 0.243.
        inputs.emplace_back(otherFace, n1, load * (l1 + l2), ms, mf, l1, p->m_dAbstandScheibe);
        inputs.emplace_back(otherFace, 0.0, n1, ms, mf, l2, p->m_dAbstandScheibe);
    }
    return inputs;
}

// failed is only ever set, so the caller must start it at false. The unrounded ratio decides:
// 1.004 fails although it prints as 1.00.
CString BucklingRatioText(double ratio, bool& failed) {
    if (ratio <= 1.0)
        return Format(L" %.2f <= %.1f", ratio, 1.0);
    failed = true;
    return Format(L" %.2f > %.1f", ratio, 1.0) + L" " + Res(IDS_NICHT_ERFUELLT);
}

bool CSteelResultBranch::FindCandidate(int catalogueIndex, double requiredW, double requiredI,
                                       ProfilEntry& entry) {
    const mos::IItem* item = MontanCatalogueItem(catalogueIndex);
    if (!item)
        return false;
    CWerkstoff& material = CWerkstoff::GetInstance();
    // Tested before the entry is filled, because filling switches the shared material; a rejected
    // item leaves both entry and material as they were.
    if (!(item->GetWx() >= requiredW && item->GetIx() >= requiredI &&
          item->IsSteel() == material.IsBaustahl()))
        return false;
    FillMontanProfilEntry(*item, catalogueIndex, entry);
    return true;
}

void FillMontanProfilEntry(const mos::IItem& item, int catalogueIndex, ProfilEntry& entry) {
    const int m = item.GetMaterial();
    // Catalogue materials 0 to 3 map to types 1 to 4, so 2 becomes 3; other values fall back to
    // type 1.
    CWerkstoff::GetInstance().SetTyp(m >= 0 && m <= 3 ? m + 1 : 1);
    entry.artikelNr = item.GetArticleNumber().c_str();
    entry.profilart = 0.0;
    entry.a = item.GetArea();
    entry.iy = item.GetIy();
    entry.ix = item.GetIx();
    entry.ph = FormatDouble(item.GetDepth()).c_str();
    entry.wx = item.GetWx();
    entry.catalogueIndex = catalogueIndex;
    entry.imageIndex = -1;
}

// Each check ends as a dash, a ratio or a red "not verified" text. The dashes set up first remain
// when no item is selected, the position is not a checked post, or the loads are missing.
void CSteelResultBranch::CheckBuckling(CErgebnisse_12567& page) {
    const COLORREF normal = GetSysColor(COLOR_WINDOWTEXT);
    CString flexural = L"-", lateral = L"-";
    COLORREF flexuralColor = normal, lateralColor = normal;
    ProfilEntry entry;
    const mos::IItem* item =
        page.GetSelectedEntry(entry) ? MontanCatalogueItem(entry.catalogueIndex) : nullptr;
    const CPosition* position = CurrentPosition();
    bool failed = false, notComputed = false;
    if (item && IsCheckedPost(position)) {
        const CBerechnungsErgebnis& r = page.GetResult();
        const std::vector<CProfilInput> inputs = BucklingInputs(
            *position, page.GetLoadCase(), r.spanMoment, r.supportMoment, page.GetSpan());
        // Without an axial force or a span moment there is nothing the checks cover: "-".
        // Every other check that does not run is not passed.
        const bool loaded =
            !inputs.empty() && std::none_of(inputs.begin(), inputs.end(), [](const auto& in) {
                return in.axialForce <= kNoLoad || in.spanMoment <= kNoLoad;
            });
        // A ratio is shown whenever the check ran; loaded matters only when it did not. failed and
        // notComputed gather the outcome of both calls for the message at the end.
        auto show = [&](bool ran, double ratio, CString& text, COLORREF& color) {
            if (ran) {
                bool bad = false;
                text = BucklingRatioText(ratio, bad);
                if (bad) {
                    color = kRed;
                    failed = true;
                }
            } else if (loaded) {
                // A check that could not be carried out is not passed.
                text = L" " + Res(IDS_NICHT_NACHGEWIESEN);
                color = kRed;
                notComputed = true;
            }
        };
        double ratio = 0.0;
        bool ran = RunCheck(
            inputs,
            [item](const CProfilInput& in, double& v) {
                return item->CheckFlexuralBuckling(in, v);
            },
            ratio);
        // Has to come before the next run, which reuses ran and ratio.
        show(ran, ratio, flexural, flexuralColor);
        ran = RunCheck(
            inputs,
            [item](const CProfilInput& in, double& v) {
                return item->CheckLateralTorsionalBuckling(in, v);
            },
            ratio);
        show(ran, ratio, lateral, lateralColor);
    }
    // Set on each call, even without an item, so the results of an earlier selection do not
    // linger. The page has its texts before a message box opens.
    page.SetBucklingTexts(flexural, flexuralColor, lateral, lateralColor);
    // The span is in metres and goes in as centimetres: 3.5 m becomes 350.
    page.SetSlendernessText(
        item ? Format(L" %.2f", item->GetSlenderness(page.GetSpan() * 100.0), 0.0) : CString(L"-"));
    // At most one message appears, and a check that could not run outranks a failed one: a
    // flexural ratio of 1.2 beside a lateral check without result shows only the first text.
    if (notComputed)
        AfxMessageBox(Res(IDS_NACHWEIS_NICHT_MOEGLICH).GetString(), MB_OK | MB_ICONEXCLAMATION);
    else if (failed)
        AfxMessageBox(Res(IDS_NACHWEIS_NICHT_ERFUELLT).GetString(), MB_OK | MB_ICONEXCLAMATION);
}

bool CSteelResultBranch::DrawPicture(int catalogueIndex, CDC* dc, const RECT& area) {
    return DrawMontanPicture(catalogueIndex, dc, area);
}

int CSteelResultBranch::PrintRows(const CErgebnisse_12567& page, int catalogueIndex, CDC* dc, int x,
                                  int y, int h) {
    const mos::IItem* item = MontanCatalogueItem(catalogueIndex);
    // Returning y unchanged tells the caller that no rows were used.
    if (!item || !dc)
        return y;
    const mos::PropertyList rows = item->GetPropertyList();
    const CString massLabel = Res(IDS_MASSE);
    // The values start behind the widest label.
    int widest = dc->GetTextExtent(massLabel).cx;
    for (const auto& row : rows)
        widest = std::max(widest, int(dc->GetTextExtent(CString(row.first.c_str())).cx));
    // With x = 100, a widest label of 80 and 16 for "XX" the values start at 196.
    const int valueX = x + widest + dc->GetTextExtent(CString(L"XX")).cx;
    int line = y;
    for (const auto& [label, value] : rows) {
        dc->TextOut(x, line, CString(label.c_str()));
        dc->TextOut(valueX, line, CString(value.c_str()));
        line += h;
    }
    dc->TextOut(x, line, massLabel);
    // The mass is asked for with the length in millimetres: a span of 3.5 m becomes 3500.
    dc->TextOut(valueX, line,
                L" " + CString(FormatDouble2(item->GetMass(page.GetSpan() * 1000.0)).c_str()) +
                    L" " + Res(IDS_KG));
    // With five properties from y = 100 and h = 20 the mass stands at 200 and the two checks at
    // 220 and 240; the last of these is returned.
    int last = line;
    if (IsCheckedPost(CurrentPosition())) {
        // Right below the mass: a long property list must leave room for the hints.
        const int flexuralY = line + h;
        const int lateralY = line + 2 * h;
        const CString flexLabel = Res(IDS_NW_BIEGEKNICKEN);
        const CString latLabel = Res(IDS_NW_BIEGEDRILLKNICKEN);
        const int checkX =
            x + std::max(dc->GetTextExtent(flexLabel).cx, dc->GetTextExtent(latLabel).cx) +
            dc->GetTextExtent(CString(L"X")).cx;
        // A check that is not passed prints red, as the page shows it.
        auto check = [&](int atY, const CString& text, COLORREF color) {
            // SetTextColor hands back the old colour, which is restored after the text so that
            // later output does not turn red.
            const COLORREF before = color == kRed ? dc->SetTextColor(kRed) : 0;
            dc->TextOut(checkX, atY, text);
            if (color == kRed)
                dc->SetTextColor(before);
        };
        dc->TextOut(x, flexuralY, flexLabel);
        check(flexuralY, page.GetFlexuralBucklingText(), page.GetFlexuralBucklingColor());
        dc->TextOut(x, lateralY, latLabel);
        check(lateralY, page.GetLateralBucklingText(), page.GetLateralBucklingColor());
        last = lateralY;
    }
    return last;
}

bool CSteelResultBranch::DefineProfile(const CErgebnisse_12567& page, int& catalogueIndex) {
    // The order is moment of inertia first, then section modulus, the reverse of FindCandidate's
    // parameters.
    const double required[2] = {page.GetRequiredI(), page.GetRequiredW()};
    const double length = page.GetSpan() * 100.0;
    // The length goes in centimetres, and catalogueIndex is passed by address so that the manager
    // can write the chosen item into it.
    return RunMontanstahlManager(required, &length, &catalogueIndex, false);
}
