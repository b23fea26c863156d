// The options dialog as the user sees it: dialog 341 over the presenter.
#include "app/OptionsDialog.h"
#include "app/PresenterOptions.h"
#include "core/MassManager.h"
#include "core/PathManager.h"
#include "core/RegistryManager.h"
#include "loads/LastDatManager.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/app/Screenshots.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// Unit mode and folder browser belong to the whole process, so both are put back around the tests;
// a value left by one test would show up in the next dialog. The browser needs no reset in SetUp
// because TearDown drops it after each test.
class OptionsDialogWindow : public ::testing::Test {
protected:
    void SetUp() override { CMassManager::Instance().mode = 0; }
    void TearDown() override {
        CMassManager::Instance().mode = 0;
        kavero::CPresenterOptions::SetFolderBrowser({});
    }
    // Runs one dialog from creation to release. The result is true after OK, button 2 and Escape
    // alike, so it tells only that the dialog was shown; what the user decided has to be read from
    // the settings. The script must be queued before this call.
    static bool Show() {
        kavero::IOptionsDialog* dlg = CreateOptionsDialog();
        const bool shown = dlg->Show();
        dlg->Release();
        return shown;
    }
    ScopedTestHome home;
};

TEST_F(OptionsDialogWindow, ShowsTheSettingsWithTheCountryHidden) {
    // Language code 1 must come up as row 1 of the three list entries.
    CRegistryManager::Instance().SetLanguage(1);
    ScriptedUser user;
    user.In(341)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Caption(), L"Optionen / Einstellungen");
            ASSERT_EQ(v.Count(1370), 3);
            EXPECT_EQ(v.Item(1370, 2), L"Französisch / French");
            EXPECT_EQ(v.Selection(1370), 1);
            EXPECT_TRUE(v.Checked(1355));
            EXPECT_FALSE(v.Checked(1354));
            EXPECT_EQ(v.Text(1362), pm::CPathManager::GetInstance().GetUserDataDir());
            EXPECT_TRUE(v.ReadOnly(1362));
            for (int id : {1356, 1357, 1358})
                EXPECT_FALSE(v.Visible(id)) << id;
            EXPECT_FALSE(v.Enabled(1357));
        })
        .Screenshot(ScreenshotPath(home.root, "options.png"))
        .Click(2);
    EXPECT_TRUE(Show());
    EXPECT_TRUE(user.Done());
}

TEST_F(OptionsDialogWindow, MillimetresAndFrenchTakeEffectOnOk) {
    ScriptedUser user;
    // Row 2 of the list is French, which is stored as language code 3, not 2.
    user.In(341).Click(1354).Choose(1370, 2).Click(1);
    EXPECT_TRUE(Show());
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(CMassManager::Instance().mode, 1);
    EXPECT_EQ(CRegistryManager::Instance().GetLanguage(), 3);
}

TEST_F(OptionsDialogWindow, EscapeAfterChangesKeepsEverything) {
    const CString folderBefore = pm::CPathManager::GetInstance().GetUserDataDir();
    // Stands in for the system's folder dialog when button 1361 is clicked. The chosen path must
    // appear in field 1362 and still be dropped by Escape.
    kavero::CPresenterOptions::SetFolderBrowser([](HWND owner, const CString&, CString& chosen) {
        EXPECT_NE(owner, nullptr);
        chosen = L"/srv/elsewhere/";
        return kavero::kBrowseChosen;
    });
    ScriptedUser user;
    user.In(341)
        .Click(1354)
        .Click(1361)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(1362), L"/srv/elsewhere/"); })
        .PressEscape();
    EXPECT_TRUE(Show());
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(CMassManager::Instance().mode, 0);
    EXPECT_EQ(pm::CPathManager::GetInstance().GetUserDataDir(), folderBefore);
    // No data root was stored in this fresh home, so an empty value proves that the browsed folder
    // was not written.
    EXPECT_TRUE(CRegistryManager::Instance().GetDataRoot().IsEmpty());
}

} // namespace
