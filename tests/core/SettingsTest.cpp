/*
 * Checks the settings stored in the registry and the managers built on them: language, area,
 * display unit, edition and folders. Tests that need state open a ScopedTestHome first, store
 * values directly through PutDword or through the setters, and read them back through the
 * managers. CRegistryManager takes a flag that picks the edition and so the key path. The display
 * unit takes another route: CMassManager loads it on construction and writes it back on
 * destruction, so those checks depend on object lifetime. The managers reached through Instance()
 * are shared state, and the message box handler is replaced and put back by the test that watches
 * it.
 */
#include "core/AreaManager.h"
#include "core/LanguageManager.h"
#include "core/MassManager.h"
#include "core/PathManager.h"
#include "core/RegistryManager.h"
#include "core/Variante.h"
#include "platform/Encoding.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/System.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// Stores a DWORD, creating the key when it is missing. ASSERT_EQ needs a function returning void,
// and its failure leaves only this helper, not the calling test.
void PutDword(HKEY root, const wchar_t* key, const wchar_t* name, DWORD v) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyEx(root, key, &k), ERROR_SUCCESS);
    RegSetValueEx(k, name, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4);
    RegCloseKey(k);
}

// Must match the path of a CRegistryManager(false), since PutDword writes past the manager;
// FlagsAndDefaults compares the two.
const wchar_t* kMakerKey = L"SOFTWARE\\Orvela\\Kavero";

TEST(Settings, LanguageFallsBackToMachineOnlyWhenUserHasNone) {
    ScopedTestHome home;
    CRegistryManager reg(false);
    EXPECT_EQ(reg.GetLanguage(), 0);
    PutDword(HKEY_LOCAL_MACHINE, kMakerKey, L"language", 3);
    EXPECT_EQ(reg.GetLanguage(), 3); // no user key
    // Creates the user key with a different value in it, so the next read tells a missing value
    // from a missing key.
    PutDword(HKEY_CURRENT_USER, kMakerKey, L"area", 2);
    EXPECT_EQ(reg.GetLanguage(), 3); // user key without the value
    PutDword(HKEY_CURRENT_USER, kMakerKey, L"language", 2);
    EXPECT_EQ(reg.GetLanguage(), 0); // 2 is no language; the machine is not asked
    PutDword(HKEY_CURRENT_USER, kMakerKey, L"language", 0x101);
    EXPECT_EQ(reg.GetLanguage(), 1); // only the low 8 bits count
    EXPECT_EQ(reg.SetLanguage(3), ERROR_SUCCESS);
    EXPECT_EQ(reg.GetLanguage(), 3);
    // The area stored above must survive SetLanguage, because both values live under the same key.
    EXPECT_EQ(reg.GetArea(), 2);
    // Areas above 2 read as 0. Only the low byte counts here too: 0x102 is 258, its low byte is 2,
    // so the area is 2.
    const std::pair<DWORD, int> areas[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {255, 0}, {0x102, 2}};
    for (auto [stored, read] : areas) {
        PutDword(HKEY_CURRENT_USER, kMakerKey, L"area", stored);
        EXPECT_EQ(reg.GetArea(), read) << stored;
    }
}

TEST(Settings, ValueWithMoreThanFourBytesCountsAsMissing) {
    ScopedTestHome home;
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kMakerKey, &k), ERROR_SUCCESS);
    // The first four bytes, taken alone, are a little-endian 1. Faktor200 would then read as on,
    // so its default of off shows that the oversized value is dropped whole and not cut to four
    // bytes.
    BYTE eight[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    RegSetValueEx(k, L"use_cm", REG_BINARY, eight, 8);
    RegSetValueEx(k, L"Faktor200", REG_BINARY, eight, 8);
    RegCloseKey(k);
    CRegistryManager reg(false);
    EXPECT_TRUE(reg.GetUseCm());      // missing: centimetres
    EXPECT_FALSE(reg.GetFaktor200()); // missing: off
}

TEST(Settings, FlagsAndDefaults) {
    ScopedTestHome home;
    CRegistryManager maker(false), brevan(true);
    EXPECT_EQ(maker.GetKeyPath(), L"SOFTWARE\\Orvela\\Kavero");
    EXPECT_EQ(brevan.GetKeyPath(), L"SOFTWARE\\brevan\\Kavero");
    EXPECT_TRUE(maker.GetUseCm());
    EXPECT_FALSE(maker.GetFaktor200());
    EXPECT_EQ(maker.GetArea(), 0);
    EXPECT_TRUE(maker.GetShowOrvelaProfiles());
    EXPECT_FALSE(brevan.GetShowOrvelaProfiles());
    // 0x100 is stored as the bytes 00 01 00 00, so the flag is off although the DWORD as a whole
    // is not zero.
    PutDword(HKEY_CURRENT_USER, L"SOFTWARE\\brevan\\Kavero", L"ShowOrvelaProfiles", 0x100);
    EXPECT_FALSE(brevan.GetShowOrvelaProfiles()); // first byte zero
    PutDword(HKEY_CURRENT_USER, L"SOFTWARE\\brevan\\Kavero", L"ShowOrvelaProfiles", 1);
    EXPECT_TRUE(brevan.GetShowOrvelaProfiles());
    // The editions keep separate settings.
    maker.SetFaktor200(1);
    EXPECT_TRUE(maker.GetFaktor200());
    EXPECT_FALSE(brevan.GetFaktor200());
}

TEST(Settings, DataRootOf259CharactersReadsBackWhole) {
    ScopedTestHome home;
    CRegistryManager reg(false);
    // The slash plus 258 letters gives 259 characters, the longest text that fits a MAX_PATH
    // buffer of 260 with its terminating null.
    CString root = L"/" + CString(L'd', 258);
    ASSERT_EQ(root.GetLength(), 259);
    EXPECT_EQ(reg.SetDataRoot(root), ERROR_SUCCESS);
    EXPECT_EQ(reg.GetDataRoot(), root);
    // A short value after the long one: nothing of the 259 characters may remain.
    reg.SetDataRoot(L"");
    EXPECT_EQ(reg.GetDataRoot(), L"");
}

TEST(Settings, DisplayUnitIsWrittenAtTheEnd) {
    ScopedTestHome home;
    {
        // The inner scope ends this object's life before the last checks, because the destructor
        // is what stores the mode. Mode 0 shows centimetres and mode 1 millimetres: 1.25 m reads
        // as 125 or 1250.
        CMassManager mass;
        EXPECT_EQ(mass.mode, 0);
        EXPECT_EQ(mass.GetUnitText(), L"cm");
        EXPECT_DOUBLE_EQ(mass.FromMetres(1.25), 125.0);
        EXPECT_DOUBLE_EQ(mass.FromMillimetres(25.0), 2.5);
        EXPECT_DOUBLE_EQ(mass.FromCentimetres(2.5), 2.5);
        mass.mode = 1;
        EXPECT_EQ(mass.GetUnitText(), L"mm");
        EXPECT_DOUBLE_EQ(mass.FromMetres(1.25), 1250.0);
        EXPECT_DOUBLE_EQ(mass.FromMillimetres(25.0), 25.0);
        EXPECT_DOUBLE_EQ(mass.FromCentimetres(2.5), 25.0);
        EXPECT_TRUE(CRegistryManager::Instance().GetUseCm()); // not yet written
    }
    // Mode 1 has now been stored as "not centimetres", and the next manager starts from it.
    EXPECT_FALSE(CRegistryManager::Instance().GetUseCm());
    CMassManager again;
    EXPECT_EQ(again.mode, 1);
    // The destructor of this second object writes as well, so the mode goes back to centimetres
    // first. It is declared after home and therefore destroyed before it, while the test home
    // still exists.
    again.mode = 0;
}

// A settings file that may not be written: the setting is refused once with a message, the
// file keeps its values; the display unit written at program end asks nothing.
TEST(Settings, AWriteProtectedFileIsReportedOnceAndKept) {
    ScopedTestHome home;
    PutDword(HKEY_CURRENT_USER, kMakerKey, L"language", 3);
    const std::string file = WideToUtf8(RegistryFilePath(false).str());
    // The raw content is kept for a comparison byte by byte, which also catches a rewrite that
    // leaves the values equal.
    const std::string before = ScopedTestHome::ReadFile(file);
    ScopedTestHome::Run("chmod 444 '" + file + "'");
    std::vector<CString> messages;
    // The handler captures the local messages by reference, so the previous one has to be back in
    // place before this function is left. That is why it is restored ahead of the ASSERT on the
    // count, which can return early.
    MessageBoxHandler previous =
        SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
            messages.push_back(text);
            return IDOK;
        });
    CRegistryManager reg(false);
    // Three different setters fail with an error code each, yet together they may raise a single
    // message.
    EXPECT_NE(reg.SetLanguage(1), ERROR_SUCCESS);
    EXPECT_NE(reg.SetArea(2), ERROR_SUCCESS);
    EXPECT_NE(reg.SetUseCm(false), ERROR_SUCCESS);
    SetMessageBoxHandler(previous);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], CString(L"Die Einstellungen konnten nicht in die Datei \"") +
                               RegistryFilePath(false) +
                               L"\" geschrieben werden (schreibgeschützt oder nicht lesbar). Die "
                               L"Datei bleibt unverändert; die Änderung wird nicht gespeichert.");
    EXPECT_EQ(reg.GetLanguage(), 3);
    EXPECT_EQ(ScopedTestHome::ReadFile(file), before);
}

// The edition is chosen by a case-sensitive match of the whole value in the section [system]. An
// empty or missing file gives the ordinary edition.
TEST(Edition, OnlyExactBrevanSelectsTheBrevanEdition) {
    ScopedTestHome home;
    struct Case {
        const char* content;
        bool brevan;
    } cases[] = {
        {"[system]\nvariante=BREVAN\n", true},
        {"[system]\nvariante=brevan\n", false},
        {"[system]\nvariante=BREVAN2\n", false},
        {"[other]\nvariante=BREVAN\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        std::string path = home.root + "/variante.cfg";
        ScopedTestHome::WriteFile(path, c.content);
        EXPECT_EQ(CVariante(CString(path.c_str())).IsBrevan(), c.brevan) << c.content;
    }
    EXPECT_FALSE(CVariante(L"/nonexistent/variante.cfg").IsBrevan());
}

TEST(Languages, ListCodesAndLibraries) {
    ScopedTestHome home;
    auto list = CLanguageManager::Instance().GetLanguageList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].first, L"Deutsch / German");
    EXPECT_EQ(list[1].first, L"Englisch /  English");
    // The second member is the language number, not the position: the third entry carries 3, and 2
    // stays unused.
    EXPECT_EQ(list[2].second, 3);
    // German needs no resource library, so its name is empty.
    struct {
        int lang;
        const wchar_t* code;
        const char* dll;
    } cases[] = {{0, L"DE", ""}, {1, L"EN", "KaveroENU.dll"}, {3, L"FR", "KaveroFRA.dll"}};
    for (const auto& c : cases) {
        CLanguageManager::Instance().SetLanguage(c.lang);
        EXPECT_EQ(CLanguageManager::Instance().GetLanguageCode(), c.code);
        EXPECT_EQ(CLanguageManager::Instance().GetResourceDllName(), c.dll);
    }
    CAreaManager::Instance().SetArea(2);
    EXPECT_EQ(CAreaManager::Instance().GetArea(), 2);
}

TEST(Folders, NormalizeAndSplit) {
    // The result ends in exactly one slash and backslashes become slashes. The empty path must
    // stay empty, since adding a slash would turn it into the root folder.
    struct {
        const wchar_t* in;
        const wchar_t* out;
    } cases[] = {{L"/data//", L"/data/"},
                 {L"/data/", L"/data/"},
                 {L"", L""},
                 {L"C:\\a\\b\\", L"C:/a/b/"},
                 {L"rel", L"rel/"}};
    for (const auto& c : cases) {
        CString s = c.in;
        NormalizeDirectory(s);
        EXPECT_EQ(s, c.out) << CString(c.in).GetLength();
    }
    CString drive, dir, name, ext;
    // The folder keeps its closing slash and the extension its dot, so MakePath can join the parts
    // back to the same path.
    SplitPath(L"/opt/kavero/bin/Kavero.exe", &drive, &dir, &name, &ext);
    EXPECT_EQ(drive, L"");
    EXPECT_EQ(dir, L"/opt/kavero/bin/");
    EXPECT_EQ(name, L"Kavero");
    EXPECT_EQ(ext, L".exe");
    EXPECT_EQ(MakePath(drive, dir, name, ext), L"/opt/kavero/bin/Kavero.exe");
    EXPECT_EQ(MakePath(L"", L"/opt/x/", L"", L""), L"/opt/x/");
}

TEST(Folders, UserDataFolderInBothEditions) {
    ScopedTestHome home;
    std::string base = home.root + "/home/.local/share/";
    pm::CPathManager maker(false), brevan(true);
    EXPECT_EQ(maker.GetAppDataBase(), CString(base.c_str()));
    EXPECT_EQ(maker.GetUserDataDir(), CString((base + "orvela/kavero/").c_str()));
    EXPECT_EQ(maker.GetAuftragDir(), CString((base + "orvela/kavero/Auftrag/").c_str()));
    EXPECT_EQ(brevan.GetAppDataDir(), CString((base + "brevan/kavero/").c_str()));
    EXPECT_EQ(brevan.GetUserDataDir(), CString((base + "brevan/kavero/").c_str()));

    // An absolute APPDATA comes before the folder under the home directory, and the object built
    // earlier follows the change.
    home.Set("APPDATA", home.root + "/appdata/");
    EXPECT_EQ(maker.GetUserDataDir(), CString((home.root + "/appdata/orvela/kavero/").c_str()));
    // A relative or missing environment folder never gives a relative path.
    home.Set("APPDATA", "relative/dir");
    home.Unset("XDG_DATA_HOME");
    EXPECT_EQ(maker.GetAppDataBase(), CString((home.root + "/home/.local/share/").c_str()));

    // A folder set by hand wins over the environment. It gains the closing slash, and the Auftrag
    // folder moves with it.
    maker.SetUserDataDir(CString((home.root + "/Daten").c_str()));
    EXPECT_EQ(maker.GetUserDataDir(), CString((home.root + "/Daten/").c_str()));
    EXPECT_EQ(maker.GetAuftragDir(), CString((home.root + "/Daten/Auftrag/").c_str()));
    // The empty text removes the override. APPDATA is still relative here, so the path under the
    // home directory comes back.
    maker.SetUserDataDir(L"");
    EXPECT_EQ(maker.GetUserDataDir(), CString((base + "orvela/kavero/").c_str()));
}

TEST(Folders, CreateDirectoriesMakesEveryMissingLevel) {
    ScopedTestHome home;
    pm::CPathManager pm(false);
    CString a = CString((home.root + "/a").c_str());
    ASSERT_TRUE(CreateDirectory(a));
    // Both b and c are missing. The second call below repeats the path without its closing slash
    // and must accept folders that already exist.
    pm.CreateDirectories(a + L"/b/c/");
    EXPECT_TRUE(DirectoryExists(a + L"/b"));
    EXPECT_TRUE(DirectoryExists(a + L"/b/c"));
    pm.CreateDirectories(a + L"/b/c");
    EXPECT_TRUE(DirectoryExists(a + L"/b/c"));

    // The call creates the file and does not merely make up a name: it exists with size 0, starts
    // with the given prefix, and is left for the caller to delete.
    CString tmp = MakeTempFileName(L"0815");
    ASSERT_FALSE(tmp.IsEmpty());
    EXPECT_TRUE(FileExists(tmp));
    EXPECT_EQ(GetFileSize(tmp), 0);
    EXPECT_NE(tmp.Find(L"/0815"), -1);
    DeleteFile(tmp);
    EXPECT_FALSE(IsWindowsNT4());
}

} // namespace
