/*
 * Answers version queries from process-wide state: the system version comes from uname unless an
 * override is active, and program values come from a registered block. SetProgramVersionBlock must
 * run with a block before QueryProgramVersionValue can succeed.
 */
#include "platform/Version.h"

#include <cstdio>
#include <optional>
#include <sys/utsname.h>

namespace {
// Kept apart from the optional value because there are three states: no override, an override with
// a version, and an override without one, which makes GetVersionEx fail.
bool g_versionOverridden = false;
std::optional<OSVERSIONINFO> g_versionOverride;
bool g_hasProgramBlock = false;
ProgramVersionBlock g_programBlock;
} // namespace

bool GetVersionEx(OSVERSIONINFO* info) {
    if (!info)
        return false;
    if (g_versionOverridden) {
        if (!g_versionOverride)
            return false;
        *info = *g_versionOverride;
        return true;
    }
    struct utsname u;
    if (::uname(&u) != 0)
        return false;
    unsigned major = 0, minor = 0;
    // Reads the leading numbers of the release, so "6.8.0-45-generic" gives 6 and 8. One number is
    // enough; the minor version then stays 0.
    if (std::sscanf(u.release, "%u.%u", &major, &minor) < 1)
        return false;
    info->dwMajorVersion = major;
    info->dwMinorVersion = minor;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    return true;
}

void OverrideVersionInfo(const OSVERSIONINFO* info) {
    g_versionOverridden = true;
    g_versionOverride.reset();
    if (info)
        g_versionOverride = *info;
}

void ResetVersionInfoOverride() {
    g_versionOverridden = false;
    g_versionOverride.reset();
}

void SetProgramVersionBlock(const ProgramVersionBlock* block) {
    g_hasProgramBlock = block != nullptr;
    // The block is copied, so the caller's need not outlive the call.
    g_programBlock = block ? *block : ProgramVersionBlock();
}

bool QueryProgramVersionValue(const wchar_t* subBlock, CString& value) {
    if (!g_hasProgramBlock || !subBlock)
        return false;
    const CString path(subBlock);
    const CString prefix = L"\\StringFileInfo\\040704b0\\";
    // Prefix and value name are compared without regard to case. When either fails to match, value
    // is left untouched.
    if (path.Left(prefix.GetLength()).CompareNoCase(prefix) != 0)
        return false;
    const CString name = path.Mid(prefix.GetLength());
    if (name.CompareNoCase(L"ProductVersion") == 0)
        value = g_programBlock.productVersion;
    else if (name.CompareNoCase(L"LegalCopyright") == 0)
        value = g_programBlock.legalCopyright;
    else
        return false;
    return true;
}
