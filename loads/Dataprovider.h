#pragma once
// The provider of the postal-code records: reads the packed database once and keeps its rows.
#include "core/ObjectBase.h"
#include "loads/PlzRecord.h"
#include "platform/String.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace dbw_sqlite {
class CConnection;
}

namespace dp {

// What the postal-code records are read from.
struct IDataprovider : kavero::IObjectBase {
    virtual std::vector<CPlzRecord> GetData() const = 0;
};

// How reading the archive went.
enum class PlzLoadStatus {
    kOk,
    kMissing,    // no archive
    kUnreadable, // wrong password, no entry, damaged archive or database, no temporary file
};

// Bounds of one read of the database: far above the national list, never a hang.
struct PlzReadLimits {
    size_t maxRows = 200000;
    std::chrono::milliseconds timeLimit{5000};
};

// The records of the table plz_wind_snow_DE of the entry "kavero.dat" of the archive
// "kavero.data", in the order of the query.
class CDataprovider : public IDataprovider {
public:
    // The archive of the program's data folder, with the password of the settings; read on
    // the first call.
    static CDataprovider& Instance();
    // Reads the archive now. The database goes to a private temporary file that is deleted
    // before the constructor returns. A read that fails part-way keeps no rows.
    CDataprovider(const CString& archivePath, const std::string& password,
                  const PlzReadLimits& limits = PlzReadLimits());

    std::vector<CPlzRecord> GetData() const override;
    const std::vector<CPlzRecord>& GetRecords() const { return m_Records; }
    PlzLoadStatus GetStatus() const { return m_nStatus; }
    const CString& GetArchivePath() const { return m_strArchive; }
    // True once, on the first call after a failed read: the failure is reported only once.
    bool TakeFailureReport();

    // Appends the rows of plz_wind_snow_DE, which must be a plain table; rows whose wind zone
    // is not 1..4 are skipped. Throws, appending nothing, for a view, a virtual table, more
    // rows than the limit, or any error of the read.
    void LoadPlzTable(dbw_sqlite::CConnection& connection);

    // The largest database the archive may unpack to.
    static constexpr size_t kMaxDatabaseSize = 32u << 20;
    // The largest text or blob of one column.
    static constexpr int kMaxValueBytes = 1 << 16;

private:
    CString m_strArchive;
    PlzReadLimits m_Limits;
    std::vector<CPlzRecord> m_Records;
    PlzLoadStatus m_nStatus = PlzLoadStatus::kOk;
    bool m_bReported = false;
};

} // namespace dp
