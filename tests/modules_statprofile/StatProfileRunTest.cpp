// The section values from their menu command: areas entered, stepped through and back, the
// results shown and printed, the position saved into a project and reopened from it.
#include "core/Helpers.h"
#include "core/Werkstoff.h"
#include "modules/statprofile/Ergebnisse_4.h"
#include "modules/statprofile/StatProfile.h"
#include "platform/Encoding.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/StatischeWertePosition.h"
#include "tests/support/StartedProgram.h"
#include "ui/EavDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// Ids of the two dialog pages, which the scripts wait for with In(), followed by the ids of the
// controls on the input page. The result page's controls are addressed by plain number in the
// checks.
constexpr UINT kInput = 137, kResult = 138;
constexpr int kH = 1035, kB = 1005, kEy = 1006, kEx = 1007, kAnzahl = 1097, kTitel = 1052,
              kSpin = 1034;

// Records the page the view would print and keeps the text drawings alone, in the order they were
// drawn. Lines and other drawings are dropped, so the tests compare wording and not layout.
std::vector<std::wstring> PrintedTexts(CKaveroView* view) {
    std::vector<std::wstring> out;
    for (const RecordedDrawing& d : RecordPrintedPage(view, 300))
        if (d.kind == RecordedDrawing::text)
            out.push_back(d.string.str());
    return out;
}

// Matches a whole recorded string, not a part of it. Leading and trailing blanks count: a cell
// without a unit has to be looked up as "1 ", not "1".
bool Has(const std::vector<std::wstring>& all, const std::wstring& text) {
    return std::find(all.begin(), all.end(), text) != all.end();
}

// Types one area into the four fields.
ScriptedUser& Area(ScriptedUser& user, const wchar_t* H, const wchar_t* B, const wchar_t* ey,
                   const wchar_t* ex) {
    // The order is H, B, ey, ex, with y before x. Ex is typed last, and the Tab test relies on the
    // focus being there afterwards.
    return user.Type(kH, H).Type(kB, B).Type(kEy, ey).Type(kEx, ex);
}

// Compares the displayed text, not the numbers. An area fetched from the store shows two decimals
// ("10.00" after typing "10"), and an area not yet entered shows "0.00" in all four fields.
void ExpectArea(DialogView& v, const wchar_t* caption, const wchar_t* H, const wchar_t* B,
                const wchar_t* ey, const wchar_t* ex) {
    EXPECT_EQ(v.Text(kTitel), caption);
    EXPECT_EQ(v.Text(kH), H);
    EXPECT_EQ(v.Text(kB), B);
    EXPECT_EQ(v.Text(kEy), ey);
    EXPECT_EQ(v.Text(kEx), ex);
}

} // namespace

// Enters the tee with the flange as area 1 and the web as area 2. Centroid: (1000 * 105 + 1000 *
// 50) / 2000 = 77.5 mm, shown as 7.75 cm. The lower fibre at 77.5 mm is farther away than the
// upper one at 110 - 77.5 = 32.5 mm, so Wx = 2354166.7 / 77.5 = 30376 mm³, shown as 30.38 cm³.
TEST(StatProfileRun, ATeeFromTheMenuIsComputedPrintedSavedAndReopened) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    // The separator is shared by the whole program and another test switches it to a comma, so
    // each test that compares formatted numbers sets it first.
    SetDecimalSeparator(L'.');
    StartedProgram::WriteProject(L"P1");
    // Declared outside the block because a script step fills it by reference while the command
    // runs, and the checks after the block read it.
    std::vector<std::wstring> sheet;
    {
        // The calls on the user only queue steps. They are played when the menu command further
        // down opens the dialogs, so a check in a lambda runs then and not where it is written.
        ScriptedUser user;
        user.In(kInput).Check([](DialogView& v) {
            EXPECT_EQ(v.Caption(), L"Auftrag: ''   Position: ''   Statische Werte von Profilen");
            EXPECT_EQ(v.Text(kAnzahl), L"1");
            ExpectArea(v, L"Fläche 1", L"0.00", L"0.00", L"0.00", L"0.00");
        });
        // Moving the focus to H leaves the count field, which makes the new count take effect
        // before the first area is typed.
        user.Screenshot(p.PicturePath("statprofile_input.png")).Type(kAnzahl, L"2").Focus(kH);
        // Spin with true goes forward: it stores the typed area and shows the next one, still
        // empty. Spin with false goes back.
        Area(user, L"10", L"100", L"105", L"0").Spin(kSpin, true).Check([](DialogView& v) {
            ExpectArea(v, L"Fläche 2", L"0.00", L"0.00", L"0.00", L"0.00");
        });
        // The web, then back to the flange and forward again: both are kept.
        Area(user, L"100", L"10", L"50", L"0")
            .Spin(kSpin, false)
            .Check([](DialogView& v) {
                ExpectArea(v, L"Fläche 1", L"10.00", L"100.00", L"105.00", L"0.00");
            })
            .Spin(kSpin, false)
            .Check([](DialogView& v) { EXPECT_EQ(v.Text(kTitel), L"Fläche 1"); })
            .Spin(kSpin, true)
            .Check([](DialogView& v) {
                ExpectArea(v, L"Fläche 2", L"100.00", L"10.00", L"50.00", L"0.00");
            })
            // Forward on the last allowed area stays there.
            .Spin(kSpin, true)
            .Check([](DialogView& v) { EXPECT_EQ(v.Text(kTitel), L"Fläche 2"); })
            .Click(IDC_WEITER)
            .In(kResult)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(1025), L" 20.00 cm²");
                EXPECT_EQ(v.Text(1030), L" 0.00 cm");
                EXPECT_EQ(v.Text(1031), L" 7.75 cm");
                EXPECT_EQ(v.Text(1027), L" 235.42 cm^4");
                EXPECT_EQ(v.Text(1033), L" 84.17 cm^4");
                EXPECT_EQ(v.Text(1026), L" 30.38 cm³");
                EXPECT_EQ(v.Text(1036), L" 16.83 cm³");
            })
            .Screenshot(p.PicturePath("statprofile_result.png"))
            .Click(1065)
            .Do([&] { sheet = PrintedTexts(p.view); })
            // Back on the input page the stored areas are there again.
            .Click(IDC_ZURUECK)
            .In(kInput)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(kAnzahl), L"2");
                // The page reopens on the last stored area, not on the first.
                ExpectArea(v, L"Fläche 2", L"100.00", L"10.00", L"50.00", L"0.00");
            })
            .Click(IDC_WEITER)
            .In(kResult)
            .Click(IDC_BEENDEN)
            .Answer(L"Soll die aktuelle Position gespeichert werden?", IDYES)
            .In(189)
            .Type(1097, L"P1")
            .Type(1100, L"T-Profil")
            .Click(1043);
        // Plays the whole script. Done() afterwards shows that no step was left over, for instance
        // because a dialog did not appear.
        EXPECT_TRUE(p.Command(32799));
        EXPECT_TRUE(user.Done());
    }
    // Only the click on the print button counts; recording the page for its texts does not add a
    // print.
    EXPECT_EQ(p.prints, 1);
    EXPECT_TRUE(std::filesystem::file_size(p.SheetPath()) > 1000);
    EXPECT_TRUE(p.SheetToPng(p.PictureFolder(), "statprofile_sheet"));
    // The sheet: module line with material, the table of the areas, the results.
    EXPECT_TRUE(Has(sheet, L"Programmteil :  Statische Werte von Profilen"));
    // Table cells print the value without padding zeros, "10 mm", while the results keep their two
    // decimals.
    for (const wchar_t* t : {L"Fläche", L"Höhe", L"Breite", L"Ex", L"Ey", L"1 ", L"2 ", L"10 mm",
                             L"105 mm", L"50 mm", L"Ergebnisse", L"Ix ", L":  235.42 cm^4",
                             L":  30.38 cm³", L":  16.83 cm³", L":  20.00 cm²", L":  7.75 cm"})
        EXPECT_TRUE(Has(sheet, t)) << WideToUtf8(t);

    // Reopened from the project: the stored count of areas and both areas come back.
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
            EXPECT_EQ(v.Text(kAnzahl), L"2");
            ExpectArea(v, L"Fläche 2", L"100.00", L"10.00", L"50.00", L"0.00");
        })
        .Spin(kSpin, false)
        .Check([](DialogView& v) {
            ExpectArea(v, L"Fläche 1", L"10.00", L"100.00", L"105.00", L"0.00");
        })
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(1027), L" 235.42 cm^4"); })
        .PressEscape();
    EXPECT_TRUE(p.Command(32791));
    EXPECT_TRUE(user.Done());
}

namespace {

// The two pages on a fresh position, without the program around them.
struct Pages {
    // The position has to be the current one of the Auftrag before the pages run, as they work on
    // it. The input page gets a pointer to the result page, so the result page is created first.
    Pages() {
        position = new CStatischeWertePosition(L"S");
        GetCurrentAuftrag().SetCurrentPosition(position, false);
        result = std::make_unique<CErgebnisse_4>();
        input = std::make_unique<CStatProfile>(result.get());
    }
    // Closes the Auftrag while both page objects still exist, since members are destroyed only
    // after this body.
    ~Pages() { GetCurrentAuftrag().Close(false); }
    // Not deleted here. The tests read through it what the input page has stored.
    CStatischeWertePosition* position;
    // Declared before the input page and therefore destroyed after it, so the pointer held there
    // stays valid.
    std::unique_ptr<CErgebnisse_4> result;
    std::unique_ptr<CStatProfile> input;
};

std::wstring Num(int i) {
    return std::to_wstring(i);
}

} // namespace

TEST(StatProfilePage, TwentyAreasForwardAndBackAndNoFurther) {
    ScopedTestHome home;
    SetDecimalSeparator(L'.');
    Pages pages;
    ScriptedUser user;
    user.In(kInput).Type(kAnzahl, L"20").Focus(kH);
    // Area i: H = i, B = 10, centre at y = 10 i.
    for (int i = 1; i <= 20; ++i) {
        const std::wstring h = Num(i), ey = Num(10 * i);
        // The lambda takes i by value because it runs in DoModal, long after the loop has ended.
        user.Check([i](DialogView& v) {
                EXPECT_EQ(v.Text(kTitel), L"Fläche " + Num(i));
                EXPECT_EQ(v.Text(kH), L"0.00");
            })
            .Type(kH, h.c_str())
            .Type(kB, L"10")
            .Type(kEy, ey.c_str())
            .Type(kEx, L"0")
            .Spin(kSpin, true);
    }
    // Forward on the twentieth area stores it and stays there, the typed text untouched.
    user.Check([](DialogView& v) {
        EXPECT_EQ(v.Text(kTitel), L"Fläche 20");
        EXPECT_EQ(v.Text(kH), L"20");
    });
    // The page already stands on area 20, so the first step back shows area 19. Its text now comes
    // from the store, "19.00" instead of the typed "19".
    for (int i = 19; i >= 1; --i) {
        user.Spin(kSpin, false).Check([i](DialogView& v) {
            EXPECT_EQ(v.Text(kTitel), L"Fläche " + Num(i));
            EXPECT_EQ(v.Text(kH), Num(i) + L".00");
            EXPECT_EQ(v.Text(kEy), Num(10 * i) + L".00");
        });
    }
    // Back on the first area: nothing further back.
    user.Spin(kSpin, false)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(kTitel), L"Fläche 1"); })
        .Click(IDC_WEITER);
    EXPECT_EQ(pages.input->DoModal(), kPageNext);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(pages.input->GetCount(), 20);
    // Stops the test on a wrong size before the elements are read. Area i lies at index i - 1, so
    // index 4 is area 5 with its centre at y = 50.
    ASSERT_EQ(pages.position->m_arrH.size(), 20u);
    EXPECT_EQ(pages.position->m_nAnzahlFlaechen, 20);
    EXPECT_DOUBLE_EQ(pages.position->m_arrH[19], 20.0);
    EXPECT_DOUBLE_EQ(pages.position->m_arrEy[4], 50.0);
    // A = 10 (1 + ... + 20) mm² = 21 cm².
    EXPECT_EQ(pages.result->GetTexts().A, L" 21.00 cm²");
}

// Tab out of Ex acts like a step forward. Weiter on the untouched area 2 then adds nothing, so one
// area is stored although three were announced: Ix = 50 * 100³ / 12 = 4166667 mm⁴.
TEST(StatProfilePage, TabFromExToWeiterStoresTheAreaAndReturnsToH) {
    ScopedTestHome home;
    SetDecimalSeparator(L'.');
    Pages pages;
    ScriptedUser user;
    user.In(kInput).Type(kAnzahl, L"3").Focus(kH);
    Area(user, L"100", L"50", L"0", L"0")
        .PressTab()
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(kTitel), L"Fläche 2");
            EXPECT_EQ(v.FocusId(), kH);
            EXPECT_EQ(v.Text(kH), L"0.00");
        })
        .Click(IDC_WEITER);
    EXPECT_EQ(pages.input->DoModal(), kPageNext);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(pages.input->GetCount(), 1);
    EXPECT_EQ(pages.result->GetTexts().Ix, L" 416.67 cm^4");
}

TEST(StatProfilePage, ANewNumberOfAreasDiscardsTheStoredOnesAndEmptyInputClearsTheResults) {
    ScopedTestHome home;
    SetDecimalSeparator(L'.');
    Pages pages;
    ScriptedUser user;
    user.In(kInput).Type(kAnzahl, L"2").Focus(kH);
    Area(user, L"100", L"50", L"0", L"0").Spin(kSpin, true);
    Area(user, L"100", L"50", L"0", L"100").Click(IDC_WEITER).Do([&] {
        EXPECT_EQ(pages.result->GetTexts().A, L" 100.00 cm²");
    });
    EXPECT_EQ(pages.input->DoModal(), kPageNext);
    EXPECT_TRUE(user.Done());

    // Second run of the same page object, which starts from the two areas stored by the first run.
    ScriptedUser again;
    again.In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(kAnzahl), L"2"); })
        .Type(kAnzahl, L"3")
        .Focus(kH)
        .Check(
            [](DialogView& v) { ExpectArea(v, L"Fläche 1", L"0.00", L"0.00", L"0.00", L"0.00"); })
        .Click(IDC_WEITER);
    EXPECT_EQ(pages.input->DoModal(), kPageNext);
    EXPECT_TRUE(again.Done());
    // Weiter with nothing entered still leads to the next page, but with no area in the position.
    EXPECT_EQ(pages.position->m_nAnzahlFlaechen, 0);
    EXPECT_TRUE(pages.position->m_arrH.empty());
    // No area left: the earlier results are gone, not shown for another section.
    EXPECT_TRUE(pages.result->GetTexts().A.IsEmpty());
    EXPECT_TRUE(pages.result->GetTexts().Wx.IsEmpty());
}

// The message leaves the page open with the focus back in the count field, so the script needs
// Cancel to end DoModal.
TEST(StatProfilePage, AnOutOfRangeNumberOfAreasIsRefusedAndThePageStays) {
    ScopedTestHome home;
    Pages pages;
    ScriptedUser user;
    user.In(kInput)
        .Type(kAnzahl, L"21")
        .Click(IDC_WEITER)
        .Answer(L"Geben Sie eine ganze Zahl zwischen 1 und 20 ein.")
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kAnzahl); })
        .Click(IDCANCEL);
    EXPECT_EQ(pages.input->DoModal(), kPageCancel);
    EXPECT_TRUE(user.Done());
}

// With a count of 1 there is no next area to move to. The page comes back on area 1, and Weiter
// replaces its values instead of appending: one entry remains and A = 200 * 50 = 10000 mm², that
// is 100 cm².
TEST(StatProfilePage, WithOneAreaWeiterAgainAfterZurueckOverwritesIt) {
    ScopedTestHome home;
    SetDecimalSeparator(L'.');
    Pages pages;
    ScriptedUser user;
    user.In(kInput).Focus(kH);
    Area(user, L"100", L"50", L"0", L"0").Click(IDC_WEITER);
    EXPECT_EQ(pages.input->DoModal(), kPageNext);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(pages.result->GetTexts().A, L" 50.00 cm²");

    ScriptedUser again;
    again.In(kInput)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(kAnzahl), L"1");
            ExpectArea(v, L"Fläche 1", L"100.00", L"50.00", L"0.00", L"0.00");
        })
        .Type(kH, L"200")
        .Click(IDC_WEITER);
    EXPECT_EQ(pages.input->DoModal(), kPageNext);
    EXPECT_TRUE(again.Done());
    EXPECT_EQ(pages.position->m_nAnzahlFlaechen, 1);
    ASSERT_EQ(pages.position->m_arrH.size(), 1u);
    EXPECT_DOUBLE_EQ(pages.position->m_arrH[0], 200.0);
    EXPECT_EQ(pages.result->GetTexts().A, L" 100.00 cm²");
}

// The section values have no material: their sheet names none, in particular not the steel
// an earlier position left as the current material.
TEST(StatProfileRun, TheSheetCarriesNoMaterialOfAnEarlierPosition) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    // Set before the command runs, so the position starts with a material left over.
    CWerkstoff::GetInstance().SetTyp(1);
    std::vector<std::wstring> sheet;
    ScriptedUser user;
    user.In(kInput).Focus(kH);
    Area(user, L"100", L"50", L"0", L"0")
        .Click(IDC_WEITER)
        .In(kResult)
        .Do([&] { sheet = PrintedTexts(p.view); })
        .PressEscape();
    EXPECT_TRUE(p.Command(32799));
    EXPECT_TRUE(user.Done());
    // Must hold before the loop below, which would pass without checking anything on an empty
    // sheet.
    ASSERT_TRUE(Has(sheet, L"Programmteil :  Statische Werte von Profilen"));
    EXPECT_TRUE(Has(sheet, L":  50.00 cm²"));
    for (const std::wstring& text : sheet) {
        // Searches inside each text, unlike Has, so the word is also found within a longer line.
        EXPECT_EQ(text.find(L"Werkstoff"), std::wstring::npos) << WideToUtf8(text);
        EXPECT_EQ(text.find(L"Stahl"), std::wstring::npos) << WideToUtf8(text);
    }
}
