// The section values from their menu command: areas entered, stepped through and back, the
// results shown and printed, the position saved into a project and reopened from it.
#include "core/Helpers.h"
#include "platform/Encoding.h"
#include "platform/MessageBox.h"
#include "wizard/EavDialog.h"
#include "platform/Locale.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/support/StartedProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

constexpr UINT kInput = 137, kResult = 138;
constexpr int kH = 1035, kB = 1005, kEy = 1006, kEx = 1007, kAnzahl = 1097, kTitel = 1052,
              kSpin = 1034;

std::vector<std::wstring> PrintedTexts(CKaveroView* view) {
    std::vector<std::wstring> out;
    for (const RecordedDrawing& d : RecordPrintedPage(view, 300))
        if (d.kind == RecordedDrawing::text)
            out.push_back(d.string.str());
    return out;
}

bool Has(const std::vector<std::wstring>& all, const std::wstring& text) {
    return std::find(all.begin(), all.end(), text) != all.end();
}

// Types one area into the four fields.
ScriptedUser& Area(ScriptedUser& user, const wchar_t* H, const wchar_t* B, const wchar_t* ey,
                   const wchar_t* ex) {
    return user.Type(kH, H).Type(kB, B).Type(kEy, ey).Type(kEx, ex);
}

void ExpectArea(DialogView& v, const wchar_t* caption, const wchar_t* H, const wchar_t* B,
                const wchar_t* ey, const wchar_t* ex) {
    EXPECT_EQ(v.Text(kTitel), caption);
    EXPECT_EQ(v.Text(kH), H);
    EXPECT_EQ(v.Text(kB), B);
    EXPECT_EQ(v.Text(kEy), ey);
    EXPECT_EQ(v.Text(kEx), ex);
}

} // namespace

TEST(StatProfileRun, ATeeFromTheMenuIsComputedPrintedSavedAndReopened) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    StartedProgram::WriteProject(L"P1");
    std::vector<std::wstring> sheet;
    {
        ScriptedUser user;
        user.In(kInput).Check([](DialogView& v) {
            EXPECT_EQ(v.Caption(), L"Auftrag: ''   Position: ''   Statische Werte von Profilen");
            EXPECT_EQ(v.Text(kAnzahl), L"1");
            ExpectArea(v, L"Fläche 1", L"0.00", L"0.00", L"0.00", L"0.00");
        });
        user.Screenshot(p.PicturePath("statprofile_input.png")).Type(kAnzahl, L"2").Focus(kH);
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
        EXPECT_TRUE(p.Command(32799));
        EXPECT_TRUE(user.Done());
    }
    EXPECT_EQ(p.prints, 1);
    EXPECT_TRUE(std::filesystem::file_size(p.SheetPath()) > 1000);
    EXPECT_TRUE(p.SheetToPng(p.PictureFolder(), "statprofile_sheet"));
    // The sheet: module line with material, the table of the areas, the results.
    EXPECT_TRUE(Has(sheet, L"Programmteil :  Statische Werte von Profilen"));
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
