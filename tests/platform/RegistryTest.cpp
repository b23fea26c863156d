#include "platform/Registry.h"
#include "platform/System.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs fn in a child process without the superuser's rights, so that file modes bind it;
// the child's result.
int AsUnprivileged(const std::function<int()>& fn) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(99);
        ::_exit(fn());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

// A store of the current user with one value; its folders belong to the unprivileged user.
struct StoredSetting {
    StoredSetting() {
        file = home.root + "/home/.config/kavero/registry";
        HKEY key = nullptr;
        DWORD v = 3;
        EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, L"SOFTWARE\\Orvela\\Kavero", &key),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueEx(key, L"language", REG_DWORD, reinterpret_cast<BYTE*>(&v), 4),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        text = ScopedTestHome::ReadFile(file);
        if (::geteuid() == 0)
            ScopedTestHome::Run("chmod 755 '" + home.root + "' && chown -R 65534:65534 '" +
                                home.root + "/home'");
    }
    // 0: the write was refused; 1: it went through.
    static int TryWrite() {
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, L"SOFTWARE\\Orvela\\Kavero", &key) != ERROR_SUCCESS &&
            RegCreateKeyEx(HKEY_CURRENT_USER, L"SOFTWARE\\Orvela\\Kavero", &key) != ERROR_SUCCESS)
            return 0;
        DWORD v = 1;
        const LONG r = RegSetValueEx(key, L"use_cm", REG_DWORD, reinterpret_cast<BYTE*>(&v), 4);
        RegCloseKey(key);
        return r == ERROR_SUCCESS ? 1 : 0;
    }
    ScopedTestHome home;
    std::string file, text;
};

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

// A store that is there but cannot be read would lose every other setting if written.
TEST(Registry, AStoreThatCannotBeReadIsNeverWrittenOver) {
    StoredSetting store;
    ::chmod(store.file.c_str(), 0200);
    EXPECT_EQ(AsUnprivileged(&StoredSetting::TryWrite), 0);
    ::chmod(store.file.c_str(), 0644);
    EXPECT_EQ(ScopedTestHome::ReadFile(store.file), store.text);
    // Readable again, the same write goes through.
    EXPECT_EQ(AsUnprivileged(&StoredSetting::TryWrite), 1);
    EXPECT_NE(ScopedTestHome::ReadFile(store.file), store.text);
}

TEST(Registry, AWriteProtectedStoreIsLeftAsItIsAndALinkIsFollowed) {
    StoredSetting store;
    ::chmod(store.file.c_str(), 0444);
    EXPECT_EQ(StoredSetting::TryWrite(), 0);
    EXPECT_EQ(ScopedTestHome::ReadFile(store.file), store.text);
    struct stat st {};
    ::stat(store.file.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0444u);

    // The store kept elsewhere behind a link (a dotfiles folder): written there, mode kept.
    const std::string real = store.home.root + "/dotfiles-registry";
    ScopedTestHome::Run("mv '" + store.file + "' '" + real + "' && chmod 600 '" + real +
                        "' && ln -s '" + real + "' '" + store.file + "'");
    EXPECT_EQ(StoredSetting::TryWrite(), 1);
    ASSERT_EQ(::lstat(store.file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ::stat(real.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_NE(ScopedTestHome::ReadFile(real).find("[software\\orvela\\kavero]"), std::string::npos);
    EXPECT_NE(ScopedTestHome::ReadFile(real), store.text);
}

} // namespace
