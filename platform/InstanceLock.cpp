/*
 * Marks a running instance by an exclusive flock on a file whose path is derived from the name.
 * The kernel drops the lock when the process ends, so a leftover file does not block the next
 * start.
 */
#include "platform/InstanceLock.h"

#include "platform/Encoding.h"
#include "platform/System.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CString InstanceLockPath(const CString& name) {
    CString safe = name;
    // A slash would otherwise make the name point into another folder.
    safe.Replace(L'/', L'_');
    CString runtime = GetEnvironmentVariable(L"XDG_RUNTIME_DIR");
    // An unset, relative or nonexistent folder leads to the temporary one.
    if (!runtime.IsEmpty() && runtime[0] == L'/' && DirectoryExists(runtime)) {
        runtime.TrimRight(L'/');
        return runtime + L"/" + safe + L".lock";
    }
    // The temporary folder is shared by all users: one marker per user.
    CString path;
    path.Format(L"%s%s.%u.lock", GetTempFolder().GetString(), safe.GetString(),
                static_cast<unsigned>(::getuid()));
    return path;
}

InstanceLockResult AcquireInstanceLock(const CString& name) {
    const std::string path = WideToUtf8(InstanceLockPath(name).str());
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return InstanceLockResult::unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int err = errno;
        ::close(fd);
        return err == EWOULDBLOCK ? InstanceLockResult::alreadyHeld
                                  : InstanceLockResult::unavailable;
    }
    // The descriptor stays open on purpose: the lock ends with the process.
    return InstanceLockResult::acquired;
}
