// The working profile table: fields, number rounding, seeks, the index's time check.
#include "database/Datenbank.h"
#include "platform/Encoding.h"
#include "platform/System.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

// Each test works in a directory of its own, because CreateProfileDb refuses a path that already
// exists. The tests pass on only the table's path; the index is expected beside it under the same
// base name.
class DatenbankTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char templ[] = "/tmp/kv_datenbank_XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_dir = templ;
        m_table = m_dir + "/profdata.dat";
        m_index = m_dir + "/profdata.cdx";
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    CString Table() const { return CString(Utf8ToWide(m_table)); }

    // A table with one row per (series, article number), in this order.
    void MakeTable(const std::vector<std::pair<std::wstring, std::wstring>>& rows) {
        // The table is local, so it is closed on return and the caller can open it again or set
        // its file times. A failed ASSERT in here leaves only this helper, not the calling test.
        CDatenbank db;
        ASSERT_TRUE(db.CreateProfileDb(Table()));
        for (const auto& [serie, art] : rows) {
            db.BlankRecord();
            db.SetString(L"SERIE", serie.c_str());
            db.SetString(L"ARTIKELNR", art.c_str());
            ASSERT_TRUE(db.Append());
        }
    }

    static timespec MTime(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(stat(path.c_str(), &st), 0);
        return st.st_mtim;
    }
    static void SetMTime(const std::string& path, time_t sec, long nsec) {
        // utimensat takes the access time first and the modification time second. Both get the
        // same value; MTime reads back the second.
        timespec t[2] = {{sec, nsec}, {sec, nsec}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), t, 0), 0);
    }

    std::string m_dir, m_table, m_index;
};

TEST_F(DatenbankTest, TheProfileTableHasItsTenFieldsAndItsIndex) {
    {
        // The inner scope closes the table before the index file is looked for and a second object
        // opens the same files.
        CDatenbank db;
        ASSERT_TRUE(db.CreateProfileDb(Table()));
        EXPECT_TRUE(db.IsOpen());
        EXPECT_EQ(db.GetFieldCount(), 10);
        EXPECT_EQ(db.GetKeyLength(), 50);
        EXPECT_EQ(db.GetRecordCount(), 0);
    }
    EXPECT_TRUE(std::filesystem::exists(m_index));
    CDatenbank again;
    // A refused creation has to leave the object closed but usable: the same object opens the
    // existing table two lines further on.
    EXPECT_FALSE(again.CreateProfileDb(Table())); // the file exists
    EXPECT_FALSE(again.IsOpen());
    ASSERT_TRUE(again.Open(Table(), L"MAINKEY", L"SERIE", L".NOT.DELETED()"));
    EXPECT_EQ(again.GetKeyLength(), 50);
}

TEST_F(DatenbankTest, ValuesAreStoredRoundedToTwoDecimalsAndTextsInTheAnsiCodePage) {
    {
        CDatenbank db;
        ASSERT_TRUE(db.CreateProfileDb(Table()));
        db.BlankRecord();
        // Field names are written here in other cases than they are read below ("ae" and "AE"),
        // since field names ignore case, while key values do not.
        db.SetString(L"Serie", L"Fl\u00fcgel 60");
        db.SetString(L"ArtikelNr", L"A\u20ac\u0416");
        db.SetDouble(L"ae", 12.3456);
        // The extra 0.000001 puts the value clearly above the half, so 1234.57 does not depend on
        // how 1234.565 is held in binary.
        db.SetDouble(L"IE", 1234.565001);
        db.SetDouble(L"ImageIndex", -1);
        db.SetString(L"PH", L"150");
        ASSERT_TRUE(db.Append());
    }
    CDatenbank db;
    ASSERT_TRUE(db.Open(Table(), L"MAINKEY", L"SERIE", L".NOT.DELETED()"));
    ASSERT_EQ(db.Seek(L"Fl\u00fcgel 60"), 0);
    EXPECT_DOUBLE_EQ(db.GetDouble(L"AE"), 12.35);
    EXPECT_DOUBLE_EQ(db.GetDouble(L"ie"), 1234.57);
    EXPECT_DOUBLE_EQ(db.GetDouble(L"IMAGEINDEX"), -1.0);
    EXPECT_DOUBLE_EQ(db.GetDouble(L"ph"), 150.0);       // a text read as a number
    EXPECT_DOUBLE_EQ(db.GetDouble(L"we"), 0.0);         // never assigned
    EXPECT_EQ(db.GetString(L"artikelnr"), L"A\u20ac?"); // no Cyrillic in code page 1252
    EXPECT_EQ(db.GetString(L"ENTW_EBENE"), L"");
    EXPECT_EQ(db.GetString(L"NOFIELD"), L"");
}

TEST_F(DatenbankTest, KeysArePaddedCutOrPassedAsTheyAre) {
    const std::wstring fifty(50, L'L');
    // "AB" occurs twice, as the first and the fifth row, with other series between them, so
    // SeekNext has to follow the index and not the record order. The fourth key fills the key
    // length of 50 exactly.
    MakeTable({{L"AB", L"1"}, {L"ABC", L"2"}, {L"A", L"3"}, {fifty, L"4"}, {L"AB", L"5"}});
    CDatenbank db;
    ASSERT_TRUE(db.Open(Table(), L"MAINKEY", L"SERIE", L".NOT.DELETED()"));

    // Two characters and more are padded: "ABC" is another series.
    ASSERT_EQ(db.Seek(L"AB"), 0);
    EXPECT_EQ(db.GetString(L"ARTIKELNR"), L"1");
    ASSERT_EQ(db.SeekNext(L"AB"), 0);
    EXPECT_EQ(db.GetString(L"ARTIKELNR"), L"5");
    // After rows 1 and 5 the search has to end here. Without padding it would run on to "ABC",
    // which follows in the index.
    EXPECT_NE(db.SeekNext(L"AB"), 0);

    // One character is passed as it is and matches every series starting with it.
    ASSERT_EQ(db.Seek(L"A"), 0);
    EXPECT_EQ(db.GetString(L"ARTIKELNR"), L"3");
    // In key order the rows are "A" (3), "AB" (1), "AB" (5), "ABC" (2). The unpadded key therefore
    // finds article 3 first and then article 1.
    ASSERT_EQ(db.SeekNext(L"A"), 0);
    EXPECT_EQ(db.GetString(L"ARTIKELNR"), L"1");

    // A key of the full length, and a longer one cut to it.
    ASSERT_EQ(db.Seek(fifty.c_str()), 0);
    EXPECT_EQ(db.GetString(L"ARTIKELNR"), L"4");
    ASSERT_EQ(db.Seek((fifty + L"MORE").c_str()), 0);
    EXPECT_EQ(db.GetString(L"ARTIKELNR"), L"4");
    // Cut to 50 characters the key equals the only such row, so there is no next one.
    EXPECT_NE(db.SeekNext((fifty + L"MORE").c_str()), 0);

    // "ABD" would sort behind "ABC" and before the row of fifty L. Seek must report a miss here
    // and not settle for the next larger key.
    EXPECT_NE(db.Seek(L"ABD"), 0);
    EXPECT_NE(db.Seek(L"Ab"), 0); // case counts
}

TEST_F(DatenbankTest, FindTrimmedComparesWithoutLeadingBlanksInTagOrder) {
    // After trimming, both "B" and "A" hold "X-1". "B" is the first record, "A" the first key, so
    // the result shows which order the search follows.
    MakeTable({{L"B", L"X-1"}, {L"A", L"   X-1"}, {L"C", L"X-2"}});
    CDatenbank db;
    ASSERT_TRUE(db.Open(Table(), L"MAINKEY", L"SERIE", L".NOT.DELETED()"));
    ASSERT_EQ(db.FindTrimmed(L"ArtikelNr", L"X-1"), 0);
    EXPECT_EQ(db.GetString(L"SERIE"), L"A"); // first in key order, not in record order
    ASSERT_EQ(db.FindTrimmed(L"ArtikelNr", L"  X-2"), 0);
    EXPECT_EQ(db.GetString(L"SERIE"), L"C");
    // Only leading blanks are dropped, from the stored text as well as from the one sought. Case
    // still counts, and so does a trailing blank in the sought text.
    EXPECT_NE(db.FindTrimmed(L"ArtikelNr", L"x-2"), 0);
    EXPECT_NE(db.FindTrimmed(L"ArtikelNr", L"X-2 "), 0);
}

TEST_F(DatenbankTest, TheIndexIsRebuiltOnlyWhenItsTimeStampDiffers) {
    MakeTable({{L"A", L"1"}, {L"B", L"2"}});
    const time_t t = 1000000000; // 2001-09-09, in the middle of a minute everywhere
    struct Case {
        const char* name;
        long tableNs;
        time_t indexSec;
        long indexNs;
        bool rebuilt;
    };
    // The two stamps are compared in whole seconds: 100 ns against 900000000 ns within one second
    // is still equal. A difference in either direction causes a rebuild, so an index newer than
    // its table is not accepted either.
    const Case cases[] = {{"same second", 0, t, 0, false},
                          {"same second, other fraction", 100, t, 900000000, false},
                          {"one second later", 0, t + 1, 0, true},
                          {"one second earlier", 0, t - 1, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both times are set again for each case, because a rebuild in the case before has changed
        // the index file.
        SetMTime(m_table, t, c.tableNs);
        SetMTime(m_index, c.indexSec, c.indexNs);
        {
            CDatenbank db;
            ASSERT_TRUE(db.Open(Table(), L"MAINKEY", L"SERIE", L".NOT.DELETED()"));
            EXPECT_EQ(db.Seek(L"B"), 0);
        }
        // A rebuilt index is written when the table closes.
        timespec after = MTime(m_index);
        // Nanoseconds are compared too, so the index counts as untouched only if it still carries
        // exactly the stamp set above.
        bool untouched = after.tv_sec == c.indexSec && after.tv_nsec == c.indexNs;
        EXPECT_EQ(untouched, !c.rebuilt);
        EXPECT_EQ(MTime(m_table).tv_sec, t); // the table itself is not written
    }
}

TEST_F(DatenbankTest, AMissingOrDamagedIndexIsMadeAnew) {
    MakeTable({{L"A", L"1"}, {L"B", L"2"}});
    // An empty content means that no file is written, "-" stands for a file of zero bytes, and
    // other content is written as it is.
    const std::pair<const char*, std::string> cases[] = {
        {"missing", ""}, {"empty", "-"}, {"damaged", "KVDBFIDX garbage"}};
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove(m_index);
        if (!content.empty())
            std::ofstream(m_index) << (content == "-" ? "" : content);
        {
            CDatenbank db;
            ASSERT_TRUE(db.Open(Table(), L"MAINKEY", L"SERIE", L".NOT.DELETED()"));
            EXPECT_EQ(db.GetKeyLength(), 50);
            ASSERT_EQ(db.Seek(L"B"), 0);
            EXPECT_EQ(db.GetString(L"ARTIKELNR"), L"2");
        }
        // The damaged content is 16 bytes long, so a size above 20 cannot come from that file
        // being left in place. The scope above has to end first, since the index is written on
        // closing.
        EXPECT_GT(std::filesystem::file_size(m_index), 20u);
    }
}

TEST_F(DatenbankTest, AReadOnlyTableIsMadeWritable) {
    MakeTable({{L"A", L"1"}});
    ASSERT_EQ(chmod(m_table.c_str(), 0444), 0);
    CDatenbank db;
    ASSERT_TRUE(db.Open(Table(), L"MAINKEY", L"SERIE", L".NOT.DELETED()"));
    struct stat st {};
    ASSERT_EQ(stat(m_table.c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u); // also when the tests run as root
    // The mode bit alone does not show that the open table accepts writes, so a record is appended
    // and flushed as well.
    db.BlankRecord();
    db.SetString(L"SERIE", L"B");
    ASSERT_TRUE(db.Append());
    EXPECT_TRUE(db.Flush());
}

TEST_F(DatenbankTest, AClosedTableAnswersWithoutHarm) {
    CDatenbank db;
    EXPECT_FALSE(db.Open(Table(), L"MAINKEY", L"SERIE", L".NOT.DELETED()")); // no file
    std::ofstream(m_table) << "not a table";
    EXPECT_FALSE(db.Open(Table(), L"MAINKEY", L"SERIE", L".NOT.DELETED()"));
    EXPECT_FALSE(db.IsOpen());
    // The search calls return 0 for a hit, so a closed table has to answer with something other
    // than 0.
    EXPECT_NE(db.Seek(L"A"), 0);
    EXPECT_NE(db.SeekNext(L"A"), 0);
    EXPECT_NE(db.FindTrimmed(L"SERIE", L"A"), 0);
    // These calls return nothing that could report the closed table. They must simply come back,
    // and the Append after them must fail.
    db.BlankRecord();
    db.SetString(L"SERIE", L"A");
    db.SetDouble(L"AE", 1.0);
    EXPECT_FALSE(db.Append());
    EXPECT_FALSE(db.Flush());
    EXPECT_EQ(db.GetString(L"SERIE"), L"");
    EXPECT_EQ(db.GetDouble(L"AE"), 0.0);
    EXPECT_EQ(db.GetFieldCount(), 0);
    // Close has to cope with a table that never opened, and with being called twice.
    db.Close();
    db.Close();
}

} // namespace
