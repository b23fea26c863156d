// The transom under glass load from its menu commands: the facade transom entered with its
// field rules and refusals, its profiles of the delivered catalogue shown, printed, saved into
// a project and reopened; the roof transom of the first series with its own weight typed.
#include "core/MassManager.h"
#include "platform/Encoding.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/support/SheetText.h"
#include "tests/support/StartedProgram.h"
#include "ui/EavDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

constexpr UINT kInput = 135, kResult = 136;
constexpr int kPitch = 1002, kSerie = 1014, kB1 = 1005, kF = 1016, kT = 1051, kL = 1035, kB2 = 1049,
              kB3 = 1048, kG = 1017, kKreuz = 1367, kHilfe = 1368, kPitchLabel = 1161,
              kPitchNote = 1162;
constexpr int kProfile = 1158;
constexpr UINT kFacadeCommand = 32828, kRoofCommand = 32808, kOpenProject = 32791;

std::vector<std::wstring> PrintedTexts(CKaveroView* view) {
    std::vector<std::wstring> out;
    for (const RecordedDrawing& d : RecordPrintedPage(view, 300))
        if (d.kind == RecordedDrawing::text)
            out.push_back(d.string.str());
    return out;
}

bool Has(const std::vector<std::wstring>& all, const std::wstring& text) {
    // Whole, or wrapped onto further lines.
    return std::find(all.begin(), all.end(), text) != all.end() || SheetHasWords(all, text);
}

// The label is printed and its value right after it.
bool HasRow(const std::vector<std::wstring>& all, const std::wstring& label,
            const std::wstring& value) {
    for (size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i] == label && all[i + 1] == value)
            return true;
    // Wrapped onto further lines.
    return SheetHasWords(all, label + L" " + value);
}

// The first profile of "Orvela FA 50 Riegel" (boxes 50 x H x 2 mm) that carries a pane of
// 1.5 x 2.0 m with 20 mm of glass on a transom of 1.5 m, blocks at 15 cm, f = 3 mm:
// P = 1.5 · 2.0 · 20 · 0.0125 = 0.75 kN, K = 1250 / 63, point term 6.66 · 0.75 · 0.15 · K =
// 14.866 cm⁴. FA50R-050 (Iy 14.77) fails on that alone; FA50R-060 (A 4.24, Iy 17.08) needs
// 14.866 + 5.0625 · 0.011236 · 0.3125 · K = 15.219 cm⁴.
void ExpectFirstProfile(DialogView& v) {
    EXPECT_EQ(v.Count(kProfile), 13);
    EXPECT_EQ(v.Item(kProfile, 0), L"FA50R-060");
    EXPECT_EQ(v.Selection(kProfile), 0);
    EXPECT_EQ(v.Text(1029), L" 15.22 cm^4");
    EXPECT_EQ(v.Text(1031), L" 1.50 kN");
    EXPECT_EQ(v.Text(1034), L" 0.02 kN");
    EXPECT_EQ(v.Text(1030), L" 0.76 kN");
    EXPECT_EQ(v.Text(1369), L"Auflagerkraft (parallel Scheibe)");
    EXPECT_EQ(v.Text(1020), L" 0.30 cm");
    EXPECT_EQ(v.Text(1174), L" 0.29 cm");
    EXPECT_EQ(v.Text(1173), L" 0.01 cm");
    EXPECT_EQ(v.Text(1014), L"Orvela FA 50 Riegel");
    EXPECT_EQ(v.Text(1025), L" 4.24 cm²");
    EXPECT_EQ(v.Text(1032), L" 0.01 kN/m");
    EXPECT_EQ(v.Text(1033), L" 17.08 cm^4");
    EXPECT_EQ(v.Text(1028), L" 0.27 cm");
    EXPECT_TRUE(v.Visible(kProfile));
    EXPECT_TRUE(v.Visible(1033));
    EXPECT_FALSE(v.Visible(1175));
    EXPECT_FALSE(v.Visible(1348));
}

} // namespace

TEST(GlaslastRun, FacadeTransomEnteredRefusedComputedPrintedSavedAndReopened) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    CMassManager::Instance().mode = 0;
    StartedProgram::WriteProject(L"P1");
    std::vector<std::wstring> sheet, opened;
    const ShellOpenHandler previousShell = SetShellOpenHandler([&](const CString& url) {
        opened.push_back(url.str());
        return true;
    });
    {
        ScriptedUser user;
        user.In(kInput)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(kPitch), L"90.00");
                EXPECT_EQ(v.Text(kPitchLabel), L"Fassadenneigung");
                EXPECT_EQ(v.Text(kPitchNote), L"Vertikalfassade = 90°");
                EXPECT_EQ(v.Text(kF), L"0.30");
                EXPECT_EQ(v.Text(kB2), L"15.00");
                EXPECT_EQ(v.Text(kG), L"0.02");
                EXPECT_EQ(v.Text(1116), L"cm");
                EXPECT_EQ(v.Selection(kSerie), 0);
                EXPECT_TRUE(v.Enabled(kG));
                // Series 0 has no cross glass carrier.
                EXPECT_FALSE(v.Enabled(kKreuz));
            })
            .Click(kHilfe)
            .Check([&](DialogView&) {
                ASSERT_EQ(opened.size(), 1u);
                EXPECT_NE(opened[0].find(L"/infos/kgtGlaslast.pdf"), std::wstring::npos)
                    << WideToUtf8(opened[0]);
            })
            // Leaving the transom length proposes L/500 (at most 3 mm) and the pane width.
            .Type(kB3, L"120")
            .Focus(kB2)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(kF), L"0.24");
                EXPECT_EQ(v.Text(kB1), L"120.00");
            })
            .Type(kB3, L"150")
            .Focus(kB2)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(kF), L"0.30");
                EXPECT_EQ(v.Text(kB1), L"150.00");
            })
            // Setting blocks at most at the middle; the pane no wider than the transom.
            .Type(kB2, L"200")
            .Focus(kF)
            .Check([](DialogView& v) { EXPECT_EQ(v.Text(kB2), L"75.00"); })
            .Type(kB1, L"180")
            .Focus(kL)
            .Check([](DialogView& v) { EXPECT_EQ(v.Text(kB1), L"150.00"); })
            .Choose(kSerie, L"Orvela FA 50 Riegel")
            .Check([](DialogView& v) {
                EXPECT_FALSE(v.Enabled(kG));
                EXPECT_TRUE(v.Enabled(kKreuz));
            })
            .Type(kL, L"200")
            .Type(kT, L"20")
            // Refused: no setting-block distance.
            .Type(kB2, L"0")
            .Click(IDC_WEITER)
            .Answer(L"Bitte geben Sie einen Wert größer als 0 ein.")
            .In(kInput)
            .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kB2); })
            // Refused: the blocks of a shortened transom pass its middle.
            .Type(kB2, L"75")
            .Type(kB3, L"100")
            .Focus(kL)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(kB1), L"100.00");
                EXPECT_EQ(v.Text(kF), L"0.20");
            })
            .Click(IDC_WEITER)
            .Answer(L"Der Klotzungsabstand darf höchstens die halbe Riegellänge betragen!")
            .In(kInput)
            .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kB2); })
            .Type(kB3, L"150")
            .Focus(kB2)
            .Type(kB2, L"15")
            // Refused: a pitch below 60°.
            .Type(kPitch, L"59.99")
            .Click(IDC_WEITER)
            .Answer(L"Die Dachneigung muss 60° - 90° betragen!")
            .In(kInput)
            .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kPitch); })
            .Type(kPitch, L"90")
            // Refused: a cross glass carrier over 3 m; its blocks sit at 10 cm, locked.
            .Type(kB3, L"350")
            .Focus(kL)
            .Type(kL, L"200")
            .Click(kKreuz)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(kB2), L"10.00");
                EXPECT_EQ(v.Text(kL), L"200.00");
                EXPECT_FALSE(v.Enabled(kB2));
            })
            .Click(IDC_WEITER)
            .Answer(L"Kreuzglasträger sind nur bis 300cm Spannweite zulässig!")
            .In(kInput)
            .Click(kKreuz)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(kB2), L"15.00");
                EXPECT_TRUE(v.Enabled(kB2));
            })
            // A series without the carrier clears and disables it.
            .Click(kKreuz)
            .Choose(kSerie, L"Orvela FA 50 Riegel flach")
            .Check([](DialogView& v) {
                EXPECT_FALSE(v.Enabled(kKreuz));
                EXPECT_FALSE(v.Checked(kKreuz));
                EXPECT_TRUE(v.Enabled(kB2));
            })
            .Choose(kSerie, L"Orvela FA 50 Riegel")
            .Type(kB2, L"15")
            .Type(kB3, L"150")
            .Focus(kL)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(kB1), L"150.00");
                EXPECT_EQ(v.Text(kF), L"0.30");
                EXPECT_EQ(v.Text(kT), L"20.00");
            })
            .Screenshot(p.PicturePath("glaslast_input.png"))
            .Click(IDC_WEITER)
            .In(kResult)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Caption(), L"Auftrag: ''   Position: ''   Riegel ");
                ExpectFirstProfile(v);
            })
            .Screenshot(p.PicturePath("glaslast_result.png"))
            // The next profile: its own weight raises erf Iy, its Iy lowers the deflection.
            .Choose(kProfile, 1)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(1029), L" 15.25 cm^4");
                EXPECT_EQ(v.Text(1033), L" 19.38 cm^4");
                EXPECT_EQ(v.Text(1028), L" 0.24 cm");
            })
            .Choose(kProfile, 0)
            .Click(1065)
            .Do([&] { sheet = PrintedTexts(p.view); })
            .Click(IDC_ZURUECK)
            .In(kInput)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(kSerie), L"Orvela FA 50 Riegel");
                EXPECT_EQ(v.Text(kB3), L"150.00");
                EXPECT_EQ(v.Text(kL), L"200.00");
            })
            .Click(IDC_WEITER)
            .In(kResult)
            .Check([](DialogView& v) { ExpectFirstProfile(v); })
            .Click(IDC_BEENDEN)
            .Answer(L"Soll die aktuelle Position gespeichert werden?", IDYES)
            .In(189)
            .Type(1097, L"P1")
            .Type(1100, L"Glas A")
            .Click(1043);
        EXPECT_TRUE(p.Command(kFacadeCommand));
        EXPECT_TRUE(user.Done());
    }
    SetShellOpenHandler(previousShell);
    EXPECT_EQ(p.prints, 1);
    EXPECT_GT(std::filesystem::file_size(p.SheetPath()), 1000u);
    EXPECT_TRUE(p.SheetToPng(p.PictureFolder(), "glaslast_sheet"));
    for (const auto& [label, value] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"Dachneigung      ", L": 90.00 Grad"},
             {L"Riegellänge", L": 150.00 cm"},
             {L"Klotzungsabstand", L": 15.00 cm"},
             {L"Verformung", L": 0.30 cm"},
             {L"Höhe       ", L": 200.00 cm"},
             {L"Breite", L": 150.00 cm"},
             {L"Glasstärke", L": 20.00 mm"},
             {L"erf Iy       ", L":  15.22 cm^4"},
             {L"Glasgew.", L":  1.50 kN"},
             {L"Riegelgew.", L":  0.02 kN"},
             {L"Ap", L":  0.76 kN Auflagerkraft (parallel Scheibe)"},
             {L"fges", L":  0.30 cm"},
             {L"fgg", L":  0.29 cm"},
             {L"feg", L":  0.01 cm"},
             {L"Gewählte Profilserie", L": Orvela FA 50 Riegel"},
             {L"Artikelnummer       ", L": FA50R-060"},
             {L"Durchbg. f ges", L":  0.27 cm"},
             {L"A  ", L":  4.24 cm²"},
             {L"EG", L":  0.01 kN/m"},
             {L"Iy", L":  17.08 cm^4"},
             {L"Profiltiefe", L":  60 mm"},
         })
        EXPECT_TRUE(HasRow(sheet, label, value)) << WideToUtf8(label) << WideToUtf8(value);
    EXPECT_TRUE(Has(sheet, L"Systemabmessungen"));
    EXPECT_TRUE(Has(sheet, L"Scheibenabmessungen"));
    // The own weight comes from the profiles: no typed own weight on the sheet.
    EXPECT_FALSE(Has(sheet, L"Riegeleigenlast"));
    EXPECT_FALSE(Has(sheet, L"Kreuzglasträger"));

    // Reopened from the project: the inputs and the same first profile come back.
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
            EXPECT_EQ(v.Text(kPitch), L"90.00");
            EXPECT_EQ(v.Text(kPitchLabel), L"Fassadenneigung");
            EXPECT_EQ(v.Text(kSerie), L"Orvela FA 50 Riegel");
            EXPECT_EQ(v.Text(kB3), L"150.00");
            EXPECT_EQ(v.Text(kB2), L"15.00");
            EXPECT_EQ(v.Text(kB1), L"150.00");
            EXPECT_EQ(v.Text(kL), L"200.00");
            EXPECT_EQ(v.Text(kT), L"20.00");
            EXPECT_EQ(v.Text(kF), L"0.30");
            EXPECT_FALSE(v.Enabled(kG));
        })
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) { ExpectFirstProfile(v); })
        .PressEscape();
    EXPECT_TRUE(p.Command(kOpenProject));
    EXPECT_TRUE(user.Done());
}

// Series 0 searches no profiles: the typed own weight counts, the roof pitch scales everything
// by sin 60° and the sheet prints the own weight and no profile block.
TEST(GlaslastRun, RoofTransomOfTheFirstSeriesUsesTheTypedOwnWeight) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    CMassManager::Instance().mode = 0;
    std::vector<std::wstring> sheet;
    ScriptedUser user;
    user.In(kInput)
        .Check([](DialogView& v) {
            // A new roof position opens at the flattest pitch allowed.
            EXPECT_EQ(v.Text(kPitch), L"60.00");
            EXPECT_EQ(v.Text(kPitchLabel), L"Dachneigung (µ)");
            EXPECT_EQ(v.Selection(kSerie), 0);
        })
        .Type(kB3, L"150")
        .Focus(kB2)
        .Type(kL, L"200")
        .Type(kT, L"zwanzig")
        .Type(kG, L"0.04")
        // A field that is no number stops "Weiter" at its message.
        .Click(IDC_WEITER)
        .Answer(L"Bitte geben Sie eine Zahl ein.")
        .In(kInput)
        .Type(kT, L"20")
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) {
            // (14.866 + 5.0625 · 0.04 · 0.3125 · 1250 / 63) · sin 60° = 13.96 cm⁴.
            EXPECT_EQ(v.Text(1029), L" 13.96 cm^4");
            EXPECT_EQ(v.Text(1034), L" 0.06 kN");
            EXPECT_EQ(v.Text(1030), L" 0.68 kN");
            EXPECT_EQ(v.Text(1174), L" 0.28 cm");
            EXPECT_EQ(v.Text(1173), L" 0.02 cm");
            EXPECT_EQ(v.Text(1032), L" 0.04 kN/m");
            EXPECT_EQ(v.Text(1014), L"Brevan Universal 50");
            EXPECT_FALSE(v.Visible(kProfile));
            EXPECT_FALSE(v.Visible(1033));
        })
        .Screenshot(p.PicturePath("glaslast_roof_result.png"))
        .Click(1065)
        .Do([&] { sheet = PrintedTexts(p.view); })
        .PressEscape();
    EXPECT_TRUE(p.Command(kRoofCommand));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(p.prints, 1);
    EXPECT_TRUE(p.SheetToPng(p.PictureFolder(), "glaslast_roof_sheet"));
    EXPECT_TRUE(HasRow(sheet, L"Dachneigung      ", L": 60.00 Grad"));
    EXPECT_TRUE(HasRow(sheet, L"Riegeleigenlast", L": 0.04 kN/m"));
    EXPECT_TRUE(HasRow(sheet, L"Gewählte Profilserie", L": Brevan Universal 50"));
    EXPECT_FALSE(Has(sheet, L"Profiltiefe"));
    EXPECT_FALSE(Has(sheet, L"Durchbg. f ges"));
}

// The focus moves on to the next field and away from it again for the message: one bad number
// is reported once, whichever field's focus-lost handler or "Weiter" finds it first.
TEST(GlaslastRun, ABadNumberLeftWithTabOrWeiterGivesOneMessage) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    CMassManager::Instance().mode = 0;
    const wchar_t* const kNoNumber = L"Bitte geben Sie eine Zahl ein.";
    ScriptedUser user;
    user.In(kInput)
        .Type(kB3, L"abc")
        .PressTab()
        .Answer(kNoNumber)
        .In(kInput)
        .Wait(300)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kB3); })
        // Straight from the bad field to "Weiter".
        .Click(IDC_WEITER)
        .Answer(kNoNumber)
        .In(kInput)
        .Wait(300)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kB3); })
        .PressEscape();
    EXPECT_TRUE(p.Command(kFacadeCommand));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(user.MessageTexts().size(), 2u);
}
