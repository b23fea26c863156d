#pragma once
// Binary file with exceptions on failure.
#include "platform/String.h"
#include "platform/Types.h"

#include <exception>

// A failed file operation.
class CFileException : public std::exception {
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };
    CFileException(int cause = none, int osError = 0, const CString& fileName = CString());
    const char* what() const noexcept override { return m_what.c_str(); }
    int m_cause;
    int m_lOsError;
    CString m_strFileName;

private:
    std::string m_what;
};

// A file opened for binary reading and/or writing.
class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareDenyNone = 0x0040,
        shareDenyWrite = 0x0020,
        shareExclusive = 0x0010,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeBinary = 0x8000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens or throws CFileException.
    CFile(const CString& path, UINT flags);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    // Opens; on failure fills *error (when given) and returns false.
    bool Open(const CString& path, UINT flags, CFileException* error = nullptr);
    // Reads up to count bytes; returns the number read (fewer at the end of the file).
    UINT Read(void* buf, UINT count);
    // Writes all bytes or throws.
    void Write(const void* buf, UINT count);
    ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    ULONGLONG GetLength() const;
    ULONGLONG GetPosition() const;
    void SetLength(ULONGLONG len);
    void Flush();
    void Close();
    // Closes without throwing.
    void Abort();
    bool IsOpen() const { return m_fd >= 0; }
    CString GetFilePath() const { return m_path; }

    static void Remove(const CString& path);
    static void Rename(const CString& from, const CString& to);

private:
    int m_fd = -1;
    CString m_path;
};
