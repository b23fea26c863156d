#pragma once
// A thin wrapper of SQLite 3: a connection, a prepared command and a forward reader, with
// failures thrown as CSQLiteError.
#include <chrono>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace dbw_sqlite {

// A failure of the database or of the wrapper's use, with its message.
class CSQLiteError : public std::runtime_error {
public:
    explicit CSQLiteError(const std::string& message) : std::runtime_error(message) {}
    std::string GetMessage() const { return what(); }
};

// One database handle (none until opened).
class CConnection {
public:
    CConnection() = default;
    ~CConnection();
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;

    // Throws "unable to open database".
    void Open(const std::wstring& path);
    // Opens for reading only, for a file that need not be trusted: its schema runs no
    // function with side effects, and no text or blob grows beyond maxValueBytes.
    void OpenReadOnly(const std::wstring& path, int maxValueBytes);
    // Statements of the connection stop with an error once limit has passed from now.
    void SetTimeLimit(std::chrono::milliseconds limit);
    void Close();
    std::string GetErrorMessage() const;
    sqlite3* GetHandle() const { return m_db; }

private:
    static int OnProgress(void* connection);
    sqlite3* m_db = nullptr;
    std::chrono::steady_clock::time_point m_deadline;
};

class CReader;

// A prepared statement of a connection.
class CCommand {
public:
    // Throws the connection's error text when the statement cannot be prepared.
    CCommand(CConnection& connection, const std::wstring& statement);
    ~CCommand();
    CCommand(const CCommand&) = delete;
    CCommand& operator=(const CCommand&) = delete;

    CReader ExecuteReader();
    int GetColumnCount() const { return m_nColumns; }
    int GetReaderCount() const { return m_nReaders; }

private:
    friend class CReader;
    CConnection& m_Connection;
    sqlite3_stmt* m_pStatement = nullptr;
    int m_nColumns = 0;
    int m_nReaders = 0;
};

// Steps through the rows of a command; closing it resets the command when it was the last.
class CReader {
public:
    explicit CReader(CCommand& command);
    CReader(CReader&& other) noexcept;
    CReader& operator=(CReader&&) = delete;
    CReader(const CReader&) = delete;
    ~CReader();

    // True on a row, false after the last; throws "reader is closed" or the database's text.
    bool Read();
    void Close();
    bool IsClosed() const { return m_pCommand == nullptr; }

    // Columns by index; they throw "reader is closed" and "index out of range".
    int GetInt(int column) const;
    // The column's bytes as stored (UTF-8 text).
    std::string GetString(int column) const;
    std::wstring GetWString(int column) const;

private:
    void Check(int column) const;
    CCommand* m_pCommand;
};

} // namespace dbw_sqlite
