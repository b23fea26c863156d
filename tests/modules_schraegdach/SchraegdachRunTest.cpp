// The sloped-roof rafter from its menu command: geometry, snow and load dialogs, the first
// sufficient rafter of the delivered catalogue, the sheet printed, the position saved and
// reopened in millimetres; the drift at the wall, the lowland design snow, the help document
// and the refusals of the page.
#include "core/Helpers.h"
#include "core/MassManager.h"
#include "core/PathManager.h"
#include "loads/LastDatDE.h"
#include "modules/common/Ergebnisse_12567.h"
#include "modules/schraegdach/Schraegdach.h"
#include "platform/Encoding.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/Auftrag.h"
#include "project/SchraegdachPosition.h"
#include "tests/support/SheetText.h"
#include "tests/support/StartedProgram.h"
#include "wizard/GUIManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

constexpr UINT kInput = IDD_SCHRAEGDACH, kResult = IDD_ERGEBNISSE_12567, kSnow = 271, kLoads = 240;
constexpr int kNeigung = 1002, kDFL = 1003, kScheibe = 1004, kB1 = 1006, kB2 = 1007,
              kEigengewicht = 1009, kSchnee = 1010, kSerie = 1014, kGFL = 1015, kWand = 1021,
              kBreite = 1023, kNeigungGeb = 1024, kQ = 1026, kWerkstoff = 1054, kSnowButton = 1105,
              kLoadButton = 1106, kVerwehung = 1318, kHilfe = 1371;
constexpr int kAuto = 1330, kDruck = 1322, kSog = 1328;
// The deflection child page.
constexpr int kFaktor = 1005, kFGes = 1020, kFSch = 1022;
// The result page.
constexpr int kErfW = 1017, kErfI = 1019, kMf = 1018, kMfZus = 1315, kQkQi = 1316;

bool Has(const std::vector<std::wstring>& all, const std::wstring& text) {
    // Whole, or wrapped onto further lines.
    return std::find(all.begin(), all.end(), text) != all.end() || SheetHasWords(all, text);
}

std::vector<std::wstring> PrintedTexts(CKaveroView* view) {
    std::vector<std::wstring> out;
    for (const RecordedDrawing& d : RecordPrintedPage(view, 300))
        if (d.kind == RecordedDrawing::text)
            out.push_back(d.string.str());
    return out;
}

} // namespace

// Pitch 30°, dead load 0.5 kN/m², spacings 1 m, rafter 4 m, pane 2 m; snow zone 2 at 0 m
// (s_k 0.85 kN/m²); specified wind q 0.5 kN/m², c 1.0; f ges L/200 = 2 cm.
// Pressure governs: p = 0.5 · 1.0 + 0.5 · cos 30° + 0.8 · 0.85 = 1.613013 kN/m²,
// w = 0.806506 kN/m per side, erf Ix = 2 · 5 w 4⁴ / (384 · 7000 · 2) · 10⁶ = 384.05 cm⁴,
// M(f) = 2 · 4² · 100 · w / 8 = 322.60 kNcm, erf Wx = 322.60 / 8.8 = 36.66 cm³.
// Series 11 (DA 50 rafters, box2 50 x H x t): DA50-160 has Ix 367.51 cm⁴, too little;
// DA50-170 (t 3) has Ix = (50 · 170³ - 2 · 44 · 78.5³ / 12 ... ) = 429.75 cm⁴, Wx 50.56 cm³.
// Its stress 322.60 / 50.56 = 6.38 kN/cm², f ges 2 · 384.05 / 429.75 = 1.79 cm, f Sch
// (2/4)² · 1.79 = 0.45 cm.
TEST(SchraegdachRun, RafterFromTheMenuIsComputedPrintedSavedAndReopened) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    CMassManager::Instance().mode = 0;
    StartedProgram::WriteProject(L"P1");
    std::vector<std::wstring> sheet;
    {
        ScriptedUser user;
        user.In(kInput)
            .Check([](DialogView& v) {
                // A new position: nothing entered, zone 2 snow, no wind, automatic case.
                EXPECT_EQ(v.Text(kNeigung), L"0.00");
                EXPECT_EQ(v.Text(kDFL), L"0.00");
                EXPECT_EQ(v.Text(kSchnee), L"0.85");
                EXPECT_EQ(v.Text(kQ), L"0.00");
                EXPECT_FALSE(v.Enabled(kSchnee));
                EXPECT_FALSE(v.Enabled(kQ));
                for (int id : {1139, 1140, 1129, 1127, 1128, 1115})
                    EXPECT_EQ(v.Text(id), L"cm") << id;
                EXPECT_TRUE(v.Checked(kAuto));
                EXPECT_FALSE(v.Checked(kDruck));
                EXPECT_FALSE(v.Checked(kSog));
                EXPECT_FALSE(v.Checked(kVerwehung));
                for (int id : {kWand, kBreite, kNeigungGeb})
                    EXPECT_FALSE(v.Enabled(id)) << id;
                EXPECT_EQ(v.Text(kFaktor), L"200.00");
            })
            .Screenshot(p.PicturePath("schraegdach_input_new.png"))
            .Type(kNeigung, L"30")
            .Type(kEigengewicht, L"0.5")
            .Type(kB1, L"100")
            .Type(kB2, L"100")
            .Type(kDFL, L"400")
            // A pane longer than the rafter is cut back; its limit is L · 0.5 cm, at most 1.5.
            .Type(kScheibe, L"500")
            .Focus(kB1)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(kGFL), L"346.41");
                EXPECT_EQ(v.Text(kScheibe), L"400.00");
                EXPECT_EQ(v.Text(kFSch), L"1.50");
                EXPECT_EQ(v.Text(kFGes), L"2.00");
            })
            .Type(kScheibe, L"200")
            .Click(kSnowButton)
            .In(kSnow)
            .Check([](DialogView& v) { EXPECT_TRUE(v.Checked(1254)) << "zone 2"; })
            .Click(1)
            .In(kInput)
            .Check([](DialogView& v) { EXPECT_EQ(v.Text(kFSch), L"1.00"); })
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
                EXPECT_EQ(v.Text(kSchnee), L"0.85");
                EXPECT_EQ(v.Text(kWerkstoff), L"Aluminium EN AW-6060 T66");
            })
            .Screenshot(p.PicturePath("schraegdach_input.png"))
            .Click(IDC_WEITER)
            .In(kResult)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Item(IDC_ERG_PROFILE, 0), L"DA50-170");
                EXPECT_EQ(v.Text(kErfW), L" 36.66 cm³ (gem. EN AW-6060 T66)");
                EXPECT_EQ(v.Text(kErfI), L" 384.05 cm^4");
                EXPECT_EQ(v.Text(kMf), L" 322.60 kN*cm");
                EXPECT_EQ(v.Text(kMfZus), L" 0.00 kN*cm");
                EXPECT_EQ(v.Text(1020), L" 2.00 cm");
                EXPECT_EQ(v.Text(1021), L" 0.50 cm");
                EXPECT_EQ(v.Text(1330), L" 0.50 kN/m²");
                EXPECT_EQ(v.Text(1331), L" 0.85 kN/m²");
                EXPECT_EQ(v.Text(1027), L" 429.75 cm^4");
                EXPECT_EQ(v.Text(1026), L" 50.56 cm³");
                EXPECT_EQ(v.Text(1028), L" 1.79 cm");
                EXPECT_EQ(v.Text(1029), L" 0.45 cm <  1.00 cm");
                EXPECT_EQ(v.Text(1030), L" 6.38 kN/cm² < 8.8 kN/cm²");
                // The 2 m pane is longer than 1.2 m.
                EXPECT_EQ(v.Text(IDC_ERG_HINTS),
                          L"Zusätzl. Regeln für Überkopfverglasungen beachten !");
            })
            .Screenshot(p.PicturePath("schraegdach_result.png"))
            .Click(IDC_ERG_DRUCKEN)
            .Do([&] { sheet = PrintedTexts(p.view); })
            .Click(IDC_BEENDEN)
            .Answer(L"Soll die aktuelle Position gespeichert werden?", IDYES)
            .In(189)
            .Type(1097, L"P1")
            .Type(1100, L"Dach A")
            .Click(1043);
        EXPECT_TRUE(p.Command(32826));
        EXPECT_TRUE(user.Done());
    }
    EXPECT_EQ(p.prints, 1);
    EXPECT_TRUE(p.SheetToPng(p.PictureFolder(), "schraegdach_sheet"));
    for (const wchar_t* t : {L"Programmteil :  Schrägdach",
                             L"Systemabmessungen",
                             L"Dachneigung",
                             L": 30.00   Grad",
                             L"Sparrenlänge ( DFL )",
                             L": 400.00 cm",
                             L"( GFL )",
                             L": 346.41 cm",
                             L"Länge gr. Scheibe",
                             L": 200.00 cm",
                             L"Sparrenabstand links",
                             L"Sparrenabstand rechts",
                             L": 100.00 cm",
                             L"Belastung",
                             L"Eigengewicht",
                             L": 0.50  kN/m²",
                             L"Schneelast",
                             L": 0.85 kN/m² - SLZ 2",
                             L"Geschwindigkeitsdruck",
                             L"Faktor L / ?",
                             L": 200.00 ",
                             L"f ges",
                             L": 2.00 cm",
                             L"Ergebnisse Lastfall 1 - Winddruck, Eigengewicht, Schneelast",
                             L":  DA50-170"})
        EXPECT_TRUE(Has(sheet, t)) << WideToUtf8(t);
    // No drift, no lowland: neither their block nor the footnote.
    EXPECT_FALSE(Has(sheet, L"Schneelast am Höhensprung"));
    EXPECT_FALSE(Has(sheet, L"*(norddeutsche Tiefebene)"));

    // Reopened from the project in millimetres; then the drift at a 0.49 m and a 0.5 m wall
    // and the lowland snow.
    // h 0.5 m: ls 5 m, µ4 = min(11.46 / 1, 2 / 0.85 · 0.5 - 0.64) + 0.64 = 1.176471,
    // Δs = 0.85 · 1.176471 - 0.68 = 0.32 kN/m², Δs,end = 0.32 · (5 - 3.4641) / 5 = 0.098297,
    // Md = 16 · 0.418297 / 2 / 7.854508 · 100 = 42.60 kNcm; erf Ix + 2 · 5 · 0.209149 ·
    // 4⁴ / (768 · 7000 · 2) · 10⁶ = 433.85 cm⁴ (DA50-170 no longer suffices: DA50-180).
    // Lowland: M(f) = 2 · 4² · 100 · (0.5 + 0.433013 + 0.8 · 1.955) / 2 / 8 + 42.60 =
    // 542.01 kNcm, erf Wx = 542.01 / 13.6 = 39.85 cm³.
    CMassManager::Instance().mode = 1;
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
            EXPECT_EQ(v.Text(kNeigung), L"30.00");
            EXPECT_EQ(v.Text(kDFL), L"4000.00");
            EXPECT_EQ(v.Text(kGFL), L"3464.10");
            EXPECT_EQ(v.Text(kScheibe), L"2000.00");
            EXPECT_EQ(v.Text(kB1), L"1000.00");
            EXPECT_EQ(v.Text(1139), L"mm");
            EXPECT_EQ(v.Text(kQ), L"0.50");
            EXPECT_EQ(v.Text(kSerie), L"Orvela DA 50 Sparren");
            EXPECT_EQ(v.Text(kFGes), L"20.00");
            EXPECT_TRUE(v.Checked(kAuto));
        })
        .Click(kVerwehung)
        .Check([](DialogView& v) {
            for (int id : {kWand, kBreite, kNeigungGeb})
                EXPECT_TRUE(v.Enabled(id)) << id;
        })
        .Type(kWand, L"490")
        .Type(kBreite, L"8")
        .Type(kNeigungGeb, L"30")
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(kMfZus), L" 0.00 kN*cm");
            EXPECT_EQ(v.Item(IDC_ERG_PROFILE, 0), L"DA50-170");
        })
        .Click(IDC_ZURUECK)
        .In(kInput)
        .Type(kWand, L"500")
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(kMfZus), L" 42.60 kN*cm");
            EXPECT_EQ(v.Text(kQkQi), L" 0.32 kN/m² / 0.10 kN/m²");
            EXPECT_EQ(v.Text(kMf), L" 365.21 kN*cm");
            EXPECT_EQ(v.Text(kErfI), L" 433.85 cm^4");
            EXPECT_EQ(v.Item(IDC_ERG_PROFILE, 0), L"DA50-180");
        })
        .Click(IDC_ZURUECK)
        .In(kInput)
        .Click(kSnowButton)
        .In(kSnow)
        .Click(1320)
        .Click(1)
        .In(kInput)
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(kMf), L" 542.01 kN*cm");
            EXPECT_EQ(v.Text(kErfW), L" 39.85 cm³ (gem. EN AW-6060 T66)");
            EXPECT_EQ(v.Text(kErfI), L" 433.85 cm^4");
            EXPECT_EQ(v.Text(1030), L" 9.79 kN/cm² < 13.6 kN/cm²");
        })
        .Click(IDC_ERG_DRUCKEN)
        .Do([&] { sheet = PrintedTexts(p.view); })
        .PressEscape();
    EXPECT_TRUE(p.Command(32791));
    EXPECT_TRUE(user.Done());
    CMassManager::Instance().mode = 0;
    EXPECT_TRUE(p.SheetToPng(p.PictureFolder(), "schraegdach_sheet_drift"));
    for (const wchar_t* t : {L"Schneelast am Höhensprung", L"Höhe der Wand h", L": 500.00 mm",
                             L"Breite des Gebäudes", L": 8.00 m", L"Dachneigung Gebäude",
                             L": 0.85 kN/m² - SLZ 2*", L"*(norddeutsche Tiefebene)"})
        EXPECT_TRUE(Has(sheet, t)) << WideToUtf8(t);
}

TEST(SchraegdachRun, RefusalsKeepThePageWithItsEntriesAndTheHelpOpensByUrl) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    CMassManager::Instance().mode = 0;
    std::vector<std::wstring> urls;
    bool desktopTakes = true;
    std::vector<std::wstring> sheet;
    const ShellOpenHandler previous = SetShellOpenHandler([&](const CString& url) {
        urls.push_back(url.str());
        return desktopTakes;
    });
    // No viewer took the document: the message says so and names it.
    const std::wstring notShown =
        L"Konnte die Hilfe nicht öffnen!\nKein Programm konnte das Dokument anzeigen; ist ein "
        L"PDF-Betrachter installiert?\nDokument: " +
        (pm::CPathManager::GetInstance().GetInfosDir() + L"infodach.pdf").str();
    {
        ScriptedUser user;
        user.In(kInput)
            .Click(kHilfe)
            .Do([&] { desktopTakes = false; })
            .Click(kHilfe)
            .Answer(notShown.c_str())
            .In(kInput)
            .Click(IDC_WEITER)
            .Answer(L"Die Länge des Sparrens muß definiert sein!")
            .In(kInput)
            // Vertical: a projection gives no rafter, a rafter no projection.
            .Type(kNeigung, L"90")
            .Type(kGFL, L"300")
            .Focus(kB1)
            .Check([](DialogView& v) { EXPECT_EQ(v.Text(kDFL), L"0.00"); })
            .Click(IDC_WEITER)
            .Answer(L"Die Länge des Sparrens muß definiert sein!")
            .In(kInput)
            .Type(kDFL, L"300")
            .Focus(kB1)
            .Check([](DialogView& v) { EXPECT_EQ(v.Text(kGFL), L"0.00"); })
            // The pitch keeps the length edited last: the rafter.
            .Type(kNeigung, L"60")
            .Focus(kB1)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(kDFL), L"300.00");
                EXPECT_EQ(v.Text(kGFL), L"150.00");
            })
            .Type(kGFL, L"100")
            .Type(kNeigung, L"0")
            .Focus(kB1)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(kGFL), L"100.00");
                EXPECT_EQ(v.Text(kDFL), L"100.00");
            })
            // Drift without the building's width.
            .Type(kB1, L"100")
            .Click(kVerwehung)
            .Click(IDC_WEITER)
            .Answer(L"Ungültiger Wert!")
            .In(kInput)
            .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kBreite); })
            // Outside the pitch range.
            .Type(kNeigung, L"91")
            .Click(IDC_WEITER)
            .Answer(L"Geben Sie eine Zahl zwischen 0 und 90 ein.")
            .In(kInput)
            .Check([](DialogView& v) { EXPECT_EQ(v.Text(kDFL), L"100.00"); })
            .PressEscape();
        EXPECT_TRUE(p.Command(32826));
        EXPECT_TRUE(user.Done());
    }
    SetShellOpenHandler(previous);
    ASSERT_EQ(urls.size(), 2u);
    for (const std::wstring& url : urls) {
        EXPECT_EQ(url.rfind(L"file://", 0), 0u) << WideToUtf8(url);
        EXPECT_NE(url.find(L"/infos/infodach.pdf"), std::wstring::npos) << WideToUtf8(url);
    }

    // Load data whose velocity pressure cannot be evaluated: each case of the automatic
    // choice says so and the page stays.
    auto* position = new CSchraegdachPosition(L"");
    la::CLastDatDE broken;
    broken.SetWindZone(7);
    position->m_LastDat.SetData(broken);
    position->m_dDachneigung = 30.0;
    position->m_dSparrenlaengeL2 = 4.0;
    position->m_dSparrenlaengeL1 = 3.4641;
    position->m_dLaengeGrScheibe = 2.0;
    position->m_dSparrenabstandLinks = position->m_dSparrenabstandRechts = 1.0;
    position->m_dZulFGes = 2.0;
    position->m_dDurchbiegungScheibe = 1.0;
    GetCurrentAuftrag().SetCurrentPosition(position, false);
    const std::wstring invalid = LoadResString(40201);
    ScriptedUser user;
    user.In(kInput)
        .Click(IDC_WEITER)
        .Answer(invalid.c_str())
        .Answer(invalid.c_str())
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(kDFL), L"400.00"); })
        .PressEscape();
    CGUIManager::GetInstance().StartSchraegdach();
    CGUIManager::GetInstance().RunModule();
    EXPECT_TRUE(user.Done());
    CGUIManager::GetInstance().DeleteAll();

    // Dead load alone (no wind data, no snow): pressure and suction need the same Ix,
    // 2 · 5 · 0.25 · 4⁴ / (384 · 7000 · 2) · 10⁶ = 119.05 cm⁴, and suction is reported.
    auto* deadLoad = new CSchraegdachPosition(L"");
    deadLoad->m_dEigengewicht = 0.5;
    deadLoad->m_dSparrenlaengeL2 = deadLoad->m_dSparrenlaengeL1 = 4.0;
    deadLoad->m_dLaengeGrScheibe = 1.0;
    deadLoad->m_dSparrenabstandLinks = deadLoad->m_dSparrenabstandRechts = 1.0;
    deadLoad->m_dZulFGes = 2.0;
    deadLoad->m_dDurchbiegungScheibe = 1.0;
    deadLoad->m_Schnee.SetMode(1);
    deadLoad->m_Schnee.SetTypedLoad(0.0);
    GetCurrentAuftrag().SetCurrentPosition(deadLoad, false);
    ScriptedUser tie;
    tie.In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(kSchnee), L"0.00"); })
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) {
            EXPECT_NE(v.Caption().str().find(L"Lastfall 2"), std::wstring::npos)
                << WideToUtf8(v.Caption().str());
            EXPECT_EQ(v.Text(kErfI), L" 119.05 cm^4");
            // No snow: the drift texts stay as they were.
            EXPECT_EQ(v.Text(kMfZus), L" - ");
        })
        .Click(IDC_ERG_DRUCKEN)
        .Do([&] { sheet = PrintedTexts(p.view); })
        .PressEscape();
    CGUIManager::GetInstance().StartSchraegdach();
    CGUIManager::GetInstance().RunModule();
    EXPECT_TRUE(tie.Done());
    CGUIManager::GetInstance().DeleteAll();
    // A typed snow load has no zone: a plain value line, like the velocity pressure.
    // (The velocity pressure's unit wraps in its narrow column.)
    size_t plain = 0;
    for (size_t i = 0; i < sheet.size(); ++i)
        plain += sheet[i] == L": 0.00  kN/m²" ||
                 (sheet[i] == L": 0.00 " && i + 1 < sheet.size() && sheet[i + 1] == L"kN/m²");
    EXPECT_EQ(plain, 2u);
    EXPECT_FALSE(Has(sheet, L": 0.00 kN/m² - SLZ 2"));
}

namespace {

// The text printed right after the label.
std::wstring PrintedAfter(const std::vector<std::wstring>& sheet, const std::wstring& label) {
    for (size_t i = 0; i + 1 < sheet.size(); ++i)
        if (sheet[i].rfind(label, 0) == 0)
            return sheet[i + 1];
    return L"(missing)";
}

} // namespace

// A rafter of 4 m at 30° (GFL 3.46 m), spacings 1 m, dead load 0.5 kN/m², a typed ground snow
// load of 0.85 kN/m², the drift at a 1 m wall of an 8 m building with a 30° roof:
// µ4 = 0.64 + min(11.4641 / 2, 2 / 0.85 - 0.64) = 2.352941 (the standard's upper limit is 4.0),
// Δs = 0.85 · 2.352941 - 0.68 = 1.32, Δs,end = 1.32 · (5 - 3.4641) / 5 = 0.405477 kN/m²,
// Md = 16 · 1.725477 / 2 / 7.854508 = 1.757439 kNm = 175.74 kNcm. Negative loads and
// spacings are refused first; after the snow is gone the drift texts of the earlier run are
// gone too, on the page and on the sheet.
TEST(SchraegdachRun, NegativeInputsAreRefusedAndEveryRunSetsTheDriftTextsAnew) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    CMassManager::Instance().mode = 0;
    auto* position = new CSchraegdachPosition(L"");
    position->m_dDachneigung = 30.0;
    position->m_dEigengewicht = 0.5;
    position->m_dSparrenlaengeL2 = 4.0;
    position->m_dSparrenlaengeL1 = 3.4641016;
    position->m_dLaengeGrScheibe = 1.0;
    position->m_dSparrenabstandLinks = position->m_dSparrenabstandRechts = 1.0;
    position->m_dZulFGes = 2.0;
    position->m_dDurchbiegungScheibe = 1.0;
    position->m_nSchneeverwehung = 1;
    position->m_dWandhoehe = 1.0;
    position->m_dGebaeudebreite = 8.0;
    position->m_dDachneigungGebaeude = 30.0;
    position->m_Schnee.SetMode(1);
    position->m_Schnee.SetTypedLoad(0.85);
    GetCurrentAuftrag().SetCurrentPosition(position, false);
    const wchar_t* const kGreaterThanZero = L"Bitte geben Sie einen Wert größer als 0 ein.";
    std::vector<std::wstring> sheet;
    ScriptedUser user;
    user.In(kInput)
        .Type(kEigengewicht, L"-0.5")
        .Focus(kB1)
        .Answer(kGreaterThanZero)
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kEigengewicht); })
        .Type(kEigengewicht, L"0.5")
        .Type(kB2, L"-100")
        .Click(IDC_WEITER)
        .Answer(kGreaterThanZero)
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kB2); })
        .Type(kB2, L"100")
        .Type(kWand, L"-1")
        .Focus(kB1)
        .Answer(kGreaterThanZero)
        .In(kInput)
        .Type(kWand, L"100")
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(kMfZus), L" 175.74 kN*cm");
            EXPECT_EQ(v.Text(kQkQi), L" 1.32 kN/m² / 0.41 kN/m²");
        })
        // The snow load removed (as the snow dialog would store it).
        .Do([&] { position->m_Schnee.SetTypedLoad(0.0); })
        .Click(IDC_ZURUECK)
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(kSchnee), L"0.00"); })
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(kMfZus), L" - ");
            EXPECT_EQ(v.Text(kQkQi), L" - ");
        })
        .Do([&] {
            const ModulePages& pages = CGUIManager::GetInstance().GetViewPages();
            p.view->m_pInputPage = pages.input;
            p.view->m_pResultPage = pages.result;
            sheet = PrintedTexts(p.view);
        })
        .PressEscape();
    CGUIManager::GetInstance().StartSchraegdach();
    CGUIManager::GetInstance().RunModule();
    EXPECT_TRUE(user.Done());
    CGUIManager::GetInstance().DeleteAll();
    EXPECT_EQ(PrintedAfter(sheet, L"M (fzus)"), L":  - ");
    EXPECT_EQ(PrintedAfter(sheet, L"qk / qi"), L":  - ");
}
