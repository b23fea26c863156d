/*
 * Keeps record numbers of a DBF table ordered by a character field and stores them in a
 * checksummed file. A tag must be bound first, which fixes its table, field offset and key length;
 * Rebuild or Add then collects records, and the lookups sort the list when they need it. Tags hold
 * no copies of the keys but read them from the table's records, so the table must outlive them.
 * The index writes its tags only when something changed, and on opening accepts a file only if it
 * agrees with what the table gives now.
 */
#include "platform/DbfIndex.h"

#include "platform/DbfTable.h"
#include "platform/System.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

const char kMagic[8] = {'K', 'V', 'D', 'B', 'F', 'I', 'D', 'X'};
constexpr uint32_t kVersion = 1;
// The one filter Bind accepts besides an empty one, compared in upper case.
const char* kNotDeleted = ".NOT.DELETED()";

// Changes only the ASCII letters, so the result does not depend on the locale.
std::string Upper(const std::string& s) {
    std::string u = s;
    for (char& c : u)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return u;
}

bool SameText(const std::string& a, const std::string& b) {
    return Upper(a) == Upper(b);
}

void Put8(std::vector<uint8_t>& b, uint8_t v) {
    b.push_back(v);
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
// One length byte, then the characters without a terminator, as Reader::Text expects them.
void PutText(std::vector<uint8_t>& b, const std::string& s) {
    Put8(b, static_cast<uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

// Bounds-checked reading of the index file.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_p(data), m_left(size) {}
    // When too few bytes are left, nothing is copied and the position stays.
    bool Bytes(void* out, size_t n) {
        if (n > m_left)
            return false;
        std::memcpy(out, m_p, n);
        m_p += n;
        m_left -= n;
        return true;
    }
    bool U8(uint8_t& v) { return Bytes(&v, 1); }
    bool U16(uint16_t& v) {
        uint8_t b[2];
        if (!Bytes(b, 2))
            return false;
        v = static_cast<uint16_t>(b[0] | (b[1] << 8));
        return true;
    }
    bool U32(uint32_t& v) {
        uint8_t b[4];
        if (!Bytes(b, 4))
            return false;
        v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
        return true;
    }
    bool Text(std::string& s) {
        uint8_t n = 0;
        if (!U8(n) || n > m_left)
            return false;
        s.assign(reinterpret_cast<const char*>(m_p), n);
        m_p += n;
        m_left -= n;
        return true;
    }
    size_t Left() const { return m_left; }

private:
    const uint8_t* m_p;
    size_t m_left;
};

} // namespace

// The expression must be the plain name of a field of type C, and the tag name 1 to 10 bytes long.
// After false the tag may be partly set and has to be dropped, as both callers do.
bool CDbfTag::Bind(const CDbfTable& table) {
    if (name.empty() || name.size() > 10)
        return false;
    std::string f = Upper(filter);
    if (!f.empty() && f != kNotDeleted)
        return false;
    skipDeleted = !f.empty();
    field = table.FindField(std::string_view(expression));
    if (field < 0 || table.GetField(field).type != 'C')
        return false;
    keyLength = table.GetField(field).width;
    m_offset = table.GetFieldOffset(field);
    m_table = &table;
    return true;
}

// A view into the record itself, padding included; it is good only while the table keeps those
// bytes in place. Record numbers start at 1.
std::string_view CDbfTag::KeyOf(uint32_t recno) const {
    return std::string_view(reinterpret_cast<const char*>(m_table->GetRecordData(recno) + m_offset),
                            static_cast<size_t>(keyLength));
}

// Ties are broken by record number, so two different records never compare equal. Find depends on
// this to reach one exact record among many with the same key.
bool CDbfTag::Less(uint32_t a, uint32_t b) const {
    int c = KeyOf(a).compare(KeyOf(b));
    return c < 0 || (c == 0 && a < b);
}

const std::vector<uint32_t>& CDbfTag::Entries() {
    Sort();
    return m_entries;
}

// Throws std::out_of_range for a position past the last entry.
std::string_view CDbfTag::Key(size_t entry) {
    Sort();
    return KeyOf(m_entries.at(entry));
}

void CDbfTag::Sort() {
    if (m_sorted)
        return;
    // Records come in runs of one key (a series after another): sorting the runs and
    // joining them is enough; equal keys keep their record order, since the records of a
    // run are in order and every run with a key ends before the next run with it begins.
    struct Run {
        // Positions in m_entries, not record numbers.
        size_t first, count;
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (runs.empty() || KeyOf(m_entries[i]) != KeyOf(m_entries[i - 1]) ||
            m_entries[i] < m_entries[i - 1])
            runs.push_back({i, 1});
        else
            ++runs.back().count;
    // Keys A A B B A in records 1 to 5 form the runs 1-2, 3-4 and 5. Ordered by their first
    // records they become 1-2, 5, 3-4, and joined 1 2 5 3 4.
    std::stable_sort(runs.begin(), runs.end(), [this](const Run& a, const Run& b) {
        return Less(m_entries[a.first], m_entries[b.first]);
    });
    std::vector<uint32_t> sorted;
    sorted.reserve(m_entries.size());
    for (const Run& r : runs)
        sorted.insert(sorted.end(), m_entries.begin() + static_cast<long>(r.first),
                      m_entries.begin() + static_cast<long>(r.first + r.count));
    // Runs of one key can interleave when records were added out of order: 1, 5, 3 with equal keys
    // gives the runs 1 5 and 3, which join unsorted. The check finds this and falls back to a full
    // sort.
    bool ordered = true;
    for (size_t i = 1; i < sorted.size() && ordered; ++i)
        ordered = Less(sorted[i - 1], sorted[i]);
    if (!ordered)
        std::sort(sorted.begin(), sorted.end(),
                  [this](uint32_t a, uint32_t b) { return Less(a, b); });
    m_entries = std::move(sorted);
    m_sorted = true;
}

// Position of the first entry not below the key, or the number of entries if there is none. Only
// as many bytes as the key has are compared, so with AA, ABC and ABD the key "AB" gives 1. A key
// longer than the field is cut to its width.
size_t CDbfTag::LowerBound(std::string_view key) {
    Sort();
    std::string_view k = key.substr(0, static_cast<size_t>(keyLength));
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), k,
                               [this](uint32_t r, std::string_view v) {
                                   return KeyOf(r).substr(0, v.size()).compare(v) < 0;
                               });
    return static_cast<size_t>(it - m_entries.begin());
}

long CDbfTag::Find(uint32_t recno) {
    Sort();
    // Checked before the search because Less reads the record's bytes.
    if (recno < 1 || recno > m_table->GetRecordCount())
        return -1;
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), recno,
                               [this](uint32_t a, uint32_t b) { return Less(a, b); });
    // The search stops where the record would stand; another record there means this one is not in
    // the tag, for instance because the filter left it out.
    if (it == m_entries.end() || *it != recno)
        return -1;
    return static_cast<long>(it - m_entries.begin());
}

// Uses the same prefix rule as LowerBound, so a caller can start there and step on while this
// holds. An empty key matches every entry.
bool CDbfTag::Matches(size_t entry, std::string_view key) {
    Sort();
    if (entry >= m_entries.size())
        return false;
    std::string_view k = key.substr(0, static_cast<size_t>(keyLength));
    return KeyOf(m_entries[entry]).substr(0, k.size()) == k;
}

// The record must already be in the table, since its deletion mark and key are read here.
void CDbfTag::Add(uint32_t recno) {
    if (skipDeleted && m_table->GetRecordData(recno)[0] == '*')
        return;
    // Appending in key order keeps the list sorted: after key B in record 4, B in record 5 fits,
    // but A in record 5 does not. In that case only the flag is cleared and the next lookup sorts
    // once for all the additions.
    if (m_sorted && !m_entries.empty() && Less(recno, m_entries.back()))
        m_sorted = false;
    m_entries.push_back(recno);
}

void CDbfTag::Rebuild() {
    m_entries.clear();
    // An empty list counts as sorted; Add clears the flag at the first record out of order.
    m_sorted = true;
    m_entries.reserve(m_table->GetRecordCount());
    for (uint32_t r = 1; r <= m_table->GetRecordCount(); ++r)
        Add(r);
}

bool CDbfIndex::Create(const CString& path, const CDbfTable& table, const std::string& tagName,
                       const std::string& expression, const std::string& filter) {
    CDbfTag tag;
    tag.name = Upper(tagName);
    tag.expression = expression;
    tag.filter = filter;
    // Binding comes before any member changes, so a refused definition leaves the current path and
    // tags as they were.
    if (!tag.Bind(table))
        return false;
    m_path = path;
    m_tags.clear();
    m_tags.push_back(std::move(tag));
    Rebuild(table);
    return Write();
}

// Each tag reads the table it was bound to; the argument supplies only the record count, so it
// should be that same table. Nothing is written until Write.
void CDbfIndex::Rebuild(const CDbfTable& table) {
    for (auto& tag : m_tags)
        tag.Rebuild();
    m_recordCount = table.GetRecordCount();
    m_dirty = true;
}

void CDbfIndex::Add(const CDbfTable& table, uint32_t recno) {
    for (auto& tag : m_tags)
        tag.Add(recno);
    // Updated even when the filters skip the record, because Open compares this number with the
    // table's full record count.
    m_recordCount = table.GetRecordCount();
    m_dirty = true;
}

// The pointer leads into m_tags and no longer holds after Create or Open replaces the tags.
CDbfTag* CDbfIndex::FindTag(const std::string& name) {
    for (auto& tag : m_tags)
        if (SameText(tag.name, name))
            return &tag;
    return nullptr;
}

bool CDbfIndex::Write() {
    if (!m_dirty)
        return true;
    // The 16 bytes are version, record count, tag count and checksum. Each tag needs up to 256
    // bytes for each of three texts, 6 for key length and entry count, and 4 for a record number
    // beside every key.
    size_t size = sizeof(kMagic) + 16;
    for (auto& tag : m_tags)
        size += 3 * 256 + 6 + tag.Entries().size() * (static_cast<size_t>(tag.keyLength) + 4);
    std::vector<uint8_t> b(std::begin(kMagic), std::end(kMagic));
    b.reserve(size);
    Put32(b, kVersion);
    Put32(b, m_recordCount);
    Put32(b, static_cast<uint32_t>(m_tags.size()));
    for (auto& tag : m_tags) {
        PutText(b, tag.name);
        PutText(b, tag.expression);
        PutText(b, tag.filter);
        Put16(b, static_cast<uint16_t>(tag.keyLength));
        const auto& entries = tag.Entries();
        Put32(b, static_cast<uint32_t>(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i) {
            std::string_view key = tag.Key(i);
            b.insert(b.end(), key.begin(), key.end());
            Put32(b, entries[i]);
        }
    }
    // Covers everything before it, the signature included.
    Put32(b, static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size()))));
    if (!WriteWholeFile(m_path, b))
        return false;
    // Cleared only after a successful write, so a failed one can be repeated.
    m_dirty = false;
    return true;
}

// After false the index has the new path but no tags, and Write would do nothing until it is
// rebuilt or created.
bool CDbfIndex::Open(const CString& path, const CDbfTable& table) {
    m_path = path;
    m_tags.clear();
    m_dirty = false;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes) || bytes.size() < sizeof(kMagic) + 16 ||
        std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0)
        return false;
    size_t body = bytes.size() - 4;
    uint32_t stored = bytes[body] | (bytes[body + 1] << 8) | (bytes[body + 2] << 16) |
                      (static_cast<uint32_t>(bytes[body + 3]) << 24);
    if (stored != static_cast<uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(body))))
        return false;
    Reader r(bytes.data() + sizeof(kMagic), body - sizeof(kMagic));
    uint32_t version = 0, records = 0, tags = 0;
    if (!r.U32(version) || version != kVersion || !r.U32(records) ||
        records != table.GetRecordCount() || !r.U32(tags) || tags == 0 || tags > kMaxTags)
        return false;
    // Read into a local list, so a file that fails halfway leaves no half-filled tags behind.
    std::vector<CDbfTag> read(tags);
    for (auto& tag : read) {
        uint16_t keyLength = 0;
        uint32_t count = 0;
        // Bind has to run before the key lengths are compared, as it sets the tag's own. Dividing
        // the bytes left bounds the count without overflow: with 10-byte keys an entry takes 14
        // bytes, so 100 bytes allow at most 7.
        if (!r.Text(tag.name) || !r.Text(tag.expression) || !r.Text(tag.filter) ||
            !r.U16(keyLength) || !r.U32(count) || !tag.Bind(table) || keyLength != tag.keyLength ||
            count > records || count > r.Left() / (static_cast<size_t>(keyLength) + 4))
            return false;
        // The entries must be exactly those the table's records give now.
        tag.Rebuild();
        const auto& expected = tag.Entries();
        if (expected.size() != count)
            return false;
        std::string key(keyLength, ' ');
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t recno = 0;
            // Both number and key are compared, so a key changed in the table is noticed even if
            // the order stayed the same.
            if (!r.Bytes(key.data(), keyLength) || !r.U32(recno) || recno != expected[i] ||
                key != tag.Key(i))
                return false;
        }
    }
    // Bytes left over after the last tag also make the file unacceptable.
    if (r.Left() != 0)
        return false;
    m_tags = std::move(read);
    m_recordCount = records;
    return true;
}
