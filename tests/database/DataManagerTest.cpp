// The rebuild of the working profile table at start-up and the series lookups on it.
#include "TestFolders.h"

#include "database/DataManager.h"
#include "database/KaveroDataFile.h"
#include "database/SerieManager.h"

#include <shapefil.h>

#include <sys/stat.h>

namespace {

// Derives the other section values from ie, so one number fixes the record: 12.3456 gives ae
// 1.23456, we 2.46912 and iy 6.1728.
CKaveroDataRecord Profile(const wchar_t* serie, const wchar_t* art, double ie, bool picture) {
    CKaveroDataRecord r;
    r.serie = serie;
    r.artikelNr = art;
    r.profilart = L"1";
    r.ae = ie / 10;
    r.we = ie / 5;
    r.ie = ie;
    r.iy = ie / 2;
    r.ph = L"50";
    // The four bytes are just the start of a PNG signature. They make the record count as having a
    // picture but cannot be decoded.
    if (picture)
        r.SetImage({0x89, 'P', 'N', 'G'});
    return r;
}

// Adds series names and control over the file dialog to the folders of FolderTest. The chooser is
// static and outlives a test, so the former one is kept and put back.
class DataManagerTest : public FolderTest {
protected:
    void SetUp() override {
        FolderTest::SetUp();
        // The names cover the lookup cases: 15 has a name but no record, 16 has an empty name, and
        // an id such as 50 is not listed.
        WriteSeriesNames("DE", {{0, L"Basis 50"},
                                {14, L"Fassade 50"},
                                {15, L"Fassade 50 Riegel"},
                                {16, L""},
                                {88, L"Lichtband"}});
        // Without a chooser, a test that finds no file cannot open a dialog.
        m_oldChooser = CDataManager::SetFileChooser(nullptr);
    }
    void TearDown() override {
        CDataManager::SetFileChooser(m_oldChooser);
        FolderTest::TearDown();
    }

    // The catalogue used by most tests.
    static CKaveroDataFile Catalogue() {
        // The order matters to the tests: Fassade 50 stands at positions 0, 2 and 4, Basis 50 at
        // 1, 5 and 6, Lichtband at 3. The blanks around the first name check the trimming, and
        // 12.3456 is the one value that needs rounding.
        CKaveroDataFile f;
        f.Add(Profile(L"  Fassade 50 ", L"F-1", 12.3456, true));
        f.Add(Profile(L"Basis 50", L"B-1", 10, false));
        f.Add(Profile(L"Fassade 50", L"F-2", 20, false));
        f.Add(Profile(L"Lichtband", L"L-1", 30, true));
        f.Add(Profile(L"Fassade 50", L"F-3", 5, true));
        CKaveroDataRecord kind = Profile(L"Basis 50", L"B-2", 40, true);
        // Leading blank and trailing unit: the number 2.5 is to be taken out of the text.
        kind.profilart = L" 2.5mm";
        f.Add(kind);
        CKaveroDataRecord noKind = Profile(L"Basis 50", L"B-3", 50, true);
        // Common number parsers accept this word as infinity; the table must hold 0 instead.
        noKind.profilart = L"inf";
        f.Add(noKind);
        return f;
    }
    void WriteCatalogue(const std::string& name, const CKaveroDataFile& f) {
        ASSERT_TRUE(f.Write(W(ProgramDir() + name)));
    }

    // Lists the articles of a series in table order, or nothing when the series is not found. The
    // walk moves the table's current row and leaves it past the series, so a caller that wants to
    // read fields has to seek again.
    std::vector<std::wstring> ArticlesOf(CDataManager& dm, int serie) {
        std::vector<std::wstring> out;
        CDatenbank* db = dm.GetDatabaseForSerie(serie);
        if (!db)
            return out;
        CString name = CSerieManager::Instance().GetSeriesNameDE(serie);
        for (int r = 0; r == 0; r = db->SeekNext(name))
            out.push_back(db->GetString(L"ArtikelNr").str());
        return out;
    }

    CDataManager::FileChooser m_oldChooser;
};

TEST_F(DataManagerTest, TheImportRebuildsTheTableFromTheProfileDataFile) {
    WriteCatalogue("Profdata.sdb", Catalogue());
    CKaveroDataFile profiles;
    CDataManager dm;
    dm.ImportMakerProfiles(profiles);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(dm.IsOpen());
    ASSERT_EQ(profiles.GetSize(), 7);
    EXPECT_EQ(profiles.GetAt(0).serie, L"Fassade 50"); // trimmed in memory too
    EXPECT_EQ(dm.GetDatabase().GetRecordCount(), 7);

    // A series' rows follow in file order; the picture index is the record's position.
    EXPECT_EQ(ArticlesOf(dm, 14), (std::vector<std::wstring>{L"F-1", L"F-2", L"F-3"}));
    // Seeks afresh, because ArticlesOf has moved the current row.
    CDatenbank* db = dm.GetDatabaseForSerie(14);
    ASSERT_NE(db, nullptr);
    EXPECT_DOUBLE_EQ(db->GetDouble(L"ie"), 12.35);
    EXPECT_DOUBLE_EQ(db->GetDouble(L"ae"), 1.23); // 1.23456
    EXPECT_DOUBLE_EQ(db->GetDouble(L"IMAGEINDEX"), 0.0);
    ASSERT_EQ(db->SeekNext(L"Fassade 50"), 0);
    // F-2 has no picture and gets -1. F-3 then gets 4, its position in the file, and not 2, which
    // would be its place among the records with pictures.
    EXPECT_DOUBLE_EQ(db->GetDouble(L"IMAGEINDEX"), -1.0);
    ASSERT_EQ(db->SeekNext(L"Fassade 50"), 0);
    EXPECT_DOUBLE_EQ(db->GetDouble(L"IMAGEINDEX"), 4.0);
    EXPECT_EQ(db->GetString(L"ph"), L"50");

    EXPECT_EQ(ArticlesOf(dm, 0), (std::vector<std::wstring>{L"B-1", L"B-2", L"B-3"}));
    // Moves to a row by article number. As with SeekNext, 0 means found.
    ASSERT_EQ(dm.GetDatabase().FindTrimmed(L"ArtikelNr", L"B-2"), 0);
    EXPECT_DOUBLE_EQ(dm.GetDatabase().GetDouble(L"Profilart"), 2.5);
    ASSERT_EQ(dm.GetDatabase().FindTrimmed(L"ArtikelNr", L"B-3"), 0);
    EXPECT_DOUBLE_EQ(dm.GetDatabase().GetDouble(L"Profilart"), 0.0);

    EXPECT_TRUE(dm.FindSerie(88));
    EXPECT_FALSE(dm.FindSerie(15)); // no record carries its name
    EXPECT_EQ(dm.GetDatabaseForSerie(15), nullptr);
    EXPECT_EQ(dm.GetDatabaseForSerie(16), nullptr); // an empty name finds nothing
    EXPECT_EQ(dm.GetDatabaseForSerie(50), nullptr); // no name at all
}

TEST_F(DataManagerTest, TheRebuiltTableReadsBackInShapelib) {
    WriteCatalogue("Profdata.sdb", Catalogue());
    {
        // The block ends the manager's life before the table file is copied, so the copy is taken
        // from a finished file.
        CKaveroDataFile profiles;
        CDataManager dm;
        dm.ImportMakerProfiles(profiles);
    }
    // shapelib opens tables by the extension ".dbf" only.
    std::filesystem::copy_file(UserDir() + "profdata.dat", m_root + "/copy.dbf");
    DBFHandle h = DBFOpen((m_root + "/copy.dbf").c_str(), "rb");
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(DBFGetRecordCount(h), 7);
    ASSERT_EQ(DBFGetFieldCount(h), 10);
    const char* names[] = {"SERIE", "ARTIKELNR", "PROFILART", "ENTW_EBENE", "AE",
                           "WE",    "IE",        "IY",        "PH",         "IMAGEINDEX"};
    // Reading by number below relies on this order of the columns.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(DBFGetFieldIndex(h, names[i]), i);
    EXPECT_STREQ(DBFReadStringAttribute(h, 0, 0), "Fassade 50");
    EXPECT_STREQ(DBFReadStringAttribute(h, 0, 1), "F-1");
    EXPECT_STREQ(DBFReadStringAttribute(h, 0, 6), "12.35");
    // Row 2 is F-2. Even the index is stored as a number with two decimals.
    EXPECT_STREQ(DBFReadStringAttribute(h, 2, 9), "-1.00");
    EXPECT_DOUBLE_EQ(DBFReadDoubleAttribute(h, 4, 9), 4.0);
    EXPECT_DOUBLE_EQ(DBFReadDoubleAttribute(h, 5, 2), 2.5);
    EXPECT_TRUE(DBFIsAttributeNULL(h, 3, 3)); // ENTW_EBENE stays blank
    DBFClose(h);
}

TEST_F(DataManagerTest, EveryStartRebuildsInsteadOfAppending) {
    WriteCatalogue("Profdata.sdb", Catalogue());
    // A new manager over the same user folder stands for a new program start. Appending would give
    // 14 rows and six articles in the second pass.
    for (int start = 0; start < 2; ++start) {
        CKaveroDataFile profiles;
        CDataManager dm;
        dm.ImportMakerProfiles(profiles);
        EXPECT_EQ(dm.GetDatabase().GetRecordCount(), 7);
        EXPECT_EQ(ArticlesOf(dm, 14).size(), 3u);
    }
}

TEST_F(DataManagerTest, DamagedFilesAreReportedAndLeaveTheTableEmpty) {
    std::vector<uint8_t> good = Catalogue().Store();
    std::vector<uint8_t> schema2 = good;
    // Only this byte differs from the good file, so the schema number alone must be enough to
    // refuse it.
    schema2[4] = 2;
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"truncated", std::vector<uint8_t>(good.begin(), good.end() - 3)},
        {"schema 2", schema2},
        {"empty", {}},
        {"no archive", {'h', 'e', 'l', 'l', 'o'}}};
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // The fixture collects messages over the whole test, while the count below is meant for
        // one case.
        messages.clear();
        WriteBytes(ProgramDir() + "Profdata.sdb", bytes);
        CKaveroDataFile profiles;
        CDataManager dm;
        dm.ImportMakerProfiles(profiles);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(L"Profdata.sdb"), std::wstring::npos);
        EXPECT_NE(messages[0].find(L"besch\u00e4digt"), std::wstring::npos);
        // The truncated file breaks off near its end, after records that could already have been
        // read; none of them may stay. The table itself is still made and open, only empty.
        EXPECT_EQ(profiles.GetSize(), 0);
        EXPECT_TRUE(dm.IsOpen());
        EXPECT_EQ(dm.GetDatabase().GetRecordCount(), 0);
        EXPECT_FALSE(dm.FindSerie(14));
    }
}

TEST_F(DataManagerTest, WithoutAFileTheUserIsAskedAndAnExistingChoiceIsTaken) {
    const std::string elsewhere = m_root + "/home/mine.sdb";
    // Outside the program folder, so the import cannot find it without the dialog.
    ASSERT_TRUE(Catalogue().Write(W(elsewhere)));
    struct Case {
        const char* name;
        bool confirm;
        std::string path;
        int records;
    };
    // The cancelled case still hands over a path to a good file, which shows that the returned
    // answer decides and not the path.
    const Case cases[] = {{"confirmed", true, elsewhere, 7},
                          {"cancelled", false, elsewhere, 0},
                          {"missing file", true, m_root + "/home/none.sdb", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::wstring> asked;
        // The handler refers to variables of this pass, so it may not be called after it. The next
        // pass, or the reset after the loop, replaces it.
        CDataManager::SetFileChooser(
            [&](const CString& ext, const CString& file, const CString& filter, CString& path) {
                asked = {ext.str(), file.str(), filter.str()};
                path = W(c.path);
                return c.confirm;
            });
        CKaveroDataFile profiles;
        CDataManager dm;
        dm.ImportMakerProfiles(profiles);
        EXPECT_EQ(asked, (std::vector<std::wstring>{
                             L"sdb", L"Profdata",
                             L"Kavero Datenbank(*.sdb)|*.sdb|Alle Dateien (*.*)|*.*||"}));
        EXPECT_EQ(profiles.GetSize(), c.records);
        EXPECT_EQ(dm.GetDatabase().GetRecordCount(), c.records);
        // Neither cancelling nor choosing a missing file raises a message.
        EXPECT_TRUE(messages.empty());
    }
    // Without a dialog nothing is asked and the table stays empty.
    CDataManager::SetFileChooser(nullptr);
    CKaveroDataFile profiles;
    CDataManager dm;
    dm.ImportMakerProfiles(profiles);
    EXPECT_EQ(profiles.GetSize(), 0);
}

TEST_F(DataManagerTest, OfSeveralFilesTheFirstByNameIsTaken) {
    CKaveroDataFile a, b;
    a.Add(Profile(L"Fassade 50", L"from a", 1, false));
    b.Add(Profile(L"Fassade 50", L"from b", 1, false));
    // Written before a.sdb, so the order of creation does not match the order of the names.
    WriteCatalogue("b.sdb", b);
    WriteCatalogue("a.sdb", a);
    WriteCatalogue("c.SDB", b);
    // Its name sorts before a.sdb, so it would be taken if folders were not passed over.
    std::filesystem::create_directory(ProgramDir() + "0.sdb"); // not a file
    CKaveroDataFile profiles;
    CDataManager dm;
    dm.ImportMakerProfiles(profiles);
    // Each file holds one record; a larger number would mean that several files were merged.
    ASSERT_EQ(profiles.GetSize(), 1);
    EXPECT_EQ(profiles.GetAt(0).artikelNr, L"from a");
}

// The folder x inside keeps profdata.dat from being empty, so even a call that removes empty
// folders fails on it.
TEST_F(DataManagerTest, AnOldTableThatCannotBeDeletedStopsTheRebuild) {
    WriteCatalogue("Profdata.sdb", Catalogue());
    // A folder of the table's name cannot be deleted as a file.
    std::filesystem::create_directories(UserDir() + "profdata.dat/x");
    CKaveroDataFile profiles;
    CDataManager dm;
    dm.ImportMakerProfiles(profiles);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(L"profdata.dat"), std::wstring::npos);
    EXPECT_NE(messages[0].find(L"nicht gel\u00f6scht"), std::wstring::npos);
    // The catalogue itself is good, yet nothing of it is loaded once the old table stands in the
    // way.
    EXPECT_EQ(profiles.GetSize(), 0);
    EXPECT_FALSE(dm.FindSerie(14));
}

TEST_F(DataManagerTest, AFailedCreationLeavesTheManagerClosed) {
    WriteCatalogue("Profdata.sdb", Catalogue());
    // The user-data folder cannot be made: a file stands where its parent should be.
    std::filesystem::remove_all(m_root + "/appdata");
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before Open runs.
    std::ofstream(m_root + "/appdata") << "in the way";
    CDataManager dm;
    dm.Open();
    EXPECT_FALSE(dm.IsOpen());
    EXPECT_FALSE(dm.GetDatabase().IsOpen());
    EXPECT_FALSE(dm.FindSerie(14));
    CKaveroDataFile profiles;
    // The import meets the same obstacle and must end with the manager closed and no profiles,
    // although the catalogue is readable.
    dm.ImportMakerProfiles(profiles);
    EXPECT_FALSE(dm.IsOpen());
    EXPECT_EQ(profiles.GetSize(), 0);

    // Once the folder can be made, the next use opens the table.
    std::filesystem::remove(m_root + "/appdata");
    std::filesystem::create_directory(m_root + "/appdata");
    // The same object is used again: an earlier failure must not keep it from opening later.
    dm.Open();
    EXPECT_TRUE(dm.IsOpen());
    EXPECT_TRUE(dm.GetDatabase().IsOpen());
}

} // namespace
