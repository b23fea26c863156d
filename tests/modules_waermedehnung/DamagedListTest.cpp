// The thermal expansion over a damaged material list: reported once, the page has no
// material until one is defined, each edit is told it is not saved, and the damaged file is
// never overwritten.
#include "core/Helpers.h"
#include "database/MaterialList.h"
#include "platform/Encoding.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/support/StartedProgram.h"
#include "ui/EavDialog.h"

#include <gtest/gtest.h>

#include <filesystem>

using kvtest::DialogView;
using kvtest::ScriptedUser;

TEST(DamagedMaterialList, IsReportedLeftAloneAndThePageAsksForAMaterial) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    const std::string path = WideToUtf8(GetUserMaterialDataPath().str());
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Claims three entries, holds half of one.
    const std::string damaged("\x03\x00\x00\x00\x0a\x00\x00\x00\x41\x00\x6c\x00", 12);
    ScopedTestHome::WriteFile(path, damaged);
    const std::wstring report = LoadResStringFormat(40001, GetUserMaterialDataPath().str());
    const std::wstring kept = LoadResStringFormat(77005, GetUserMaterialDataPath().str());
    ScriptedUser user;
    user.Answer(report.c_str())
        .In(170)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Count(1241), 0);
            EXPECT_EQ(v.Text(1242), L"25.00");
        })
        .Screenshot(p.PicturePath("waermedehnung_damaged_list.png"))
        .Click(IDC_WEITER)
        .Answer(L"Es konnte kein Dehnwert ermittelt werden!")
        .In(170)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), 1242); })
        .Type(1242, L"viel")
        .Click(IDC_WEITER)
        .Answer(L"Ungültiger Wert!")
        .In(170)
        .Type(1242, L"30")
        .Click(1105)
        .In(255)
        .Type(1097, L"Aluminium")
        .Type(1100, L"0.000023")
        .Click(1105)
        .Type(1097, L"Stahl")
        .Type(1100, L"0.000012")
        .Click(1105)
        .Click(IDOK)
        // Each edit is told that it lasts only for this run.
        .Answer(kept.c_str())
        .In(170)
        .Choose(1241, 1)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(1101), L"0.0000120"); })
        // The chosen material deleted: the first one is chosen.
        .Click(1105)
        .In(255)
        .Choose(1242, 1)
        .Click(1156)
        .Click(IDOK)
        .Answer(kept.c_str())
        .In(170)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Count(1241), 1);
            EXPECT_EQ(v.Selection(1241), 0);
            EXPECT_EQ(v.Text(1101), L"0.0000230");
        })
        .Type(1023, L"100")
        .Click(IDC_WEITER)
        .In(172)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(1121), L" 0.07 cm"); })
        .Click(IDC_BEENDEN)
        .Answer(L"Soll die aktuelle Position gespeichert werden?", IDNO);
    EXPECT_TRUE(p.Command(32798));
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(CMaterialList::GetInstance().LoadFailed());
    p.app->ExitInstance();
    p.started = false;
    EXPECT_EQ(ScopedTestHome::ReadFile(path), damaged);
}
