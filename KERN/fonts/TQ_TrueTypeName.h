#pragma once

#include "KERN/Base/TQ_Error.h"
#include "KERN/Base/TQ_String.h"

#include <string>

// A TrueType file whose name table cannot be read; the message begins with "fonterror".
class TQ_CE_FontError : public TQ_CE_Error {
public:
    explicit TQ_CE_FontError(const char* text);
};

// The path of a TrueType file in the system's font folder.
TQ_C_String TQ_TrueTypeFontPath(const TQ_C_String& fileName);

// The family name of the TrueType file of that name in the system's font folder.
void TQ_GetTrueTypeFaceName(const TQ_C_String& fileName, TQ_C_String& faceName);

// The first non-empty family name of the file's name table; empty when the file is no
// TrueType 1.0 file or names no family. Throws TQ_CE_FontError on a damaged table, and the
// stream's exception when the file cannot be opened.
std::string TQ_ReadTrueTypeFamilyName(const TQ_C_String& path);
