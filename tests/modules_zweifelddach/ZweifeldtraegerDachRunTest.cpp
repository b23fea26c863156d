// The two-span rafter from its menu command: spans entered the wrong way round, snow and load
// dialogs, the first sufficient rafter of the delivered catalogue, the sheet printed, the
// position saved with its spans exchanged and reopened in millimetres; the refusals.
#include "core/Helpers.h"
#include "core/MassManager.h"
#include "modules/common/Ergebnisse_12567.h"
#include "modules/zweifelddach/Zweifeldtraeger_Dach.h"
#include "platform/Encoding.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/support/SheetText.h"
#include "tests/support/StartedProgram.h"

#include <gtest/gtest.h>

#include <algorithm>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// Runs the roof dialogs from their menu commands with a scripted user: steps are queued first,
// p.Command then runs the dialogs, and Done checks that none is left. One test carries a position
// through input, snow, loads, result, print and save, then reopens it in millimetres. The others
// look at translated pages and at negative entries. The display unit and the loaded language
// library outlive a single test, so they are set at the start or put back at the end.
constexpr UINT kInput = IDD_ZWEIFELDTRAEGER_DACH, kResult = IDD_ERGEBNISSE_12567, kSnow = 271,
               kLoads = 240;
constexpr int kNeigung = 1002, kL1 = 1003, kScheibe = 1004, kB1 = 1006, kB2 = 1007,
              kEigengewicht = 1009, kSchnee = 1010, kSerie = 1014, kL2 = 1015, kQ = 1026,
              kSnowButton = 1274, kLoadButton = 1279;
constexpr int kAuto = 1330;
constexpr int kFGes = 1020, kFSch = 1022;

// An exact entry is looked for first; SheetHasWords covers a long label that the sheet breaks into
// several drawn texts, which no single entry would equal.
bool Has(const std::vector<std::wstring>& all, const std::wstring& text) {
    // Whole, or wrapped onto further lines.
    return std::find(all.begin(), all.end(), text) != all.end() || SheetHasWords(all, text);
}

// Keeps the recorded order of the texts and drops the other drawings. A wrapped label therefore
// arrives as several entries.
std::vector<std::wstring> PrintedTexts(CKaveroView* view) {
    std::vector<std::wstring> out;
    for (const RecordedDrawing& d : RecordPrintedPage(view, 300))
        if (d.kind == RecordedDrawing::text)
            out.push_back(d.string.str());
    return out;
}

} // namespace

// Pitch 30°, dead load 0.5 kN/m², spacings 1 m, spans 2 m and 4 m (taken as L1 4 m, L2 2 m),
// pane 1.5 m; snow zone 2 at 0 m (0.85 kN/m²); specified wind q 0.5 kN/m², c 1.0;
// f ges L/200 of the longer span = 2 cm. Pressure governs: p = 1.613013 kN/m², r = 2 (0.375,
// 0.33): MSt = 0.375 · 1.613013 · 2² = 2.419519 kNm;
// erf Ix = (5 · 1.613013 · 4² - 24 · 2.419519) · 4² / (3840 · 7000 · 2) · 10⁷ = 211.23 cm⁴;
// M(St) = 241.95 kNcm, M(f) = 0.33 · 1.613013 · 4 · 100 = 212.92 kNcm, erf Wx = 241.95 / 8.8 =
// 27.49 cm³. Series 11: DA50-130 has Ix 183.00 cm⁴; DA50-140 (box2 50 x 140 x 2.5) Ix 220.70,
// Wx 31.53: stress 241.95 / 31.53 = 7.67 kN/cm², f ges 2 · 211.23 / 220.70 = 1.91 cm, f Sch
// (1.5 / 4)² · 1.91 = 0.27 cm.
TEST(ZweifeldtraegerDachRun, TwoSpanRafterFromTheMenuIsComputedPrintedSavedAndReopened) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    // Entries such as 200 and 400 are read in the display unit, so centimetres have to be set
    // before the page opens.
    CMassManager::Instance().mode = 0;
    // The save dialog and the reopening below both name this project, so it must exist before the
    // command starts.
    StartedProgram::WriteProject(L"P1");
    std::vector<std::wstring> sheet;
    {
        ScriptedUser user;
        user.In(kInput)
            .Check([](DialogView& v) {
                for (int id : {kNeigung, kEigengewicht, kL1, kL2, kScheibe, kB1, kB2})
                    EXPECT_EQ(v.Text(id), L"0.00") << id;
                // The snow load is there before the snow dialog has been opened, unlike the dead
                // load and q, which start at zero.
                EXPECT_EQ(v.Text(kSchnee), L"0.85");
                EXPECT_EQ(v.Text(kQ), L"0.00");
                for (int id : {1134, 1135, 1136, 1137, 1138})
                    EXPECT_EQ(v.Text(id), L"cm") << id;
                // The script leaves the automatic choice as it is; the two refusals in a row
                // further down rest on it.
                EXPECT_TRUE(v.Checked(kAuto));
            })
            .Screenshot(p.PicturePath("zweifelddach_input_new.png"))
            .Type(kNeigung, L"30")
            .Type(kEigengewicht, L"0.5")
            .Type(kB1, L"100")
            .Type(kB2, L"100")
            .Type(kL1, L"200")
            .Type(kL2, L"400")
            // A pane longer than both spans is cut back to the longer one.
            .Type(kScheibe, L"500")
            .Focus(kB1)
            .Check([](DialogView& v) {
                // The correction is made when the field is left, which is why the script moves the
                // focus to kB1 before looking. 500 exceeds both 200 and 400 and becomes 400.
                EXPECT_EQ(v.Text(kScheibe), L"400.00");
                // Taken from the longer span although that still stands in the second field: 400 /
                // 200 = 2.00.
                EXPECT_EQ(v.Text(kFGes), L"2.00");
            })
            .Type(kScheibe, L"150")
            .Click(kSnowButton)
            .In(kSnow)
            .Click(1)
            .In(kInput)
            .Click(kLoadButton)
            .In(kLoads)
            .Click(1202)
            .Type(1107, L"0.5")
            .Type(1108, L"1")
            .Click(1319)
            .In(kInput)
            .Choose(kSerie, L"Orvela DA 50 Sparren")
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(kQ), L"0.50");
                EXPECT_EQ(v.Text(kFSch), L"1.50");
            })
            .Screenshot(p.PicturePath("zweifelddach_input.png"))
            .Click(IDC_WEITER)
            .In(kResult)
            .Check([](DialogView& v) {
                // The first entry has to satisfy both required values: DA50-130 with 183.00 cm⁴
                // stays below 211.23, while DA50-140 reaches 220.70 and its Wx of 31.53 also
                // covers 27.49.
                EXPECT_EQ(v.Item(IDC_ERG_PROFILE, 0), L"DA50-140");
                EXPECT_EQ(v.Text(1017), L" 27.49 cm³ (gem. EN AW-6060 T66)");
                EXPECT_EQ(v.Text(1019), L" 211.23 cm^4");
                EXPECT_EQ(v.Text(1018), L" 212.92 kN*cm");
                EXPECT_EQ(v.Text(1031), L" 241.95 kN*cm");
                EXPECT_EQ(v.Text(1027), L" 220.70 cm^4");
                EXPECT_EQ(v.Text(1028), L" 1.91 cm");
                // The limit on the right is the 1.50 shown on the input page; the pane's share of
                // the rafter's deflection grows with the square of pane over span.
                EXPECT_EQ(v.Text(1029), L" 0.27 cm <  1.50 cm");
                EXPECT_EQ(v.Text(1030), L" 7.67 kN/cm² < 8.8 kN/cm²");
                EXPECT_EQ(v.Text(IDC_ERG_HINTS),
                          L"Zusätzl. Regeln für Überkopfverglasungen beachten !");
            })
            .Screenshot(p.PicturePath("zweifelddach_result.png"))
            .Click(IDC_ERG_DRUCKEN)
            .Do([&] { sheet = PrintedTexts(p.view); })
            .Click(IDC_ZURUECK)
            .In(kInput)
            .Check([](DialogView& v) {
                // The longer span is L1 now.
                EXPECT_EQ(v.Text(kL1), L"400.00");
                // The exchange reached the page's own fields, so a second Weiter starts from spans
                // already in order.
                EXPECT_EQ(v.Text(kL2), L"200.00");
            })
            .Click(IDC_WEITER)
            .In(kResult)
            .Click(IDC_BEENDEN)
            .Answer(L"Soll die aktuelle Position gespeichert werden?", IDYES)
            .In(189)
            .Type(1097, L"P1")
            .Type(1100, L"Dach B")
            .Click(1043);
        EXPECT_TRUE(p.Command(32827));
        EXPECT_TRUE(user.Done());
    }
    EXPECT_EQ(p.prints, 1);
    EXPECT_TRUE(p.SheetToPng(p.PictureFolder(), "zweifelddach_sheet"));
    for (const wchar_t* t : {L"Programmteil :  Zweifeldträger",
                             L"Systemabmessungen",
                             L"Dachneigung",
                             L": 30.00   Grad",
                             L"Sparrenlänge L1 ( DFL )",
                             L": 400.00 cm",
                             L"Sparrenlänge L2",
                             L": 200.00 cm",
                             L"Länge gr. Scheibe",
                             L": 150.00 cm",
                             L"Sparrenabstand links",
                             L"Sparrenabstand rechts",
                             L": 100.00 cm",
                             L"Belastung",
                             L"Eigengewicht",
                             L": 0.85 kN/m² - SLZ 2",
                             L"Geschwindigkeitsdruck",
                             L": 0.50  kN/m²",
                             L"Faktor L / ?",
                             L": 2.00 cm",
                             L":  DA50-140"})
        EXPECT_TRUE(Has(sheet, t)) << WideToUtf8(t);

    // Reopened in millimetres with the spans as exchanged; then the refusals.
    CMassManager::Instance().mode = 1;
    const std::wstring ratio = LoadResString(61542);
    // In this script the zero spacings are entered while the spans still stand at 4000 and 1600.
    // The message about undefined lengths comes then, without the ratio refusal, so that check is
    // made first. L2 keeps its 1600.00 after being refused.
    ScriptedUser user;
    user.In(152)
        .Choose(1070, L"P1")
        .Click(1071)
        .In(130)
        .Click(1094)
        .In(152)
        .Choose(1070, 0)
        .Click(1071)
        .In(130)
        .Click(1043)
        .In(kInput)
        .Check([](DialogView& v) {
            // The project holds the exchanged spans: 200 and 400 were typed, 400 and 200 were
            // saved, and they read 4000.00 and 2000.00 here.
            EXPECT_EQ(v.Text(kL1), L"4000.00");
            EXPECT_EQ(v.Text(kL2), L"2000.00");
            EXPECT_EQ(v.Text(kScheibe), L"1500.00");
            EXPECT_EQ(v.Text(1134), L"mm");
            EXPECT_EQ(v.Text(kSerie), L"Orvela DA 50 Sparren");
            EXPECT_EQ(v.Text(kQ), L"0.50");
            EXPECT_EQ(v.Text(kFGes), L"20.00");
        })
        // 4 / 1.6 = 2.5: each case of the automatic choice refuses.
        .Type(kL2, L"1600")
        .Click(IDC_WEITER)
        .Answer(ratio.c_str())
        .Answer(ratio.c_str())
        .In(kInput)
        .Type(kB1, L"0")
        .Type(kB2, L"0")
        .Click(IDC_WEITER)
        .Answer(L"Die Länge des Sparren und der Felder müssen definiert sein!")
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(kL2), L"1600.00"); })
        .PressEscape();
    EXPECT_TRUE(p.Command(32791));
    EXPECT_TRUE(user.Done());
    // The unit would otherwise stay in millimetres for tests that run after this one.
    CMassManager::Instance().mode = 0;
}

// Loads each language library in turn, opens both roof pages under it and compares one or two
// labels per page. No input is needed, since Escape leaves the pages without computing.
TEST(ZweifeldtraegerDachRun, BothRoofPagesInEnglishAndFrench) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    const struct {
        const char *library, *tag;
        const wchar_t *next, *drift, *spacing;
    } cases[] = {
        {"/KaveroENU.dll", "en", L"Next", L"Load from snow drift", L"Rafter spacing left (B1)"},
        {"/KaveroFRA.dll", "fr", L"Suivant", L"Charge due à la congère", L"Entraxe gauche (B1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        ASSERT_TRUE(
            LoadResourceLibrary(CString((std::string(KV_PROGRAM_DIR) + c.library).c_str())));
        // The same user serves two commands: the steps for the second page are added after the
        // first command has returned, and Done is asked once for both.
        ScriptedUser user;
        user.In(131)
            .Check([&](DialogView& v) {
                EXPECT_EQ(v.Text(IDC_WEITER), c.next);
                EXPECT_EQ(v.Text(1318), c.drift);
            })
            .Screenshot(p.PicturePath(std::string("schraegdach_input_") + c.tag + ".png"))
            .PressEscape();
        EXPECT_TRUE(p.Command(32826));
        user.In(kInput)
            .Check([&](DialogView& v) { EXPECT_EQ(v.Text(-6), c.spacing); })
            .Screenshot(p.PicturePath(std::string("zweifelddach_input_") + c.tag + ".png"))
            .PressEscape();
        EXPECT_TRUE(p.Command(32827));
        EXPECT_TRUE(user.Done());
        // Must come after both pages of a language are closed. Without it the last library would
        // still be loaded for other tests, which expect German texts.
        ResetResourceModule();
    }
}

// A dead load or spacing below zero is refused when its field is left and on "Weiter"; a span
// of zero keeps its own message.
TEST(ZweifeldtraegerDachRun, NegativeLoadsAndSpacingsAreRefused) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    CMassManager::Instance().mode = 0;
    const wchar_t* const kGreaterThanZero = L"Bitte geben Sie einen Wert größer als 0 ein.";
    // Three entries are refused in turn. -0.5 is caught by moving to kB1, and the focus has to
    // return to the dead load. -100 in kB2 is followed by Weiter, with one message expected, not
    // two. L2 = 0 is tried with the spacings and loads valid again, so the message can come from
    // the span alone. After each refusal the focus stands on the refused field, ready to be typed
    // over.
    ScriptedUser user;
    user.In(kInput)
        .Type(kEigengewicht, L"-0.5")
        .Focus(kB1)
        .Answer(kGreaterThanZero)
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kEigengewicht); })
        .Type(kEigengewicht, L"0.5")
        .Type(kL1, L"400")
        .Type(kL2, L"200")
        .Type(kB1, L"100")
        .Type(kB2, L"-100")
        .Click(IDC_WEITER)
        .Answer(kGreaterThanZero)
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kB2); })
        .Type(kB2, L"100")
        .Type(kL2, L"0")
        .Click(IDC_WEITER)
        .Answer(L"Die Länge des Sparren und der Felder müssen definiert sein!")
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kL2); })
        .PressEscape();
    EXPECT_TRUE(p.Command(32827));
    EXPECT_TRUE(user.Done());
}
