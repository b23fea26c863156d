#pragma once
// The working profile table: one DBF table with its production index.
#include "platform/String.h"

#include <memory>
#include <string>

class CDbfTable;

// A table with its index and the selected tag; every operation is safe on a closed table.
class CDatenbank {
public:
    CDatenbank();
    virtual ~CDatenbank();
    CDatenbank(const CDatenbank&) = delete;
    CDatenbank& operator=(const CDatenbank&) = delete;

    // Creates the profile table when no file of that path exists and opens it with the tag
    // "MAINKEY"; false, without opening anything, when the file exists.
    bool CreateProfileDb(const CString& path);
    // Opens a table and its index "<path without its last three characters>cdx" with one
    // tag; the index is rebuilt when its time stamp differs from the table's and created
    // when it is missing, empty or unreadable.
    bool Open(const CString& path, const CString& tagName, const CString& tagExpression,
              const CString& tagFilter);
    // Packs when flagged, writes what changed and closes; nothing when closed.
    void Close();
    // Writes what changed, staying open; false when a write failed.
    bool Flush();
    bool IsOpen() const;

    // 0 when a record with the key is found, else non-zero. A key of at least two and fewer
    // than key-length characters is padded with blanks; a longer one is cut to the key
    // length; a shorter one is passed as it is.
    int Seek(const CString& key);
    int SeekNext(const CString& key);
    // The first record in tag order whose field, without leading blanks, equals value
    // without its leading blanks; 0 when found, else the end-of-file code.
    int FindTrimmed(const CString& fieldName, const CString& value);
    // The first record in tag order, and the next one; 0 when on a record, else the
    // end-of-file code.
    int Top();
    int Skip();

    void SetString(const CString& fieldName, const CString& text);
    // Two decimals in the field's width.
    void SetDouble(const CString& fieldName, double value);
    // Trailing blanks and zero bytes removed.
    CString GetString(const CString& fieldName) const;
    double GetDouble(const CString& fieldName) const;
    // Blanks the record buffer for a new record.
    void BlankRecord();
    // Appends the record buffer as a new row.
    bool Append();

    int GetFieldCount() const;
    long GetRecordCount() const;
    int GetKeyLength() const { return m_keyLength; }

private:
    friend class CDataManager; // the rebuild assigns by field number

    std::string Key(const CString& key) const;
    int Field(const CString& name) const;
    void SetString(int field, const CString& text);
    void SetDouble(int field, double value);
    void Reserve(long records);

    std::unique_ptr<CDbfTable> m_table;
    int m_keyLength = 0;
    bool m_packOnClose = false;
};
