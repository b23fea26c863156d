// The dBASE table engine: file layout, numbers, index order and checks, pack.
#include "platform/DbfTable.h"
#include "platform/Encoding.h"
#include "platform/Locale.h"
#include "platform/System.h"

#include <gtest/gtest.h>
#include <shapefil.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

namespace fs = std::filesystem;

namespace {

// Exercises the table engine on real files in a temporary directory that each test gets for
// itself. Records are built in the buffer, with blanks first and then the assigned fields, and
// appended; an index is then created and its tag selected before any seek can succeed. The outcome
// is checked from outside as well: shapelib reads and writes the same tables, raw bytes are
// damaged and put back, and closed tables are reopened. The decimal separator is shared by the
// whole process, so the fixture resets it after each test.
class DbfTableTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the six X, so the template has to be a writable
        // array and not a pointer to a literal. The name is copied to m_dir because the array ends
        // with SetUp.
        char templ[] = "/tmp/kv_dbf_XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_dir = templ;
    }
    void TearDown() override {
        // The number test ends with the comma set. TearDown also runs after a failed assertion, so
        // the next test starts with the point in either case.
        SetDecimalSeparator(L'.');
        fs::remove_all(m_dir);
    }
    // The same file under two kinds of name: wide for the engine, narrow for shapelib and the
    // streams.
    CString Path(const std::string& name) const { return CString(Utf8ToWide(m_dir + "/" + name)); }
    std::string NPath(const std::string& name) const { return m_dir + "/" + name; }

    // A file that cannot be opened gives an empty vector, not an error.
    std::vector<uint8_t> Bytes(const std::string& name) const {
        std::ifstream in(NPath(name), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    // Truncating matters when a shorter image replaces a longer one: no old tail may remain. An
    // empty vector leaves a file of zero bytes.
    void Write(const std::string& name, const std::vector<uint8_t>& b) const {
        std::ofstream out(NPath(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }

    // A table of series keys and article numbers, appended in the given order.
    void MakeKeyTable(const std::string& name,
                      const std::vector<std::pair<std::string, std::string>>& rows) {
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(CDbfTable::Create(Path(name), {{"SERIE", 'C', 10, 0}, {"ART", 'C', 5, 0}}));
        CDbfTable t;
        ASSERT_TRUE(t.Open(Path(name)));
        for (const auto& [serie, art] : rows) {
            t.BlankBuffer();
            t.AssignString(0, serie);
            t.AssignString(1, art);
            ASSERT_TRUE(t.Append());
        }
        ASSERT_TRUE(t.Close());
    }

    // Field texts come padded to the field width, so "1    " is cut to "1". With one-digit article
    // numbers a walk through the table becomes a string of one character per record.
    std::string Art(const CDbfTable& t) const {
        std::string s = t.GetFieldText(1);
        return s.substr(0, s.find(' '));
    }

    std::string m_dir;
};

// The numeric fields declare five decimals in eight places, which would leave room for just two
// digits before the point. The tests assign with two decimals, so values up to 99999.99 fit.
const std::vector<DbfField> kProfileFields = {{"SERIE", 'C', 50, 0},    {"ARTIKELNR", 'C', 30, 0},
                                              {"PROFILART", 'N', 8, 5}, {"ENTW_EBENE", 'C', 12, 0},
                                              {"AE", 'N', 8, 5},        {"WE", 'N', 8, 5},
                                              {"IE", 'N', 8, 5},        {"IY", 'N', 8, 5},
                                              {"PH", 'C', 30, 0},       {"IMAGEINDEX", 'N', 8, 5}};

TEST_F(DbfTableTest, ShapelibReadsOurTableBack) {
    ASSERT_TRUE(CDbfTable::Create(Path("t.dbf"), kProfileFields));
    {
        CDbfTable t;
        ASSERT_TRUE(t.Open(Path("t.dbf")));
        // The values cover rounding (12.3456 becomes 12.35), a sign, and a number that fills all
        // eight places; the texts cover a character outside ASCII and a blank field.
        const std::pair<std::string, double> rows[] = {
            {WideToCp1252(L"Fassade \u00dc 50"), 12.3456}, {"Dach 60", -1.0}, {"", 99999.99}};
        for (const auto& [serie, value] : rows) {
            t.BlankBuffer();
            // Field names are found regardless of case: the table calls these fields SERIE and
            // ARTIKELNR.
            t.AssignString(t.FindField("serie"), serie);
            t.AssignString(t.FindField("ArtikelNr"), "A-" + std::to_string(value));
            for (const char* f : {"PROFILART", "AE", "WE", "IE", "IY", "IMAGEINDEX"})
                t.AssignNumber(t.FindField(f), value, 2);
            t.AssignString(t.FindField("PH"), "150");
            ASSERT_TRUE(t.Append());
        }
        // Closed before shapelib opens the file, so that it reads the finished table.
        ASSERT_TRUE(t.Close());
    }

    DBFHandle h = DBFOpen(NPath("t.dbf").c_str(), "rb");
    ASSERT_NE(h, nullptr);
    // Shapelib builds this text from the language driver byte of the header; 3 stands for Windows
    // code page 1252, in which the texts are stored.
    EXPECT_STREQ(DBFGetCodePage(h), "LDID/3");
    ASSERT_EQ(DBFGetFieldCount(h), 10);
    for (int i = 0; i < 10; ++i) {
        // Shapelib needs room for eleven characters and the closing zero.
        char name[12] = {};
        int width = 0, decimals = 0;
        DBFFieldType type = DBFGetFieldInfo(h, i, name, &width, &decimals);
        EXPECT_EQ(name, kProfileFields[i].name);
        EXPECT_EQ(width, kProfileFields[i].width);
        EXPECT_EQ(decimals, kProfileFields[i].decimals);
        EXPECT_EQ(DBFGetNativeFieldType(h, i), kProfileFields[i].type);
        // Shapelib reports a numeric field as double because it has decimals; a narrow one without
        // decimals would come back as integer.
        EXPECT_EQ(type, kProfileFields[i].type == 'C' ? FTString : FTDouble);
    }
    ASSERT_EQ(DBFGetRecordCount(h), 3);
    EXPECT_EQ(Cp1252ToWide(DBFReadStringAttribute(h, 0, 0)), L"Fassade \u00dc 50");
    // Shapelib strips the leading blanks that right-align the number in the field.
    EXPECT_STREQ(DBFReadStringAttribute(h, 0, 4), "12.35");
    EXPECT_DOUBLE_EQ(DBFReadDoubleAttribute(h, 0, 4), 12.35);
    EXPECT_STREQ(DBFReadStringAttribute(h, 1, 9), "-1.00");
    EXPECT_DOUBLE_EQ(DBFReadDoubleAttribute(h, 2, 6), 99999.99);
    EXPECT_STREQ(DBFReadStringAttribute(h, 2, 8), "150");
    EXPECT_TRUE(DBFIsAttributeNULL(h, 2, 0)); // a blank text
    EXPECT_FALSE(DBFIsRecordDeleted(h, 1));
    DBFClose(h);
}

TEST_F(DbfTableTest, NumbersTakeTwoDecimalsInTheFieldWidthWhateverTheSeparator) {
    ASSERT_TRUE(CDbfTable::Create(Path("n.dat"), {{"AE", 'N', 8, 5}}));
    CDbfTable t;
    ASSERT_TRUE(t.Open(Path("n.dat")));
    const double inf = std::numeric_limits<double>::infinity();
    // What does not fit in eight characters becomes asterisks and reads back as 0. The width is
    // judged after rounding: 99999.996 would be 100000.00, nine characters. The minus sign takes a
    // place too, so -9999.99 fits and -10000.00 does not. -0.001 rounds to zero and loses its
    // sign.
    const struct {
        double value;
        const char* text;
        double back;
    } cases[] = {{12.3456, "   12.35", 12.35},     {12.344, "   12.34", 12.34},
                 {-1.0, "   -1.00", -1.0},         {0.0, "    0.00", 0.0},
                 {-0.001, "    0.00", 0.0},        {99999.99, "99999.99", 99999.99},
                 {-9999.99, "-9999.99", -9999.99}, {99999.996, "********", 0.0},
                 {-10000.0, "********", 0.0},      {std::nan(""), "********", 0.0},
                 {inf, "********", 0.0},           {1e300, "********", 0.0}};
    // The separator is for display; the file format keeps the point, so both rounds expect the
    // same texts.
    for (wchar_t sep : {L'.', L','}) {
        SetDecimalSeparator(sep);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            t.AssignNumber(0, c.value, 2);
            EXPECT_EQ(t.GetFieldText(0), c.text);
            EXPECT_DOUBLE_EQ(t.GetFieldNumber(0), c.back);
        }
    }
}

TEST_F(DbfTableTest, TextsReadAsNumbers) {
    ASSERT_TRUE(CDbfTable::Create(Path("c.dat"), {{"PH", 'C', 12, 0}}));
    CDbfTable t;
    ASSERT_TRUE(t.Open(Path("c.dat")));
    // The longest leading decimal number counts and the rest is ignored: "7,5" stops at the comma
    // and gives 7, "0x10" stops at the x and gives 0. Words such as "nan" and "inf", which strtod
    // would take, read as 0.
    const std::pair<const char*, double> cases[] = {
        {"150", 150.0}, {"  12.5 mm", 12.5}, {"-3e2", -300.0}, {"+4", 4.0},   {"abc", 0.0},
        {"", 0.0},      {"nan", 0.0},        {"inf", 0.0},     {"0x10", 0.0}, {"7,5", 7.0}};
    for (const auto& [text, value] : cases) {
        t.AssignString(0, text);
        EXPECT_DOUBLE_EQ(t.GetFieldNumber(0), value) << text;
    }
    // Texts are cut to the field width and padded with blanks.
    t.AssignString(0, "0123456789ABCDEF");
    EXPECT_EQ(t.GetFieldText(0), "0123456789AB");
    t.AssignString(0, "ab");
    EXPECT_EQ(t.GetFieldText(0), "ab          ");
}

TEST_F(DbfTableTest, SeekOrderPartialKeysAndEqualKeysInRecordOrder) {
    // Sorted by key, and by record within a key, the article numbers run A: 2, AB: 4, B: 1, 3, 6,
    // C: 5.
    MakeKeyTable("k.dat",
                 {{"B", "1"}, {"A", "2"}, {"B", "3"}, {"AB", "4"}, {"C", "5"}, {"B", "6"}});
    CDbfTable t;
    ASSERT_TRUE(t.Open(Path("k.dat")));
    ASSERT_TRUE(t.CreateIndex(Path("k.idx"), "MAINKEY", "SERIE", ".NOT.DELETED()"));
    EXPECT_EQ(t.Seek("B"), kDbfError); // no tag selected
    ASSERT_TRUE(t.SelectTag("mainkey"));
    // The key is as long as the SERIE field.
    EXPECT_EQ(t.GetSelectedTag()->keyLength, 10);

    // Padded to the full key length, so it matches "B" alone and not longer names that begin with
    // B.
    const std::string b = "B         ";
    ASSERT_EQ(t.Seek(b), kDbfSuccess);
    EXPECT_EQ(Art(t), "1");
    ASSERT_EQ(t.SeekNext(b), kDbfSuccess);
    EXPECT_EQ(Art(t), "3");
    ASSERT_EQ(t.SeekNext(b), kDbfSuccess);
    EXPECT_EQ(Art(t), "6");
    // Past the last B the table moves on to the next key, C, and reports that it stands after the
    // one sought.
    EXPECT_EQ(t.SeekNext(b), kDbfAfter);
    EXPECT_EQ(Art(t), "5");

    // A short key matches every key that begins with it.
    ASSERT_EQ(t.Seek("A"), kDbfSuccess);
    EXPECT_EQ(Art(t), "2");
    ASSERT_EQ(t.SeekNext("A"), kDbfSuccess);
    EXPECT_EQ(Art(t), "4");
    EXPECT_EQ(t.Seek("A         "), kDbfSuccess);
    EXPECT_EQ(t.SeekNext("A         "), kDbfAfter); // "AB" is another key

    // A blank sorts before a letter, so "BA" would lie behind all "B" keys and before "C", where
    // the seek stops.
    EXPECT_EQ(t.Seek("BA"), kDbfAfter);
    EXPECT_EQ(Art(t), "5");
    EXPECT_EQ(t.Seek("D"), kDbfEof);
    EXPECT_TRUE(t.IsEof());
    EXPECT_EQ(t.SeekNext("C         "), kDbfSuccess); // from the end: a fresh seek

    std::string walk;
    for (int r = t.Top(); r == kDbfSuccess; r = t.Skip())
        walk += Art(t);
    EXPECT_EQ(walk, "241365");

    // A record appended later joins the end of its key's group.
    t.BlankBuffer();
    t.AssignString(0, "A");
    t.AssignString(1, "7");
    ASSERT_TRUE(t.Append());
    ASSERT_EQ(t.Seek("A         "), kDbfSuccess);
    EXPECT_EQ(Art(t), "2");
    ASSERT_EQ(t.SeekNext("A         "), kDbfSuccess);
    EXPECT_EQ(Art(t), "7");
    ASSERT_TRUE(t.Close());

    // The written index serves the reopened table.
    CDbfTable again;
    ASSERT_TRUE(again.Open(Path("k.dat")));
    // Opening the table does not bring in this index; it is opened and its tag selected
    // separately.
    ASSERT_TRUE(again.OpenIndex(Path("k.idx")));
    ASSERT_TRUE(again.SelectTag("MAINKEY"));
    walk.clear();
    for (int r = again.Top(); r == kDbfSuccess; r = again.Skip())
        walk += Art(again);
    EXPECT_EQ(walk, "2741365");
}

TEST_F(DbfTableTest, AnIndexThatDoesNotFitTheTableIsRefused) {
    MakeKeyTable("k.dat", {{"B", "1"}, {"A", "2"}});
    {
        CDbfTable t;
        ASSERT_TRUE(t.Open(Path("k.dat")));
        ASSERT_TRUE(t.CreateIndex(Path("k.idx"), "MAINKEY", "SERIE", ".NOT.DELETED()"));
    }
    // Read after the block, once the table object is gone and its files are released.
    const std::vector<uint8_t> good = Bytes("k.idx");
    const std::vector<uint8_t> table = Bytes("k.dat");

    auto flipped = good;
    // One bit changes and the length stays, so only a check of the contents can notice it.
    flipped[good.size() / 2] ^= 0x01;
    auto truncated = std::vector<uint8_t>(good.begin(), good.end() - 5);
    struct Case {
        const char* name;
        std::vector<uint8_t> index;
        bool grow; // one more record in the table than in the index
    };
    const Case cases[] = {{"intact", good, false},
                          {"a changed byte", flipped, false},
                          {"truncated", truncated, false},
                          {"empty", {}, false},
                          {"table changed behind it", good, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are restored for each case, so that no damage carries over to the next.
        Write("k.dat", table);
        Write("k.idx", c.index);
        if (c.grow) {
            // This table is opened without its index, so the append leaves the index one record
            // behind.
            CDbfTable t;
            ASSERT_TRUE(t.Open(Path("k.dat")));
            t.BlankBuffer();
            t.AssignString(0, "A");
            ASSERT_TRUE(t.Append());
        }
        CDbfTable t;
        ASSERT_TRUE(t.Open(Path("k.dat")));
        // Comparing with a std::string compares the text; two plain pointers would compare
        // addresses.
        EXPECT_EQ(t.OpenIndex(Path("k.idx")), c.name == std::string("intact"));
    }
}

TEST_F(DbfTableTest, DeletedRecordsStayOutOfTheTagAndPackRemovesThem) {
    // Written by another tool: three records, the middle one deleted.
    DBFHandle h = DBFCreate(NPath("f.dbf").c_str());
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(DBFAddField(h, "SERIE", FTString, 10, 0), 0);
    ASSERT_EQ(DBFAddField(h, "AE", FTDouble, 8, 2), 1);
    const char* keys[] = {"X", "Y", "X"};
    for (int i = 0; i < 3; ++i) {
        DBFWriteStringAttribute(h, i, 0, keys[i]);
        DBFWriteDoubleAttribute(h, i, 1, 1.5 * (i + 1));
    }
    ASSERT_TRUE(DBFMarkRecordDeleted(h, 1, TRUE));
    DBFClose(h);

    {
        CDbfTable t;
        ASSERT_TRUE(t.Open(Path("f.dbf")));
        ASSERT_EQ(t.GetRecordCount(), 3u);
        EXPECT_DOUBLE_EQ(t.GetFieldNumber(1), 0.0); // no current record yet
        ASSERT_TRUE(t.CreateIndex(Path("f.idx"), "MAINKEY", "SERIE", ".not.deleted()"));
        ASSERT_TRUE(t.SelectTag("MAINKEY"));
        // The deleted Y has no entry under this filter, and no key follows it, so the seek runs to
        // the end.
        EXPECT_EQ(t.Seek("Y         "), kDbfEof);
        ASSERT_EQ(t.Seek("X         "), kDbfSuccess);
        EXPECT_DOUBLE_EQ(t.GetFieldNumber(1), 1.5);
        ASSERT_EQ(t.SeekNext("X         "), kDbfSuccess);
        EXPECT_DOUBLE_EQ(t.GetFieldNumber(1), 4.5);

        // Without the filter the deleted record is found.
        ASSERT_TRUE(t.CreateIndex(Path("all.idx"), "ALL", "SERIE", ""));
        // The filtered index stays open beside this one; the selected tag decides which of them a
        // seek uses.
        ASSERT_TRUE(t.SelectTag("ALL"));
        ASSERT_EQ(t.Seek("Y"), kDbfSuccess);
        EXPECT_TRUE(t.IsDeleted());

        ASSERT_TRUE(t.Pack());
        EXPECT_EQ(t.GetRecordCount(), 2u);
        // The tag has no filter, so a deleted record would still be found here: the record itself
        // is gone.
        EXPECT_EQ(t.Seek("Y"), kDbfEof);
        ASSERT_TRUE(t.Close());
    }
    h = DBFOpen(NPath("f.dbf").c_str(), "rb");
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(DBFGetRecordCount(h), 2);
    EXPECT_DOUBLE_EQ(DBFReadDoubleAttribute(h, 0, 1), 1.5);
    EXPECT_DOUBLE_EQ(DBFReadDoubleAttribute(h, 1, 1), 4.5);
    EXPECT_FALSE(DBFIsRecordDeleted(h, 1));
    DBFClose(h);
    CDbfTable t;
    ASSERT_TRUE(t.Open(Path("f.dbf")));
    EXPECT_TRUE(t.OpenIndex(Path("all.idx"))); // rewritten by the pack
}

TEST_F(DbfTableTest, DamagedTablesDoNotOpen) {
    MakeKeyTable("k.dat", {{"B", "1"}, {"A", "2"}});
    const std::vector<uint8_t> good = Bytes("k.dat");
    // Header, two field descriptors, the end mark of the field list, two records of 16 bytes
    // (deletion flag, 10 and 5 characters) and the end-of-file mark: 32 + 64 + 1 + 32 + 1 = 130.
    ASSERT_EQ(good.size(), 32u + 2 * 32 + 1 + 2 * 16 + 1);
    // Header numbers are stored with the low byte first. The vector is taken by value, so the good
    // image stays unchanged.
    auto set16 = [](std::vector<uint8_t> b, size_t at, int v) {
        b[at] = static_cast<uint8_t>(v);
        b[at + 1] = static_cast<uint8_t>(v >> 8);
        return b;
    };
    auto noEnd = good;
    // Byte 96, right behind the two descriptors, holds the end mark of the field list.
    noEnd[32 + 64] = ' ';
    // Each image breaks one agreement between header and file: the record count at byte 4, the
    // header length at byte 8, the record length at byte 10 (17 instead of 16), or the file's own
    // length.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"records cut off", std::vector<uint8_t>(good.begin(), good.end() - 10)},
        {"more records announced", set16(good, 4, 3)},
        {"record length not the fields' sum", set16(good, 10, 17)},
        {"header beyond the file", set16(good, 8, 5000)},
        {"no end of the field list", noEnd},
        {"a few bytes", std::vector<uint8_t>(good.begin(), good.begin() + 40)}};
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Write("bad.dat", bytes);
        CDbfTable t;
        EXPECT_FALSE(t.Open(Path("bad.dat")));
        EXPECT_FALSE(t.IsOpen());
    }
    CDbfTable t;
    EXPECT_FALSE(t.Open(Path("missing.dat")));
    Write("bad.dat", good);
    EXPECT_TRUE(t.Open(Path("bad.dat"))); // the file without damage
    EXPECT_EQ(t.GetRecordCount(), 2u);
}

TEST_F(DbfTableTest, CreationRefusesWhatItCannotMake) {
    MakeKeyTable("k.dat", {{"B", "1"}});
    const auto before = Bytes("k.dat");
    // An existing table is not overwritten, which the byte comparison confirms.
    EXPECT_FALSE(CDbfTable::Create(Path("k.dat"), {{"SERIE", 'C', 10, 0}}));
    EXPECT_EQ(Bytes("k.dat"), before);
    // A dBASE field name holds at most ten characters.
    EXPECT_FALSE(CDbfTable::Create(Path("a.dat"), {{"ELEVENCHARS", 'C', 10, 0}}));
    // Seven decimals, the point and one digit before it would need nine places.
    EXPECT_FALSE(CDbfTable::Create(Path("b.dat"), {{"AE", 'N', 8, 7}}));
    EXPECT_FALSE(CDbfTable::Create(Path("c.dat"), {{"M", 'M', 10, 0}}));
    EXPECT_FALSE(CDbfTable::Create(Path("d.dat"), {}));
    EXPECT_FALSE(PathExists(Path("a.dat")));

    CDbfTable t;
    ASSERT_TRUE(t.Open(Path("k.dat")));
    EXPECT_FALSE(t.CreateIndex(Path("k.idx"), "MAINKEY", "SERIE", "AE > 0"));
    EXPECT_FALSE(t.CreateIndex(Path("k.idx"), "MAINKEY", "NOFIELD", ""));
    EXPECT_FALSE(PathExists(Path("k.idx")));
}

} // namespace
