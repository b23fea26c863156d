/*
 * Unpacks a password-protected archive entry into memory, writes it to a temporary file, because
 * SQLite opens it by path, and copies the rows into a vector. All of this happens in the
 * constructor, which turns a failure of the read into a status instead of letting an exception
 * out. Callers then only read the kept records and ask for the status or the one-time failure
 * report.
 */
#include "loads/Dataprovider.h"

#include "core/PathManager.h"
#include "loads/DbwSqlite.h"
#include "loads/EncryptedZip.h"
#include "loads/PlzSettings.h"
#include "platform/System.h"

namespace dp {

namespace {

constexpr const char* kEntry = "kavero.dat";
constexpr const wchar_t* kArchive = L"kavero.data";
constexpr const wchar_t* kTempPrefix = L"0815";

// The record of one row: 0 postal code, 1 place, 2 snow zone, 3 wind zone, 4 lowland.
CPlzRecord RecordOf(const dbw_sqlite::CReader& r, int wind) {
    CPlzRecord rec;
    rec.m_nSchneeZone = SnowZoneIndexFromText(r.GetString(2));
    rec.m_bTiefebene = r.GetInt(4) != 0 ? 1 : 0;
    // Turns a zone number into a zero-based index, so zone 3 becomes 2; the caller must have
    // checked that wind is at least 1, or the unsigned value would wrap.
    rec.m_nWindZone = static_cast<DWORD>(wind - 1);
    rec.m_strOrt = CString(r.GetWString(1));
    rec.m_strPlz = r.GetString(0);
    return rec;
}

// Changes only the bytes A to Z, so the result does not depend on the locale and UTF-8 multibyte
// characters stay intact.
std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

CDataprovider& CDataprovider::Instance() {
    // The constructor returns normally even when the read fails, so the static object is built
    // once and a failed read is not tried again.
    static CDataprovider provider(pm::CPathManager::GetInstance().GetDataDir() + kArchive,
                                  GetPlzArchivePassword());
    return provider;
}

CDataprovider::CDataprovider(const CString& archivePath, const std::string& password,
                             const PlzReadLimits& limits)
    : m_strArchive(archivePath), m_Limits(limits) {
    CString temp;
    // Whatever fails, the temporary database is deleted and no row of the read is kept.
    try {
        std::vector<uint8_t> db;
        switch (ReadEncryptedZipEntry(archivePath, kEntry, password, kMaxDatabaseSize, db)) {
        case ZipReadResult::kOk:
            break;
        case ZipReadResult::kNoArchive:
            // The zip reader gives the same result for a missing file and for one that is no zip
            // archive; the file test tells them apart.
            m_nStatus =
                FileExists(archivePath) ? PlzLoadStatus::kUnreadable : PlzLoadStatus::kMissing;
            return;
        default:
            m_nStatus = PlzLoadStatus::kUnreadable;
            return;
        }
        temp = WriteNewTempFile(kTempPrefix, db);
        if (temp.IsEmpty())
            throw dbw_sqlite::CSQLiteError("unable to write the database");
        dbw_sqlite::CConnection connection;
        connection.OpenReadOnly(temp.str(), kMaxValueBytes);
        connection.SetTimeLimit(m_Limits.timeLimit);
        LoadPlzTable(connection);
        // The connection must let go of the file before it is deleted below; when something
        // throws, unwinding the try block closes it just as early.
        connection.Close();
    } catch (...) {
        m_nStatus = PlzLoadStatus::kUnreadable;
        m_Records.clear();
    }
    if (!temp.IsEmpty())
        DeleteFile(temp);
}

void CDataprovider::LoadPlzTable(dbw_sqlite::CConnection& connection) {
    {
        // Views and virtual tables can run any query; only stored rows are read.
        dbw_sqlite::CCommand kind(connection, L"select type, sql from sqlite_master where "
                                              L"name = 'plz_wind_snow_DE' collate nocase");
        dbw_sqlite::CReader r = kind.ExecuteReader();
        // SQLite lists virtual tables with the type "table" too, so the start of the stored SQL
        // has to be tested as well; no row at all also ends here.
        if (!r.Read() || r.GetString(0) != "table" ||
            LowerAscii(r.GetString(1)).rfind("create virtual", 0) == 0)
            throw dbw_sqlite::CSQLiteError("plz_wind_snow_DE is not a plain table");
    }
    // Rows gather here first, so a throw part-way leaves m_Records untouched.
    std::vector<CPlzRecord> rows;
    dbw_sqlite::CCommand command(connection, L"select * from plz_wind_snow_DE");
    dbw_sqlite::CReader reader = command.ExecuteReader();
    for (size_t read = 0; reader.Read(); ++read) {
        // Counts skipped rows too, so the limit bounds the work done and not just the rows kept.
        if (read >= m_Limits.maxRows)
            throw dbw_sqlite::CSQLiteError("too many rows");
        const int wind = reader.GetInt(3);
        // A wind zone outside 1..4 would give an index no page can show.
        if (wind < 1 || wind > 4)
            continue;
        rows.push_back(RecordOf(reader, wind));
    }
    reader.Close();
    m_Records.insert(m_Records.end(), rows.begin(), rows.end());
}

std::vector<CPlzRecord> CDataprovider::GetData() const {
    return m_Records;
}

bool CDataprovider::TakeFailureReport() {
    if (m_nStatus == PlzLoadStatus::kOk || m_bReported)
        return false;
    m_bReported = true;
    return true;
}

} // namespace dp
