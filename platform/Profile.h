#pragma once
// Reading private profile files ("[section]" and "key=value" lines).
#include "platform/String.h"

// The value of key in section of the file (names compared ignoring case), cut to
// maxChars - 1 characters; def when the file, section or key is missing.
CString GetPrivateProfileString(const wchar_t* section, const wchar_t* key, const wchar_t* def,
                                const CString& file, int maxChars = 256);
