// The fire-protection doors from the menu and from the toolbar picker: the door typed with its
// refusals, the upper transom and the post designed with the delivered catalogue, both sheets
// printed, the position saved into a project and reopened with the same values.
#include "core/Helpers.h"
#include "core/MassManager.h"
#include "platform/Encoding.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/support/SheetText.h"
#include "tests/support/StartedProgram.h"
#include "ui/EavDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

constexpr UINT kInput = 278, kTransom = 279, kPost = 133, kSaveAs = 189, kPicker = 185;
constexpr int kSerie = 1014, kH1 = 1297, kH2 = 1298, kB1 = 1299, kB2 = 1010, kB3 = 1011, kF = 1022,
              kWerkstoff = 1054;
constexpr int kProfiles = 1158, kPrint = 1065, kTransomNext = 1096;
constexpr UINT kMenuCommand = 32840, kDoorsButton = 32814, kOpenProject = 32791;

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

void ExpectRows(const std::vector<std::wstring>& sheet,
                const std::vector<std::pair<std::wstring, std::wstring>>& rows) {
    for (const auto& [label, value] : rows)
        EXPECT_TRUE(HasRow(sheet, label, value)) << WideToUtf8(label) << WideToUtf8(value);
}

// The number a length field shows (typed or formatted).
double Shown(DialogView& v, int id) {
    double value = -1.0;
    EXPECT_TRUE(WStringToDouble(v.Text(id).str(), value)) << id;
    return value;
}

void ExpectDoor(DialogView& v) {
    EXPECT_EQ(v.Text(kSerie), L"Orvela Tür T 50");
    const std::pair<int, double> fields[] = {{kH1, 250.0}, {kH2, 210.0}, {kB1, 80.0},
                                             {kB2, 120.0}, {kB3, 100.0}, {kF, 1.05}};
    for (const auto& [id, value] : fields)
        EXPECT_DOUBLE_EQ(Shown(v, id), value) << id;
}

// The upper transom of the three fields 80 / 120 / 100 cm under a transom at 2.10 m:
// a = 1.0 m, W = 3.0 m, Bl = 2.2 · 0.9 / 2.1 / 2 = 0.4714 kN, MA = 0.4714 · 97.79 = 46.10 kN·cm,
// erf Wx = 46.10 / 8.8 = 5.24 cm³, erf Ix = 43.03 cm⁴, allowed 1.6 cm. Of "Orvela Tür T 50"
// (boxes B x 50 mm) T50-140 is the first by Ix (43.32 cm⁴; T50-100S has 42.55): seven
// profiles reach it. Stress 46.10 / 17.33 = 2.66, deflection 1.5 · 43.03 / 43.32 = 1.49 cm.
void ExpectTransom(DialogView& v) {
    EXPECT_EQ(v.Caption(), L"Ergebnisse Ardolit II Bemessung");
    EXPECT_EQ(v.Text(1304), L"0.47 kN");
    EXPECT_EQ(v.Text(1305), L"47.14 kNcm");
    EXPECT_EQ(v.Text(1306), L"46.10 kN / cm");
    EXPECT_EQ(v.Text(1307), L"5.24 cm³");
    EXPECT_EQ(v.Text(1308), L"43.03 cm^4");
    EXPECT_EQ(v.Text(1309), L" 1.60 cm");
    EXPECT_EQ(v.Text(kSerie), L" Orvela Tür T 50");
    EXPECT_EQ(v.Count(kProfiles), 7);
    EXPECT_EQ(v.Item(kProfiles, 0), L"T50-140");
    EXPECT_EQ(v.Selection(kProfiles), 0);
    EXPECT_EQ(v.Text(1025), L" 9.25 cm²");
    EXPECT_EQ(v.Text(1026), L" 17.33 cm³");
    EXPECT_EQ(v.Text(1027), L" 43.32 cm^4");
    EXPECT_EQ(v.Text(1028), L" 1.49 cm");
    EXPECT_EQ(v.Text(1030), L"2.66 kN/cm² < 8.8 kN/cm²");
    EXPECT_TRUE(v.Visible(kProfiles));
    EXPECT_TRUE(v.Visible(1310));
}

// The post between B1 and B2, 2.10 m up to the transom, under 1.0 kN/m at 0.90 m: each
// field's half carries P = B/2, t = 0.9 / 2.1, I = Σ P L³ (3t - 4t³) / (48 E f) with
// f = H2/200 = 1.05 cm = 25.48 cm⁴, M = Σ P · 0.9 · 1.2 / 2.1 = 51.43 kN·cm, W = 5.84 cm³:
// T50-080 (26.38 cm⁴; T50-070 has 23.56).
void ExpectPost(DialogView& v) {
    EXPECT_EQ(v.Text(1019), L" 25.48 cm^4");
    EXPECT_EQ(v.Text(1017).str().rfind(L" 5.84 cm³", 0), 0u) << WideToUtf8(v.Text(1017).str());
    ASSERT_GT(v.Count(kProfiles), 0);
    EXPECT_EQ(v.Item(kProfiles, 0), L"T50-080");
    EXPECT_EQ(v.Selection(kProfiles), 0);
}

} // namespace

TEST(ArdolitRun, DoorTypedRefusedDesignedPrintedSavedAndReopened) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    CMassManager::Instance().mode = 0;
    StartedProgram::WriteProject(L"P1");
    std::vector<std::wstring> transomSheet, postSheet;
    {
        ScriptedUser user;
        user.In(kInput)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Caption(), L"Auftrag: ''   Position: ''   Ardolit II Türen ");
                EXPECT_EQ(v.Text(kH1), L"0.00");
                EXPECT_EQ(v.Text(kF), L"1.50");
                EXPECT_EQ(v.Text(1300), L"cm");
                EXPECT_EQ(v.Count(kSerie), 5);
            })
            .Choose(kSerie, L"Orvela Tür T 50")
            .Check([](DialogView& v) { EXPECT_FALSE(v.Text(kWerkstoff).IsEmpty()); })
            .Type(kH1, L"90")
            .Click(IDC_WEITER)
            .Answer(L"Element ist kleiner als 90 cm!")
            .In(kInput)
            .Type(kH1, L"250")
            .Type(kH2, L"260")
            .Click(IDC_WEITER)
            .Answer(L"H1 ist kleiner als H2!")
            .In(kInput)
            .Type(kH2, L"0")
            .Click(IDC_WEITER)
            .Answer(L"Die Höhe des Riegelprofils (H2) muss größer als 0 sein!")
            .In(kInput)
            // A post up to 90 cm has no part at the height of the line load.
            .Type(kH2, L"90")
            .Click(IDC_WEITER)
            .Answer(L"Der Pfosten (H2) muss länger als 90 cm sein: die Nutzlast greift in 0,90 m "
                    L"Höhe an!")
            .In(kInput)
            // Leaving H2 proposes H2/200 for the pane, at most 1.5 cm.
            .Type(kH2, L"400")
            .Focus(kB1)
            .Check([](DialogView& v) { EXPECT_EQ(v.Text(kF), L"1.50"); })
            .Type(kH2, L"210")
            .Focus(kB1)
            .Check([](DialogView& v) { EXPECT_EQ(v.Text(kF), L"1.05"); })
            .Click(IDC_WEITER)
            .Answer(L"Ungültige Elementbreite!")
            .In(kInput)
            .Type(kB1, L"80")
            .Type(kB2, L"120")
            .Type(kB3, L"-1")
            .Click(IDC_WEITER)
            .Answer(L"Ungültige Elementbreite!")
            .In(kInput)
            .Type(kB3, L"100")
            .Type(kF, L"3.2")
            .Click(IDC_WEITER)
            .Answer(L"Die Durchbiegung der Scheibe ist ungültig (1 - 30mm) !")
            .In(kInput)
            .Type(kF, L"1.05")
            .Focus(kB1)
            .Check(ExpectDoor)
            .Screenshot(p.PicturePath("ardolit_input.png"))
            .Click(IDC_WEITER)
            .In(kTransom)
            .Check(ExpectTransom)
            .Screenshot(p.PicturePath("ardolit_transom.png"))
            // The next profile: its Wx and Ix give the stress and deflection.
            .Choose(kProfiles, 1)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(1027), L" 46.14 cm^4");
                EXPECT_EQ(v.Text(1028), L" 1.40 cm");
                EXPECT_EQ(v.Text(1030), L"2.50 kN/cm² < 8.8 kN/cm²");
            })
            .Choose(kProfiles, 0)
            .Click(kPrint)
            .Do([&] {
                transomSheet = PrintedTexts(p.view);
                EXPECT_TRUE(p.SheetToPng(p.PictureFolder(), "ardolit_sheet_transom"));
            })
            .Click(kTransomNext)
            .In(kPost)
            .Check(ExpectPost)
            .Screenshot(p.PicturePath("ardolit_post.png"))
            .Click(kPrint)
            .Do([&] { postSheet = PrintedTexts(p.view); })
            // Back to the transom and on again: the same values.
            .Click(IDC_ZURUECK)
            .In(kTransom)
            .Check(ExpectTransom)
            .Click(kTransomNext)
            .In(kPost)
            .Click(IDC_BEENDEN)
            .Answer(L"Soll die aktuelle Position gespeichert werden?", IDYES)
            .In(kSaveAs)
            .Type(1097, L"P1")
            .Type(1100, L"Tür A")
            .Click(1043);
        EXPECT_TRUE(p.Command(kMenuCommand));
        EXPECT_TRUE(user.Done());
    }
    EXPECT_EQ(p.prints, 2);
    EXPECT_GT(std::filesystem::file_size(p.SheetPath()), 1000u);
    EXPECT_TRUE(p.SheetToPng(p.PictureFolder(), "ardolit_sheet_post"));

    // The transom's sheet: the door, the load, the transom and its first profile.
    ExpectRows(transomSheet, {
                                 {L"Höhe Element H1       ", L": 250.00 cm"},
                                 {L"Höhe H2", L": 210.00 cm"},
                                 {L"Breite B1", L": 80.00 cm"},
                                 {L"Breite B2", L": 120.00 cm"},
                                 {L"Breite B3", L": 100.00 cm"},
                                 {L"horz. Nutzlast  ", L": 1.00 kN/m"},
                                 {L"erf Wx  ", L": 5.24 cm³"},
                                 {L"erf Ix", L": 43.03 cm^4"},
                                 {L"Mf", L": 47.14 kNcm"},
                                 {L"Gewählte Profilserie", L":  Orvela Tür T 50"},
                                 {L"Artikelnummer       ", L":  T50-140"},
                                 {L"Profiltiefe", L":  50 mm"},
                                 {L"A                 ", L":  9.25 cm²"},
                                 {L"Wx", L":  17.33 cm³"},
                                 {L"Ix", L":  43.32 cm^4"},
                                 {L"Durchbg. f ges", L":  1.49 cm"},
                                 {L"Spannung", L": 2.66 kN/cm² < 8.8 kN/cm²"},
                             });
    EXPECT_TRUE(Has(transomSheet, L"Systemabmessungen"));
    EXPECT_TRUE(Has(transomSheet, L"Belastung"));
    EXPECT_TRUE(Has(transomSheet, L"Ergebnisse Pos 1 - oberer Riegel"));
    // The post's sheet: the same door, the post instead of the transom.
    ExpectRows(postSheet, {{L"Höhe H2", L": 210.00 cm"}});
    EXPECT_FALSE(Has(postSheet, L"Ergebnisse Pos 1 - oberer Riegel"));
    EXPECT_TRUE(std::any_of(postSheet.begin(), postSheet.end(), [](const std::wstring& t) {
        return t.find(L"25.48 cm^4") != std::wstring::npos;
    }));

    // Reopened from the project: the door comes back and gives the same profiles.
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
        .Check(ExpectDoor)
        .Click(IDC_WEITER)
        .In(kTransom)
        .Check(ExpectTransom)
        .Click(kTransomNext)
        .In(kPost)
        .Check(ExpectPost)
        .PressEscape();
    EXPECT_TRUE(p.Command(kOpenProject));
    EXPECT_TRUE(user.Done());
}

// In English from the toolbar's door picker: the series keeps its German table key, so the
// profiles are found. Two fields 100 / 120 cm: Bl = 0.45 kN, erf Ix = 12.75 cm⁴ gives T50-040
// (15.09); the post (I = 28.03 cm⁴ at f = 1.05 cm) T50-090 (29.20; T50-080 has 26.38).
TEST(ArdolitRun, TwoFieldDoorInEnglishFromThePicker) {
    StartedProgram p(1);
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    CMassManager::Instance().mode = 0;
    ScriptedUser user;
    user.In(kPicker)
        .Choose(1, 2)
        .In(kInput)
        .Choose(kSerie, L"Orvela Door T 50")
        .Type(kH1, L"250")
        .Type(kH2, L"210")
        .Type(kB1, L"100")
        .Type(kB2, L"120")
        // No pane limit: the post's own H2/200 governs.
        .Type(kF, L"0")
        .Click(IDC_WEITER)
        .In(kTransom)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(1304), L"0.45 kN");
            EXPECT_EQ(v.Text(1308), L"12.75 cm^4");
            EXPECT_EQ(v.Text(1309), L" 1.10 cm");
            EXPECT_EQ(v.Text(kSerie), L" Orvela Door T 50");
            ASSERT_GT(v.Count(kProfiles), 0);
            EXPECT_EQ(v.Item(kProfiles, 0), L"T50-040");
        })
        .Click(kTransomNext)
        .In(kPost)
        .Check([](DialogView& v) {
            ASSERT_GT(v.Count(kProfiles), 0);
            EXPECT_EQ(v.Text(1019), L" 28.03 cm^4");
            EXPECT_EQ(v.Item(kProfiles, 0), L"T50-090");
        })
        .PressEscape();
    EXPECT_TRUE(p.Command(kDoorsButton));
    EXPECT_TRUE(user.Done());
}
