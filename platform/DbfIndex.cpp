#include "platform/DbfIndex.h"

#include "platform/DbfTable.h"
#include "platform/File.h"
#include "platform/System.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

const char kMagic[8] = {'K', 'V', 'D', 'B', 'F', 'I', 'D', 'X'};
constexpr uint32_t kVersion = 1;
const char* kNotDeleted = ".NOT.DELETED()";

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

bool EntryLess(const CDbfTag::Entry& a, const CDbfTag::Entry& b) {
    int c = a.key.compare(b.key);
    return c < 0 || (c == 0 && a.recno < b.recno);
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
void PutText(std::vector<uint8_t>& b, const std::string& s) {
    Put8(b, static_cast<uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

// Bounds-checked reading of the index file.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_p(data), m_left(size) {}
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

// The tag's settings against the table; false when the tag cannot be made.
bool BindTag(CDbfTag& tag, const CDbfTable& table) {
    if (tag.name.empty() || tag.name.size() > 10)
        return false;
    std::string filter = Upper(tag.filter);
    if (!filter.empty() && filter != kNotDeleted)
        return false;
    tag.skipDeleted = !filter.empty();
    tag.field = table.FindField(tag.expression);
    if (tag.field < 0 || table.GetField(tag.field).type != 'C')
        return false;
    tag.keyLength = table.GetField(tag.field).width;
    return true;
}

} // namespace

const std::vector<CDbfTag::Entry>& CDbfTag::Entries() {
    Sort();
    return m_entries;
}

void CDbfTag::Sort() {
    if (m_sorted)
        return;
    std::sort(m_entries.begin(), m_entries.end(), EntryLess);
    m_sorted = true;
}

size_t CDbfTag::LowerBound(const std::string& key) {
    Sort();
    std::string k = key.substr(0, static_cast<size_t>(keyLength));
    auto it = std::lower_bound(
        m_entries.begin(), m_entries.end(), k,
        [&](const Entry& e, const std::string& v) { return e.key.compare(0, v.size(), v) < 0; });
    return static_cast<size_t>(it - m_entries.begin());
}

long CDbfTag::Find(const std::string& key, uint32_t recno) {
    Sort();
    Entry probe{key, recno};
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), probe, EntryLess);
    if (it == m_entries.end() || it->recno != recno || it->key != key)
        return -1;
    return static_cast<long>(it - m_entries.begin());
}

bool CDbfTag::Matches(size_t entry, const std::string& key) {
    Sort();
    if (entry >= m_entries.size())
        return false;
    std::string k = key.substr(0, static_cast<size_t>(keyLength));
    return m_entries[entry].key.compare(0, k.size(), k) == 0;
}

void CDbfTag::Add(uint32_t recno, const uint8_t* record, int fieldOffset) {
    if (skipDeleted && record[0] == '*')
        return;
    Entry e{std::string(reinterpret_cast<const char*>(record + fieldOffset),
                        static_cast<size_t>(keyLength)),
            recno};
    if (m_sorted && !m_entries.empty() && EntryLess(e, m_entries.back()))
        m_sorted = false;
    m_entries.push_back(std::move(e));
}

void CDbfTag::Rebuild(const CDbfTable& table) {
    m_entries.clear();
    m_sorted = true;
    m_entries.reserve(table.GetRecordCount());
    int offset = table.GetFieldOffset(field);
    for (uint32_t r = 1; r <= table.GetRecordCount(); ++r)
        Add(r, table.GetRecordData(r), offset);
}

bool CDbfIndex::Create(const CString& path, const CDbfTable& table, const std::string& tagName,
                       const std::string& expression, const std::string& filter) {
    CDbfTag tag;
    tag.name = Upper(tagName);
    tag.expression = expression;
    tag.filter = filter;
    if (!BindTag(tag, table))
        return false;
    m_path = path;
    m_tags.clear();
    m_tags.push_back(std::move(tag));
    Rebuild(table);
    return Write();
}

void CDbfIndex::Rebuild(const CDbfTable& table) {
    for (auto& tag : m_tags)
        tag.Rebuild(table);
    m_recordCount = table.GetRecordCount();
    m_dirty = true;
}

void CDbfIndex::Add(const CDbfTable& table, uint32_t recno) {
    for (auto& tag : m_tags)
        tag.Add(recno, table.GetRecordData(recno), table.GetFieldOffset(tag.field));
    m_recordCount = table.GetRecordCount();
    m_dirty = true;
}

CDbfTag* CDbfIndex::FindTag(const std::string& name) {
    for (auto& tag : m_tags)
        if (SameText(tag.name, name))
            return &tag;
    return nullptr;
}

bool CDbfIndex::Write() {
    if (!m_dirty)
        return true;
    std::vector<uint8_t> b(kMagic, kMagic + sizeof(kMagic));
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
        for (const auto& e : entries) {
            b.insert(b.end(), e.key.begin(), e.key.end());
            Put32(b, e.recno);
        }
    }
    Put32(b, static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size()))));
    CFile f;
    if (!f.Open(m_path, CFile::modeCreate | CFile::modeWrite))
        return false;
    try {
        f.Write(b.data(), static_cast<UINT>(b.size()));
        f.Close();
    } catch (const CFileException&) {
        return false;
    }
    m_dirty = false;
    return true;
}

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
    std::vector<CDbfTag> read(tags);
    for (auto& tag : read) {
        uint16_t keyLength = 0;
        uint32_t count = 0;
        if (!r.Text(tag.name) || !r.Text(tag.expression) || !r.Text(tag.filter) ||
            !r.U16(keyLength) || !r.U32(count) || !BindTag(tag, table) ||
            keyLength != tag.keyLength || count > records ||
            count > r.Left() / (static_cast<size_t>(keyLength) + 4))
            return false;
        std::vector<CDbfTag::Entry> entries(count);
        for (auto& e : entries) {
            e.key.assign(keyLength, ' ');
            if (!r.Bytes(e.key.data(), keyLength) || !r.U32(e.recno))
                return false;
        }
        // The entries must be exactly those the table's records give now.
        tag.Rebuild(table);
        const auto& expected = tag.Entries();
        if (expected.size() != entries.size())
            return false;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].recno != expected[i].recno || entries[i].key != expected[i].key)
                return false;
    }
    if (r.Left() != 0)
        return false;
    m_tags = std::move(read);
    m_recordCount = records;
    return true;
}
