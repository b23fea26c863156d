/*
 * Does unbuffered binary file access on a POSIX descriptor and turns failed system calls into
 * CFileException. Open sets m_fd, and -1 marks a closed file: reading, writing, seeking and the
 * length calls then throw, while Flush, Close and Abort do nothing. Paths are converted to UTF-8
 * before they reach the system. CauseFromErrno maps most errors to a portable cause, and the
 * exception also carries the errno value.
 */
#include "platform/File.h"

#include "platform/Encoding.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Several errors share one cause, so m_lOsError is needed to tell, say, EROFS from EACCES.
int CauseFromErrno(int e) {
    switch (e) {
    case ENOENT:
        return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
        return CFileException::badPath;
    case EMFILE:
    case ENFILE:
        return CFileException::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return CFileException::accessDenied;
    case ENOSPC:
        return CFileException::diskFull;
    case EIO:
        return CFileException::hardIO;
    default:
        return CFileException::genericException;
    }
}
} // namespace

CFileException::CFileException(int cause, int osError, const CString& fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {
    // Built here so that what(), which is noexcept, only has to return a pointer.
    m_what = "file error " + std::to_string(cause) + " (" + std::to_string(osError) +
             "): " + WideToUtf8(fileName.str());
}

CFile::CFile(const CString& path, UINT flags) {
    CFileException e;
    // The destructor does not run when a constructor throws; that leaks nothing, because a failed
    // Open leaves no descriptor behind.
    if (!Open(path, flags, &e))
        throw e;
}

// Close can throw, and an exception leaving a destructor would end the program.
CFile::~CFile() { Abort(); }

bool CFile::Open(const CString& path, UINT flags, CFileException* error) {
    // A file already open is closed first, even if the new one then cannot be opened. m_path
    // changes only on success.
    Abort();
    int oflags = 0;
    switch (flags & 3) {
    case modeWrite:
        oflags = O_WRONLY;
        break;
    case modeReadWrite:
        oflags = O_RDWR;
        break;
    default:
        oflags = O_RDONLY;
        break;
    }
    // modeCreate alone empties an existing file; together with modeNoTruncate it keeps the
    // contents and creates the file only when it is missing.
    if (flags & modeCreate) {
        oflags |= O_CREAT;
        if (!(flags & modeNoTruncate))
            oflags |= O_TRUNC;
    }
    // Keeps the descriptor from passing to programs started through exec.
    oflags |= O_CLOEXEC;
    std::string p = WideToUtf8(path.str());
    int fd = ::open(p.c_str(), oflags, 0644);
    if (fd < 0) {
        if (error)
            *error = CFileException(CauseFromErrno(errno), errno, path);
        return false;
    }
    struct stat st;
    // The system lets a directory be opened for reading, so it is refused here with the error that
    // opening it for writing would give.
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = CFileException(CFileException::accessDenied, EISDIR, path);
        return false;
    }
    m_fd = fd;
    m_path = path;
    return true;
}

UINT CFile::Read(void* buf, UINT count) {
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, 0, m_path);
    UINT done = 0;
    auto* p = static_cast<char*>(buf);
    // One read may deliver less than asked, so the loop runs until the buffer is full or a read
    // returns 0 at the end of the file.
    while (done < count) {
        ssize_t n = ::read(m_fd, p + done, count - done);
        if (n < 0) {
            // A signal interrupted the call before any byte was moved, so it is simply repeated.
            if (errno == EINTR)
                continue;
            throw CFileException(CauseFromErrno(errno), errno, m_path);
        }
        if (n == 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buf, UINT count) {
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, 0, m_path);
    UINT done = 0;
    auto* p = static_cast<const char*>(buf);
    while (done < count) {
        ssize_t n = ::write(m_fd, p + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw CFileException(CauseFromErrno(errno), errno, m_path);
        }
        // A write may take only part of the data; the next round continues behind it.
        done += static_cast<UINT>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, 0, m_path);
    // Any value other than current or end counts from the beginning.
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    off_t r = ::lseek(m_fd, offset, whence);
    if (r < 0)
        throw CFileException(CFileException::badSeek, errno, m_path);
    return static_cast<ULONGLONG>(r);
}

ULONGLONG CFile::GetLength() const {
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, 0, m_path);
    struct stat st;
    if (fstat(m_fd, &st) != 0)
        throw CFileException(CauseFromErrno(errno), errno, m_path);
    return static_cast<ULONGLONG>(st.st_size);
}

ULONGLONG CFile::GetPosition() const {
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, 0, m_path);
    // Moving by 0 from the current place reports the position without changing it.
    off_t r = ::lseek(m_fd, 0, SEEK_CUR);
    if (r < 0)
        throw CFileException(CFileException::badSeek, errno, m_path);
    return static_cast<ULONGLONG>(r);
}

void CFile::SetLength(ULONGLONG len) {
    if (m_fd < 0 || ::ftruncate(m_fd, static_cast<off_t>(len)) != 0)
        throw CFileException(CFileException::hardIO, errno, m_path);
}

void CFile::Flush() {
    // fsync gives EINVAL for descriptors that cannot be synchronized, such as pipes; that is not
    // treated as an error.
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL)
        throw CFileException(CFileException::hardIO, errno, m_path);
}

void CFile::Close() {
    if (m_fd < 0)
        return;
    int fd = m_fd;
    // Cleared before the close, so that even when this throws the object counts as closed and the
    // destructor cannot close the same number again.
    m_fd = -1;
    if (::close(fd) != 0)
        throw CFileException(CFileException::hardIO, errno, m_path);
}

void CFile::Abort() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void CFile::Remove(const CString& path) {
    if (::unlink(WideToUtf8(path.str()).c_str()) != 0)
        throw CFileException(CauseFromErrno(errno), errno, path);
}

void CFile::Rename(const CString& from, const CString& to) {
    // An existing target is replaced. The exception names only the source, whichever path caused
    // the failure.
    if (::rename(WideToUtf8(from.str()).c_str(), WideToUtf8(to.str()).c_str()) != 0)
        throw CFileException(CauseFromErrno(errno), errno, from);
}
