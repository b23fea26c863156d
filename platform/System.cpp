/*
 * Answers file, folder and environment queries through POSIX calls, turning wide paths into UTF-8
 * on the way in and results back into wide text on the way out. File failures come back as false,
 * empty text, -1 or 0, and the whole-file helpers turn CFileException into false for that reason.
 * Both temporary-file makers build on GetTempFolder, and CopyFileNoOverwrite reads its source
 * through ReadWholeFile. The one piece of shared state is the module name override, which takes
 * precedence over the real program path.
 */
#include "platform/System.h"

#include "platform/Encoding.h"
#include "platform/File.h"
#include "platform/SafeWrite.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string N(const CString& s) {
    return WideToUtf8(s.str());
}
} // namespace

namespace {
CString g_moduleOverride;
}

void OverrideModuleFileName(const CString& path) {
    g_moduleOverride = path;
}

CString GetModuleFileName() {
    if (!g_moduleOverride.IsEmpty())
        return g_moduleOverride;
    char buf[4096];
    // readlink adds no terminator, so one byte is held back for it and at most 4095 bytes of the
    // path are taken.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0)
        return CString();
    buf[n] = 0;
    return CString(Utf8ToWide(buf));
}

CString GetEnvironmentVariable(const wchar_t* name) {
    const char* v = std::getenv(WideToUtf8(name).c_str());
    // An unset variable and one set to nothing both give empty text; HasEnvironmentVariable tells
    // them apart.
    return v ? CString(Utf8ToWide(v)) : CString();
}

bool HasEnvironmentVariable(const wchar_t* name) {
    return std::getenv(WideToUtf8(name).c_str()) != nullptr;
}

static bool IsAbsolute(const CString& p) {
    // The empty test must come first, because indexing empty text throws.
    return !p.IsEmpty() && p[0] == L'/';
}

CString GetUserAppDataFolder() {
    CString appData = GetEnvironmentVariable(L"APPDATA");
    // A relative value counts as unset, and the next variable is tried.
    if (IsAbsolute(appData))
        return appData.TrimRight(L'/');
    CString xdg = GetEnvironmentVariable(L"XDG_DATA_HOME");
    if (IsAbsolute(xdg))
        return xdg.TrimRight(L'/');
    CString home = GetEnvironmentVariable(L"HOME");
    if (!IsAbsolute(home))
        home = L"/tmp";
    // Trimming before appending avoids a doubled separator: "/home/u/" gives
    // "/home/u/.local/share", and "/" gives "/.local/share".
    home.TrimRight(L'/');
    return home + L"/.local/share";
}

CString GetTempFolder() {
    CString t = GetEnvironmentVariable(L"TMPDIR");
    if (!IsAbsolute(t))
        t = L"/tmp";
    t.TrimRight(L'/');
    return t + L"/";
}

bool CreateDirectory(const CString& path) {
    // Makes one level only: it fails when the parent is missing, and also when the path already
    // exists.
    return ::mkdir(N(path).c_str(), 0755) == 0;
}

bool PathExists(const CString& path) {
    struct stat st;
    // stat follows symbolic links, so a link whose target is gone counts as absent.
    return ::stat(N(path).c_str(), &st) == 0;
}

bool DirectoryExists(const CString& path) {
    struct stat st;
    return ::stat(N(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileExists(const CString& path) {
    struct stat st;
    return ::stat(N(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DeleteFile(const CString& path) {
    return ::unlink(N(path).c_str()) == 0;
}

bool CopyFileNoOverwrite(const CString& src, const CString& dst) {
    std::vector<uint8_t> bytes;
    // The source is read completely before the target is created, so an unreadable source leaves
    // no target behind.
    if (!ReadWholeFile(src, bytes))
        return false;
    // O_EXCL makes the existence test and the creation one step, so a file that appears at dst in
    // the meantime is not overwritten.
    int fd = ::open(N(dst).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    size_t done = 0;
    // write may accept only part of the data, so the loop continues from what is done; a call
    // interrupted by a signal is simply repeated.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, or the loop might never end. The partial copy is removed so
        // that it does not block a later attempt.
        if (n <= 0) {
            ::close(fd);
            ::unlink(N(dst).c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Some file systems report a write error only on close, so its result counts.
    return ::close(fd) == 0;
}

bool MoveFileReplace(const CString& src, const CString& dst) {
    // rename replaces dst in one step but works only within one file system; across two it fails.
    return ::rename(N(src).c_str(), N(dst).c_str()) == 0;
}

int64_t GetFileSize(const CString& path) {
    struct stat st;
    if (::stat(N(path).c_str(), &st) != 0)
        return -1;
    return st.st_size;
}

time_t GetLastWriteTime(const CString& path) {
    struct stat st;
    if (::stat(N(path).c_str(), &st) != 0)
        return 0;
    return st.st_mtime;
}

bool SetReadOnly(const CString& path, bool readOnly) {
    struct stat st;
    if (::stat(N(path).c_str(), &st) != 0)
        return false;
    mode_t m = st.st_mode & 07777;
    // Read-only clears the write bit of owner, group and others, while writable gives back the
    // owner's only: 0664 becomes 0444, then 0644.
    m = readOnly ? (m & ~0222) : (m | 0200);
    return ::chmod(N(path).c_str(), m) == 0;
}

bool IsReadOnly(const CString& path) {
    // Asks whether this process may write, not just what the mode bits say. A missing file
    // therefore also answers true.
    return ::access(N(path).c_str(), W_OK) != 0;
}

CString MakeTempFile(const CString& prefix) {
    std::string templ = N(GetTempFolder() + prefix) + "XXXXXX";
    // mkstemp replaces the six X characters in place, so it needs a writable, null-terminated
    // copy.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back(0);
    int fd = ::mkstemp(buf.data()); // mode 0600
    if (fd < 0)
        return CString();
    ::close(fd);
    return CString(Utf8ToWide(buf.data()));
}

CString WriteNewTempFile(const CString& prefix, const std::vector<uint8_t>& bytes) {
    std::string templ = N(GetTempFolder() + prefix) + "XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back(0);
    int fd = ::mkstemp(buf.data()); // mode 0600
    if (fd < 0)
        return CString();
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0)
        ok = false;
    // The caller gets either the complete file or nothing; a failed write or close removes the
    // file.
    if (!ok) {
        ::unlink(buf.data());
        return CString();
    }
    return CString(Utf8ToWide(buf.data()));
}

bool ReadWholeFile(const CString& path, std::vector<uint8_t>& out) {
    out.clear();
    CFile f;
    if (!f.Open(path, CFile::modeRead))
        return false;
    try {
        ULONGLONG len = f.GetLength();
        out.resize(static_cast<size_t>(len));
        // An empty file skips the read, and the second resize cuts the buffer to the bytes really
        // read.
        UINT n = len ? f.Read(out.data(), static_cast<UINT>(len)) : 0;
        out.resize(n);
    } catch (const CFileException&) {
        // On failure the caller gets an empty buffer, not a partly filled one.
        out.clear();
        return false;
    }
    return true;
}

bool WriteWholeFile(const CString& path, const std::vector<uint8_t>& bytes) {
    CFile f;
    if (!f.Open(path, CFile::modeCreate | CFile::modeWrite))
        return false;
    try {
        f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        f.Close();
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

bool WriteFileAtomically(const CString& path, const std::vector<uint8_t>& bytes) {
    return WriteFileSafely(path, bytes) == SafeWriteResult::kOk;
}

std::vector<CString> FindFiles(const CString& folder, const CString& pattern) {
    std::vector<CString> out;
    DIR* d = ::opendir(N(folder).c_str());
    if (!d)
        return out;
    std::string pat = N(pattern);
    while (dirent* e = ::readdir(d)) {
        // Skips just "." and ".."; other names that begin with a dot go on to the pattern test.
        if (e->d_name[0] == '.' && (e->d_name[1] == 0 || (e->d_name[1] == '.' && !e->d_name[2])))
            continue;
        // Case is ignored, so "*.sdb" also matches "A.SDB". Without FNM_PERIOD, "*" matches names
        // with a leading dot too.
        if (::fnmatch(pat.c_str(), e->d_name, FNM_CASEFOLD) == 0)
            out.emplace_back(Utf8ToWide(e->d_name));
    }
    ::closedir(d);
    // readdir returns entries in no fixed order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

time_t GetCreationTime(const CString& path) {
    struct statx stx;
    if (::statx(AT_FDCWD, N(path).c_str(), 0, STATX_BTIME | STATX_MTIME, &stx) != 0)
        return 0;
    // statx can succeed without a birth time; the mask tells which fields were really filled in.
    if (stx.stx_mask & STATX_BTIME)
        return static_cast<time_t>(stx.stx_btime.tv_sec);
    return static_cast<time_t>(stx.stx_mtime.tv_sec);
}
