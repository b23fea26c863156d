#pragma once
// The production index of a DBF table: tags over one character field each, kept in an
// index file of ours beside the table.
#include "platform/String.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CDbfTable;

// One tag: keys not unique, ascending, equal keys in record order. The keys are read from
// the table's records.
class CDbfTag {
public:
    std::string name;
    std::string expression; // the name of the key field
    std::string filter;     // empty or ".NOT.DELETED()"
    int field = -1;
    int keyLength = 0;
    bool skipDeleted = false;

    // Takes its key field from the table; false when the tag cannot be made (unknown or
    // non-character field, unsupported filter).
    bool Bind(const CDbfTable& table);
    // The records in key order.
    const std::vector<uint32_t>& Entries();
    std::string_view Key(size_t entry);
    // First entry whose key begins with key or is greater; Entries().size() when none.
    size_t LowerBound(std::string_view key);
    // Place of a record's entry; -1 when it has none.
    long Find(uint32_t recno);
    bool Matches(size_t entry, std::string_view key);

    // Takes a record into the tag (unless the filter leaves it out).
    void Add(uint32_t recno);
    // All records of the table anew.
    void Rebuild();

private:
    std::string_view KeyOf(uint32_t recno) const;
    bool Less(uint32_t a, uint32_t b) const;
    void Sort();

    const CDbfTable* m_table = nullptr;
    int m_offset = 0;
    std::vector<uint32_t> m_entries;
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
