#pragma once
// Version information: of the operating system and of the program file.
#include "platform/String.h"
#include "platform/Types.h"

constexpr DWORD VER_PLATFORM_WIN32s = 0;
constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFO {
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwPlatformId = 0;
};

// The running system's version; false when it cannot be read. This system reports the
// NT platform with the kernel's major and minor version.
bool GetVersionEx(OSVERSIONINFO* info);
// Tests: makes GetVersionEx answer *info, or fail when info is null; reset with
// ResetVersionInfoOverride.
void OverrideVersionInfo(const OSVERSIONINFO* info);
void ResetVersionInfoOverride();

// The version block of the program file, registered by the program itself.
struct ProgramVersionBlock {
    CString productVersion;
    CString legalCopyright;
};
// Sets the running program's version block; null means the program has none.
void SetProgramVersionBlock(const ProgramVersionBlock* block);
// A value of the program's version block by its path, e.g.
// "\StringFileInfo\040704b0\ProductVersion"; false when there is no block or no such value.
bool QueryProgramVersionValue(const wchar_t* subBlock, CString& value);
