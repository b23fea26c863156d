// Replacing a user's file: its mode, write protection, symbolic links and the temporary files
// that an interrupted save leaves behind.
#include "platform/Encoding.h"
#include "platform/File.h"
#include "platform/SafeWrite.h"
#include "platform/System.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// Gives each test its own home with an empty data folder. The paths are built in SetUp because
// they depend on the root that home picks.
class SafeWrite : public ::testing::Test {
protected:
    void SetUp() override {
        dir = home.root + "/data";
        ScopedTestHome::Run("mkdir -p '" + dir + "'");
        path = dir + "/list.dat";
    }
    static CString C(const std::string& s) { return CString(s.c_str()); }
    // Uses lstat, so a symbolic link is not followed. If the file is missing, st stays zeroed and
    // the result is 0, which matches none of the expected modes.
    static mode_t Mode(const std::string& p) {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        return st.st_mode & 07777;
    }
    // Lists the whole folder, so a temporary file left behind shows up in the comparisons.
    std::vector<CString> Files() const { return FindFiles(C(dir), L"*"); }

    ScopedTestHome home;
    std::string dir, path;
};

TEST_F(SafeWrite, AnExistingFileKeepsItsModeAndANewOneFollowsTheUmask) {
    for (mode_t mode : {0600, 0640, 0644, 0604}) {
        SCOPED_TRACE(mode);
        ScopedTestHome::WriteFile(path, "old");
        ::chmod(path.c_str(), mode);
        ASSERT_EQ(WriteFileSafely(C(path), Bytes("new")), SafeWriteResult::kOk);
        EXPECT_EQ(ScopedTestHome::ReadFile(path), "new");
        EXPECT_EQ(Mode(path), mode);
    }
    // A new file gets 0644 with the mask's bits removed: 027 gives 0640 and 077 gives 0600. Mask
    // 002 still gives 0644, which tells this from a base of 0666, where it would give 0664.
    for (auto [mask, expected] :
         {std::pair<mode_t, mode_t>{022, 0644}, {002, 0644}, {027, 0640}, {077, 0600}}) {
        SCOPED_TRACE(mask);
        ::unlink(path.c_str());
        // The mask belongs to the whole process. It is put back before the ASSERT, which would
        // otherwise leave the test early with the mask still changed.
        const mode_t before = ::umask(mask);
        const SafeWriteResult r = WriteFileSafely(C(path), Bytes("fresh"));
        ::umask(before);
        ASSERT_EQ(r, SafeWriteResult::kOk);
        EXPECT_EQ(Mode(path), expected);
    }
    EXPECT_EQ(Files(), std::vector<CString>{L"list.dat"});
}

// Write protection binds even the superuser here: the file is refused, not replaced.
TEST_F(SafeWrite, AWriteProtectedFileIsRefusedAndLeftAsItIs) {
    ScopedTestHome::WriteFile(path, "keep me");
    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(WriteFileSafely(C(path), Bytes("lost")), SafeWriteResult::kReadOnly);
    EXPECT_EQ(ScopedTestHome::ReadFile(path), "keep me");
    EXPECT_EQ(Mode(path), 0444u);
    // This variant reports the same refusal as a plain false.
    EXPECT_FALSE(WriteFileAtomically(C(path), Bytes("lost")));
    EXPECT_EQ(Files(), std::vector<CString>{L"list.dat"});
}

TEST_F(SafeWrite, ASymbolicLinkIsWrittenThroughToItsTarget) {
    const std::string real = home.root + "/elsewhere";
    ScopedTestHome::Run("mkdir -p '" + real + "'");
    struct Case {
        const char* name;
        std::string link; // what the link holds
        std::string target;
        bool targetExists;
    };
    // Relative links resolve from the folder that holds the link, so from data,
    // "../elsewhere/b.dat" is b.dat in the folder real. The dangling case expects the missing
    // target to be created and the link kept.
    const Case cases[] = {
        {"absolute", real + "/a.dat", real + "/a.dat", true},
        {"relative", "../elsewhere/b.dat", real + "/b.dat", true},
        {"dangling", "../elsewhere/c.dat", real + "/c.dat", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(path.c_str());
        if (c.targetExists) {
            ScopedTestHome::WriteFile(c.target, "old");
            ::chmod(c.target.c_str(), 0640);
        }
        ASSERT_EQ(::symlink(c.link.c_str(), path.c_str()), 0);
        ASSERT_EQ(WriteFileSafely(C(path), Bytes("through")), SafeWriteResult::kOk);
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
        EXPECT_EQ(ScopedTestHome::ReadFile(c.target), "through");
        if (c.targetExists) {
            EXPECT_EQ(Mode(c.target), 0640u);
        }
    }
    // A link to a write-protected file is refused like the file itself.
    ::chmod((real + "/a.dat").c_str(), 0444);
    ::unlink(path.c_str());
    // a.dat still holds "through" from the first case above, which the last check relies on.
    ASSERT_EQ(::symlink((real + "/a.dat").c_str(), path.c_str()), 0);
    EXPECT_EQ(WriteFileSafely(C(path), Bytes("x")), SafeWriteResult::kReadOnly);
    EXPECT_EQ(ScopedTestHome::ReadFile(real + "/a.dat"), "through");
}

// A save killed half-way leaves its temporary file; the next save removes it, and only ours.
TEST_F(SafeWrite, TheNextSaveRemovesWhatAKilledSaveLeft) {
    ScopedTestHome::WriteFile(path, "before");
    for (int i = 0; i < 5; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            // The child kills itself inside the write callback, after the temporary file exists
            // and before it can replace the target. SIGKILL cannot be caught, so no cleanup runs.
            WriteFileSafely(C(path), [](CFile& f) {
                f.Write("half", 4);
                ::raise(SIGKILL);
            });
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Ending through _exit instead would mean that the callback never ran or the kill failed,
        // and the rest of the test would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    EXPECT_EQ(ScopedTestHome::ReadFile(path), "before");
    // Each save began by removing what the one before it left: one leftover remains.
    EXPECT_EQ(Files().size(), 2u);

    // Not ours, or a save still running (it holds its lock): these stay.
    const std::vector<std::string> foreign = {"list.dat.kvsave-12345",   "list.dat.kvsave-1234567",
                                              "other.dat.kvsave-ABCDEF", "list.dat.bak",
                                              "list.dat.tmp-ABCDEF",     "xlist.dat.kvsave-ABCDEF"};
    // Each name misses the pattern in one way: five or seven characters after the mark, another
    // file's name, no save mark, a dash after ".tmp", or an extra leading letter.
    for (const std::string& name : foreign)
        ScopedTestHome::WriteFile(dir + "/" + name, "x");
    // The older form, ".tmp" and six characters without a dash, counts as ours: it is absent from
    // the expected list.
    ScopedTestHome::WriteFile(dir + "/list.dat.tmpAb12Cd", "left by an earlier version");
    // RUNNIN has six letters, so the name alone would mark this file for removal; the lock is what
    // keeps it.
    const std::string running = dir + "/list.dat.kvsave-RUNNIN";
    ScopedTestHome::WriteFile(running, "x");
    const int held = ::open(running.c_str(), O_RDONLY);
    // A flock lock belongs to the open file, not the process, so it also conflicts with a second
    // open made by the save in this same process. The descriptor must stay open until that save
    // returns.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_EQ(WriteFileSafely(C(path), Bytes("after")), SafeWriteResult::kOk);
    ::close(held);
    EXPECT_EQ(ScopedTestHome::ReadFile(path), "after");
    std::vector<CString> expected = {L"list.dat", L"list.dat.kvsave-RUNNIN"};
    for (const std::string& name : foreign)
        expected.push_back(C(name));
    // The lists are compared element by element, so the expected names need the sorted order that
    // Files returns.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Files(), expected);
}

TEST_F(SafeWrite, AFailedWriteKeepsTheOldFileWhole) {
    ScopedTestHome::WriteFile(path, "old");
    EXPECT_EQ(WriteFileSafely(C(path),
                              [](CFile& f) {
                                  // Two of three bytes are written before the throw, so a save
                                  // that wrote straight into the target would leave "ne" there.
                                  f.Write("ne", 2);
                                  throw CFileException(CFileException::diskFull);
                              }),
              SafeWriteResult::kFailed);
    // The exception need not be a CFileException: a thrown string literal also ends as kFailed and
    // does not reach the caller.
    EXPECT_EQ(WriteFileSafely(C(path), [](CFile&) { throw "any exception"; }),
              SafeWriteResult::kFailed);
    EXPECT_EQ(ScopedTestHome::ReadFile(path), "old");
    EXPECT_EQ(Files(), std::vector<CString>{L"list.dat"});
    // No folder, or a folder where the file should be.
    EXPECT_EQ(WriteFileSafely(C(dir + "/none/x.dat"), Bytes("x")), SafeWriteResult::kFailed);
    ScopedTestHome::Run("mkdir -p '" + dir + "/sub.dat'");
    EXPECT_EQ(WriteFileSafely(C(dir + "/sub.dat"), Bytes("x")), SafeWriteResult::kFailed);
    EXPECT_TRUE(DirectoryExists(C(dir + "/sub.dat")));
}

// The unpacked postal-code database: a private file written through the descriptor that
// made it, or nothing at all.
TEST(NewTempFile, IsPrivateHoldsTheBytesAndLeavesNothingWhenItFails) {
    ScopedTestHome home;
    // TMPDIR decides where the file is made, so pointing it at the test's home keeps the file
    // there and lets the search at the end find leftovers.
    home.Set("TMPDIR", home.root);
    const CString made = WriteNewTempFile(L"0815", Bytes("database"));
    ASSERT_FALSE(made.IsEmpty());
    // The 5 is the slash plus the four characters of "0815"; what follows them is left unchecked.
    EXPECT_EQ(made.Left(static_cast<int>(home.root.size()) + 5),
              CString((home.root + "/0815").c_str()));
    EXPECT_EQ(ScopedTestHome::ReadFile(WideToUtf8(made.str())), "database");
    struct stat st {};
    ::stat(WideToUtf8(made.str()).c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    DeleteFile(made);
    home.Set("TMPDIR", home.root + "/missing");
    EXPECT_TRUE(WriteNewTempFile(L"0815", Bytes("x")).IsEmpty());
    // The first file was deleted above, so a match here could only come from the failed call.
    EXPECT_TRUE(FindFiles(CString(home.root.c_str()), L"0815*").empty());
}

TEST(SafeWriteNames, OnlyTheSaveMarkWithSixLettersOrDigitsIsATemporaryFile) {
    struct Case {
        const wchar_t* name;
        bool temp;
    };
    // Both marks need exactly six letters or digits after them. The refused names have five,
    // seven, a dash among the six, no mark, a base name in different case, and nothing after the
    // mark.
    const Case cases[] = {
        {L"registry.kvsave-a1B2c3", true},  {L"registry.tmpZZ99aa", true},
        {L"registry.kvsave-a1B2c", false},  {L"registry.kvsave-a1B2c3d", false},
        {L"registry.kvsave-a1-2c3", false}, {L"registry", false},
        {L"Registry.kvsave-a1B2c3", false}, {L"registry.kvsave-", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(IsSaveTempName(L"registry", cases[i].name), cases[i].temp) << "case " << i;
}

} // namespace
