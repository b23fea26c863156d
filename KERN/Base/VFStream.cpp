/*
 * Wraps a POSIX descriptor as a stream with 32-bit size and position. The constructor opens and
 * measures the file or throws. Afterwards m_nPosition mirrors the descriptor's offset: MoveTo,
 * Read and Write advance it only on full success, and Rewind realigns the descriptor after a short
 * transfer. Seek may go past the end and answers 0 on failure, while SeekChecked throws for
 * targets beyond m_nSize.
 */
#include "KERN/Base/VFStream.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VTools {

namespace {

// Size and position are stored as 32-bit values, so larger offsets are refused.
constexpr std::int64_t kMaxOffset = UINT32_MAX;

} // namespace

VFStream::VFStream(const char* path, std::uint32_t mode, std::uint32_t)
    : m_nSize(0), m_nPosition(0), m_hFile(-1) {
    // Share modes have no counterpart on POSIX files; others may always open the file.
    if (!path || !*path)
        throw EStreamExcept(EStreamExcept::eOpenFailed);
    if (mode == CREATE) {
        m_hFile = open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (m_hFile < 0)
            throw EStreamExcept(EStreamExcept::eCreateFailed);
    } else {
        static const int kAccess[3] = {O_RDONLY, O_WRONLY, O_RDWR};
        // The low two bits choose the access: 0 reads, 1 writes, 2 does both. 3 has no table entry
        // and is refused.
        std::uint32_t access = mode & 3;
        if (access == 3)
            throw EStreamExcept(EStreamExcept::eOpenFailed);
        m_hFile = open(path, kAccess[access] | O_CLOEXEC);
        if (m_hFile < 0)
            throw EStreamExcept(EStreamExcept::eOpenFailed);
        struct stat st;
        // POSIX lets a directory be opened for reading, so the type is checked separately.
        if (fstat(m_hFile, &st) != 0 || S_ISDIR(st.st_mode)) {
            // The destructor does not run when a constructor throws, so the descriptor is closed
            // here.
            close(m_hFile);
            m_hFile = -1;
            throw EStreamExcept(EStreamExcept::eOpenFailed);
        }
    }
    // The size is measured by seeking, so a file that cannot seek, such as a pipe, fails the test
    // below.
    off_t start = lseek(m_hFile, 0, SEEK_CUR);
    off_t end = lseek(m_hFile, 0, SEEK_END);
    if (start < 0 || end < start || end - start > kMaxOffset) {
        close(m_hFile);
        m_hFile = -1;
        throw EStreamExcept(EStreamExcept::eOpenFailed);
    }
    m_nSize = static_cast<std::uint32_t>(end - start);
    lseek(m_hFile, 0, SEEK_SET);
}

VFStream::~VFStream() {
    if (m_hFile >= 0)
        close(m_hFile);
}

bool VFStream::MoveTo(std::int64_t offset, int whence) {
    off_t cur = lseek(m_hFile, 0, SEEK_CUR);
    off_t r = lseek(m_hFile, static_cast<off_t>(offset), whence);
    if (r < 0)
        return false;
    if (r > kMaxOffset) {
        // The seek has already moved the descriptor, so it goes back to match the unchanged
        // m_nPosition.
        lseek(m_hFile, cur, SEEK_SET);
        return false;
    }
    m_nPosition = static_cast<std::uint32_t>(r);
    return true;
}

// Puts the file's offset back at the stream's position after a short transfer.
void VFStream::Rewind() {
    lseek(m_hFile, static_cast<off_t>(m_nPosition), SEEK_SET);
}

std::uint32_t VFStream::Read(void* buffer, std::uint32_t n) {
    if (m_hFile < 0)
        return 0;
    unsigned char* p = static_cast<unsigned char*>(buffer);
    std::uint32_t got = 0;
    while (got < n) {
        // One read may deliver less than asked, so the loop goes on until n bytes, the end of the
        // file or an error.
        ssize_t r = read(m_hFile, p + got, n - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        got += static_cast<std::uint32_t>(r);
    }
    if (got == n) {
        m_nPosition += n;
        return n;
    }
    // A short read reports the bytes it got but does not advance: at position 8 of a 10-byte file,
    // Read of 4 returns 2 and stays at 8.
    Rewind();
    return got;
}

std::uint32_t VFStream::Write(const void* buffer, std::uint32_t n) {
    if (m_hFile < 0)
        return 0;
    // The sum is taken in 64 bits so it cannot wrap; a block that would end past the limit is
    // refused before anything is written.
    if (static_cast<std::uint64_t>(m_nPosition) + n > kMaxOffset)
        return 0;
    const unsigned char* p = static_cast<const unsigned char*>(buffer);
    std::uint32_t put = 0;
    while (put < n) {
        ssize_t r = write(m_hFile, p + put, n - put);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        put += static_cast<std::uint32_t>(r);
    }
    // A short write answers 0 rather than the partial count, and the position stays where the
    // attempt began.
    if (put != n) {
        Rewind();
        return 0;
    }
    m_nPosition += n;
    if (m_nPosition > m_nSize)
        m_nSize = m_nPosition;
    return n;
}

std::uint32_t VFStream::Seek(std::int32_t origin, std::int32_t offset) {
    if (m_hFile < 0)
        throw EStreamExcept(EStreamExcept::eNotOpen);
    bool ok = false;
    switch (origin) {
    case 0:
        ok = MoveTo(offset, SEEK_SET);
        break;
    case 1:
        // The 64-bit sum admits negative offsets; a target before the start makes lseek fail.
        ok = MoveTo(static_cast<std::int64_t>(m_nPosition) + offset, SEEK_SET);
        break;
    case 2:
        ok = MoveTo(offset, SEEK_END);
        break;
    default:
        break;
    }
    // 0 means either a failure or a successful move to the start.
    return ok ? m_nPosition : 0;
}

void VFStream::SetSize(std::uint32_t n) {
    if (m_hFile < 0)
        throw EStreamExcept(EStreamExcept::eNotOpen);
    std::uint32_t old = m_nPosition;
    if (!MoveTo(n, SEEK_SET) || m_nPosition != n)
        return;
    bool cut = ftruncate(m_hFile, static_cast<off_t>(n)) == 0;
    m_nSize = n;
    if (!cut)
        throw EStreamExcept(EStreamExcept::eCutFailed);
    // Growing restores the old position, while shrinking below it leaves the stream at the new
    // end: from 100, size 200 gives 100 and size 40 gives 40. m_nSize must already be n for the
    // range check to pass.
    if (old < n)
        SeekChecked(0, old);
}

std::uint32_t VFStream::SeekChecked(std::int32_t origin, std::uint32_t offset) {
    switch (origin) {
    case 0:
        // The end itself is allowed. The range is tested before the open state, which decides the
        // code thrown.
        if (offset > m_nSize)
            throw EStreamExcept(EStreamExcept::eSeekOutside);
        if (m_hFile < 0)
            throw EStreamExcept(EStreamExcept::eNotOpen);
        return MoveTo(offset, SEEK_SET) ? m_nPosition : 0;
    case 1:
        // In 32 bits, position 10 plus 4294967295 would wrap to 9 and pass.
        if (static_cast<std::uint64_t>(m_nPosition) + offset > m_nSize)
            throw EStreamExcept(EStreamExcept::eSeekOutside);
        if (m_hFile < 0)
            throw EStreamExcept(EStreamExcept::eNotOpen);
        return MoveTo(static_cast<std::int64_t>(m_nPosition) + offset, SEEK_SET) ? m_nPosition : 0;
    case 2:
        // The offset is unsigned, so anything but 0 would lie past the end.
        if (offset != 0)
            throw EStreamExcept(EStreamExcept::eSeekOutside);
        return Seek(2, 0);
    default:
        return 0;
    }
}

std::uint32_t VFStream::GetSize() const {
    return m_nSize;
}

std::uint32_t VFStream::GetPosition() const {
    return m_nPosition;
}

} // namespace VTools
