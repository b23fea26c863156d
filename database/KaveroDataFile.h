#pragma once
// The maker's profile data file ("*.sdb"): its records in the class library's archive
// layout, kept in memory for the profile pictures.
#include "database/KaveroDataRecord.h"
#include "platform/Object.h"
#include "platform/String.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// All records of the profile data file; a record's position is its picture index.
class CKaveroDataFile : public CObject {
public:
    static constexpr int kSchema = 1;

    enum ReadResult {
        readOk,
        readCannotOpen,    // the file cannot be opened or read
        readFormatError,   // damaged or truncated
        readUnknownSchema, // the records' class has a schema other than 1
    };

    // Reads the records of a file or of its bytes; on failure the records stay as they were.
    ReadResult Read(const CString& path);
    ReadResult Read(const uint8_t* data, size_t size);
    // The archive bytes of the records (texts in UTF-16).
    std::vector<uint8_t> Store() const;
    bool Write(const CString& path) const;

    int GetSize() const { return static_cast<int>(m_records.size()); }
    const CKaveroDataRecord& GetAt(int index) const { return m_records.at(index); }
    CKaveroDataRecord& ElementAt(int index) { return m_records.at(index); }
    // True when index names a record.
    bool IsValidIndex(int index) const { return index >= 0 && index < GetSize(); }
    int Add(const CKaveroDataRecord& record);
    void RemoveAll() { m_records.clear(); }

private:
    std::vector<CKaveroDataRecord> m_records;
};
