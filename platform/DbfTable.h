#pragma once
// A small dBASE table engine: standard DBF files (dBASE III layout, Windows ANSI texts)
// with a production index of tags over character fields (platform/DbfIndex.h).
#include "platform/DbfIndex.h"
#include "platform/String.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Results of positioning calls; everything but success is non-zero.
constexpr int kDbfSuccess = 0;
constexpr int kDbfAfter = 2; // no equal key: positioned on the next greater one
constexpr int kDbfEof = 3;   // no record at or after the key
constexpr int kDbfError = -1;

// One field of a table.
struct DbfField {
    std::string name; // up to 10 characters, upper case in new tables
    char type = 'C';  // 'C' character, 'N' numeric (others are read as text)
    int width = 0;
    int decimals = 0;
};

// An open DBF table with its record buffer, current record and attached index.
class CDbfTable {
public:
    CDbfTable() = default;
    ~CDbfTable();
    CDbfTable(const CDbfTable&) = delete;
    CDbfTable& operator=(const CDbfTable&) = delete;

    // Writes a new table without records; false when the file exists, a field is invalid
    // or the file cannot be written.
    static bool Create(const CString& path, const std::vector<DbfField>& fields);

    // Reads a table into memory; false (and closed) for a missing or damaged file.
    bool Open(const CString& path);
    // Writes what changed (table, then index) and closes; false when a write failed.
    bool Close();
    // Writes what changed and stays open.
    bool Flush();
    bool IsOpen() const { return m_open; }
    const CString& GetPath() const { return m_path; }

    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    const DbfField& GetField(int index) const { return m_fields.at(index); }
    // Byte offset of a field inside a record (after the deletion flag).
    int GetFieldOffset(int index) const { return m_offsets.at(index); }
    // Index of the field of that name, ignoring case; -1 when there is none.
    int FindField(std::string_view name) const;
    int FindField(std::wstring_view name) const;
    uint32_t GetRecordCount() const { return m_count; }
    int GetRecordLength() const { return m_recordLength; }
    // Raw bytes of a record, deletion flag first; null outside 1..count.
    const uint8_t* GetRecordData(uint32_t recno) const;

    // The current record (1-based), 0 at the end of the file.
    uint32_t GetRecNo() const { return m_recno; }
    bool IsEof() const { return m_recno == 0; }
    bool IsDeleted() const;

    // Record buffer: blank, assign fields, append as a new record.
    void BlankBuffer();
    // Cut to the field width or padded with blanks.
    void AssignString(int field, std::string_view bytes);
    // Fixed decimals, right-aligned; a value that does not fit fills the field with '*'.
    void AssignNumber(int field, double value, int decimals);
    // The field's bytes in the record buffer.
    std::string GetFieldText(int field) const;
    // The number at the start of the field's text (the "C" conventions); 0 when the text
    // holds no finite number.
    double GetFieldNumber(int field) const;
    // Appends the buffer as a new record, which becomes current; the index follows.
    bool Append();
    // Room for that many more records, for appending many at once.
    void Reserve(uint32_t records);

    // Attaches the index file of the table; false when it is missing, damaged or does not
    // belong to the table as it stands.
    bool OpenIndex(const CString& path);
    // Makes a new index file with one tag and selects nothing; false when the tag cannot be
    // made (unknown field, unsupported filter) or the file cannot be written.
    bool CreateIndex(const CString& path, const std::string& tagName, const std::string& expression,
                     const std::string& filter);
    bool HasIndex() const { return m_index != nullptr; }
    // Selects a tag by name, ignoring case; false (and no tag selected) when unknown.
    bool SelectTag(const std::string& name);
    const CDbfTag* GetSelectedTag() const { return m_tag; }
    // Rebuilds every tag from the records.
    bool Reindex();

    // Positioning in the order of the selected tag (record order without one). A key
    // shorter than the tag's key length matches every key that begins with it.
    int Seek(const std::string& key);
    // The next record with the key when the current record has it, else as Seek.
    int SeekNext(const std::string& key);
    int Top();
    int Skip();

    // Removes the deleted records and rebuilds the index.
    bool Pack();

private:
    bool WriteTable();
    void LoadBuffer();
    void SetEof();
    // The current record's place in the selected tag; -1 when it has none.
    long CurrentEntry();
    int PositionOnEntry(long entry);

    bool m_open = false;
    CString m_path;
    std::vector<uint8_t> m_header; // everything before the first record
    std::vector<DbfField> m_fields;
    std::vector<int> m_offsets;
    int m_recordLength = 0;
    uint32_t m_count = 0;
    std::vector<uint8_t> m_records;
    uint32_t m_firstDirty = 0; // first record (0-based) not yet written
    bool m_dirty = false;
    std::vector<uint8_t> m_buffer;
    uint32_t m_recno = 0;
    long m_entry = -1; // the current record's place in the selected tag, when known
    std::unique_ptr<CDbfIndex> m_index;
    CDbfTag* m_tag = nullptr;
};
