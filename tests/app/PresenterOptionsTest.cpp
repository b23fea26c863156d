/*
 * Drives the options presenter without a window: a fake view records what it is told, and the
 * tests then compare the registry, the unit mode and the default load set. The usual order is to
 * prepare the stored settings, call SetView and InitView, make edits and end with OnOk or
 * OnCancel. Edits stay inside the presenter until OnOk writes them, and OnCancel leaves everything
 * as it was. The managers and the folder browser are shared by the whole process, so the fixture
 * resets the unit mode and the browser around each test, while a scoped home holds the registry
 * file.
 */
#include "app/PresenterOptions.h"
#include "core/AreaManager.h"
#include "core/LanguageManager.h"
#include "core/MassManager.h"
#include "core/PathManager.h"
#include "core/RegistryManager.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatManager.h"
#include "platform/Encoding.h"
#include "platform/Registry.h"
#include "platform/System.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the settings written at process end away from the real home.
ScopedTestHome g_processHome;

// Records what the presenter shows and how it closes the dialog.
struct FakeView : kavero::IViewOptions {
    std::vector<CString> languages;
    // Starts at -1, which is no valid row, so a missing SetLanguages call cannot pass for row 0.
    int selected = -1;
    CString folder;
    // Names of the calls in the order they came. The tests look at the last entry, for example to
    // see that a dialog was closed with CloseCancel and not CloseOk.
    std::vector<std::string> calls;
    HWND handle = nullptr;

    void SetLanguages(const std::vector<CString>& names, int select) override {
        languages = names;
        selected = select;
        calls.push_back("SetLanguages");
    }
    void SetFolderText(const CString& text) override {
        folder = text;
        calls.push_back("SetFolderText");
    }
    HWND GetWindowHandle() override { return handle; }
    void CloseOk() override { calls.push_back("CloseOk"); }
    void CloseCancel() override { calls.push_back("CloseCancel"); }
    void CheckMm() override { calls.push_back("CheckMm"); }
    void CheckCm() override { calls.push_back("CheckCm"); }
    // Empty because the views here are locals or fixture members; deleting one through the
    // interface would free memory that was never allocated with new.
    void Release() override {}
};

// Writes straight to the registry, past the managers. The ASSERT leaves only this helper, so a
// test goes on after a failed create, though it is marked as failed.
void PutDword(const wchar_t* name, DWORD v) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, L"SOFTWARE\\Orvela\\Kavero", &k), ERROR_SUCCESS);
    RegSetValueEx(k, name, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4);
    RegCloseKey(k);
}

// Tells whether a value is stored at all, which the managers' getters cannot show because a
// default looks the same as a stored 0. A missing key counts as a missing value.
bool HasValue(const wchar_t* name) {
    HKEY k = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, L"SOFTWARE\\Orvela\\Kavero", &k) != ERROR_SUCCESS)
        return false;
    DWORD type = 0, size = 0;
    // With no data buffer the query only reports type and size, so the value may be of any type or
    // length.
    const bool has = RegQueryValueEx(k, name, &type, nullptr, &size) == ERROR_SUCCESS;
    RegCloseKey(k);
    return has;
}

// The whole registry file as raw bytes, so a comparison also catches changes to values that a test
// does not name.
std::string RegistryBytes() {
    return ScopedTestHome::ReadFile(WideToUtf8(RegistryFilePath(false).str()));
}

class PresenterOptions : public ::testing::Test {
protected:
    void SetUp() override {
        CMassManager::Instance().mode = 0;
        kavero::CPresenterOptions::SetFolderBrowser({});
    }
    void TearDown() override {
        CMassManager::Instance().mode = 0;
        kavero::CPresenterOptions::SetFolderBrowser({});
    }
    // A default set of type 1 of the given country, so a reset is visible.
    static void MakeDefaultSetNonEmpty(UINT country) {
        // Reset sets the country, and SetData then gives the set a type other than kTypeNone. That
        // is what lets a test see the later reset by OnOk.
        la::CLastDat set;
        set.Reset(country);
        set.SetData(la::CLastDatDE());
        CLastDatManager::Instance().SetArea(country);
        CLastDatManager::Instance().Assign(set);
    }
    ScopedTestHome home;
    FakeView view;
};

} // namespace

TEST_F(PresenterOptions, InitViewShowsStoredSettings) {
    // The stored language code is not the list row: codes 0, 1 and 3 belong to rows 0, 1 and 2.
    // Code 2 stands for no language and falls back to row 0.
    struct Case {
        DWORD language;
        int unitMode;
        int selected;
        const char* unitCall;
    } cases[] = {
        {0, 0, 0, "CheckCm"},
        {1, 1, 1, "CheckMm"},
        {3, 0, 2, "CheckCm"},
        {2, 0, 0, "CheckCm"}, // no language: German
    };
    for (const Case& c : cases) {
        PutDword(L"language", c.language);
        CMassManager::Instance().mode = c.unitMode;
        // A new view for each case, so that the recorded calls and the selection cannot come from
        // the case before.
        FakeView v;
        kavero::CPresenterOptions presenter;
        presenter.SetView(&v);
        presenter.InitView();
        ASSERT_EQ(v.languages.size(), 3u);
        EXPECT_EQ(v.languages[1], L"Englisch /  English");
        EXPECT_EQ(v.selected, c.selected) << "language " << c.language;
        EXPECT_EQ(v.folder, pm::CPathManager::GetInstance().GetUserDataDir());
        // InitView sets the unit last, after languages and folder, so the last recorded call is
        // the unit's.
        EXPECT_EQ(v.calls.back(), c.unitCall);
    }
}

TEST_F(PresenterOptions, OkWithoutChangesWritesSettingsAndResetsDefaultLoadSet) {
    MakeDefaultSetNonEmpty(0);
    // These checks come before the presenter exists. They prove that the values found after OnOk
    // were written by OnOk and not by the preparation.
    ASSERT_FALSE(HasValue(L"area"));
    ASSERT_NE(CLastDatManager::Instance().GetLastDat()->GetType(), la::kTypeNone);
    ASSERT_FALSE(HasValue(L"language"));
    ASSERT_FALSE(HasValue(L"data_root"));

    kavero::CPresenterOptions presenter;
    presenter.SetView(&view);
    presenter.InitView();
    // OnOk stores the folder even when the user did not touch it: data_root is missing before and
    // holds exactly the shown text afterwards.
    const CString shownFolder = view.folder;
    presenter.OnOk();

    EXPECT_EQ(view.calls.back(), "CloseOk");
    EXPECT_EQ(CLastDatManager::Instance().GetLastDat()->GetType(), la::kTypeNone);
    EXPECT_EQ(CLastDatManager::Instance().GetLastDat()->GetCountry(), 0u);
    EXPECT_TRUE(HasValue(L"language"));
    EXPECT_TRUE(HasValue(L"area"));
    EXPECT_EQ(CRegistryManager::Instance().GetLanguage(), 0);
    EXPECT_EQ(CRegistryManager::Instance().GetDataRoot(), shownFolder);
    EXPECT_EQ(CMassManager::Instance().mode, 0);
    EXPECT_FALSE(HasValue(L"use_cm")); // written only at program end
}

TEST_F(PresenterOptions, OkKeepsStoredCountryAndResetsDefaultSetToIt) {
    // The stored country is 2 while the default set is made for country 0, so a final country of 2
    // can only come from the reset in OnOk.
    PutDword(L"area", 2);
    MakeDefaultSetNonEmpty(0);
    kavero::CPresenterOptions presenter;
    presenter.SetView(&view);
    // InitView is left out on purpose of this path: OnOk has to work from the presenter's own
    // values, not from what was shown.
    presenter.OnOk();
    EXPECT_EQ(CAreaManager::Instance().GetArea(), 2);
    EXPECT_EQ(CLastDatManager::Instance().GetLastDat()->GetCountry(), 2u);
    EXPECT_EQ(CLastDatManager::Instance().GetLastDat()->GetType(), la::kTypeNone);
}

TEST_F(PresenterOptions, OkAppliesEditedValues) {
    PutDword(L"language", 1);
    kavero::CPresenterOptions presenter;
    presenter.SetView(&view);
    presenter.InitView();
    presenter.OnUnitMm();
    // The argument is the list row. Row 2 becomes language code 3, as checked after OnOk.
    presenter.OnLanguageChanged(2);
    presenter.OnResetFolder();
    // The view follows the folder reset at once, while the registry is written only by OnOk.
    EXPECT_EQ(view.folder, pm::CPathManager::GetInstance().GetAppDataDir());
    presenter.OnOk();

    EXPECT_EQ(CMassManager::Instance().mode, 1);
    EXPECT_EQ(CMassManager::Instance().GetUnitText(), L"mm");
    EXPECT_FALSE(HasValue(L"use_cm"));
    EXPECT_EQ(CRegistryManager::Instance().GetLanguage(), 3);
    EXPECT_EQ(CRegistryManager::Instance().GetDataRoot(),
              pm::CPathManager::GetInstance().GetAppDataDir());
}

TEST_F(PresenterOptions, CancelChangesNothing) {
    PutDword(L"language", 1);
    {
        HKEY k = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, L"SOFTWARE\\Orvela\\Kavero", &k),
                  ERROR_SUCCESS);
        // REG_SZ data is handed over as UTF-16LE bytes with its size in bytes, so the text is
        // encoded first instead of passing a wchar_t pointer.
        const std::vector<uint8_t> root = WideToUtf16LE(L"/data/own/");
        RegSetValueEx(k, L"data_root", REG_SZ, root.data(), static_cast<DWORD>(root.size()));
        RegCloseKey(k);
    }
    MakeDefaultSetNonEmpty(0);
    // The snapshot has to stand after all preparation and before the presenter is created, so that
    // any write by the presenter, even one during InitView, counts as a change.
    const std::string before = RegistryBytes();

    kavero::CPresenterOptions presenter;
    presenter.SetView(&view);
    presenter.InitView();
    EXPECT_EQ(view.folder, L"/data/own/");
    // Each of the three settings is changed away from its stored value; otherwise Cancel would
    // have nothing to discard and the checks would pass trivially.
    presenter.OnUnitMm();
    presenter.OnLanguageChanged(0);
    presenter.OnResetFolder();
    presenter.OnCancel();

    EXPECT_EQ(view.calls.back(), "CloseCancel");
    EXPECT_EQ(RegistryBytes(), before);
    EXPECT_EQ(CMassManager::Instance().mode, 0);
    EXPECT_EQ(pm::CPathManager::GetInstance().GetUserDataDir(), L"/data/own/");
    // The default set keeps its type, since only OnOk resets it.
    EXPECT_NE(CLastDatManager::Instance().GetLastDat()->GetType(), la::kTypeNone);
}

TEST_F(PresenterOptions, BrowseTakesTheFolderOnlyWhenOneWasChosen) {
    // The browser fills in a path in all three cases, so only the return code can decide whether
    // it is taken. A cancelled or failed browse must leave the old folder in place.
    struct Case {
        int code;
        const wchar_t* chosen;
        bool taken;
    } cases[] = {{kavero::kBrowseChosen, L"/srv/projekte/", true},
                 {kavero::kBrowseCancelled, L"/srv/ignored/", false},
                 {kavero::kBrowseFailed, L"/srv/ignored/", false}};
    for (const Case& c : cases) {
        FakeView v;
        // Any non-null value will do as a handle here: it is only compared with what the browser
        // receives and never used as a window.
        v.handle = reinterpret_cast<HWND>(&v);
        HWND seenOwner = nullptr;
        CString seenStart;
        // The lambda refers to locals of this pass. The next pass or TearDown replaces it, so it
        // must not be called after the pass has ended.
        kavero::CPresenterOptions::SetFolderBrowser(
            [&](HWND owner, const CString& start, CString& chosen) {
                seenOwner = owner;
                seenStart = start;
                chosen = c.chosen;
                return c.code;
            });
        kavero::CPresenterOptions presenter;
        presenter.SetView(&v);
        presenter.InitView();
        const CString before = presenter.GetFolder();
        presenter.OnBrowseFolder();
        EXPECT_EQ(seenOwner, v.handle);
        EXPECT_EQ(seenStart, before);
        EXPECT_EQ(presenter.GetFolder(), c.taken ? CString(c.chosen) : before) << c.code;
        // The view has to show the presenter's folder in every case, including those where the
        // browse changed nothing.
        EXPECT_EQ(v.folder, presenter.GetFolder());
    }
}

TEST_F(PresenterOptions, BrowseStartsAtTheNormalisedFolder) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, L"SOFTWARE\\Orvela\\Kavero", &k), ERROR_SUCCESS);
    // The doubled slash at the end is the point of the test: the browser must be given /data/own/
    // with a single one.
    const std::vector<uint8_t> root = WideToUtf16LE(L"/data/own//");
    RegSetValueEx(k, L"data_root", REG_SZ, root.data(), static_cast<DWORD>(root.size()));
    RegCloseKey(k);
    CString seenStart;
    kavero::CPresenterOptions::SetFolderBrowser([&](HWND, const CString& start, CString&) {
        seenStart = start;
        return kavero::kBrowseCancelled;
    });
    kavero::CPresenterOptions presenter;
    // No view was set, so a cancelled browse also has to work without an owner window.
    presenter.OnBrowseFolder();
    EXPECT_EQ(seenStart, L"/data/own/");
}
