#pragma once
// Settings of the postal-code lookup, in the program's registry key of the current user.
#include "platform/String.h"

#include <string>

// The password of the postal-code archive (value "plz_password"); the password of the
// delivered archive when the value is not set.
std::string GetPlzArchivePassword();
// The web map that "..." opens (value "plz_map_url"); a public map service when not set.
CString GetPlzMapAddress();
