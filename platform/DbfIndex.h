#pragma once
// The production index of a DBF table: tags over one character field each, kept in an
// index file of ours beside the table.
#include "platform/String.h"

#include <cstdint>
#include <string>
#include <vector>

class CDbfTable;

// One tag: keys not unique, ascending, equal keys in record order.
class CDbfTag {
public:
    struct Entry {
        std::string key;
        uint32_t recno;
    };

    std::string name;
    std::string expression; // the name of the key field
    std::string filter;     // empty or ".NOT.DELETED()"
    int field = -1;
    int keyLength = 0;
    bool skipDeleted = false;

    // The entries in key order.
    const std::vector<Entry>& Entries();
    // First entry whose key begins with key or is greater; Entries().size() when none.
    size_t LowerBound(const std::string& key);
    // Place of the entry of a record with the given key; -1 when it has none.
    long Find(const std::string& key, uint32_t recno);
    bool Matches(size_t entry, const std::string& key);

    // Takes a record into the tag (unless the filter leaves it out).
    void Add(uint32_t recno, const uint8_t* record, int fieldOffset);
    // All records of the table anew.
    void Rebuild(const CDbfTable& table);

private:
    void Sort();

    std::vector<Entry> m_entries;
    bool m_sorted = true;
};

// The tags of one table and the file that holds them.
class CDbfIndex {
public:
    // Largest number of tags in one file.
    static constexpr size_t kMaxTags = 47;

    // A new index of one tag over the table's records, written at once; false when the
    // expression names no character field, the filter is not supported or the file cannot
    // be written.
    bool Create(const CString& path, const CDbfTable& table, const std::string& tagName,
                const std::string& expression, const std::string& filter);
    // Reads the index file of the table; false when it is missing or damaged or when its
    // entries do not match the table's records.
    bool Open(const CString& path, const CDbfTable& table);
    // Writes the file when something changed; false when the write failed.
    bool Write();
    void Rebuild(const CDbfTable& table);
    // A record appended to the table.
    void Add(const CDbfTable& table, uint32_t recno);

    CDbfTag* FindTag(const std::string& name);
    const CString& GetPath() const { return m_path; }
    bool IsDirty() const { return m_dirty; }

private:
    CString m_path;
    std::vector<CDbfTag> m_tags;
    uint32_t m_recordCount = 0;
    bool m_dirty = false;
};
