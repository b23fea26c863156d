#pragma once
// Files, folders, environment and process facilities of the system.
#include "platform/String.h"
#include "platform/Types.h"

#include <cstdint>
#include <ctime>
#include <vector>

constexpr wchar_t kPathSep = L'/';

// The full path of the running program file.
CString GetModuleFileName();
// Tests: makes GetModuleFileName answer path (empty restores the real one).
void OverrideModuleFileName(const CString& path);
// The environment variable's value; empty when unset.
CString GetEnvironmentVariable(const wchar_t* name);
bool HasEnvironmentVariable(const wchar_t* name);

// Per-user application-data folder: $APPDATA when set, else $XDG_DATA_HOME, else
// $HOME/.local/share. Never a relative path; no trailing separator.
CString GetUserAppDataFolder();
// The system's temporary folder with a trailing separator.
CString GetTempFolder();

bool CreateDirectory(const CString& path);
bool PathExists(const CString& path);
bool DirectoryExists(const CString& path);
bool FileExists(const CString& path);
bool DeleteFile(const CString& path);
// Copies src to dst; fails when dst exists.
bool CopyFileNoOverwrite(const CString& src, const CString& dst);
// Renames src over dst (replacing it).
bool MoveFileReplace(const CString& src, const CString& dst);
// -1 when the file cannot be inspected.
int64_t GetFileSize(const CString& path);
// Modification time; 0 when unknown.
time_t GetLastWriteTime(const CString& path);
bool SetReadOnly(const CString& path, bool readOnly);
bool IsReadOnly(const CString& path);

// A new, unique, empty file in the temporary folder (mode 0600) whose name starts with
// prefix; empty when none can be made.
CString MakeTempFile(const CString& prefix);

// A new, unique file in the temporary folder (mode 0600) whose name starts with prefix,
// holding the bytes, written through the descriptor that made it; empty when that fails
// (nothing is left behind then).
CString WriteNewTempFile(const CString& prefix, const std::vector<uint8_t>& bytes);

// Whole file into memory; false when it cannot be read.
bool ReadWholeFile(const CString& path, std::vector<uint8_t>& out);
// Creates or truncates the file and writes the bytes; false when that fails.
bool WriteWholeFile(const CString& path, const std::vector<uint8_t>& bytes);
// WriteFileSafely (platform/SafeWrite.h): true when the file was written.
bool WriteFileAtomically(const CString& path, const std::vector<uint8_t>& bytes);

// Names of the entries of a folder that match a wildcard pattern ("*.sdb"), sorted.
std::vector<CString> FindFiles(const CString& folder, const CString& pattern);

// Creation time of a file where the file system records it, else its modification time;
// 0 when the file cannot be inspected.
time_t GetCreationTime(const CString& path);
