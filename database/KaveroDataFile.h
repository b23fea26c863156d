#pragma once
// The maker's profile data file ("*.sdb"): its records in the class library's archive
// layout, kept in memory for the profile pictures.
#include "database/KaveroDataRecord.h"
#include "platform/Object.h"
#include "platform/String.h"

#include <cstdint>
#include <vector>

class CArchive;

// Reads or writes count records behind the records' class tag. Loading refuses a class
// tag of another class or schema (CArchiveException badClass or badSchema) and throws
// endOfFile when a text or picture is longer than the bytes left.
void SerializeElements(CArchive& ar, CKaveroDataRecord* records, int count);

// All records of the profile data file; a record's position is its picture index.
class CKaveroDataFile : public CObject {
    DECLARE_SERIAL(CKaveroDataFile)
public:
    static constexpr UINT kSchema = 1;

    enum ReadResult {
        readOk,
        readCannotOpen,    // the file cannot be opened or read
        readFormatError,   // damaged or truncated
        readUnknownSchema, // the records' class has a schema other than 1
    };

    // The record count, then the records. Loading replaces the records.
    void Serialize(CArchive& ar) override;

    // Reads the records of a file or of its bytes; on failure the records stay as they were.
    ReadResult Read(const CString& path);
    ReadResult Read(std::vector<uint8_t>& bytes);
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
    ReadResult Load(CArchive& ar);

    std::vector<CKaveroDataRecord> m_records;
};
