/*
 * Keeps a whole DBF table in memory: Open checks the header against the file's size, then splits
 * the bytes into header, field list and one block of fixed-length records. Reading and adding
 * share a single record buffer: Seek, Top and Skip load a record into it, while BlankBuffer, the
 * Assign methods and Append build one and add it to the block. Changes reach the disk through
 * Flush, which Close and Pack also call. Moves follow the selected tag or, without one, record
 * order. Record number 0 stands for the end of the file.
 */
#include "platform/DbfTable.h"

#include "platform/File.h"
#include "platform/System.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string_view>

namespace {

constexpr uint8_t kVersionDbase3 = 0x03;
constexpr uint8_t kLanguageWindowsAnsi = 0x03; // code page 1252
constexpr uint8_t kHeaderEnd = 0x0D;
constexpr uint8_t kFileEnd = 0x1A;
constexpr size_t kDescriptorSize = 32;

// DBF numbers are little-endian; putting them together from single bytes works at odd addresses
// and on hosts of either byte order. Bytes 2C 01 give 300.
uint16_t Get16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t Get32(const uint8_t* p) {
    // The top byte is made unsigned before the shift, since 0x80 or more shifted by 24 does not
    // fit a signed 32-bit int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
void Set16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void Set32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

// Applied to new tables only; Open accepts names and types that would fail here. The limit of 10
// characters leaves a zero byte in the 11-byte name slot of the descriptor.
bool ValidField(const DbfField& f) {
    if (f.name.empty() || f.name.size() > 10)
        return false;
    for (char c : f.name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    if (f.type == 'C')
        return f.width >= 1 && f.width <= 254 && f.decimals == 0;
    // Decimals need a digit and the point before them: width 5 takes up to 3 decimals, as in
    // 1.234, but not 4.
    if (f.type == 'N')
        return f.width >= 1 && f.width <= 20 && f.decimals >= 0 &&
               (f.decimals == 0 || f.decimals < f.width - 1);
    return false;
}

// The date of the last update in the header: years since 1900, month, day.
void StampDate(std::vector<uint8_t>& header) {
    time_t now = std::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 2024 is stored as 124; tm_mon counts from 0, hence the 1 added
    // for the month.
    header[1] = static_cast<uint8_t>(local.tm_year % 256);
    header[2] = static_cast<uint8_t>(local.tm_mon + 1);
    header[3] = static_cast<uint8_t>(local.tm_mday);
}

// The value with a fixed number of decimals, correctly rounded, in the "C" conventions; a
// negative value that rounds to zero is written as zero. The length, or 0.
size_t FormatFixed(double value, int decimals, char* out, size_t size) {
    static const double kScale[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    if (decimals >= 0 && decimals <= 6) {
        const double scaled = value * kScale[decimals];
        // Far from a tie the product's rounding error cannot change the digits.
        const long long whole = static_cast<long long>(scaled); // toward zero
        const double fraction = std::fabs(scaled - static_cast<double>(whole));
        if (std::fabs(scaled) < 1e9 && std::fabs(fraction - 0.5) > 1e-6) {
            // The fraction carries no sign, so rounding up steps away from zero: 2.7 becomes 3 and
            // -2.7 becomes -3.
            const long long units = whole + (fraction > 0.5 ? (scaled < 0 ? -1 : 1) : 0);
            char digits[32];
            size_t n = 0;
            unsigned long long a = units < 0 ? -static_cast<unsigned long long>(units) : units;
            // Digits come lowest first, and the loop goes on until one stands before the point:
            // units of -5 with 2 decimals collect 5, 0, 0 and are written as -0.05.
            do {
                digits[n++] = static_cast<char>('0' + a % 10);
                a /= 10;
            } while (a != 0 || n <= static_cast<size_t>(decimals));
            size_t len = 0;
            if (units < 0)
                out[len++] = '-';
            while (n > 0) {
                if (n == static_cast<size_t>(decimals))
                    out[len++] = '.';
                out[len++] = digits[--n];
            }
            return len;
        }
    }
    // Near-ties, large values and more than 6 decimals take the exact conversion. It fails when
    // the text does not fit the buffer, which is reported as length 0.
    auto r = std::to_chars(out, out + size, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc())
        return 0;
    size_t len = static_cast<size_t>(r.ptr - out);
    // -0.5 with 0 decimals arrives here as -0; with no digit above zero the sign is dropped.
    if (out[0] == '-' &&
        std::string_view(out, len).find_first_of("123456789") == std::string_view::npos) {
        std::memmove(out, out + 1, len - 1);
        --len;
    }
    return len;
}

} // namespace

CDbfTable::~CDbfTable() {
    Close();
}

bool CDbfTable::Create(const CString& path, const std::vector<DbfField>& fields) {
    if (fields.empty() || fields.size() > 255 || PathExists(path))
        return false;
    // Starts at 1 for the deletion flag: fields of 10 and 8 bytes make records of 19.
    size_t recordLength = 1;
    for (const auto& f : fields) {
        if (!ValidField(f))
            return false;
        recordLength += static_cast<size_t>(f.width);
    }
    if (recordLength > 65535)
        return false;
    // Three fields give 32 + 96 + 1 = 129 bytes. Even 255 fields need only 8193, so the length
    // fits its 16 bits.
    size_t headerLength = 32 + kDescriptorSize * fields.size() + 1;
    std::vector<uint8_t> b(headerLength, 0);
    b[0] = kVersionDbase3;
    StampDate(b);
    Set16(&b[8], static_cast<uint16_t>(headerLength));
    Set16(&b[10], static_cast<uint16_t>(recordLength));
    b[29] = kLanguageWindowsAnsi;
    for (size_t i = 0; i < fields.size(); ++i) {
        // Within a descriptor the name starts at byte 0, the type is at 11, the width at 16 and
        // the decimals at 17. The buffer starts zeroed, which also terminates the name.
        uint8_t* d = &b[32 + i * kDescriptorSize];
        std::memcpy(d, fields[i].name.data(), fields[i].name.size());
        d[11] = static_cast<uint8_t>(fields[i].type);
        d[16] = static_cast<uint8_t>(fields[i].width);
        d[17] = static_cast<uint8_t>(fields[i].decimals);
    }
    b[headerLength - 1] = kHeaderEnd;
    b.push_back(kFileEnd);
    return WriteWholeFile(path, b);
}

// The table open so far is closed first, even if the new file then proves unreadable. Members are
// filled only after the last check, so a failure leaves the object closed.
bool CDbfTable::Open(const CString& path) {
    Close();
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes) || bytes.size() < 32 + kDescriptorSize + 1)
        return false;
    uint32_t count = Get32(&bytes[4]);
    size_t headerLength = Get16(&bytes[8]);
    size_t recordLength = Get16(&bytes[10]);
    // A record needs its flag and at least one field byte. This also rules out a zero divisor in
    // the record count check.
    if (headerLength < 32 + kDescriptorSize + 1 || headerLength > bytes.size() || recordLength < 2)
        return false;
    std::vector<DbfField> fields;
    std::vector<int> offsets;
    size_t sum = 1;
    size_t pos = 32;
    for (; pos + kDescriptorSize <= headerLength && bytes[pos] != kHeaderEnd;
         pos += kDescriptorSize) {
        const uint8_t* d = &bytes[pos];
        DbfField f;
        size_t n = 0;
        while (n < 11 && d[n] != 0)
            ++n;
        f.name.assign(reinterpret_cast<const char*>(d), n);
        while (!f.name.empty() && f.name.back() == ' ')
            f.name.pop_back();
        f.type = static_cast<char>(d[11]);
        f.width = d[16];
        f.decimals = d[17];
        if (f.name.empty() || f.width == 0)
            return false;
        offsets.push_back(static_cast<int>(sum));
        sum += static_cast<size_t>(f.width);
        fields.push_back(f);
    }
    // The descriptors must stop at the end mark inside the header, and flag plus widths must add
    // up to the stated record length, because the offsets are computed from the widths alone.
    if (fields.empty() || pos >= headerLength || bytes[pos] != kHeaderEnd || sum != recordLength)
        return false;
    // Every record announced by the header must be there.
    if (count > (bytes.size() - headerLength) / recordLength)
        return false;
    // The header is kept byte for byte, with anything after the end mark, so that a later write
    // changes just the date and the count.
    m_header.assign(bytes.begin(), bytes.begin() + static_cast<long>(headerLength));
    m_records.assign(bytes.begin() + static_cast<long>(headerLength),
                     bytes.begin() + static_cast<long>(headerLength + count * recordLength));
    m_fields = std::move(fields);
    m_offsets = std::move(offsets);
    m_recordLength = static_cast<int>(recordLength);
    m_count = count;
    // Memory and file agree now, so the first unwritten record is one past the last.
    m_firstDirty = count;
    m_dirty = false;
    m_path = path;
    m_open = true;
    m_index.reset();
    m_tag = nullptr;
    m_buffer.assign(recordLength, ' ');
    // Sizes the buffer by m_recordLength, so it has to come after that is set.
    SetEof();
    return true;
}

// Flush must run while m_open still holds, as it refuses a closed table. Everything is released
// even when it fails: unsaved changes are then gone, and the result is the only sign of it.
bool CDbfTable::Close() {
    if (!m_open)
        return true;
    bool ok = Flush();
    m_open = false;
    m_index.reset();
    m_tag = nullptr;
    m_header.clear();
    m_records.clear();
    m_records.shrink_to_fit();
    m_fields.clear();
    m_offsets.clear();
    m_buffer.clear();
    m_count = 0;
    m_recno = 0;
    m_entry = -1;
    m_dirty = false;
    return ok;
}

bool CDbfTable::Flush() {
    if (!m_open)
        return false;
    bool ok = true;
    if (m_dirty)
        ok = WriteTable();
    // Tried even after a failed table write; either failure makes the result false.
    if (m_index && !m_index->Write())
        ok = false;
    return ok;
}

// Writes the header and the records from m_firstDirty on. With a 129-byte header, 20-byte records,
// 100 of them saved and 2 appended, it seeks to 129 + 2000, writes 40 bytes and the end mark, and
// sets the length to 2170.
bool CDbfTable::WriteTable() {
    StampDate(m_header);
    Set32(&m_header[4], m_count);
    CFile f;
    // Without modeNoTruncate the saved records, which are not written again, would be lost.
    if (!f.Open(m_path, CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate))
        return false;
    try {
        f.Write(m_header.data(), static_cast<UINT>(m_header.size()));
        size_t from = static_cast<size_t>(m_firstDirty) * static_cast<size_t>(m_recordLength);
        f.Seek(static_cast<LONGLONG>(m_header.size() + from), CFile::begin);
        f.Write(m_records.data() + from, static_cast<UINT>(m_records.size() - from));
        const uint8_t end = kFileEnd;
        f.Write(&end, 1);
        // Cuts off the old tail when the table has become shorter, as after Pack.
        f.SetLength(m_header.size() + m_records.size() + 1);
        f.Close();
    } catch (const CFileException&) {
        // m_dirty and m_firstDirty stay as they were, so the next Flush tries the same records
        // again.
        return false;
    }
    m_firstDirty = m_count;
    m_dirty = false;
    return true;
}

namespace {

template <class Char>
int FindFieldIn(const std::vector<DbfField>& fields, std::basic_string_view<Char> name) {
    // Folds only a to z, independent of the locale.
    auto upper = [](auto c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string& f = fields[i].name;
        if (f.size() != name.size())
            continue;
        size_t k = 0;
        while (k < f.size() && static_cast<unsigned>(upper(static_cast<unsigned char>(f[k]))) ==
                                   static_cast<unsigned>(upper(name[k])))
            ++k;
        if (k == f.size())
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

int CDbfTable::FindField(std::string_view name) const {
    return FindFieldIn(m_fields, name);
}

int CDbfTable::FindField(std::wstring_view name) const {
    return FindFieldIn(m_fields, name);
}

// The pointer leads into m_records, so it must not be kept across Append, Reserve, Pack or Close.
const uint8_t* CDbfTable::GetRecordData(uint32_t recno) const {
    if (recno < 1 || recno > m_count)
        return nullptr;
    return m_records.data() + static_cast<size_t>(recno - 1) * m_recordLength;
}

// Looks at the record buffer, not at the stored record; after BlankBuffer the answer is false.
bool CDbfTable::IsDeleted() const {
    return !m_buffer.empty() && m_buffer[0] == '*';
}

// The blank first byte marks the record as not deleted. The current record number does not change.
void CDbfTable::BlankBuffer() {
    if (m_open)
        m_buffer.assign(static_cast<size_t>(m_recordLength), ' ');
}

void CDbfTable::AssignString(int field, std::string_view bytes) {
    if (!m_open || field < 0 || field >= GetFieldCount())
        return;
    size_t width = static_cast<size_t>(m_fields[field].width);
    uint8_t* p = m_buffer.data() + m_offsets[field];
    size_t n = std::min(width, bytes.size());
    std::memcpy(p, bytes.data(), n);
    std::memset(p + n, ' ', width - n);
}

// The decimals come from the caller, not from the field. In a field of width 6 with 2 decimals,
// 3.5 is stored as two blanks and 3.50, while 12345.67 needs 8 characters and gives six asterisks.
void CDbfTable::AssignNumber(int field, double value, int decimals) {
    if (!m_open || field < 0 || field >= GetFieldCount())
        return;
    const size_t width = static_cast<size_t>(m_fields[field].width);
    char buf[400];
    // NaN and infinity count as length 0 and so end as asterisks too.
    size_t n = std::isfinite(value) ? FormatFixed(value, decimals, buf, sizeof(buf)) : 0;
    uint8_t* p = m_buffer.data() + m_offsets[field];
    if (n == 0 || n > width) {
        std::memset(p, '*', width);
        return;
    }
    std::memset(p, ' ', width - n);
    std::memcpy(p + width - n, buf, n);
}

std::string CDbfTable::GetFieldText(int field) const {
    if (!m_open || field < 0 || field >= GetFieldCount())
        return std::string();
    return std::string(reinterpret_cast<const char*>(m_buffer.data() + m_offsets[field]),
                       static_cast<size_t>(m_fields[field].width));
}

double CDbfTable::GetFieldNumber(int field) const {
    std::string text = GetFieldText(field);
    size_t p = text.find_first_not_of(' ');
    if (p == std::string::npos)
        return 0.0;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    if (text[p] == '+')
        ++p;
    double value = 0.0;
    auto r = std::from_chars(text.data() + p, text.data() + text.size(), value,
                             std::chars_format::fixed | std::chars_format::scientific);
    // A field filled with asterisks by AssignNumber ends here and reads as 0.
    if (r.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

// The buffer goes in as it stands, flag byte included, and afterwards still holds the new current
// record, so nothing needs loading.
bool CDbfTable::Append() {
    if (!m_open || m_count == UINT32_MAX)
        return false;
    m_records.insert(m_records.end(), m_buffer.begin(), m_buffer.end());
    ++m_count;
    m_dirty = true;
    m_recno = m_count;
    m_entry = -1;
    // Comes after the count is raised, because GetRecordData returns null for numbers above
    // m_count.
    if (m_index)
        m_index->Add(*this, m_count);
    return true;
}

void CDbfTable::Reserve(uint32_t records) {
    // Dividing instead of multiplying keeps the test itself from overflowing.
    if (m_open && records <= (SIZE_MAX - m_records.size()) / static_cast<size_t>(m_recordLength))
        m_records.reserve(m_records.size() + static_cast<size_t>(records) * m_recordLength);
}

bool CDbfTable::OpenIndex(const CString& path) {
    if (!m_open)
        return false;
    // Built apart from m_index, so a failed open leaves the attached index and the selected tag in
    // place.
    auto index = std::make_unique<CDbfIndex>();
    if (!index->Open(path, *this))
        return false;
    m_index = std::move(index);
    m_tag = nullptr;
    m_entry = -1;
    return true;
}

bool CDbfTable::CreateIndex(const CString& path, const std::string& tagName,
                            const std::string& expression, const std::string& filter) {
    if (!m_open)
        return false;
    auto index = std::make_unique<CDbfIndex>();
    if (!index->Create(path, *this, tagName, expression, filter))
        return false;
    m_index = std::move(index);
    // The old pointer belonged to the index just replaced; the caller has to select a tag again.
    m_tag = nullptr;
    m_entry = -1;
    return true;
}

// The current record stays, but its place is forgotten, as it differs from tag to tag. After an
// unknown name Top and Skip use record order and Seek returns kDbfError.
bool CDbfTable::SelectTag(const std::string& name) {
    m_tag = m_index ? m_index->FindTag(name) : nullptr;
    m_entry = -1;
    return m_tag != nullptr;
}

bool CDbfTable::Reindex() {
    if (!m_index)
        return false;
    m_index->Rebuild(*this);
    // Places from before the rebuild may no longer hold.
    m_entry = -1;
    return true;
}

void CDbfTable::LoadBuffer() {
    const uint8_t* r = GetRecordData(m_recno);
    if (r)
        m_buffer.assign(r, r + m_recordLength);
}

// Blanks the buffer as well, so at the end of the file fields read as blanks or 0 rather than as
// the last record.
void CDbfTable::SetEof() {
    m_recno = 0;
    m_entry = -1;
    m_buffer.assign(static_cast<size_t>(m_recordLength), ' ');
}

// m_entry is a cache in which -1 means not known. Moves in record order need not reset it: without
// a tag it is not consulted, and SelectTag clears it.
long CDbfTable::CurrentEntry() {
    if (!m_tag || m_recno == 0)
        return -1;
    if (m_entry < 0)
        m_entry = m_tag->Find(m_recno);
    return m_entry;
}

// A place outside the tag, negative or past the last entry, moves to the end of the file; Seek,
// Top and Skip rely on this instead of checking bounds.
int CDbfTable::PositionOnEntry(long entry) {
    const auto& entries = m_tag->Entries();
    if (entry < 0 || static_cast<size_t>(entry) >= entries.size()) {
        SetEof();
        return kDbfEof;
    }
    m_recno = entries[static_cast<size_t>(entry)];
    m_entry = entry;
    LoadBuffer();
    return kDbfSuccess;
}

// With keys ABEL, BAKER and BAXTER, BA finds BAKER with kDbfSuccess, AC stops on BAKER with
// kDbfAfter, and C gives kDbfEof.
int CDbfTable::Seek(const std::string& key) {
    if (!m_open || !m_tag)
        return kDbfError;
    size_t i = m_tag->LowerBound(key);
    if (PositionOnEntry(static_cast<long>(i)) != kDbfSuccess)
        return kDbfEof;
    return m_tag->Matches(i, key) ? kDbfSuccess : kDbfAfter;
}

// Meant to follow a Seek with the same key. A loop has to stop at the first result other than
// success: from the end of the file or a record without the key, the next call searches from the
// start and finds the first match again.
int CDbfTable::SeekNext(const std::string& key) {
    if (!m_open || !m_tag)
        return kDbfError;
    long e = CurrentEntry();
    if (e < 0 || !m_tag->Matches(static_cast<size_t>(e), key))
        return Seek(key);
    if (PositionOnEntry(e + 1) != kDbfSuccess)
        return kDbfEof;
    return m_tag->Matches(static_cast<size_t>(e + 1), key) ? kDbfSuccess : kDbfAfter;
}

// In record order deleted records are visited too; callers can ask IsDeleted.
int CDbfTable::Top() {
    if (!m_open)
        return kDbfError;
    if (m_tag)
        return PositionOnEntry(0);
    if (m_count == 0) {
        SetEof();
        return kDbfEof;
    }
    m_recno = 1;
    LoadBuffer();
    return kDbfSuccess;
}

int CDbfTable::Skip() {
    if (!m_open)
        return kDbfError;
    if (m_recno == 0)
        return kDbfEof;
    if (m_tag) {
        long e = CurrentEntry();
        // A current record with no place in the tag has no successor there, so the move ends at
        // the end of the file.
        return PositionOnEntry(e < 0 ? -1 : e + 1);
    }
    if (m_recno >= m_count) {
        SetEof();
        return kDbfEof;
    }
    ++m_recno;
    LoadBuffer();
    return kDbfSuccess;
}

// Later records move up and change their numbers: if 2 of 3 is deleted, record 3 becomes 2. Record
// numbers held by callers are void afterwards, and the table is left at the end of the file.
bool CDbfTable::Pack() {
    if (!m_open)
        return false;
    std::vector<uint8_t> kept;
    kept.reserve(m_records.size());
    uint32_t count = 0;
    for (uint32_t r = 1; r <= m_count; ++r) {
        const uint8_t* p = GetRecordData(r);
        if (p[0] == '*')
            continue;
        kept.insert(kept.end(), p, p + m_recordLength);
        ++count;
    }
    m_records = std::move(kept);
    m_count = count;
    // Any record may have moved, so the whole block is written again.
    m_firstDirty = 0;
    m_dirty = true;
    if (m_index)
        m_index->Rebuild(*this);
    SetEof();
    return Flush();
}
