#pragma once
// Replacing a user's file through a temporary file beside it and a rename.
#include "platform/String.h"

#include <cstdint>
#include <functional>
#include <vector>

class CFile;

enum class SafeWriteResult {
    kOk,
    kReadOnly, // the target exists and may not be written: it is left as it is
    kFailed,   // nothing could be written; the old file, if any, stays whole
};

// Writes the bytes to a new temporary file beside the target and renames it over the
// target. A symbolic link is followed to the file it names; an existing file keeps its
// mode, a new one gets 0644 less the umask. Temporary files that an interrupted save left
// beside the target are removed first.
SafeWriteResult WriteFileSafely(const CString& path, const std::vector<uint8_t>& bytes);
// The same with the content written by write into the open temporary file; whatever write
// throws fails the save.
SafeWriteResult WriteFileSafely(const CString& path, const std::function<void(CFile&)>& write);

// True when the name is one of the temporary files a save of the target makes.
bool IsSaveTempName(const CString& targetName, const CString& name);
