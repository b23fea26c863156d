/*
 * Replaces a file so that a reader finds either the whole old content or the whole new one. A save
 * resolves links, removes leftovers of earlier saves, writes and syncs a locked temporary file in
 * the target's folder, gives it the old file's mode and renames it over the target. The lock ties
 * the steps together: it tells the cleanup of another save that this temporary file is still in
 * use, so it is held until the rename is done.
 */
#include "platform/SafeWrite.h"

#include "platform/Encoding.h"
#include "platform/File.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "<name>.kvsave-XXXXXX"; earlier versions wrote "<name>.tmpXXXXXX".
constexpr const char* kTempMark = ".kvsave-";
constexpr const char* kOldTempMark = ".tmp";
constexpr size_t kRandomChars = 6;
// Ends the walk when links form a circle.
constexpr int kMaxLinkHops = 40;

std::string N(const CString& s) {
    return WideToUtf8(s.str());
}

// "a.txt" gives ".", "/a.txt" gives "/" and "/x/a.txt" gives "/x".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Needed because rename would replace a link itself and not the file it names. A link to a file
// that does not exist yet gives that file's path, so the new file is made there.
std::string Resolve(std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf - 1);
        if (n <= 0)
            return path;
        const std::string link(buf, static_cast<size_t>(n));
        // A relative link counts from the folder of the link: "/d/a" pointing to "b/c" becomes
        // "/d/b/c".
        path = link[0] == '/' ? link : FolderOf(path) + "/" + link;
    }
    return path;
}

bool HasRandomTail(const std::string& name, size_t from) {
    if (name.size() != from + kRandomChars)
        return false;
    for (size_t i = from; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// For "a.txt", "a.txt.kvsave-Ab12Cd" matches, while "a.txt.tmp12345" does not because its tail has
// five characters, not six.
bool IsTempName(const std::string& target, const std::string& name) {
    for (const char* mark : {kTempMark, kOldTempMark}) {
        const std::string prefix = target + mark;
        if (name.compare(0, prefix.size(), prefix) == 0 && HasRandomTail(name, prefix.size()))
            return true;
    }
    return false;
}

// A save in progress holds a lock on its temporary file; only unlocked ones are left over.
void RemoveLeftovers(const std::string& folder, const std::string& target) {
    DIR* d = ::opendir(folder.c_str());
    if (!d)
        return;
    while (dirent* e = ::readdir(d)) {
        if (!IsTempName(target, e->d_name))
            continue;
        const std::string path = folder + "/" + e->d_name;
        // O_NOFOLLOW refuses a symbolic link of that name, and O_NONBLOCK keeps the open from
        // hanging on a pipe.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st;
        // Only this user's regular files go. LOCK_NB makes the call fail at once, without waiting,
        // when a running save holds the lock.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(d);
}

// A new temporary file beside the target, locked; -1 when none can be made.
int CreateTemp(const std::string& target, mode_t mode, std::string& name) {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 gen(seed());
    // sizeof counts the closing zero too: 63 - 2 = 61 is the index of the last of the 62
    // characters.
    std::uniform_int_distribution<int> pick(0, sizeof kChars - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + kTempMark;
        for (size_t i = 0; i < kRandomChars; ++i)
            name += kChars[pick(gen)];
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            return fd;
        }
        // O_EXCL reports a name already taken as EEXIST, which is worth another random name; other
        // errors would just repeat.
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Makes the rename itself last through a power loss. The new file is already in place by then, so
// a failure here does not change the result.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool IsSaveTempName(const CString& targetName, const CString& name) {
    return IsTempName(N(targetName), N(name));
}

SafeWriteResult WriteFileSafely(const CString& path, const std::vector<uint8_t>& bytes) {
    return WriteFileSafely(path, [&bytes](CFile& f) {
        if (!bytes.empty())
            f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    });
}

SafeWriteResult WriteFileSafely(const CString& path, const std::function<void(CFile&)>& write) {
    const std::string target = Resolve(N(path));
    const std::string folder = FolderOf(target);
    RemoveLeftovers(folder, NameOf(target));

    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode))
            return SafeWriteResult::kFailed;
        // Checked here because rename asks for rights on the folder, not on the file, and would
        // replace a read-only one. The mode bits are tested separately since access lets root
        // write regardless of them.
        if ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
            return SafeWriteResult::kReadOnly;
    }

    // The temporary file for an existing target starts as 0600 and gets the old mode after the
    // content is written, so a private file is not readable by others meanwhile.
    std::string temp;
    // A new file gets 0644 less the umask, as open gives it.
    const int fd = CreateTemp(target, exists ? 0600 : 0644, temp);
    if (fd < 0)
        return SafeWriteResult::kFailed;
    bool ok = true;
    try {
        // The file is ours alone: made with O_EXCL in the target's folder.
        CFile file(CString(Utf8ToWide(temp)), CFile::modeWrite);
        write(file);
        // Closed inside the try so that an exception from Close fails the save as well.
        file.Close();
    } catch (...) {
        ok = false;
    }
    // Syncs the file's data whichever descriptor wrote it; it must come before the rename, or a
    // crash could leave the new name with incomplete content.
    ok = ok && ::fsync(fd) == 0;
    if (ok && exists) {
        // The owner comes before the mode because changing the owner can clear the set-user-ID and
        // set-group-ID bits, which fchmod then puts back. A refused change of owner does not fail
        // the save.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            (void)!::fchown(fd, old.st_uid, old.st_gid);
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    // Closing ends the lock, after the rename, so no cleanup takes the file for a leftover.
    ::close(fd);
    if (ok)
        SyncFolder(folder);
    return ok ? SafeWriteResult::kOk : SafeWriteResult::kFailed;
}
