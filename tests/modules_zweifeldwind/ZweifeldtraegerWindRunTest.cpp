// The two-span facade post from its menu command: spans and fields typed, the load
// assumptions confirmed, the sufficient profiles listed, the sheet printed, the position
// saved into a project and reopened with the same values.
#include "core/Helpers.h"
#include "platform/Encoding.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/support/StartedProgram.h"
#include "ui/EavDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

constexpr UINT kInput = 139, kResult = 133, kLoads = 240, kSaveAs = 189;
constexpr int kL1 = 1047, kL2 = 1046, kB1 = 1024, kB2 = 1004, kPane = 1009, kSerie = 1014;

bool Has(const std::vector<std::wstring>& all, const std::wstring& text) {
    return std::any_of(all.begin(), all.end(),
                       [&](const std::wstring& t) { return t.find(text) != std::wstring::npos; });
}

double Shown(DialogView& v, int id) {
    double value = -1.0;
    EXPECT_TRUE(WStringToDouble(v.Text(id).str(), value)) << id;
    return value;
}

void ExpectPost(DialogView& v) {
    EXPECT_DOUBLE_EQ(Shown(v, kL1), 300.0);
    EXPECT_DOUBLE_EQ(Shown(v, kL2), 250.0);
    EXPECT_DOUBLE_EQ(Shown(v, kB1), 120.0);
    EXPECT_DOUBLE_EQ(Shown(v, kB2), 120.0);
    EXPECT_DOUBLE_EQ(Shown(v, kPane), 200.0);
    EXPECT_EQ(v.Text(kSerie), L"Orvela FA 50 Pfosten");
    EXPECT_EQ(v.Text(1244), L"0.50");
    EXPECT_TRUE(v.Checked(1330));
    EXPECT_EQ(v.Text(1020), L"1.50");
    EXPECT_EQ(v.Text(1022), L"1.50");
}

} // namespace

// L1 = 3.00 m below, L2 = 2.50 m above, fields of 1.20 m, pane 2.00 m, q = 0.50 kN/m² and
// c = 1.20: w = 0.36 kN/m per field, r = 1.2 (row 0.155 / 0.111 / 0.345 / 1.384 / 0.471),
// I = 2 · (5 · 0.36 · 3² - 24 · 0.155 · 0.36 · 2.5²) · 3² / (3840 · 7000 · 1.5) · 1e7 · 1.1
// = 38.45 cm⁴, M(St) = 69.75 kN·cm, W = 7.93 cm³; pressure and suction tie: suction.
// Support forces at the foot (end of L1) / middle / head (end of L2): 0.85 / 2.49 / 0.62 kN. First
// FA 50 post with Ix >= 38.45: FA50P-080 (45.06 cm⁴; FA50P-070 has 32.71).
TEST(ZweifeldtraegerWindRun, ATwoSpanPostFromTheMenuIsComputedPrintedSavedAndReopened) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    StartedProgram::WriteProject(L"P1");
    std::vector<std::wstring> sheet;
    {
        ScriptedUser user;
        user.In(kInput)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Caption(), L"Auftrag: ''   Position: ''   Zweifeldträger ");
            })
            .Choose(kSerie, L"Orvela FA 50 Pfosten")
            .Type(kL1, L"300")
            .Type(kL2, L"250")
            .Type(kB1, L"120")
            .Type(kB2, L"120")
            .Type(kPane, L"200")
            .Focus(kL1)
            .Click(1105)
            .In(kLoads)
            .Click(1202)
            .Type(1107, L"0.50")
            .Type(1108, L"1.20")
            .Click(1319)
            .In(kInput)
            .Check([](DialogView& v) { ExpectPost(v); })
            .Screenshot(p.PicturePath("zweifeld_input.png"))
            .Click(IDC_WEITER)
            .In(kResult)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(1019), L" 38.45 cm^4");
                EXPECT_EQ(v.Text(1031), L" 69.75 kN*cm");
                EXPECT_EQ(v.Text(1314), L" 0.85 kN / 2.49 kN / 0.62 kN");
                EXPECT_EQ(v.Item(1158, 0), L"FA50P-080");
                EXPECT_EQ(v.Selection(1158), 0);
            })
            .Screenshot(p.PicturePath("zweifeld_result.png"))
            .Click(1065)
            .Do([&] {
                for (const RecordedDrawing& d : RecordPrintedPage(p.view, 300))
                    if (d.kind == RecordedDrawing::text)
                        sheet.push_back(d.string.str());
            })
            .Click(IDC_BEENDEN)
            .Answer(L"Soll die aktuelle Position gespeichert werden?", IDYES)
            .In(kSaveAs)
            .Type(1097, L"P1")
            .Type(1100, L"Zweifeld")
            .Click(1043);
        EXPECT_TRUE(p.Command(32825));
        EXPECT_TRUE(user.Done());
    }
    EXPECT_EQ(p.prints, 1);
    EXPECT_TRUE(std::filesystem::file_size(p.SheetPath()) > 1000);
    EXPECT_TRUE(p.SheetToPng(p.PictureFolder(), "zweifeld_sheet"));
    for (const wchar_t* t :
         {L"Stablänge L1", L": 300.00    cm", L"Stablänge L2", L": 250.00    cm", L"Feldbreite li.",
          L": 120.00    cm", L"Windbelastung", L"Geschwindigkeitsdruck", L": 0.50 kN/m²",
          L"Verformung", L"Länge gr. Scheibe", L": 200.00 cm", L"Windsog", L"FA50P-080"})
        EXPECT_TRUE(Has(sheet, t)) << WideToUtf8(t);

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
        .Check([](DialogView& v) { ExpectPost(v); })
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(1019), L" 38.45 cm^4");
            EXPECT_EQ(v.Item(1158, 0), L"FA50P-080");
        })
        .PressEscape();
    EXPECT_TRUE(p.Command(32791));
    EXPECT_TRUE(user.Done());
}
