#include "platform/Registry.h"
#include "platform/System.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Registry, ValuesPersistPerRootAndKey) {
    ScopedTestHome home;
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, L"SOFTWARE\\Orvela\\Kavero", &key),
              ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, L"SOFTWARE\\Orvela\\Kavero", &key), ERROR_SUCCESS);
    DWORD v = 0x12345603;
    EXPECT_EQ(RegSetValueEx(key, L"language", REG_DWORD, reinterpret_cast<BYTE*>(&v), 4),
              ERROR_SUCCESS);
    RegCloseKey(key);

    // Key names and value names ignore case, as on the original.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, L"software\\orvela\\kavero", &key), ERROR_SUCCESS);
    BYTE buf[4] = {};
    DWORD size = 4, type = 0;
    EXPECT_EQ(RegQueryValueEx(key, L"LANGUAGE", &type, buf, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(buf[0], 0x03);
    BYTE small[2];
    size = 2;
    EXPECT_EQ(RegQueryValueEx(key, L"language", &type, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 4u);
    size = 4;
    EXPECT_EQ(RegQueryValueEx(key, L"area", &type, buf, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);

    // The local machine is a separate store.
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Orvela\\Kavero", &key),
              ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(FileExists(RegistryFilePath(false)));
    EXPECT_EQ(RegistryFilePath(false),
              CString((home.root + "/home/.config/kavero/registry").c_str()));
    EXPECT_EQ(RegistryFilePath(true), CString((home.root + "/etc/xdg/kavero/registry").c_str()));
}

TEST(Registry, WriteFailureIsReported) {
    ScopedTestHome home;
    // A file where the store's folder should be makes every write fail.
    ScopedTestHome::WriteFile(home.root + "/home/.config/kavero", "blocker");
    HKEY key = nullptr;
    EXPECT_NE(RegCreateKeyEx(HKEY_CURRENT_USER, L"SOFTWARE\\Orvela\\Kavero", &key), ERROR_SUCCESS);
}

TEST(Registry, LinesItCannotReadSurviveWritesAndTheFileStaysStable) {
    ScopedTestHome home;
    const std::string file = home.root + "/home/.config/kavero/registry";
    ScopedTestHome::Run("mkdir -p '" + home.root + "/home/.config/kavero'");
    // Two keys whose paths are not UTF-8 (a code point beyond U+10FFFF, a surrogate): once
    // decoded alike they would merge.
    const std::vector<std::string> kept = {
        "stray line before any key",
        "not a value",
        "zz=4:00",
        "ff=4:00", // a name that is not UTF-8
        "[software\\a\xF4\x90\x80\x80]",
        "61=4:01000000",
        "[software\\a\xED\xA0\x80]",
        "61=4:02000000",
    };
    std::string text = kept[0] + "\n[software\\orvela]\n";
    for (size_t i = 1; i < kept.size(); ++i)
        text += kept[i] + "\n";
    ScopedTestHome::WriteFile(file, text);

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, L"SOFTWARE\\Orvela", &key), ERROR_SUCCESS);
    DWORD v = 7;
    ASSERT_EQ(RegSetValueEx(key, L"area", REG_DWORD, reinterpret_cast<BYTE*>(&v), 4),
              ERROR_SUCCESS);
    const std::string first = ScopedTestHome::ReadFile(file);
    for (const std::string& line : kept)
        EXPECT_NE(first.find(line + "\n"), std::string::npos) << line;
    EXPECT_EQ(first.find("\xEF\xBF\xBD"), std::string::npos) << "replacement characters written";
    // The unreadable keys are no keys.
    HKEY other = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, L"software\\a\xFFFD", &other), ERROR_FILE_NOT_FOUND);

    ASSERT_EQ(RegSetValueEx(key, L"area", REG_DWORD, reinterpret_cast<BYTE*>(&v), 4),
              ERROR_SUCCESS);
    EXPECT_EQ(ScopedTestHome::ReadFile(file), first);
    BYTE buf[4] = {};
    DWORD size = 4, type = 0;
    EXPECT_EQ(RegQueryValueEx(key, L"area", &type, buf, &size), ERROR_SUCCESS);
    EXPECT_EQ(buf[0], 7);
    RegCloseKey(key);
}

} // namespace
