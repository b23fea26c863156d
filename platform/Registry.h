#pragma once
// A small file-backed registry: current user under $XDG_CONFIG_HOME, local machine under
// the first folder of $XDG_CONFIG_DIRS (default /etc/xdg), file "kavero/registry".
#include "platform/String.h"
#include "platform/Types.h"

struct RegKeyHandle;
using HKEY = RegKeyHandle*;

HKEY RegCurrentUser();
HKEY RegLocalMachine();
#define HKEY_CURRENT_USER (RegCurrentUser())
#define HKEY_LOCAL_MACHINE (RegLocalMachine())

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

// The calls return ERROR_SUCCESS or an error code.
LONG RegOpenKeyEx(HKEY root, const wchar_t* subKey, HKEY* result);
LONG RegCreateKeyEx(HKEY root, const wchar_t* subKey, HKEY* result);
// size: in the buffer's size, out the value's size. A buffer too small gives
// ERROR_MORE_DATA with the needed size; data may be null to ask for the size.
LONG RegQueryValueEx(HKEY key, const wchar_t* name, DWORD* type, BYTE* data, DWORD* size);
LONG RegSetValueEx(HKEY key, const wchar_t* name, DWORD type, const BYTE* data, DWORD size);
LONG RegDeleteValue(HKEY key, const wchar_t* name);
LONG RegCloseKey(HKEY key);

// The file that holds a root's keys.
CString RegistryFilePath(bool localMachine);
