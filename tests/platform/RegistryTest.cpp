#include "platform/Registry.h"
#include "platform/System.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(RegistryFilePath(false), CString((home.root + "/home/.config/kavero/registry").c_str()));
    EXPECT_EQ(RegistryFilePath(true), CString((home.root + "/etc/xdg/kavero/registry").c_str()));
}

TEST(Registry, WriteFailureIsReported) {
    ScopedTestHome home;
    // A file where the store's folder should be makes every write fail.
    ScopedTestHome::WriteFile(home.root + "/home/.config/kavero", "blocker");
    HKEY key = nullptr;
    EXPECT_NE(RegCreateKeyEx(HKEY_CURRENT_USER, L"SOFTWARE\\Orvela\\Kavero", &key), ERROR_SUCCESS);
}

} // namespace
