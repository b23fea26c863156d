/*
 * Wraps one DBF table and its index behind calls that take wide strings and field names. Open() is
 * the centre: it makes the file writable, opens the table, brings the index into step and works
 * out the key length, and only then stores the table in m_table. A null m_table means closed, and
 * the other methods test it before they use the table. Searches shape their key with the stored
 * key length, while texts are converted to and from the ANSI code page at this boundary.
 */
#include "database/Datenbank.h"

#include "platform/DbfTable.h"
#include "platform/Encoding.h"
#include "platform/File.h"
#include "platform/System.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

// Texts of the table are in the Windows ANSI code page.
std::string ToAnsi(const CString& s) {
    return WideToCp1252(s.str());
}

// Tests for equality only, to the second: an index older than its table and one newer than it are
// treated alike.
bool SameLocalTime(time_t a, time_t b) {
    tm x{}, y{};
    localtime_r(&a, &x);
    localtime_r(&b, &y);
    return x.tm_year == y.tm_year && x.tm_mon == y.tm_mon && x.tm_mday == y.tm_mday &&
           x.tm_hour == y.tm_hour && x.tm_min == y.tm_min && x.tm_sec == y.tm_sec;
}

// DBF field names hold at most 10 characters, which "ENTW_EBENE" and "IMAGEINDEX" use up. "SERIE"
// must match the tag expression letter for letter, as Open() compares the two to find the key
// length of 50.
const std::vector<DbfField> kProfileFields = {{"SERIE", 'C', 50, 0},    {"ARTIKELNR", 'C', 30, 0},
                                              {"PROFILART", 'N', 8, 5}, {"ENTW_EBENE", 'C', 12, 0},
                                              {"AE", 'N', 8, 5},        {"WE", 'N', 8, 5},
                                              {"IE", 'N', 8, 5},        {"IY", 'N', 8, 5},
                                              {"PH", 'C', 30, 0},       {"IMAGEINDEX", 'N', 8, 5}};

} // namespace

// Defined here and not in the header, because the unique_ptr member needs the complete CDbfTable
// type.
CDatenbank::CDatenbank() = default;

CDatenbank::~CDatenbank() {
    Close();
}

bool CDatenbank::CreateProfileDb(const CString& path) {
    if (PathExists(path))
        return false;
    if (!CDbfTable::Create(path, kProfileFields))
        return false;
    // Goes through the normal Open(), which finds no usable index beside a new table and creates
    // it.
    return Open(path, L"MAINKEY", L"SERIE", L".NOT.DELETED()");
}

bool CDatenbank::Open(const CString& path, const CString& tagName, const CString& tagExpression,
                      const CString& tagFilter) {
    // A table that was open before is gone even if the new one fails to open.
    Close();
    // Clears the write protection (the permission bit, which counts even for root).
    if (FileExists(path))
        SetReadOnly(path, false);
    {
        // The inner block closes the probe again before the table opens the same file.
        CFile probe;
        if (!probe.Open(path, CFile::modeRead))
            return false;
    }
    // Both time stamps are read before their files are opened, so that opening cannot affect the
    // comparison.
    const time_t tableTime = GetLastWriteTime(path);
    auto table = std::make_unique<CDbfTable>();
    if (!table->Open(path))
        return false;

    const CString indexPath = path.Left(path.GetLength() - 3) + L"cdx";
    bool indexOpen = false;
    if (FileExists(indexPath) && GetFileSize(indexPath) > 0) {
        const time_t indexTime = GetLastWriteTime(indexPath);
        if (table->OpenIndex(indexPath)) {
            indexOpen = true;
            table->SelectTag(ToAnsi(tagName));
            if (!SameLocalTime(tableTime, indexTime))
                table->Reindex();
        }
    }
    // A failed index does not fail Open(): the table is then usable without a selected tag.
    if (!indexOpen &&
        table->CreateIndex(indexPath, ToAnsi(tagName), ToAnsi(tagExpression), ToAnsi(tagFilter)))
        table->SelectTag(ToAnsi(tagName));

    // With the expression "SERIE" this becomes 50, the width of that field. It stays 0 without a
    // tag or when the expression is more than a plain field name, and Key() then leaves keys as
    // they are.
    m_keyLength = 0;
    if (const CDbfTag* tag = table->GetSelectedTag())
        for (int i = 0; i < table->GetFieldCount(); ++i)
            if (table->GetField(i).name == tag->expression)
                m_keyLength = table->GetField(i).width;
    m_table = std::move(table);
    return true;
}

void CDatenbank::Close() {
    if (!m_table)
        return;
    if (m_packOnClose)
        m_table->Pack();
    m_table->Close();
    m_table.reset();
    m_keyLength = 0;
}

bool CDatenbank::Flush() {
    return m_table && m_table->Flush();
}

bool CDatenbank::IsOpen() const {
    return m_table != nullptr;
}

// With a key length of 50, a name of 5 characters gets 45 blanks and one of 60 loses its last 10.
// Padding comes before the conversion, so lengths are counted in characters.
std::string CDatenbank::Key(const CString& key) const {
    CString k = key;
    const int n = k.GetLength();
    if (n >= 2 && n < m_keyLength)
        k += CString(L' ', m_keyLength - n);
    else if (m_keyLength > 0 && n > m_keyLength)
        k = k.Left(m_keyLength);
    return ToAnsi(k);
}

int CDatenbank::Seek(const CString& key) {
    return m_table ? m_table->Seek(Key(key)) : kDbfError;
}

int CDatenbank::SeekNext(const CString& key) {
    return m_table ? m_table->SeekNext(Key(key)) : kDbfError;
}

// Walks the records one by one instead of using the index, and leaves the table on the match.
// GetString has already dropped trailing blanks from the field, so a value that ends in a blank
// matches nothing.
int CDatenbank::FindTrimmed(const CString& fieldName, const CString& value) {
    if (!m_table)
        return kDbfError;
    CString wanted = value;
    wanted.TrimLeft();
    for (int r = m_table->Top();; r = m_table->Skip()) {
        if (r != kDbfSuccess)
            return r;
        CString text = GetString(fieldName);
        text.TrimLeft();
        if (text == wanted)
            return kDbfSuccess;
    }
}

int CDatenbank::Top() {
    return m_table ? m_table->Top() : kDbfError;
}

int CDatenbank::Skip() {
    return m_table ? m_table->Skip() : kDbfError;
}

int CDatenbank::Field(const CString& name) const {
    return m_table ? m_table->FindField(std::wstring_view(name.str())) : -1;
}

void CDatenbank::SetString(const CString& fieldName, const CString& text) {
    SetString(Field(fieldName), text);
}

void CDatenbank::SetString(int field, const CString& text) {
    if (!m_table || field < 0 || field >= m_table->GetFieldCount())
        return;
    // Converted only as far as the field reaches.
    char bytes[256];
    // The shorter of text and field width; the widest profile field takes 50 of the buffer's
    // bytes.
    const size_t n = std::min<size_t>(text.str().size(), m_table->GetField(field).width);
    for (size_t i = 0; i < n; ++i) {
        const wchar_t c = text.str()[i];
        // Below 0x80 and from 0xA0 to 0xFF, code page 1252 has the same numbers as Unicode. Others
        // need the table: the euro sign U+20AC becomes 0x80.
        bytes[i] = (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) ? static_cast<char>(c)
                                                          : WideToCp1252(std::wstring(1, c))[0];
    }
    m_table->AssignString(field, std::string_view(bytes, n));
}

void CDatenbank::SetDouble(const CString& fieldName, double value) {
    SetDouble(Field(fieldName), value);
}

void CDatenbank::SetDouble(int field, double value) {
    // In a width of 8, two decimals leave five places before the point, where the five declared
    // decimals would leave two.
    if (m_table)
        m_table->AssignNumber(field, value, 2);
}

CString CDatenbank::GetString(const CString& fieldName) const {
    if (!m_table)
        return CString();
    std::string text = m_table->GetFieldText(Field(fieldName));
    // Leading blanks stay in the text, which is why FindTrimmed removes them itself.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    return CString(Cp1252ToWide(text));
}

double CDatenbank::GetDouble(const CString& fieldName) const {
    return m_table ? m_table->GetFieldNumber(Field(fieldName)) : 0.0;
}

// Call this before filling a new row: fields that the caller does not set, such as ENTW_EBENE in
// the import, then stay blank.
void CDatenbank::BlankRecord() {
    if (m_table)
        m_table->BlankBuffer();
}

void CDatenbank::Reserve(long records) {
    // The sign is tested before the cast, which would turn -1 into 4294967295.
    if (m_table && records > 0)
        m_table->Reserve(static_cast<uint32_t>(records));
}

bool CDatenbank::Append() {
    return m_table && m_table->Append();
}

int CDatenbank::GetFieldCount() const {
    return m_table ? m_table->GetFieldCount() : 0;
}

long CDatenbank::GetRecordCount() const {
    return m_table ? static_cast<long>(m_table->GetRecordCount()) : 0;
}
