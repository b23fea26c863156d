// Postal-code records, the SQLite wrapper, the encrypted archive and the data provider.
#include "PlzFixtures.h"

#include "core/RegistryManager.h"
#include "loads/Dataprovider.h"
#include "loads/DbwSqlite.h"
#include "loads/EncryptedZip.h"
#include "loads/PlzRecord.h"
#include "loads/PlzSettings.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace plztest;

namespace {

// Builds small SQLite databases, packs them into encrypted archives and reads them back at three
// levels: the archive entry alone, the SQLite wrapper alone, and the data provider that goes from
// archive to postal-code records. A test that touches files creates its PlzHome first, because the
// databases, archives and temporary files live under it. The provider tests look at the status,
// the records, the failure report and the temporary folder, so that a failed read can be told from
// an empty one. Rows carry wind zones counted from 1, records count them from 0.
CString Wide(const std::string& s) {
    return CString(Utf8ToWide(s));
}

// A provider over an archive of these rows, packed with the password.
struct Packed {
    // The database is written first and then packed under the entry name the provider looks for.
    // The provider must be given the same password that is passed here.
    explicit Packed(const std::vector<Row>& rows, const std::string& password = "wsbz") {
        db = home.root + "/kavero.dat";
        archive = home.root + "/kavero.data";
        // These are EXPECT checks because the fatal ASSERT forms contain a return statement with a
        // value and do not compile in a constructor.
        EXPECT_TRUE(MakeDatabase(db, rows));
        EXPECT_TRUE(MakeArchive(archive, db, "kavero.dat", password));
    }
    // Declared first, so the home exists before the paths and is destroyed after them.
    PlzHome home;
    std::string db, archive;
};

} // namespace

TEST(PlzRecord, SnowZoneTextAndIndex) {
    struct Case {
        const char* stored;
        DWORD index;
        BYTE lowland;
        const wchar_t* shown;
    };
    // The match is exact: capitals ("2A"), a leading blank (" 2"), an empty text and the unknown
    // "4" all fall back to index 4, shown as 3. The star marks the lowland flag and is added to
    // whatever zone is shown.
    const Case cases[] = {
        {"1", 0, 0, L"1"},    {"1a", 1, 0, L"1a"}, {"2", 2, 0, L"2"}, {"2a", 3, 0, L"2a"},
        {"2a", 3, 1, L"2a*"}, {"3", 4, 1, L"3*"},  {"4", 4, 0, L"3"}, {"", 4, 0, L"3"},
        {"2A", 4, 0, L"3"},   {" 2", 4, 0, L"3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CPlzRecord r;
        r.m_nSchneeZone = SnowZoneIndexFromText(c.stored);
        r.m_bTiefebene = c.lowland;
        EXPECT_EQ(r.m_nSchneeZone, c.index);
        EXPECT_EQ(r.GetSnowZoneText(), CString(c.shown));
    }
    // The fallback to zone 3 belongs to reading the text. An index outside 0 to 4 put into the
    // record directly gives an empty text instead.
    CPlzRecord odd;
    odd.m_nSchneeZone = 7;
    odd.m_bTiefebene = 0;
    EXPECT_EQ(odd.GetSnowZoneText(), CString());

    // A new record starts with the last index of both scales, wind 3 and snow 4, and with the
    // lowland flag set.
    const CPlzRecord fresh;
    EXPECT_TRUE(fresh.m_strPlz.empty());
    EXPECT_TRUE(fresh.m_strOrt.IsEmpty());
    EXPECT_EQ(fresh.m_nWindZone, 3u);
    EXPECT_EQ(fresh.m_nSchneeZone, 4u);
    EXPECT_EQ(fresh.m_bTiefebene, 1);
}

TEST(PlzProvider, RowsBecomeRecordsInQueryOrder) {
    // Each row is code, place, snow text, wind zone and lowland flag. The wind value -1 makes the
    // helper store NULL.
    Packed p({{"26122", "Oldenburg", "2a", 3, 1},
              {"80331", "München", "4", 1, 0},
              {"99084", "Erfurt", "", 2, 0},
              {"01067", "Dresden", "2", 0, 0},
              {"20095", "Hamburg", "2", 5, 1},
              {"10115", "Berlin", "2", -1, 1},
              {"25980", "Westerland", "2", 4, 7}});
    dp::CDataprovider provider(Wide(p.archive), "wsbz");
    EXPECT_EQ(provider.GetStatus(), dp::PlzLoadStatus::kOk);
    const std::vector<CPlzRecord> recs = provider.GetData();
    // Wind zones 0, 5 and NULL are skipped.
    ASSERT_EQ(recs.size(), 4u);
    // Oldenburg stays first although its code is not the smallest: the records keep the order of
    // the rows and are not sorted.
    EXPECT_EQ(recs[0].m_strPlz, "26122");
    EXPECT_EQ(recs[0].m_strOrt, CString(L"Oldenburg"));
    EXPECT_EQ(recs[0].m_nSchneeZone, 3u);
    // The stored wind zone 3 becomes index 2.
    EXPECT_EQ(recs[0].m_nWindZone, 2u);
    EXPECT_EQ(recs[0].m_bTiefebene, 1);
    EXPECT_EQ(recs[0].GetSnowZoneText(), CString(L"2a*"));
    EXPECT_EQ(recs[1].m_strOrt, CString(L"München"));
    EXPECT_EQ(recs[1].m_nSchneeZone, 4u);
    EXPECT_EQ(recs[1].m_nWindZone, 0u);
    EXPECT_EQ(recs[1].m_bTiefebene, 0);
    // An empty snow text does not drop the row; it takes the fallback index 4.
    EXPECT_EQ(recs[2].m_nSchneeZone, 4u);
    EXPECT_EQ(recs[2].m_nWindZone, 1u);
    EXPECT_EQ(recs[3].m_strOrt, CString(L"Westerland"));
    EXPECT_EQ(recs[3].m_nWindZone, 3u);
    // The stored flag is 7, and the record holds 1.
    EXPECT_EQ(recs[3].m_bTiefebene, 1);
    EXPECT_TRUE(LeftoverTempFiles(p.home.temp).empty());
    // A successful read has nothing to report, not even on the first call.
    EXPECT_FALSE(dp::CDataprovider(Wide(p.archive), "wsbz").TakeFailureReport());
}

// Every failure leaves no temporary file, no records, and is reported exactly once.
TEST(PlzProvider, FailuresAreReportedOnceAndLeaveNothingBehind) {
    PlzHome home;
    const std::string good = home.root + "/kavero.dat";
    ASSERT_TRUE(MakeDatabase(good, {{"24103", "Kiel", "2", 3, 1}}));
    const std::string junk = home.root + "/junk.dat";
    {
        // The inner block closes the stream, so the whole text is on disk before the file is
        // packed.
        std::ofstream f(junk, std::ios::binary);
        for (int i = 0; i < 4000; ++i)
            f << "no database here " << i;
    }
    // A valid SQLite file that lacks the expected table, so the failure comes from the query and
    // not from opening the file.
    const std::string noTable = home.root + "/notable.dat";
    ASSERT_TRUE(MakeDatabase(noTable, {}, "CREATE TABLE other (a TEXT)"));

    struct Case {
        const char* name;
        std::string archive;
        std::string password;
        dp::PlzLoadStatus status;
    };
    std::vector<Case> cases;
    // Packs a file as its own archive, named after the case, and returns the path. The entry name
    // and password are free so that a case can get either one wrong.
    auto pack = [&](const char* name, const std::string& file, const char* entry,
                    const std::string& pw) {
        const std::string a = home.root + "/" + name + ".data";
        EXPECT_TRUE(MakeArchive(a, file, entry, pw));
        return a;
    };
    cases.push_back({"wrong password", pack("wrongpw", good, "kavero.dat", "abcd"), "wsbz",
                     dp::PlzLoadStatus::kUnreadable});
    cases.push_back({"damaged database", pack("junk", junk, "kavero.dat", "wsbz"), "wsbz",
                     dp::PlzLoadStatus::kUnreadable});
    cases.push_back({"no table", pack("notable", noTable, "kavero.dat", "wsbz"), "wsbz",
                     dp::PlzLoadStatus::kUnreadable});
    cases.push_back({"missing entry", pack("noentry", good, "plz.dat", "wsbz"), "wsbz",
                     dp::PlzLoadStatus::kUnreadable});
    // The only case with kMissing: there is no archive file at all. In the others a file exists
    // but yields no table.
    cases.push_back(
        {"missing archive", home.root + "/none.data", "wsbz", dp::PlzLoadStatus::kMissing});
    const std::string notZip = home.root + "/notzip.data";
    // The text begins with the letters of a zip signature but has no zip structure behind them.
    ScopedTestHome::WriteFile(notZip, "PK this is not a zip archive");
    cases.push_back({"not a zip", notZip, "wsbz", dp::PlzLoadStatus::kUnreadable});
    // A byte changed inside the packed data.
    const std::string flipped = pack("flipped", good, "kavero.dat", "wsbz");
    std::string bytes = ScopedTestHome::ReadFile(flipped);
    // 30 bytes of fixed local header, 10 of the name kavero.dat and 12 of encryption header come
    // before the packed data, so byte 92 lies 40 bytes into it. XOR with a non-zero value is
    // certain to change the byte. Another entry name would need another offset.
    bytes[30 + 10 + 12 + 40] ^= 0x5A;
    ScopedTestHome::WriteFile(flipped, bytes);
    cases.push_back({"changed byte", flipped, "wsbz", dp::PlzLoadStatus::kUnreadable});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dp::CDataprovider provider(Wide(c.archive), c.password);
        EXPECT_EQ(provider.GetStatus(), c.status);
        EXPECT_TRUE(provider.GetData().empty());
        // The first call hands the report over and the second finds none. Each provider has its
        // own report, so one failure does not silence the next.
        EXPECT_TRUE(provider.TakeFailureReport());
        EXPECT_FALSE(provider.TakeFailureReport());
        // The path is kept after a failure too, even for an archive that does not exist.
        EXPECT_EQ(provider.GetArchivePath(), Wide(c.archive));
        EXPECT_TRUE(LeftoverTempFiles(home.temp).empty());
    }
}

// Without a temporary folder the database cannot be unpacked: reported, nothing read.
TEST(PlzProvider, NoTemporaryFileMeansNoRecords) {
    Packed p({{"24103", "Kiel", "2", 3, 1}});
    // Changed only after the archive has been packed, so that nothing but the provider's own
    // unpacking is affected.
    p.home.Set("TMPDIR", p.home.root + "/no/such/folder");
    dp::CDataprovider provider(Wide(p.archive), "wsbz");
    // The archive itself is there, so the status is kUnreadable and not kMissing.
    EXPECT_EQ(provider.GetStatus(), dp::PlzLoadStatus::kUnreadable);
    EXPECT_TRUE(provider.GetData().empty());
    EXPECT_TRUE(provider.TakeFailureReport());
    EXPECT_TRUE(LeftoverTempFiles(p.home.temp).empty());
}

// Wind zones run through 1 to 4, so none of these rows is skipped and the number of records equals
// n. Row 5, for example, is 10005 with wind zone 2 and lowland 1.
std::vector<Row> ManyRows(int n) {
    std::vector<Row> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({std::to_string(10000 + i), "Ort " + std::to_string(i) + " an der Straße",
                        "2", 1 + i % 4, i % 2});
    return rows;
}

// The plain table with 3000 rows, made in one statement.
const char* const kThousandsOfRows =
    "CREATE TABLE plz_wind_snow_DE AS WITH RECURSIVE r(n) AS (SELECT 0 UNION ALL SELECT n + 1 "
    "FROM r WHERE n < 2999) SELECT printf('%05d', 10000 + n) AS plz, 'Ort ' || n || ' an der "
    "Straße' AS ort, '2' AS schnee, 1 + n % 4 AS wind, n % 2 AS tief FROM r";

// Databases that would run any query or never end are not read: only a plain table is, read
// only, and with a row cap and a time limit. A read that fails part-way keeps no row.
TEST(PlzProvider, HostileOrBrokenDatabasesGiveNoRows) {
    PlzHome home;
    struct Case {
        const char* name;
        std::string create; // empty: the plain table with the rows
        std::vector<Row> rows;
        dp::PlzReadLimits limits;
        bool damageLastPage;
    };
    const dp::PlzReadLimits usual;
    // Eight rows against a cap of seven must give no records at all, not the first seven. A time
    // limit of zero has run out before the 3000 rows are read.
    const std::vector<Case> cases = {
        {"endless view",
         "CREATE VIEW plz_wind_snow_DE AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
         "FROM r) SELECT '10115', 'Berlin', '2', 2, 1 FROM r",
         {},
         usual,
         false},
        {"virtual table",
         "CREATE VIRTUAL TABLE plz_wind_snow_DE USING fts4(plz, ort, schnee, wind, tief)",
         {},
         usual,
         false},
        {"more rows than the cap", "", ManyRows(8), {7, std::chrono::milliseconds(5000)}, false},
        {"out of time", kThousandsOfRows, {}, {200000, std::chrono::milliseconds(0)}, false},
        {"damaged after many rows", kThousandsOfRows, {}, usual, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string db = home.root + "/kavero.dat";
        ASSERT_TRUE(MakeDatabase(db, c.rows, c.create));
        if (c.damageLastPage) {
            std::string bytes = ScopedTestHome::ReadFile(db);
            // Makes sure that many good pages come before the damaged one, so the read starts well
            // and fails later. 4096 is SQLite's default page size.
            ASSERT_GT(bytes.size(), 8u * 4096);
            // The length stays the same, so the file is not simply cut short; only the content of
            // the last page is destroyed.
            bytes.replace(bytes.size() - 4096, 4096, std::string(4096, '\xFF'));
            ScopedTestHome::WriteFile(db, bytes);
        }
        const std::string archive = home.root + "/kavero.data";
        ASSERT_TRUE(MakeArchive(archive, db, "kavero.dat", "wsbz"));
        dp::CDataprovider provider(Wide(archive), "wsbz", c.limits);
        EXPECT_EQ(provider.GetStatus(), dp::PlzLoadStatus::kUnreadable);
        // Rows read before the error, the cap or the time limit must be thrown away; a partial
        // table would look like a complete one.
        EXPECT_TRUE(provider.GetData().empty());
        EXPECT_TRUE(LeftoverTempFiles(home.temp).empty());
    }
    // At the cap itself the table is read whole.
    const std::string db = home.root + "/kavero.dat";
    ASSERT_TRUE(MakeDatabase(db, ManyRows(8)));
    ASSERT_TRUE(MakeArchive(home.root + "/kavero.data", db, "kavero.dat", "wsbz"));
    // The cap is inclusive: 8 rows pass with a cap of 8, while the same rows fail above with 7.
    dp::CDataprovider atCap(Wide(home.root + "/kavero.data"), "wsbz",
                            {8, std::chrono::milliseconds(5000)});
    EXPECT_EQ(atCap.GetStatus(), dp::PlzLoadStatus::kOk);
    EXPECT_EQ(atCap.GetData().size(), 8u);
    EXPECT_GE(dp::PlzReadLimits().maxRows, 200000u);
}

// The database is opened for reading only: the file is never changed by the read.
TEST(PlzProvider, TheTableIsReadThroughAReadOnlyConnection) {
    PlzHome home;
    const std::string db = home.root + "/w.db";
    ASSERT_TRUE(MakeDatabase(db, ManyRows(3)));
    dbw_sqlite::CConnection c;
    c.OpenReadOnly(Utf8ToWide(db), dp::CDataprovider::kMaxValueBytes);
    // SQLite accepts the statement when it is prepared and refuses it only when it is run, so the
    // exception is expected from Read and not from this line.
    dbw_sqlite::CCommand write(c, L"insert into plz_wind_snow_DE values ('1', 'x', '2', 1, 0)");
    dbw_sqlite::CReader r = write.ExecuteReader();
    EXPECT_THROW(r.Read(), dbw_sqlite::CSQLiteError);
    // The reader is closed before its connection, and both before the file is opened again.
    r.Close();
    c.Close();
    // A second, ordinary connection looks at the file afresh; the three rows from the start must
    // still be all there is.
    dbw_sqlite::CConnection check;
    check.Open(Utf8ToWide(db));
    dbw_sqlite::CCommand count(check, L"select count(*) from plz_wind_snow_DE");
    dbw_sqlite::CReader n = count.ExecuteReader();
    ASSERT_TRUE(n.Read());
    EXPECT_EQ(n.GetInt(0), 3);
}

TEST(PlzArchive, EntryReading) {
    PlzHome home;
    const std::string file = home.root + "/payload.bin";
    // The lines add up to about 389000 bytes, well under the usual limit of 1 << 20 and far above
    // the 1000 of the case that is too large.
    std::string payload;
    for (int i = 0; i < 20000; ++i)
        payload += "Zeile " + std::to_string(i) + " Straße\n";
    ScopedTestHome::WriteFile(file, payload);
    struct Case {
        const char* name;
        const char* entry;
        std::string packPassword;
        int level;
        std::string readPassword;
        size_t limit;
        ZipReadResult result;
    };
    // An empty packing password means no encryption, and the reading password is then ignored.
    // Entry names match without regard to case. The limit applies to the unpacked size and is
    // inclusive: a limit of exactly payload.size() still succeeds.
    const Case cases[] = {
        {"deflated", "kavero.dat", "wsbz", 6, "wsbz", 1 << 20, ZipReadResult::kOk},
        {"stored", "kavero.dat", "wsbz", 0, "wsbz", 1 << 20, ZipReadResult::kOk},
        {"unencrypted", "kavero.dat", "", 6, "wsbz", 1 << 20, ZipReadResult::kOk},
        {"name in capitals", "KAVERO.DAT", "wsbz", 6, "wsbz", 1 << 20, ZipReadResult::kOk},
        {"wrong password", "kavero.dat", "wsbz", 6, "wsbx", 1 << 20, ZipReadResult::kWrongPassword},
        {"too large", "kavero.dat", "wsbz", 6, "wsbz", 1000, ZipReadResult::kTooLarge},
        {"just large enough", "kavero.dat", "wsbz", 9, "wsbz", payload.size(), ZipReadResult::kOk},
        {"other entry", "other.dat", "wsbz", 6, "wsbz", 1 << 20, ZipReadResult::kNoEntry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string archive = home.root + "/a.zip";
        ASSERT_TRUE(MakeArchive(archive, file, c.entry, c.packPassword, c.level));
        // Fresh for each case, so an output left over from a success cannot hide or fake the
        // result of the next one.
        std::vector<uint8_t> out;
        const ZipReadResult r =
            ReadEncryptedZipEntry(Wide(archive), "kavero.dat", c.readPassword, c.limit, out);
        // A wrong password may pass the one-byte header check; the checksum catches it then.
        if (c.result == ZipReadResult::kWrongPassword)
            EXPECT_TRUE(r == ZipReadResult::kWrongPassword || r == ZipReadResult::kDamaged);
        else
            EXPECT_EQ(r, c.result);
        if (c.result == ZipReadResult::kOk)
            EXPECT_EQ(std::string(out.begin(), out.end()), payload);
        else
            EXPECT_TRUE(out.empty());
    }
    // An archive that does not exist has a result of its own, apart from an archive without the
    // wanted entry.
    std::vector<uint8_t> out;
    EXPECT_EQ(ReadEncryptedZipEntry(Wide(home.root + "/none.zip"), "kavero.dat", "", 100, out),
              ZipReadResult::kNoArchive);
}

TEST(PlzArchive, ManyWrongPasswordsAreAllRefused) {
    PlzHome home;
    const std::string file = home.root + "/kavero.dat";
    ASSERT_TRUE(MakeDatabase(file, {{"24103", "Kiel", "2", 3, 1}}));
    const std::string archive = home.root + "/kavero.data";
    ASSERT_TRUE(MakeArchive(archive, file, "kavero.dat", "wsbz"));
    // Counts the passwords that get past the header check and are stopped only later, which shows
    // as kDamaged.
    int passedHeader = 0;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b) {
            // Runs from wsaa to wszz: 676 passwords, of which the right one is left out, so 675
            // are tried.
            const std::string pw = std::string("ws") + a + b;
            if (pw == "wsbz")
                continue;
            std::vector<uint8_t> out;
            const ZipReadResult r =
                ReadEncryptedZipEntry(Wide(archive), "kavero.dat", pw, 1 << 20, out);
            ASSERT_NE(r, ZipReadResult::kOk) << pw;
            passedHeader += r == ZipReadResult::kDamaged ? 1 : 0;
        }
    // About one in 256 passes the header byte; none gets through the checksum.
    EXPECT_LT(passedHeader, 20);
}

TEST(PlzSettings, PasswordIsASettingWithTheDeliveredDefault) {
    PlzHome home;
    // Nothing has been stored in this fresh home yet, so this is the built-in default.
    EXPECT_EQ(GetPlzArchivePassword(), "wsbz");
    // Ties the default to the delivered archive: if one is changed without the other, this read
    // fails.
    dp::CDataprovider delivered(Wide(DeliveredArchive()), GetPlzArchivePassword());
    EXPECT_EQ(delivered.GetStatus(), dp::PlzLoadStatus::kOk);
    EXPECT_GT(delivered.GetData().size(), 200u);

    const std::string db = home.root + "/kavero.dat";
    ASSERT_TRUE(MakeDatabase(db, {{"24103", "Kiel", "2", 3, 1}}));
    const std::string archive = home.root + "/kavero.data";
    ASSERT_TRUE(MakeArchive(archive, db, "kavero.dat", "qrst"));
    HKEY key = nullptr;
    // Creates the key if it is not there yet, under the path the program itself uses for its
    // settings.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, CRegistryManager::Instance().GetKeyPath(), &key),
              ERROR_SUCCESS);
    const std::vector<uint8_t> value = WideToUtf16LE(L"qrst");
    // The registry takes the length in bytes and not in characters, which is why the text is first
    // turned into UTF-16 bytes.
    RegSetValueEx(key, L"plz_password", REG_SZ, value.data(), static_cast<DWORD>(value.size()));
    RegCloseKey(key);
    // The setting is looked up again on each call; a value cached from the first call above would
    // still be the default.
    EXPECT_EQ(GetPlzArchivePassword(), "qrst");
    dp::CDataprovider custom(Wide(archive), GetPlzArchivePassword());
    // Must stop here if the archive was not read, since the next line takes the first record.
    ASSERT_EQ(custom.GetData().size(), 1u);
    EXPECT_EQ(custom.GetData()[0].m_strOrt, CString(L"Kiel"));
}

TEST(SqliteWrapper, ErrorsAndReaders) {
    PlzHome home;
    const std::string path = home.root + "/w.db";
    ASSERT_TRUE(
        MakeDatabase(path, {{"01067", "Dresden", "2", 2, 0}, {"99423", "Weimar 𝄞", "2", 2, 0}}));
    dbw_sqlite::CConnection missing;
    try {
        // SQLite creates a missing file but not a missing folder, so this path cannot be opened.
        missing.Open(Utf8ToWide(home.root + "/no/such/folder/x.db"));
        ADD_FAILURE() << "opened";
    } catch (const dbw_sqlite::CSQLiteError& e) {
        EXPECT_EQ(e.GetMessage(), "unable to open database");
    }

    dbw_sqlite::CConnection c;
    c.Open(Utf8ToWide(path));
    try {
        // The statement is prepared in the constructor, so bad SQL fails here, before there is a
        // reader.
        dbw_sqlite::CCommand bad(c, L"select * from nowhere");
        ADD_FAILURE() << "prepared";
    } catch (const dbw_sqlite::CSQLiteError& e) {
        EXPECT_EQ(e.GetMessage(), "no such table: nowhere");
    }

    dbw_sqlite::CCommand cmd(c, L"select * from plz_wind_snow_DE");
    // The number of columns is known from the prepared statement, before any row has been read.
    EXPECT_EQ(cmd.GetColumnCount(), 5);
    {
        dbw_sqlite::CReader r = cmd.ExecuteReader();
        EXPECT_EQ(cmd.GetReaderCount(), 1);
        ASSERT_TRUE(r.Read());
        // The code is stored as text; read as a number it would lose its leading zero.
        EXPECT_EQ(r.GetString(0), "01067");
        EXPECT_EQ(r.GetInt(3), 2);
        ASSERT_TRUE(r.Read());
        // The clef lies beyond U+FFFF: four bytes in UTF-8 and, where wchar_t has 16 bits, two
        // units in a wide string. It shows that the conversion handles more than the basic plane.
        EXPECT_EQ(r.GetWString(1), std::wstring(L"Weimar \U0001D11E"));
        EXPECT_EQ(r.GetString(1), "Weimar 𝄞");
        // The five columns are 0 to 4, so 5 is the first one past the end. The failed calls must
        // leave the reader usable, as the Read that follows shows.
        for (int bad : {5, 6, -1}) {
            try {
                r.GetInt(bad);
                ADD_FAILURE() << bad;
            } catch (const dbw_sqlite::CSQLiteError& e) {
                EXPECT_EQ(e.GetMessage(), "index out of range");
            }
        }
        // Both rows have been read. The end of the data is a plain false and not an exception.
        EXPECT_FALSE(r.Read());
        r.Close();
        // The count drops on Close, while the reader object itself still exists.
        EXPECT_EQ(cmd.GetReaderCount(), 0);
        // Step 0 tries to read on and step 1 to fetch a value; a closed reader must refuse both
        // with the same message.
        for (int step = 0; step < 2; ++step) {
            try {
                if (step == 0)
                    r.Read();
                else
                    r.GetString(0);
                ADD_FAILURE() << step;
            } catch (const dbw_sqlite::CSQLiteError& e) {
                EXPECT_EQ(e.GetMessage(), "reader is closed");
            }
        }
    }
    // Closing the last reader reset the statement: a new reader starts at the first row.
    dbw_sqlite::CReader again = cmd.ExecuteReader();
    ASSERT_TRUE(again.Read());
    // The first row again. Without the reset the statement would still stand at its end and give
    // no first row here.
    EXPECT_EQ(again.GetString(0), "01067");
}
