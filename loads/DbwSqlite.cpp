/*
 * Wraps SQLite handles in objects that release them in their destructors. A connection is opened
 * first, a command prepares one statement on it, and the readers of that command step through its
 * rows. Readers point to their command and the command refers to its connection, so each must be
 * destroyed before the object it came from. Text crosses the border as UTF-16 or UTF-8 and is
 * converted here.
 */
#include "loads/DbwSqlite.h"

#include "platform/Encoding.h"

#include <sqlite3.h>

namespace dbw_sqlite {

namespace {

std::u16string ToUtf16(const std::wstring& s) {
    std::u16string out;
    out.reserve(s.size());
    for (wchar_t wc : s) {
        auto c = static_cast<char32_t>(wc);
        // Where wchar_t is wider than 16 bits, a character above U+FFFF becomes a surrogate pair:
        // U+1F600 leaves 0xF600, which gives 0xD83D and 0xDE00.
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c <= 0xFFFF ? c : 0xFFFD));
        }
    }
    return out;
}

std::wstring FromUtf16(const char16_t* s, size_t n) {
    std::wstring out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // Joins a pair into one code point: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. A surrogate without its partner becomes U+FFFD below.
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}

} // namespace

CConnection::~CConnection() {
    Close();
}

void CConnection::Open(const std::wstring& path) {
    Close();
    const std::u16string name = ToUtf16(path);
    if (sqlite3_open16(name.c_str(), &m_db) != SQLITE_OK) {
        // Even a failed open hands back a handle to release.
        Close();
        throw CSQLiteError("unable to open database");
    }
}

void CConnection::OpenReadOnly(const std::wstring& path, int maxValueBytes) {
    Close();
    const std::string name = WideToUtf8(path);
    // This call takes the path as UTF-8, and the read-only flag makes a missing file an error
    // instead of creating it.
    if (sqlite3_open_v2(name.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        Close();
        throw CSQLiteError("unable to open database");
    }
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // The limit covers whole rows as well as single values; a larger one makes the step fail,
    // which Read turns into an exception.
    sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, maxValueBytes);
}

void CConnection::SetTimeLimit(std::chrono::milliseconds limit) {
    if (!m_db)
        return;
    // One deadline for all later statements together, not a fresh allowance for each. The handler
    // belongs to the open handle, so the limit has to be set again after reopening.
    m_deadline = std::chrono::steady_clock::now() + limit;
    // Asked about every thousand virtual-machine steps.
    sqlite3_progress_handler(m_db, 1000, &CConnection::OnProgress, this);
}

int CConnection::OnProgress(void* connection) {
    const auto* self = static_cast<const CConnection*>(connection);
    // A nonzero result makes SQLite interrupt the running statement, so Read throws.
    return std::chrono::steady_clock::now() >= self->m_deadline ? 1 : 0;
}

void CConnection::Close() {
    if (m_db) {
        // A statement still open keeps the connection until it is finalized.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

std::string CConnection::GetErrorMessage() const {
    return m_db ? sqlite3_errmsg(m_db) : "unable to open database";
}

CCommand::CCommand(CConnection& connection, const std::wstring& statement)
    : m_Connection(connection) {
    const std::u16string text = ToUtf16(statement);
    if (!connection.GetHandle() ||
        sqlite3_prepare16(connection.GetHandle(), text.c_str(),
                          static_cast<int>(text.size() * sizeof(char16_t)), &m_pStatement,
                          nullptr) != SQLITE_OK) {
        // The destructor does not run when a constructor throws, so the statement is released
        // here; finalizing null does nothing.
        sqlite3_finalize(m_pStatement);
        m_pStatement = nullptr;
        throw CSQLiteError(connection.GetErrorMessage());
    }
    m_nColumns = sqlite3_column_count(m_pStatement);
}

CCommand::~CCommand() {
    sqlite3_finalize(m_pStatement);
}

CReader CCommand::ExecuteReader() {
    // Counts the readers that share the one statement. They also share its position, so a step of
    // one moves the others. Close takes the count back, which is why readers should come from here
    // and not from the CReader constructor.
    ++m_nReaders;
    return CReader(*this);
}

CReader::CReader(CCommand& command) : m_pCommand(&command) {}

CReader::CReader(CReader&& other) noexcept : m_pCommand(other.m_pCommand) {
    // The emptied source no longer closes anything, so the reader is counted down once.
    other.m_pCommand = nullptr;
}

CReader::~CReader() {
    Close();
}

bool CReader::Read() {
    if (!m_pCommand)
        throw CSQLiteError("reader is closed");
    switch (sqlite3_step(m_pCommand->m_pStatement)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        throw CSQLiteError(m_pCommand->m_Connection.GetErrorMessage());
    }
}

void CReader::Close() {
    if (!m_pCommand)
        return;
    if (--m_pCommand->m_nReaders == 0)
        sqlite3_reset(m_pCommand->m_pStatement);
    m_pCommand = nullptr;
}

void CReader::Check(int column) const {
    if (!m_pCommand)
        throw CSQLiteError("reader is closed");
    if (column < 0 || column > m_pCommand->m_nColumns - 1)
        throw CSQLiteError("index out of range");
}

int CReader::GetInt(int column) const {
    Check(column);
    // SQLite converts the value: NULL and text that does not start with a number give 0.
    return sqlite3_column_int(m_pCommand->m_pStatement, column);
}

std::string CReader::GetString(int column) const {
    Check(column);
    sqlite3_stmt* s = m_pCommand->m_pStatement;
    // The text must be fetched before its size, because fetching may convert the value and the
    // size then refers to the converted form. The bytes are copied, as the pointer lasts only
    // until the next step or conversion; NULL gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    const int n = sqlite3_column_bytes(s, column);
    return text ? std::string(text, static_cast<size_t>(n)) : std::string();
}

std::wstring CReader::GetWString(int column) const {
    Check(column);
    sqlite3_stmt* s = m_pCommand->m_pStatement;
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(s, column));
    const int n = sqlite3_column_bytes16(s, column);
    // The size is in bytes, so half of it is the number of UTF-16 units.
    return text ? FromUtf16(text, static_cast<size_t>(n) / 2) : std::wstring();
}

} // namespace dbw_sqlite
