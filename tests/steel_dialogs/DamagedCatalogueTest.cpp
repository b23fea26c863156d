// A damaged steel catalogue: the manager says so once, works on an empty list, and the file
// is never overwritten.
#include "core/Helpers.h"
#include "platform/Encoding.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "steel/MontanCatalogue.h"
#include "steel/dialogs/DialogMontanstahl.h"
#include "steel/dialogs/MontanStahlType.h"
#include "steel/dialogs/MontanstahlDialogs.h"
#include "tests/support/StartedProgram.h"

#include <gtest/gtest.h>

#include <filesystem>

using kvtest::DialogView;
using kvtest::ScriptedUser;

TEST(DamagedSteelCatalogue, IsReportedAndKeptWhole) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    const std::string path = WideToUtf8(GetMontanCatalogueFileName().str());
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Claims two items, holds a part of one of an unknown kind.
    const std::string damaged("\x02\x00\x00\x00\x07\x00\x00\x00\x41\x00", 10);
    ScopedTestHome::WriteFile(path, damaged);
    const std::wstring report = LoadResStringFormat(61800, GetMontanCatalogueFileName().str());
    ScriptedUser user;
    user.Answer(report.c_str())
        .In(IDD_MONTANSTAHL)
        .Check([](DialogView& v) { EXPECT_EQ(v.Count(IDC_MOS_LIST), 0); })
        .Click(IDC_MOS_NEW)
        .In(IDD_MONTANSTAHL_TYP)
        .Click(IDOK)
        .In(IDD_MOS_KASTEN)
        .Click(IDOK)
        .In(IDD_MONTANSTAHL)
        .Check([](DialogView& v) { EXPECT_EQ(v.Count(IDC_MOS_LIST), 1); })
        .Click(IDOK)
        // The second opening does not repeat the report.
        .In(IDD_MONTANSTAHL)
        .Click(IDOK);
    EXPECT_TRUE(p.Command(32843));
    EXPECT_TRUE(p.Command(32843));
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(MontanCatalogueLoadFailed());
    p.app->ExitInstance();
    p.started = false;
    EXPECT_EQ(ScopedTestHome::ReadFile(path), damaged);
}
