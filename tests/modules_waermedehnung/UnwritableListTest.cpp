// The thermal expansion over a user-data folder that cannot be written: the empty material
// list is explained with the paths looked at, and an edit that cannot be saved is reported
// when it is made.
#include "core/Helpers.h"
#include "core/PathManager.h"
#include "database/MaterialList.h"
#include "platform/Encoding.h"
#include "platform/Locale.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/support/StartedProgram.h"
#include "ui/EavDialog.h"

#include <gtest/gtest.h>

#include <filesystem>

using kvtest::DialogView;
using kvtest::ScriptedUser;

TEST(UnwritableMaterialList, TheEmptyListIsExplainedAndAnEditThatCannotBeSavedIsReported) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    // A file where the user-data folder's parent belongs: nothing can be made below it.
    ScopedTestHome::WriteFile(p.home.root + "/blocked", "x");
    pm::CPathManager::GetInstance().SetUserDataDir(
        CString(Utf8ToWide(p.home.root + "/blocked/kavero").c_str()));
    const CString userPath = GetUserMaterialDataPath();
    const std::wstring empty = FormatWide(LoadResString(77002).c_str(), userPath.str().c_str(),
                                          GetProgramMaterialDataPath().str().c_str());
    const std::wstring notSaved = LoadResStringFormat(77004, userPath.str());
    ScriptedUser user;
    user.Answer(empty.c_str())
        .In(170)
        .Check([](DialogView& v) { EXPECT_EQ(v.Count(1241), 0); })
        .Screenshot(p.PicturePath("waermedehnung_unwritable_list.png"))
        .Click(1105)
        .In(255)
        .Type(1097, L"Aluminium")
        .Type(1100, L"0.000023")
        .Click(1105)
        .Click(IDOK)
        .Answer(notSaved.c_str())
        .In(170)
        // Kept for this run.
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Count(1241), 1);
            EXPECT_EQ(v.Text(1101), L"0.0000230");
        })
        // Confirming the editor without a change says nothing.
        .Click(1105)
        .In(255)
        .Click(IDOK)
        .In(170)
        .Click(IDCANCEL);
    EXPECT_TRUE(p.Command(32798));
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(CMaterialList::GetInstance().FileMissing());
    EXPECT_FALSE(std::filesystem::exists(WideToUtf8(userPath.str())));
}
