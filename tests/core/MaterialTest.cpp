/*
 * Checks the material table of CWerkstoff and the loading and saving of CMaterialList. The list
 * tests build file contents byte by byte and let a list read the user's file or, when that is
 * missing, the default from the program folder. Most then compare the file after the list's scope
 * has ended, because its destructor writes the entries back. Messages are caught by a handler and
 * counted. A file that exists but could not be read must come out of this unchanged.
 */
#include "core/Werkstoff.h"
#include "database/MaterialList.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

TEST(Werkstoff, TableOfMaterials) {
    // Types 7 and -1 have no entry of their own: the number is kept, the values fall back to 7000
    // and 78.5, and the name is empty. The flags still go by the number, so 7 counts as stainless
    // steel and -1 as no steel.
    struct {
        int typ;
        double e, w;
        bool stahl, bau, edel;
        const wchar_t* name;
    } cases[] = {
        {0, 7000, 26.5, false, false, false, L"Aluminium EN AW-6060 T66"},
        {1, 21000, 78.5, true, true, false, L"Stahl S 235 JR, Werkst. Nr. 1.0038"},
        {2, 21000, 78.5, true, true, false, L"Stahl S 355 J2, Werkst. Nr. 1.0577"},
        {3, 17000, 78.5, true, false, true, L"Edelstahl, Werkstoff Nr. 1.4301 (f,y,k=190) "},
        {4, 17000, 78.5, true, false, true, L"Edelstahl, Werkstoff Nr. 1.4401 (f,y,k=200)"},
        {7, 7000, 78.5, true, false, true, L""},
        {-1, 7000, 78.5, false, false, false, L""},
    };
    CWerkstoff& w = CWerkstoff::GetInstance();
    for (const auto& c : cases) {
        EXPECT_EQ(w.SetTyp(c.typ), c.typ);
        EXPECT_DOUBLE_EQ(w.GetEModul(), c.e) << c.typ;
        EXPECT_DOUBLE_EQ(w.GetWichte(), c.w) << c.typ;
        EXPECT_EQ(w.IsStahl(), c.stahl) << c.typ;
        EXPECT_EQ(w.IsBaustahl(), c.bau) << c.typ;
        EXPECT_EQ(w.IsEdelstahl(), c.edel) << c.typ;
        EXPECT_EQ(w.GetBezeichnung(), c.name) << c.typ;
    }
    // The instance is shared by the whole process, so it is left on aluminium and not on the last
    // case.
    w.SetTyp(0);
}

// Builds one stored entry: the name's length in bytes, the name, the coefficient. name16 must
// already be UTF-16 bytes, so "Al" is passed as four bytes and gives a record of 4 + 4 + 8 = 16.
// Both numbers are copied in the byte order of the host.
std::string Record(const std::string& name16, double coeff) {
    std::string r;
    uint32_t n = static_cast<uint32_t>(name16.size());
    r.append(reinterpret_cast<const char*>(&n), 4);
    r += name16;
    r.append(reinterpret_cast<const char*>(&coeff), 8);
    return r;
}

class MaterialListTest : public ::testing::Test {
protected:
    void SetUp() override {
        user = home.root + "/user/orvela/kavero/materialdata.dat";
        prog = home.root + "/prog/materialdata.dat";
        // Only the program's folder is made here. The user's folder is left out, so a list has to
        // create it before it can save.
        ScopedTestHome::Run("mkdir -p '" + home.root + "/prog'");
        // Answers in place of a dialog, which would wait for a click, and keeps the text for the
        // checks.
        old = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
            messages.push_back(text);
            return IDOK;
        });
    }
    // The handler holds a pointer to this fixture and must be gone before the fixture is.
    void TearDown() override { SetMessageBoxHandler(old); }
    CString U() { return CString(user.c_str()); }
    CString P() { return CString(prog.c_str()); }

    ScopedTestHome home;
    std::string user, prog;
    std::vector<CString> messages;
    MessageBoxHandler old;
};

TEST_F(MaterialListTest, DefaultIsCopiedReadAndWrittenBackUnchanged) {
    std::string file = std::string("\x02\0\0\0", 4) + Record(std::string("A\0l\0", 4), 2.3e-05) +
                       Record(std::string("G\0l\0a\0s\0", 8), 9e-06);
    ScopedTestHome::WriteFile(prog, file);
    {
        // Lives in a scope of its own, so that its destructor has written the file before it is
        // read below.
        CMaterialList list(U(), P());
        ASSERT_EQ(list.entries.size(), 2u);
        EXPECT_EQ(list.entries[0]->name, L"Al");
        EXPECT_DOUBLE_EQ(list.entries[0]->coefficient, 2.3e-05);
        EXPECT_EQ(list.entries[1]->name, L"Glas");
    }
    std::string written = ScopedTestHome::ReadFile(user);
    EXPECT_EQ(written, file);
    // Spelled out without Record: a count of 2, a name length of 4, then the letters. It pins the
    // format apart from the helper that built the input.
    EXPECT_EQ(written.substr(0, 12), std::string("\x02\0\0\0\x04\0\0\0\x41\0\x6C\0", 12));
    EXPECT_TRUE(messages.empty());
}

TEST_F(MaterialListTest, EditsAreWrittenAtTheEnd) {
    // A count of zero is a complete file, in contrast to an empty one, which counts as damaged.
    ScopedTestHome::WriteFile(prog, std::string("\0\0\0\0", 4));
    {
        CMaterialList list(U(), P());
        EXPECT_TRUE(list.entries.empty());
        // The list owns its entries through unique_ptr, so the new one is moved in.
        auto e = std::make_unique<CMaterialEntry>();
        e->name = L"Al";
        e->coefficient = 2.3e-05;
        list.entries.push_back(std::move(e));
    }
    EXPECT_EQ(ScopedTestHome::ReadFile(user),
              std::string("\x01\0\0\0", 4) + Record(std::string("A\0l\0", 4), 2.3e-05));
}

TEST_F(MaterialListTest, EmptyOrMissingFilesGiveAnEmptyList) {
    {
        CMaterialList list(U(), P()); // no default, no user file
        EXPECT_TRUE(list.entries.empty());
        EXPECT_TRUE(list.FileMissing());
        // Told why, with both places looked at.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], L"Die Materialliste ist leer: Weder die Datei \"" + U() +
                                   L"\" noch die mitgelieferte Liste \"" + P() +
                                   L"\" wurde gefunden.");
    }
    // The list was used, so the file is written: four zero bytes.
    EXPECT_EQ(ScopedTestHome::ReadFile(user), std::string("\0\0\0\0", 4));
}

TEST_F(MaterialListTest, AFolderThatCannotBeWrittenIsNamedAndTheSaveFails) {
    ScopedTestHome::WriteFile(prog, std::string("\0\0\0\0", 4));
    // A file where the user's folder belongs.
    ScopedTestHome::WriteFile(home.root + "/user", "x");
    // The folder for the user's file cannot be created below a plain file, so the default cannot
    // be copied either.
    CMaterialList list(U(), P());
    // A file that could not be made counts as missing; LoadFailed is for one that exists but
    // cannot be read.
    EXPECT_TRUE(list.FileMissing());
    EXPECT_FALSE(list.LoadFailed());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].Find(U()), -1);
    EXPECT_NE(messages[0].Find(P()), -1);
    EXPECT_NE(messages[0].Find(L"beschreibbar"), -1);
    // Something to save, so that the false below comes from the place and not from an empty list.
    list.SetEntries({CMaterialEntry{L"Al", 2.3e-05}});
    EXPECT_FALSE(list.Save());
}

TEST_F(MaterialListTest, DamagedFileIsReportedAndLeftAlone) {
    std::string whole = std::string("\x02\0\0\0", 4) + Record(std::string("A\0l\0", 4), 2.3e-05) +
                        Record(std::string("G\0l\0a\0s\0", 8), 9e-06);
    // The whole file is 4 + 16 + 20 = 40 bytes. The first case keeps 37 and so ends inside the
    // last coefficient; the complete entry before it is dropped as well, since the list must be
    // empty in every case.
    const std::string damaged[] = {
        whole.substr(0, whole.size() - 3),                    // ends inside the last entry
        std::string("\xFF\xFF\xFF\x0F", 4),                   // count far beyond the file
        std::string("\x01\0\0\0\xF0\xFF\xFF\x7F", 8) + "abc", // name length beyond the file
        std::string(),                                        // shorter than the count
        std::string("\x02\0\0", 3),
    };
    ScopedTestHome::Run("mkdir -p '" + home.root + "/user/orvela/kavero'");
    for (const auto& bytes : damaged) {
        // The handler keeps adding to one vector, so the count of one message needs a fresh start
        // in each round.
        messages.clear();
        ScopedTestHome::WriteFile(user, bytes);
        {
            CMaterialList list(U(), P());
            EXPECT_TRUE(list.LoadFailed());
            EXPECT_TRUE(list.entries.empty());
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].Find(L"materialdata.dat"), -1);
        }
        // Read after the destructor has run: it must not put its empty list over a file that may
        // still be repaired.
        EXPECT_EQ(ScopedTestHome::ReadFile(user), bytes);
    }
}

TEST_F(MaterialListTest, FileThatCannotBeOpenedIsLeftAlone) {
    ScopedTestHome::Run("mkdir -p '" + home.root + "/user/orvela/kavero'");
    const std::string bytes =
        std::string("\x01\0\0\0", 4) + Record(std::string("A\0l\0", 4), 2.3e-05);
    // A folder in the file's place cannot be read as the list.
    ScopedTestHome::Run("mkdir -p '" + user + "'");
    {
        CMaterialList list(U(), P());
        EXPECT_TRUE(list.LoadFailed());
        EXPECT_EQ(messages.size(), 1u);
    }
    // The folder has to go before a file can take its name.
    ScopedTestHome::Run("rmdir '" + user + "'");
    if (::geteuid() == 0)
        return; // the file modes do not bind the superuser
    ScopedTestHome::WriteFile(user, bytes);
    ScopedTestHome::Run("chmod 000 '" + user + "'");
    {
        CMaterialList list(U(), P());
        EXPECT_TRUE(list.LoadFailed());
    }
    // Readable again for the comparison, which shows that the destructor left the file alone.
    ScopedTestHome::Run("chmod 600 '" + user + "'");
    EXPECT_EQ(ScopedTestHome::ReadFile(user), bytes);
}

// The list's file keeps its mode; a write-protected one is refused with the reason, unchanged.
TEST_F(MaterialListTest, SavingKeepsTheModeAndRefusesAWriteProtectedFile) {
    const std::string one =
        std::string("\x01\0\0\0", 4) + Record(std::string("A\0l\0", 4), 2.3e-05);
    ScopedTestHome::Run("mkdir -p '" + home.root + "/user/orvela/kavero'");
    ScopedTestHome::WriteFile(user, one);
    ScopedTestHome::Run("chmod 640 '" + user + "'");
    {
        CMaterialList list(U(), P());
        list.entries.clear();
        // A successful save must leave the caller's text as it is; a failed one replaces it.
        CString error = L"untouched";
        EXPECT_TRUE(list.Save(&error));
        EXPECT_EQ(error, CString(L"untouched"));
        EXPECT_EQ(ScopedTestHome::ReadFile(user), std::string("\0\0\0\0", 4));
        struct stat st {};
        ::stat(user.c_str(), &st);
        // The mask removes the file type and keeps the permission bits. The 640 set above must
        // survive the rewriting of the content.
        EXPECT_EQ(st.st_mode & 07777, 0640u);

        // Puts the entry back while the list in memory stays empty, so a write that got through
        // would be visible in the file.
        ScopedTestHome::WriteFile(user, one);
        ScopedTestHome::Run("chmod 444 '" + user + "'");
        EXPECT_FALSE(list.Save(&error));
        EXPECT_EQ(error,
                  CString(L"Die Materialliste konnte nicht gespeichert werden: die Datei \"") +
                      U() + L"\" ist schreibgeschützt.");
        // The text for the reason is optional; the result is the same without it.
        EXPECT_FALSE(list.Save());
        // A file where the folder should be.
        ScopedTestHome::WriteFile(home.root + "/blocker", "x");
        CMaterialList elsewhere(CString((home.root + "/blocker/materialdata.dat").c_str()), P());
        // The list that cannot be made is explained once; its save fails with the reason.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].Find(L"Die Materialliste ist leer"), -1);
        messages.clear();
        EXPECT_FALSE(elsewhere.Save(&error));
        EXPECT_NE(error.Find(L"konnte nicht in die Datei"), -1);
    }
    // Both lists are destroyed by now. The protected file still holds its entry, so the write at
    // the end was refused too, and no message was shown for it.
    EXPECT_EQ(ScopedTestHome::ReadFile(user), one);
    EXPECT_TRUE(messages.empty());
}

} // namespace
