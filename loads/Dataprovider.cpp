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
    rec.m_nWindZone = static_cast<DWORD>(wind - 1);
    rec.m_strOrt = CString(r.GetWString(1));
    rec.m_strPlz = r.GetString(0);
    return rec;
}

} // namespace

CDataprovider& CDataprovider::Instance() {
    static CDataprovider provider(pm::CPathManager::GetInstance().GetDataDir() + kArchive,
                                  GetPlzArchivePassword());
    return provider;
}

CDataprovider::CDataprovider(const CString& archivePath, const std::string& password)
    : m_strArchive(archivePath) {
    std::vector<uint8_t> db;
    switch (ReadEncryptedZipEntry(archivePath, kEntry, password, kMaxDatabaseSize, db)) {
    case ZipReadResult::kOk:
        break;
    case ZipReadResult::kNoArchive:
        m_nStatus = FileExists(archivePath) ? PlzLoadStatus::kUnreadable : PlzLoadStatus::kMissing;
        return;
    default:
        m_nStatus = PlzLoadStatus::kUnreadable;
        return;
    }
    const CString temp = MakeTempFile(kTempPrefix);
    if (temp.IsEmpty()) {
        m_nStatus = PlzLoadStatus::kUnreadable;
        return;
    }
    try {
        if (!WriteWholeFile(temp, db))
            throw dbw_sqlite::CSQLiteError("unable to write the database");
        dbw_sqlite::CConnection connection;
        connection.Open(temp.str());
        LoadPlzTable(connection);
        connection.Close();
    } catch (const dbw_sqlite::CSQLiteError&) {
        m_nStatus = PlzLoadStatus::kUnreadable;
    }
    DeleteFile(temp);
}

void CDataprovider::LoadPlzTable(dbw_sqlite::CConnection& connection) {
    dbw_sqlite::CCommand command(connection, L"select * from plz_wind_snow_DE");
    dbw_sqlite::CReader reader = command.ExecuteReader();
    while (reader.Read()) {
        const int wind = reader.GetInt(3);
        // A wind zone outside 1..4 would give an index no page can show.
        if (wind < 1 || wind > 4)
            continue;
        m_Records.push_back(RecordOf(reader, wind));
    }
    reader.Close();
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
