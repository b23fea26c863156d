/*
 * Checks what happens around the start of the program: refusing an old system, holding the marker
 * that allows one instance per edition, and opening help files from the program folder. The system
 * side is replaced through overrides for version, module file name, shell handler and environment.
 * These overrides act on the whole process, so each must be lifted again before other tests run. A
 * second program start is imitated by a forked child that reports its result as exit code.
 */
#include "app/Startup.h"
#include "core/LanguageManager.h"
#include "platform/InstanceLock.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "platform/Version.h"
#include "tests/support/TestEnv.h"
#include "ui/HelpDocuments.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(Startup, Windows9xIsRecognisedByPlatformAndMajorVersion) {
    // Both parts have to match: only VER_PLATFORM_WIN32_WINDOWS together with major version 4 is
    // refused, and each of the other rows changes one of the two.
    struct Case {
        DWORD platform, major;
        bool refused;
    } cases[] = {{VER_PLATFORM_WIN32_WINDOWS, 4, true},
                 {VER_PLATFORM_WIN32_WINDOWS, 5, false},
                 {VER_PLATFORM_WIN32_NT, 4, false},
                 {VER_PLATFORM_WIN32s, 4, false}};
    for (const Case& c : cases) {
        OSVERSIONINFO info;
        info.dwPlatformId = c.platform;
        info.dwMajorVersion = c.major;
        OverrideVersionInfo(&info);
        EXPECT_EQ(IsWindows9x(), c.refused) << c.platform << "/" << c.major;
    }
    OverrideVersionInfo(nullptr); // the query fails
    EXPECT_FALSE(IsWindows9x());
    // A null override means a failing query, not the absence of an override; this call is what
    // brings the real system's answer back.
    ResetVersionInfoOverride();
    EXPECT_FALSE(IsWindows9x()); // this system
}

// Asks in a child process whether the marker is free, as a second program start would.
InstanceLockResult TryInChild(const CString& name) {
    // The child is a copy of the test process. It leaves through _exit so that no test output or
    // cleanup of the parent runs twice, and its result fits into the exit code.
    pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(static_cast<int>(AcquireInstanceLock(name)));
    // Waiting matters for more than the result: a marker the child acquired is freed only when the
    // child has ended.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return static_cast<InstanceLockResult>(WEXITSTATUS(status));
}

TEST(Startup, SecondInstanceOfTheSameEditionIsRefused) {
    ScopedTestHome home;
    home.Set("XDG_RUNTIME_DIR", home.root);
    EXPECT_EQ(GetInstanceMutexName(), L"Orvela Kavero");
    EXPECT_EQ(TryInChild(L"Orvela Kavero"), InstanceLockResult::acquired); // freed at its end
    // False means that no other instance was found. The call also takes the marker and keeps it,
    // which is why the child is refused two lines later.
    EXPECT_FALSE(CheckSingleInstance());
    EXPECT_TRUE(FileExists(CString((home.root + "/Orvela Kavero.lock").c_str())));
    EXPECT_EQ(TryInChild(L"Orvela Kavero"), InstanceLockResult::alreadyHeld);
    // Even the holder itself is told that an instance is running when it asks again, so the
    // program may ask only once per start.
    EXPECT_TRUE(CheckSingleInstance());
    // The other edition's marker is a different one.
    EXPECT_EQ(TryInChild(L"Brevan Kavero"), InstanceLockResult::acquired);
}

// A running Kavero holds its marker in the user's runtime folder; every test program has a
// private one instead, so the suite passes while the program is open.
TEST(Startup, TestProgramsHaveAPrivateRuntimeFolder) {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(dir, nullptr);
    // Searching backwards from position 0 can match only at the very beginning, so this tests for
    // a prefix.
    EXPECT_EQ(std::string(dir).rfind("/tmp/kvrun", 0), 0u) << dir;
    struct stat st {};
    ASSERT_EQ(::stat(dir, &st), 0);
    // The mask includes the set-id and sticky bits, so the folder must have exactly the owner's
    // rights and nothing else.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(InstanceLockPath(L"Orvela Kavero"),
              CString((std::string(dir) + "/Orvela Kavero.lock").c_str()));
}

TEST(Startup, MarkerFallsBackToThePerUserTemporaryFile) {
    ScopedTestHome home;
    home.Unset("XDG_RUNTIME_DIR");
    home.Set("TMPDIR", home.root);
    CString expected;
    // The user id keeps users of a shared temporary folder apart: for id 1000 the file is named
    // Fallback Kavero.1000.lock.
    expected.Format(L"%hs/Fallback Kavero.%u.lock", home.root.c_str(),
                    static_cast<unsigned>(::getuid()));
    EXPECT_EQ(InstanceLockPath(L"Fallback Kavero"), expected);
    EXPECT_EQ(AcquireInstanceLock(L"Fallback Kavero"), InstanceLockResult::acquired);
    EXPECT_EQ(TryInChild(L"Fallback Kavero"), InstanceLockResult::alreadyHeld);
    // A folder that cannot hold the marker: the start is not blocked by it.
    home.Set("TMPDIR", home.root + "/missing");
    // This result differs from alreadyHeld, so a caller can tell an unusable folder from a running
    // instance.
    EXPECT_EQ(AcquireInstanceLock(L"Fallback Kavero"), InstanceLockResult::unavailable);
}

// Lays out a program folder with an infos subfolder in the scoped home and points the module file
// name at it. URLs handed to the shell are collected instead of opened, and answer is what the
// shell reports back.
class HelpDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        // The space in the folder name is intended: it makes the file URL need escaping.
        program = home.root + "/Kavero Programm";
        ScopedTestHome::Run("mkdir -p '" + program + "/infos'");
        OverrideModuleFileName(CString((program + "/Kavero").c_str()));
        SetShellOpenHandler([this](const CString& url) {
            opened.push_back(url);
            return answer;
        });
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed.
        SetShellOpenHandler({});
        OverrideModuleFileName(CString());
    }
    void Touch(const std::string& name) {
        ScopedTestHome::WriteFile(program + "/infos/" + name, "%PDF-1.4\n");
    }
    ScopedTestHome home;
    std::string program;
    std::vector<CString> opened;
    bool answer = true;
};

TEST_F(HelpDocuments, HelpOfTheCurrentLanguageIsOpenedByFileUrl) {
    Touch("KaveroHelpDE.pdf");
    EXPECT_TRUE(OpenHelpDocument());
    ASSERT_EQ(opened.size(), 1u);
    CString expected;
    // The doubled percent sign yields a single one, so the expected URL contains
    // Kavero%20Programm.
    expected.Format(L"file://%hs/Kavero%%20Programm/infos/KaveroHelpDE.pdf", home.root.c_str());
    EXPECT_EQ(opened[0], expected);

    answer = false; // the desktop has no viewer
    EXPECT_FALSE(OpenHelpDocument());
}

TEST_F(HelpDocuments, MissingHelpOfTheLanguageIsReported) {
    Touch("KaveroHelpDE.pdf");
    // Only the German file exists, so with language 3 nothing may be opened; German is not used as
    // a substitute.
    CLanguageManager::Instance().SetLanguage(3);
    EXPECT_FALSE(OpenHelpDocument());
    EXPECT_TRUE(opened.empty());
}

TEST_F(HelpDocuments, TopicDocumentIsTheFirstMatchAndNothingWithout) {
    OpenInfoPdf();
    EXPECT_TRUE(opened.empty());
    // The b file is created before the a file, so the expected result shows that the name decides
    // and not the order of creation. A file with another prefix is present as well and must not be
    // opened.
    Touch("infobkbdk_b.pdf");
    Touch("infobkbdk_a.pdf");
    Touch("other.pdf");
    OpenInfoPdf();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].Find(L"/infos/infobkbdk_a.pdf"), -1);
}

} // namespace
