// Every module's calculation sheet in German, English and French, recorded at the printer's
// resolution: every text inside the printable rectangle, no two texts on one another, every
// text at the body size and unsqueezed. Built once per edition.
#include "app/KaveroView.h"
#include "app/PrintFrame.h"
#include "loads/LastDat.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatNL.h"
#include "platform/Encoding.h"
#include "platform/Locale.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/ArdolitPosition.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/LamellePosition.h"
#include "project/RiegelGlaslastPosition.h"
#include "project/SchraegdachPosition.h"
#include "project/StatischeWertePosition.h"
#include "project/WaermedehnungPosition.h"
#include "project/ZweifeldtraegerLFPosition.h"
#include "project/ZweifeldtraegerPosition.h"
#include "steel/ItemDoppelTProfil.h"
#include "steel/MontanCatalogue.h"
#include "tests/support/StartedProgram.h"
#include "ui/EavDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

using kvtest::ScriptedUser;

namespace {

#ifdef KV_TEST_BREVAN
// Set by the build and used in three places: it selects the edition that StartedProgram runs,
// skips sheets not offered there and adds _brevan to the names of the copied PDF files.
constexpr bool kBrevan = true;
#else
constexpr bool kBrevan = false;
#endif

// The resolution of the printer's high-resolution mode, in which the PDF is made.
constexpr int kPrinterDpi = 1200;
// Control clicked on the last page of each sheet to print it.
constexpr int kPrint = 1065;
constexpr UINT kSingleSpan = 134, kResult = 133;

// Only h and z differ between the sheets; the other inputs are fixed so that sheets stay
// comparable. The country is set by Reset before the data goes in.
la::CLastDat German(double h, double z) {
    la::CLastDatDE de;
    de.SetWindZone(3);
    de.SetTerrain(1);
    de.SetB(42.5);
    de.SetH(h);
    de.SetT(18.75);
    de.SetZ(z);
    de.SetR(1.25);
    la::CLastDat d;
    d.Reset(la::kCountryDE);
    d.SetData(de);
    return d;
}

// Same dimensions as German(24.0, 20.0), but with the data type of the other country, so that
// facade_post_dutch differs from facade_post only in its load set.
la::CLastDat Dutch() {
    la::CLastDatNL nl;
    nl.SetArea(1);
    nl.SetB(42.5);
    nl.SetH(24.0);
    nl.SetT(18.75);
    nl.SetZ(20.0);
    nl.SetR(1.25);
    la::CLastDat d;
    d.Reset(la::kCountryNL);
    d.SetData(nl);
    return d;
}

// The first of the maker's series the edition offers for the position's module, else the
// first series.
UINT FirstSeries(const CPosition& p) {
    // Series 0, 98 and 99 are passed over while another one exists. For example {98, 0, 5} gives
    // 5, {0, 98} gives 0 because nothing else is left, and an empty list gives 0.
    const std::vector<int> series = p.GetSerien();
    for (int s : series)
        if (s != 0 && s != 98 && s != 99)
            return UINT(s);
    return series.empty() ? 0 : UINT(series.front());
}

// The reference cast throws std::bad_cast when a menu command has opened another kind of position
// than the sheet expects, so inputs are never written into the wrong type.
template <class P> P& As(CPosition& p) {
    return dynamic_cast<P&>(p);
}

// Inputs shared by posts and transoms of the facade and window sheets. The flag picks the length,
// 4.2 for a post and 2.4 for a transom, and m_dLaengeGrScheibe follows it. The load set is taken
// by value so that it can be moved into the position.
void SingleSpan(CPosition& position, bool post, UINT loadCase, la::CLastDat load) {
    auto& p = As<CEinfeldtraegerPosition>(position);
    p.m_nSerie = FirstSeries(p);
    p.m_dStablaenge = post ? 4.2 : 2.4;
    p.m_dFeldbreiteLinks = 1.35;
    p.m_dFeldbreiteRechts = 1.65;
    p.m_dLaengeGrScheibe = post ? 4.2 : 2.4;
    p.m_dFaktor = 200.0;
    p.m_dZulFGes = 2.1;
    p.m_dDurchbiegungScheibe = 1.5;
    p.m_LastDat = std::move(load);
    p.m_Lastfall.m_nKind = loadCase;
    p.m_Nutzlast.m_Kind.m_nKind = 1;
    p.m_Nutzlast.SetHeight(0.9);
}

void Roof(CSchraegdachPosition& p) {
    p.m_nSerie = FirstSeries(p);
    p.m_dDachneigung = 30.0;
    p.m_dEigengewicht = 0.55;
    p.m_dSparrenabstandLinks = 1.35;
    p.m_dSparrenabstandRechts = 1.35;
    p.m_dSparrenlaengeL2 = 3.5;
    // Worked out from two inputs above: 3.5 times the cosine of 30 degrees is 3.031. If
    // m_dDachneigung or m_dSparrenlaengeL2 changes, this value has to be worked out again.
    p.m_dSparrenlaengeL1 = 3.031;
    p.m_dLaengeGrScheibe = 2.2;
    p.m_dZulFGes = 1.75;
    p.m_dDurchbiegungScheibe = 1.5;
    p.m_nSchneeverwehung = 1;
    p.m_dWandhoehe = 2.0;
    p.m_dGebaeudebreite = 12.0;
    p.m_dDachneigungGebaeude = 15.0;
    p.m_Schnee.SetZone(2);
    p.m_Schnee.SetAltitude(40.0);
    p.m_Schnee.SetLowland(true);
    p.m_LastDat = German(8.0, 6.0);
    p.m_Lastfall.m_nKind = 0;
}

// One module's sheet: the menu command, the position's inputs, the pages passed with
// "Weiter" (or the transom page's "Weiter") before the printed one.
struct Sheet {
    // Appears in the failure trace and in the name of the copied PDF, so it must be unique and fit
    // for a file name.
    const char* name;
    UINT command;
    std::vector<UINT> pages; // input page first, the printed result page last
    // Runs when the module starts, after the program has made the position and before its first
    // page opens, so the pages come up already filled.
    std::function<void(CPosition&)> fill;
    // Entries that give false here are skipped in the build where kBrevan is true.
    bool offeredByBrevan = true;
};

// Built once and shared by all languages. The fill functions therefore run several times, each
// time on a new program's position, and must not keep anything from an earlier run.
const std::vector<Sheet>& Sheets() {
    static const std::vector<Sheet> sheets = {
        {"facade_post",
         32824,
         {kSingleSpan, kResult},
         [](CPosition& p) { SingleSpan(p, true, 0, German(24.0, 20.0)); }},
        {"facade_post_live_load",
         32824,
         {kSingleSpan, kResult},
         [](CPosition& p) { SingleSpan(p, true, 3, German(24.0, 20.0)); }},
        {"facade_post_dutch",
         32824,
         {kSingleSpan, kResult},
         [](CPosition& p) { SingleSpan(p, true, 0, Dutch()); }},
        {"facade_post_steel",
         32824,
         {kSingleSpan, kResult},
         [](CPosition& p) {
             SingleSpan(p, true, 0, German(24.0, 20.0));
             auto& post = As<CEinfeldtraegerPosition>(p);
             // SingleSpan assigns m_nSerie itself, so series 98 has to be set after it. It relies
             // on the catalogue holding at least one profile, which the test makes sure of before
             // the first sheet.
             post.m_nSerie = 98;
             post.m_nIndex = 0;
         }},
        {"facade_transom",
         32805,
         {kSingleSpan, kResult},
         [](CPosition& p) { SingleSpan(p, false, 0, German(24.0, 20.0)); }},
        {"window_post",
         32800,
         {kSingleSpan, kResult},
         [](CPosition& p) { SingleSpan(p, true, 0, German(12.0, 9.0)); }},
        {"window_transom",
         32801,
         {kSingleSpan, kResult},
         [](CPosition& p) { SingleSpan(p, false, 3, German(12.0, 9.0)); }},
        {"two_span_post",
         32825,
         {139, kResult},
         [](CPosition& position) {
             auto& p = As<CZweifeldtraegerWinsogAnprallPosition>(position);
             p.m_nSerie = FirstSeries(p);
             p.m_dStablaengeL1 = 3.1;
             p.m_dStablaengeL2 = 2.2;
             p.m_dFeldbreiteLinks = 1.35;
             p.m_dFeldbreiteRechts = 1.65;
             p.m_dLaengeGrScheibe = 3.1;
             // 1.55 is 3.1 times 100 divided by 200. The same ratio links 3.5 to 1.75 in Roof and
             // 2.5 to 1.25 in two_span_roof, so a changed length calls for a new figure here.
             p.m_dZulFGes = 1.55;
             p.m_LastDat = German(24.0, 20.0);
             p.m_Lastfall.m_nKind = 0;
         }},
        {"sloped_roof",
         32826,
         {131, kResult},
         [](CPosition& p) { Roof(As<CSchraegdachPosition>(p)); }},
        {"two_span_roof",
         32827,
         {140, kResult},
         [](CPosition& position) {
             auto& p = As<CZweifeldtraegerLFPosition>(position);
             p.m_nSerie = FirstSeries(p);
             p.m_dDachneigung = 25.0;
             p.m_dEigengewicht = 0.55;
             p.m_dSparrenabstandLinks = 1.35;
             p.m_dSparrenabstandRechts = 1.35;
             p.m_dSparrenlaengeL1 = 2.5;
             p.m_dSparrenlaengeL2 = 2.1;
             p.m_dLaengeGrScheibe = 2.5;
             p.m_dZulFGes = 1.25;
             p.m_Schnee.SetZone(4);
             p.m_Schnee.SetAltitude(350.0);
             p.m_LastDat = German(8.0, 6.0);
         }},
        {"glass_load_facade",
         32828,
         {135, 136},
         [](CPosition& position) {
             auto& p = As<CRiegelGlaslastPosition>(position);
             p.m_nSerie = FirstSeries(p);
             p.m_dBreite = 1.8;
             p.m_dHoehe = 2.7;
             p.m_dGlasstaerke = 24.0;
             p.m_dRiegellaenge = 1.8;
             p.m_dDurchbiegungRiegel = 3.0;
         }},
        {"glass_load_roof",
         32808,
         {135, 136},
         [](CPosition& position) {
             // The same position type as in glass_load_facade, reached through another command;
             // the one additional input is m_dDachneigung.
             auto& p = As<CRiegelGlaslastPosition>(position);
             p.m_nSerie = FirstSeries(p);
             p.m_dDachneigung = 70.0;
             p.m_dBreite = 1.8;
             p.m_dHoehe = 2.7;
             p.m_dGlasstaerke = 24.0;
             p.m_dRiegellaenge = 1.8;
             p.m_dDurchbiegungRiegel = 3.0;
         }},
        {"fire_door_transom",
         32840,
         {278, 279},
         [](CPosition& position) {
             auto& p = As<CArdolitPosition>(position);
             p.m_nSerie = FirstSeries(p);
             p.m_dHoeheElement = 300.0;
             p.m_dHoeheRiegelprofil = 230.0;
             p.m_dFeldbreite1 = 110.0;
             p.m_dFeldbreite2 = 125.0;
             p.m_dFeldbreite3 = 95.0;
         },
         false},
        {"fire_door_post",
         32840,
         {278, 279, kResult},
         [](CPosition& position) {
             // Command and inputs equal those of fire_door_transom. Only the path differs: that
             // sheet is printed on page 279, while this one leaves 279 with IDC_BEENDEN and prints
             // on kResult.
             auto& p = As<CArdolitPosition>(position);
             p.m_nSerie = FirstSeries(p);
             p.m_dHoeheElement = 300.0;
             p.m_dHoeheRiegelprofil = 230.0;
             p.m_dFeldbreite1 = 110.0;
             p.m_dFeldbreite2 = 125.0;
             p.m_dFeldbreite3 = 95.0;
         },
         false},
        {"lamella",
         32839,
         {276, 277},
         [](CPosition& position) {
             auto& p = As<CLamellePosition>(position);
             p.m_dSpannweite = 250.0;
             p.m_dEislast = 0.38;
             p.m_nStarr = 1;
             p.m_nNeigung = 2;
             p.m_LastDat = German(24.0, 20.0);
         },
         false},
        {"thermal_expansion",
         32798,
         {170, 172},
         [](CPosition& position) {
             auto& p = As<CWaermedehnungPosition>(position);
             p.m_dStablaenge = 650.0;
             p.m_dTemperaturdifferenz = 80.0;
             p.m_nMaterial = 0;
         }},
        {"static_values",
         32799,
         {137, 138},
         [](CPosition& position) {
             auto& p = As<CStatischeWertePosition>(position);
             // The count must match the length of the four arrays. The second and third areas lie
             // on either side of the first: 100 / 2 + 6 / 2 = 53, hence the offsets 53 and -53.
             p.m_nAnzahlFlaechen = 3;
             p.m_arrH = {100.0, 6.0, 6.0};
             p.m_arrB = {5.0, 80.0, 80.0};
             p.m_arrEx = {0.0, 0.0, 0.0};
             p.m_arrEy = {0.0, 53.0, -53.0};
             // These three values and the index below repeat the last area, the entry at index 2
             // with 6.0, 80.0 and -53.0. They have to agree with the arrays when those are edited.
             p.m_dH = 6.0;
             p.m_dB = 80.0;
             p.m_dEy = -53.0;
             p.m_nAktuelleFlaeche = 2;
         }},
    };
    return sheets;
}

using Calls = std::vector<RecordedDrawing>;

std::string Describe(const RecordedDrawing& d) {
    return "\"" + WideToUtf8(d.string.str()) + "\" at (" + std::to_string(d.inked.left) + ", " +
           std::to_string(d.inked.top) + ") - (" + std::to_string(d.inked.right) + ", " +
           std::to_string(d.inked.bottom) + ")";
}

// The faults of one sheet: texts outside the printable rectangle, texts on one another, and
// texts not at the body size or squeezed.
std::vector<std::string> Faults(const Calls& calls, const CRect& printable) {
    // Holds pointers into the recorded calls, which stay unchanged while they are compared. Texts
    // that left no ink, such as blanks, are skipped because they can neither overlap nor stick
    // out.
    std::vector<const RecordedDrawing*> texts;
    for (const RecordedDrawing& d : calls)
        if (d.kind == RecordedDrawing::text && !d.inked.IsRectEmpty())
            texts.push_back(&d);
    std::vector<std::string> faults;
    // A sheet without text is itself a fault; otherwise a print that recorded nothing would pass.
    // It also guards the access to the first text below.
    if (texts.empty())
        return {"no text"};
    // Rounding of two neighbouring lines' boxes.
    constexpr int kTolerance = 2;
    // The first text sets the measure, so the check is that all texts share one size, not that the
    // size has a certain value.
    const int body = texts.front()->fontPixels;
    for (const RecordedDrawing* t : texts) {
        // The left edge is strict, while the other three edges may be exceeded by up to two
        // pixels.
        const CRect& r = t->inked;
        if (r.left < printable.left || r.right > printable.right + kTolerance ||
            r.top < printable.top - kTolerance || r.bottom > printable.bottom + kTolerance)
            faults.push_back("outside the printable area: " + Describe(*t));
        if (t->fontPixels != body || t->fontStretch != 100)
            faults.push_back("font " + std::to_string(t->fontPixels) + " px, " +
                             std::to_string(t->fontStretch) + " %: " + Describe(*t));
    }
    // Starting at i + 1 compares each pair once and never a text with itself.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const CRect& a = texts[i]->inked;
            const CRect& b = texts[j]->inked;
            // Length of the common stretch: with a from 100 to 200 and b from 190 to 300 it is 200
            // - 190 = 10. It is negative when the two lie apart. Two texts collide only if both
            // directions exceed the tolerance, so neighbours in one line or column are fine.
            const int dx = std::min(a.right, b.right) - std::max(a.left, b.left);
            const int dy = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
            if (dx > kTolerance && dy > kTolerance)
                faults.push_back("overlap: " + Describe(*texts[i]) + " and " + Describe(*texts[j]));
        }
    return faults;
}

// The sheet's printable rectangle at the resolution: A4 within the print frame's margins.
CRect Printable(int dpi) {
    // At 1200 dpi the page is 9921 by 14031 pixels: 210 / 25.4 * 1200 = 9921.26 and 297 / 25.4 *
    // 1200 = 14031.5, just under the half and so rounded down.
    CRect r(0, 0, int(std::lround(210.0 / 25.4 * dpi)), int(std::lround(297.0 / 25.4 * dpi)));
    // Narrows the full page in place to the area within the margins.
    SetPrintMargins(r);
    return r;
}

const char* LanguageName(int language) {
    return language == 1 ? "en" : language == 3 ? "fr" : "de";
}

// For each language a program is started, and every sheet is then opened by its menu command,
// filled through the runModule seam, clicked through to its last page and printed. The drawing
// calls recorded there are checked for faults after the command has returned.
TEST(SheetLayout, EveryModuleSheetFitsItsPageInEveryLanguage) {
    for (int language : {0, 1, 3}) {
        SCOPED_TRACE(LanguageName(language));
        StartedProgram p(language, kBrevan);
        // Ends the whole test, so the remaining languages are not tried when one program fails to
        // start.
        ASSERT_TRUE(p.started);
        SetDecimalSeparator(L'.');
        // The steel post's catalogue profile.
        MontanCatalogue& catalogue = GetMontanCatalogue();
        // Adds a profile only when there is none, because an earlier pass may have left one in the
        // saved catalogue. The catalogue holds plain pointers, so the new item lives until the
        // Destroy loop below.
        if (catalogue.empty()) {
            auto* h = new mos::CItemDoppelTProfil;
            h->SetArticleNumber(L"HEA-Pfosten 300");
            h->SetDepth(300.0);
            catalogue.push_back(h);
        }
        // The program's own seams, kept so that each sheet wraps the original runModule and not
        // the wrapper of the sheet before.
        const RunSeams program = GetRunSeams();
        for (const Sheet& sheet : Sheets()) {
            if (kBrevan && !sheet.offeredByBrevan)
                continue;
            SCOPED_TRACE(sheet.name);
            RunSeams seams = program;
            // Wraps the module start: the inputs and header fields must be in place before the
            // original runModule opens the first page. The lambda refers to loop variables, so it
            // must be taken out again before this sheet's pass ends.
            seams.runModule = [&](CalcModule module) {
                sheet.fill(*GetCurrentAuftrag().GetCurrentPosition());
                // A project's header: every field, as long as they come.
                p.view->m_strProjektbezeichnung = L"Neubau Verwaltungsgebäude Nordring 14";
                p.view->m_strAuftragsnummer = L"2026-0419-B";
                p.view->m_strFirma = L"Metallbau Steinhauser & Söhne GmbH";
                p.view->m_strBearbeiter = L"Dipl.-Ing. Friederike Brandenburger";
                p.view->m_strPosition = L"Pos. 3.12 Pfosten Achse C";
                program.runModule(module);
            };
            SetRunSeams(seams);
            Calls calls;
            ScriptedUser user;
            // Queues every page but the last. For fire_door_post that is 278 with IDC_WEITER and
            // 279 with IDC_BEENDEN; page 133 then follows for printing.
            for (size_t i = 0; i + 1 < sheet.pages.size(); ++i)
                user.In(sheet.pages[i]).Click(sheet.pages[i] == 279 ? IDC_BEENDEN : IDC_WEITER);
            // Sheet, language and edition are all in the name, as in sheet_facade_post_en.pdf, so
            // no copy overwrites another.
            const std::string pdf = std::string("sheet_") + sheet.name + "_" +
                                    LanguageName(language) + (kBrevan ? "_brevan" : "") + ".pdf";
            user.In(sheet.pages.back())
                .Click(kPrint)
                .Do([&] {
                    // Recording happens inside the script, after the print click and before Escape
                    // closes the page, because the position being printed is still the open one at
                    // that moment.
                    calls = RecordPrintedPage(p.view, kPrinterDpi);
                    ScopedTestHome::Run("cp '" + p.SheetPath() + "' '" + p.PicturePath(pdf) + "'");
                })
                .PressEscape();
            // The queued script plays while this call runs the module. The recorded calls are
            // therefore complete only after it.
            EXPECT_TRUE(p.Command(sheet.command));
            EXPECT_TRUE(user.Done());
            // Puts the original seams back before the locals used by the wrapper go out of scope.
            SetRunSeams(program);
            // Every fault becomes a failure of its own, so one run lists all faults of a sheet
            // with its language and name.
            for (const std::string& fault : Faults(calls, Printable(kPrinterDpi)))
                ADD_FAILURE() << fault;
        }
        // The profile put in after an earlier program's end saved the catalogue is ours.
        for (mos::IItem* item : GetMontanCatalogue())
            item->Destroy();
        // The entries are dangling after Destroy, so the list has to be emptied right away. The
        // program object is still alive here and ends only with the pass, and must not find them.
        GetMontanCatalogue().clear();
    }
}

} // namespace
