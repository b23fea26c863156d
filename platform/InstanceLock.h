#pragma once
// A system-wide marker of a running program instance, named like a mutex.
#include "platform/String.h"

enum class InstanceLockResult {
    acquired,    // this process holds the marker until it ends
    alreadyHeld, // another process holds it
    unavailable, // no marker could be made (no folder, no file)
};

// Takes the marker of that name in one atomic step: an exclusively locked file in
// $XDG_RUNTIME_DIR, or in the temporary folder when that is not set. The lock is held by
// the process until it ends; it is never released or waited on.
InstanceLockResult AcquireInstanceLock(const CString& name);

// The file that carries the marker of that name.
CString InstanceLockPath(const CString& name);
