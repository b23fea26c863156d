// The large lamella from its menu command: the lamellae of the profile table, the limits of
// the input, the results shown and printed, the position saved and reopened; a failed wind
// evaluation keeps the input page; the load-assumption and ice-map buttons.
#include "core/Helpers.h"
#include "database/SerieManager.h"
#include "loads/LastDatManager.h"
#include "modules/lamelle/ErgebnisseLamelle.h"
#include "modules/lamelle/Lamelle.h"
#include "platform/Encoding.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/loads_maps/MapsTestSupport.h"
#include "tests/loads_wind/LoadDataFixtures.h"
#include "tests/support/StartedProgram.h"
#include "wizard/GUIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// Dialog ids given to In(): the steps that follow an In() act on that dialog, so each change of
// page in a script needs its own In().
constexpr UINT kInput = 276, kResult = 277;
// Control ids are unique only within one dialog. 1026 is the wind pressure q on the input page but
// the section modulus on the result page, and 1107 is the ice-map button here but the q field in
// the load-assumption dialog 240. A constant is therefore right only after the matching In().
constexpr int kCombo = 1285, kMaterial = 1054, kIce = 1282, kOwnWeight = 1009, kN = 1005, kF = 1020,
              kHorizontal = 1283, kVertical = 1284, kQ = 1026, kL = 1006, kWidth = 1292,
              kRigid = 1334, kTilt0 = 1322, kTilt30 = 1324, kIceMap = 1107;
// One message serves both limits: the deflection ratio n in kN must be at least 75 and the
// own-weight deflection in kF at most 2 cm. The limits themselves pass, so 74.99 and 2.01 are
// refused while 75 and 2 are computed.
const wchar_t* const kLimits = L"Berechnung nur ab L/75 und 20mm zul. Verformung möglich!";

// The cast gives null when the current input page is of another type, and the callers dereference
// it unchecked. Call it from a Check that runs while the lamella input page is open.
CLamelle* InputPage() {
    return dynamic_cast<CLamelle*>(CGUIManager::GetInstance().GetViewPages().input);
}

// Same condition as InputPage(): use it inside a script step on the result page, to read spans or
// records more exactly than the rounded texts allow.
CErgebnisseLamelle* ResultPage() {
    return dynamic_cast<CErgebnisseLamelle*>(CGUIManager::GetInstance().GetViewPages().result);
}

// Compares whole strings, not parts of them. The leading colon and blank of a printed value, and
// the trailing blank in ": 75.00 ", must therefore be given exactly.
bool Has(const std::vector<std::wstring>& all, const std::wstring& text) {
    return std::find(all.begin(), all.end(), text) != all.end();
}

// Formats an expected number with the program's own conversion, so that a computed value can be
// compared with the rounded text of a field.
std::wstring F2(double v) {
    return DoubleToWString(v);
}

} // namespace

// The script is written first and played while p.Command() runs the dialogs. Everything the
// lambdas capture by reference must therefore outlive that call, and page contents can be checked
// only inside the lambdas.
TEST(LamelleRun, ARigidHorizontalLamellaUnderWindAndIceIsComputedPrintedSavedAndReopened) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    // Numbers are typed and expected with a point, so the separator is set before any dialog reads
    // or formats one.
    SetDecimalSeparator(L'.');
    // New positions take the default load set: entered values q 0.5 kN/m², c 1.0.
    CLastDatManager::Instance().Assign(SpecifiedHolder(0.5, 1.0));
    // The project has to exist before the script runs: the save dialog stores into P1 by name, and
    // the reopening script picks it from a list.
    StartedProgram::WriteProject(L"P1");
    // Declared outside the block because the first script fills it while the result page is open
    // and the checks read it after that script is gone.
    std::vector<std::wstring> sheet;
    {
        ScriptedUser user;
        user.In(kInput)
            .Check([&](DialogView& v) {
                // Ascending by width; lamellae of equal width are all listed.
                ASSERT_EQ(v.Count(kCombo), 17);
                // The entries at 3 and 4 share the width of 300 mm and are ordered by article
                // number. Later steps rely on GL-300 having index 3, as selection and as position
                // in GetLamellae().
                EXPECT_EQ(v.Item(kCombo, 0), L"GL-150 / 150 mm");
                EXPECT_EQ(v.Item(kCombo, 3), L"GL-300 / 300 mm");
                EXPECT_EQ(v.Item(kCombo, 4), L"GL-300S / 300 mm");
                EXPECT_EQ(v.Item(kCombo, 16).Right(8), L"/ 600 mm");
                EXPECT_EQ(v.Selection(kCombo), 0);
                EXPECT_EQ(v.Text(kMaterial), L"Aluminium EN AW-6060 T66");
                const LamellaProfile& first = InputPage()->GetLamellae()[0];
                // A in cm² times 0.275 gives kg/m, for example 10 cm² gives 2.75 kg/m. The field
                // shows this derived value, which is why it is disabled further down.
                EXPECT_EQ(v.Text(kOwnWeight), F2(first.A * 0.275));
                // The list names widths in mm, the field shows cm: 150 mm becomes 15.00.
                EXPECT_EQ(v.Text(kWidth), L"15.00");
                EXPECT_EQ(v.Text(kQ), L"0.50");
                // The starting values L/100 and 1 cm lie within the limits. The tests below that
                // leave these fields alone depend on that to get past the input page.
                EXPECT_EQ(v.Text(kN), L"100.00");
                EXPECT_EQ(v.Text(kF), L"1.00");
                EXPECT_TRUE(v.Checked(kHorizontal));
                EXPECT_TRUE(v.Enabled(kIce));
                EXPECT_TRUE(v.Enabled(kIceMap));
                // The page starts with a movable lamella, for which the tilt has no effect on the
                // load. The angles become selectable once the rigid fixing is clicked.
                EXPECT_FALSE(v.Enabled(kTilt0));
                EXPECT_FALSE(v.Enabled(kOwnWeight));
            })
            .Screenshot(p.PicturePath("lamelle_input.png"))
            .Type(kL, L"200")
            .Choose(kCombo, L"GL-300 / 300 mm")
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(kWidth), L"30.00");
                // The typed span stays when another lamella is chosen.
                EXPECT_EQ(v.Text(kL), L"200.00");
            })
            // The limits of the formulas: L/75 and 2 cm.
            .Type(kN, L"74.99")
            .Click(IDC_WEITER)
            .Answer(kLimits)
            .In(kInput)
            .Type(kN, L"75")
            .Type(kF, L"2.01")
            .Click(IDC_WEITER)
            .Answer(kLimits)
            .In(kInput)
            .Type(kF, L"2")
            .Click(kRigid)
            .Check([](DialogView& v) { EXPECT_TRUE(v.Enabled(kTilt0)); })
            .Click(kTilt30)
            // Vertical: no ice; back to horizontal, the ice typed.
            .Type(kIce, L"0.2")
            .Click(kVertical)
            .Check([](DialogView& v) {
                // Choosing vertical also resets the ice load to zero instead of just greying the
                // field. The 0.2 typed before is lost, so the script has to type the ice again
                // after returning to horizontal.
                EXPECT_FALSE(v.Enabled(kIce));
                EXPECT_FALSE(v.Enabled(kIceMap));
                EXPECT_EQ(v.Text(kIce), L"0.00");
            })
            .Click(kHorizontal)
            .Type(kIce, L"0.38")
            .Click(IDC_WEITER)
            .In(kResult)
            // GL-300, a blade of 300 x 40 mm with 2 mm walls: A = (300 · 40 - 296 · 36) / 100 =
            // 13.44 cm², Iy = (300 · 40³ - 296 · 36³) / 12 = 44.92 cm⁴, Wy = 44.92 / 2 = 22.46
            // cm³; g = 13.44 · 0.275 / 100 = 0.03696 kN/m on b = 0.3 m. Rigid at 30°, the
            // pressure case (γ 1.2) governs the suction cases (γ 1.0):
            // p = 1.2 · 0.5 · 1.0 · 0.3 + cos 30° · (0.38 · 0.3 + 0.03696) = 0.310735 kN/m.
            // L1 = (44.92 · 8 / (0.310735 · 75 · 0.1488))^(1/3) = 4.70 m;
            // L2 = (22.46 · 70.4 / (0.310735 · 100))^(1/2) = 7.13 m, shown as 6.00 m;
            // L3 = (44.92 · 2 · 8 / (0.03696 · 14.88))^(1/4) = 6.01 m.
            // The smallest is L1; with the resultant of (0.114 + 0.03696) and 0.310735 kN/m,
            // 0.345464 kN/m: Fmin = 4.70 / 2 · 0.345464 = 0.81 kN, Fgeg = 2.0 / 2 · 0.345464 =
            // 0.35 kN.
            .Check([&](DialogView& v) {
                const LamellaProfile& chosen = InputPage()->GetLamellae()[3];
                EXPECT_EQ(chosen.artikelNr, L"GL-300");
                EXPECT_EQ(v.Text(1286), L"4.70 m");
                // The stress span is cut to 6.00 m for display, whereas the own-weight span in the
                // next line appears uncut as 6.01 m. Neither limits the lamella here, since 4.70 m
                // is smaller.
                EXPECT_EQ(v.Text(1287), L"6.00 m");
                EXPECT_EQ(v.Text(1288), L"6.01 m");
                EXPECT_EQ(v.Text(1289), L"0.81 kN");
                EXPECT_EQ(v.Text(1290), L"0.35 kN");
                EXPECT_EQ(v.Text(1014), L"Orvela Großlamelle GL");
                EXPECT_EQ(v.Text(1291), L"GL-300");
                EXPECT_EQ(v.Text(1025), L"13.44 cm²");
                EXPECT_EQ(v.Text(1026), L"22.46 cm³");
                EXPECT_EQ(v.Text(1027), L"44.92 cm^4");
                EXPECT_EQ(v.Caption(), L"Ergebnisse Lamelle");
            })
            .Screenshot(p.PicturePath("lamelle_result.png"))
            .Click(1065)
            .Do([&] {
                // The drawing is recorded while the result page is still open, as the view prints
                // the page it currently holds.
                for (const RecordedDrawing& d : RecordPrintedPage(p.view, 300))
                    if (d.kind == RecordedDrawing::text)
                        sheet.push_back(d.string.str());
            })
            .Click(IDC_ZURUECK)
            .In(kInput)
            .Check([](DialogView& v) {
                // Going back must keep the inputs, because the next click computes again from them
                // and the saved position takes its values from that second pass.
                EXPECT_EQ(v.Selection(kCombo), 3);
                EXPECT_EQ(v.Text(kIce), L"0.38");
                EXPECT_TRUE(v.Checked(kRigid));
                EXPECT_TRUE(v.Checked(kTilt30));
            })
            .Click(IDC_WEITER)
            .In(kResult)
            .Click(IDC_BEENDEN)
            .Answer(L"Soll die aktuelle Position gespeichert werden?", IDYES)
            .In(189)
            .Type(1097, L"P1")
            .Type(1100, L"Lamelle A")
            .Click(1043);
        EXPECT_TRUE(p.Command(32839));
        EXPECT_TRUE(user.Done());
    }
    // Only the click on the print button counts. Recording the page for the text checks adds no
    // print.
    EXPECT_EQ(p.prints, 1);
    EXPECT_TRUE(p.SheetToPng(p.PictureFolder(), "lamelle_sheet"));
    // The printed maximum span is the smallest of the three, under the heading of its case.
    for (const std::wstring& t :
         {std::wstring(L"Programmteil :  Orvela Großlamellensystem Trivon"),
          std::wstring(L"Horizontale Lamelle"), std::wstring(L": 200.00 cm"),
          std::wstring(L": 0.38 kN/m²"), std::wstring(L": 0.50 kN/m²"), std::wstring(L": 30°"),
          std::wstring(L": 75.00 "), std::wstring(L"Ergebnisse"), std::wstring(L": 4.70 m"),
          std::wstring(L": 0.81 kN"), std::wstring(L": 0.35 kN"), std::wstring(L": 1.20"),
          std::wstring(L": GL-300"), std::wstring(L": 300.00 mm"),
          std::wstring(L"Lastfall: infolge Verformung (Vollast)")})
        EXPECT_TRUE(Has(sheet, t)) << WideToUtf8(t);

    // Reopened from the project.
    ScriptedUser user;
    // The same two dialogs appear twice: first to pick the project by name, then to pick the
    // position by index, where 0 is the one saved above.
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
            EXPECT_EQ(v.Selection(kCombo), 3);
            EXPECT_EQ(v.Text(kL), L"200.00");
            EXPECT_EQ(v.Text(kIce), L"0.38");
            // The two values saved are exactly the allowed limits, so the reopened page also shows
            // that they come back unchanged.
            EXPECT_EQ(v.Text(kN), L"75.00");
            EXPECT_EQ(v.Text(kF), L"2.00");
            EXPECT_EQ(v.Text(kQ), L"0.50");
            EXPECT_TRUE(v.Checked(kRigid));
            EXPECT_TRUE(v.Checked(kTilt30));
            EXPECT_TRUE(v.Checked(kHorizontal));
        })
        .PressEscape();
    EXPECT_TRUE(p.Command(32791));
    EXPECT_TRUE(user.Done());
}

TEST(LamelleRun, AFailedWindEvaluationKeepsTheInputPageWithItsReason) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    // A building 10 m wide, the element from 9.9 m on: a 2 m lamella leaves the side.
    GermanSite site;
    site.r = 9.9;
    CLastDatManager::Instance().Assign(GermanHolder(site));
    ScriptedUser user;
    // Lengths are typed in cm: 9.9 m + 2.00 m = 11.9 m passes the 10 m side, while 9.9 m + 0.05 m
    // = 9.95 m stays within it. After the refusal the field still reads "200" and not "200.00", so
    // the user's entry was left as typed.
    user.In(kInput)
        .Type(kL, L"200")
        .Click(IDC_WEITER)
        .Answer(L"Das Element liegt nicht vollständig innerhalb der Seite des Gebäudes!")
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(kL), L"200"); })
        // Inside the side the same lamella is computed.
        .Type(kL, L"5")
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) { EXPECT_NE(v.Text(1286), L"0.00 m"); })
        .Click(IDC_ZURUECK)
        .In(kInput)
        .Click(IDCANCEL);
    EXPECT_TRUE(p.Command(32839));
    EXPECT_TRUE(user.Done());
    // Cancelling leaves no current position behind, even though a result had already been computed
    // and shown.
    EXPECT_EQ(GetCurrentAuftrag().GetCurrentPosition(), nullptr);
}

TEST(LamelleRun, AnOwnWeightDeflectionOfZeroOrBelowAndANegativeIceLoadAreRefused) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    // The lower bound of the deflection has its own message, different from the one for more than
    // 2 cm. The own-weight span is a fourth root over this deflection, so zero would give no span
    // and a negative value no real root.
    const wchar_t* const positive = L"Bitte geben Sie einen Wert größer als 0 ein.";
    ScriptedUser user;
    user.In(kInput)
        .Type(kL, L"200")
        .Type(kF, L"0")
        .Click(IDC_WEITER)
        .Answer(positive)
        .In(kInput)
        .Type(kF, L"-0.5")
        .Click(IDC_WEITER)
        .Answer(positive)
        .In(kInput)
        .Type(kF, L"0.5")
        .Type(kIce, L"-0.2")
        .Click(IDC_WEITER)
        .Answer(L"Die Eislast darf nicht negativ sein!")
        .In(kInput)
        .Type(kIce, L"0")
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) { EXPECT_NE(v.Text(1288), L" - "); })
        .Click(IDC_ZURUECK)
        .In(kInput)
        .Click(IDCANCEL);
    EXPECT_TRUE(p.Command(32839));
    EXPECT_TRUE(user.Done());
}

// No span is typed here either: the computation runs without one, unlike the load-assumption
// dialog, which refuses to open.
TEST(LamelleRun, AVerticalLamellaWithoutWindDataSpansNothing) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    ScriptedUser user;
    user.In(kInput)
        .Click(kVertical)
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) {
            // With neither wind nor ice and own weight across a vertical face, the line load is
            // zero. The span is then given as 0.00 m instead of dividing by that load.
            EXPECT_EQ(v.Text(1286), L"0.00 m");
            // A dash, not 0.00 m: own weight does not bend a vertical lamella across its face, so
            // this span does not apply at all.
            EXPECT_EQ(v.Text(1288), L" - ");
            EXPECT_EQ(v.Text(1289), L"0.00 kN");
            EXPECT_EQ(v.Text(1290), L"0.00 kN");
            // The sheet prints a heading for the governing case, so a case text must exist even
            // when nothing spans.
            EXPECT_EQ(ResultPage()->GoverningCaseText(), LoadResString(61565));
        })
        .Screenshot(p.PicturePath("lamelle_result_vertical.png"))
        .Click(IDC_BEENDEN)
        .Answer(L"Soll die aktuelle Position gespeichert werden?", IDNO);
    EXPECT_TRUE(p.Command(32839));
    EXPECT_TRUE(user.Done());
}

TEST(LamelleRun, TheLoadAndIceButtonsTakeTheDialogsChoices) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    // Frankfurt lies in the second ice zone: 0.38 kN/m².
    const CPoint frankfurt = mapstest::PlacePoint(mapstest::kIce, {"Frankfurt", 50.116, 8.684});
    ScriptedUser user;
    // Dialog 240 is first refused and then opened by the same button; the typed span of 250 cm
    // makes the difference.
    user.In(kInput)
        // No span yet: the load-assumption dialog refuses, with its reason.
        .Click(1106)
        .Answer(L"Die Länge das Stabes und die Feldbreiten müssen definiert sein!")
        .In(kInput)
        .Type(kL, L"250")
        .Click(1106)
        .In(240)
        .Click(1202)
        .Type(1107, L"0.8")
        .Type(1108, L"1.2")
        .Click(1319)
        .In(kInput)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(kQ), L"0.80");
            // The typed span stays.
            EXPECT_EQ(v.Text(kL), L"250.00");
        })
        // A cancelled map changes nothing; a zone picked sets its ice load.
        .Click(kIceMap)
        .In(319)
        .Click(2)
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(kIce), L"0.00"); })
        .Click(kIceMap)
        .In(319)
        .MouseDown(1, frankfurt.x, frankfurt.y)
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(kIce), L"0.38"); })
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) {
            // The entered values must reach the governing record unrounded, which the texts of the
            // page could not show.
            const CLoadRecord& r = ResultPage()->GetGoverningRecord();
            EXPECT_DOUBLE_EQ(r.q, 0.8);
            EXPECT_DOUBLE_EQ(r.cpSecondStrip, 1.2);
            EXPECT_NE(v.Text(1286), L"0.00 m");
        })
        .Click(IDC_ZURUECK)
        .In(kInput)
        .Click(IDCANCEL);
    EXPECT_TRUE(p.Command(32839));
    EXPECT_TRUE(user.Done());
    // The confirmed data became the default set of new positions.
    EXPECT_EQ(CLastDatManager::Instance().GetLastDat()->GetType(), la::kTypeSpecified);
}

TEST(LamelleRun, OutsideGermanyTheIceMapIsClosedButTheIceLoadCanBeTyped) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    // Set before the command, because the page decides on opening whether the ice map is
    // available.
    CLastDatManager::Instance().SetArea(la::kCountryNL);
    ScriptedUser user;
    user.In(kInput)
        .Check([](DialogView& v) {
            EXPECT_FALSE(v.Enabled(kIceMap));
            EXPECT_TRUE(v.Enabled(kIce));
        })
        .Type(kIce, L"0.25")
        .Type(kL, L"100")
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView&) {
            // Type none: no wind; ice and own weight still bear on the support.
            const LamellaSpans& s = ResultPage()->GetSpans();
            // With a movable lamella the face is taken flat, so ice and own weight count in full:
            // the line load stays above zero without wind, and L1 and the support force with it.
            EXPECT_GT(s.Fgeg, 0.0);
            EXPECT_GT(s.L1, 0.0);
        })
        .PressEscape();
    EXPECT_TRUE(p.Command(32839));
    EXPECT_TRUE(user.Done());
    // The area lives in the shared manager and not in the page, so it is put back to Germany once
    // the script has ended.
    CLastDatManager::Instance().SetArea(la::kCountryDE);
}

// A vertical lamella of width 300 mm, Iy 50 cm⁴, Wy 5 cm³ under q 0.5 kN/m², c 1.0:
// p = 1.6 · 0.5 · 0.3 = 0.24 kN/m, L1 = (50 · 8 / (0.24 · 100 · 0.1488))^(1/3) = 4.82 m,
// L2 = (5 · 70.4 / 24)^(1/2) = 3.83 m: the printed span is the stress span, and so is its case.
TEST(LamelleRun, TheSheetNamesTheCaseOfTheSpanItPrints) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    LamellaProfile profile;
    profile.artikelNr = L"T-1";
    profile.width = 300.0;
    profile.Iy = 50.0;
    profile.Wy = 5.0;
    CErgebnisseLamelle result;
    // No dialog is involved: the page object is fed directly. The empty tilt setting means
    // movable, hence the factor 1.6 in the load above. The desired span of 200.0 is in cm.
    ASSERT_TRUE(result.SetInputs(false, 0.0, profile, 0.0, 100.0, 1.0, SpecifiedHolder(0.5, 1.0),
                                 200.0, {}));
    // The index counts from 0, so 1 is the stress span L2 and 0, used further down, the full-load
    // deflection span L1.
    EXPECT_EQ(result.SpanText(1), L"3.83 m");
    EXPECT_EQ(result.GoverningCaseText(), L"Lastfall: infolge Spannung");
    // The view gets a plain pointer to a local object that is destroyed before p. It must be
    // cleared again before the test ends, so no ASSERT, which would return early, may stand
    // between here and the reset.
    p.view->m_pResultPage = &result;
    std::vector<std::wstring> sheet;
    for (const RecordedDrawing& d : RecordPrintedPage(p.view, 300))
        if (d.kind == RecordedDrawing::text)
            sheet.push_back(d.string.str());
    p.view->PrintResult(FALSE);
    p.view->m_pResultPage = nullptr;
    EXPECT_TRUE(p.SheetToPng(p.PictureFolder(), "lamelle_sheet_stress"));
    const auto heading = std::find(sheet.begin(), sheet.end(), L"Lastfall: infolge Spannung");
    ASSERT_NE(heading, sheet.end());
    // The texts are recorded in drawing order: heading, label, value. Reading two places on ties
    // the span to this heading, where a search of the whole sheet could find it elsewhere.
    EXPECT_EQ(*(heading + 2), L": 3.83 m") << "the span printed under it";
    // Doubling Wy lifts the stress span to (10 · 70.4 / 24)^(1/2) = 5.42 m, above the unchanged
    // 4.82 m. Deflection now governs, and the reused page object must drop the earlier case.
    profile.Wy = 10.0;
    ASSERT_TRUE(result.SetInputs(false, 0.0, profile, 0.0, 100.0, 1.0, SpecifiedHolder(0.5, 1.0),
                                 200.0, {}));
    EXPECT_EQ(result.SpanText(0), L"4.82 m");
    EXPECT_EQ(result.GoverningCaseText(), L"Lastfall: infolge Verformung (Vollast)");
}
