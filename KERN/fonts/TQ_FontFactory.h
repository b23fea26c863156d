#pragma once

#include "KERN/Base/TQ_String.h"

class TQ_C_IFont;

// Proposes a path for a font file that was not found: writes it into the 260-byte buffer.
// kind is 3 when the factory's flag is set, else 1. The return value is not used.
typedef int (*TQ_FontFileCallback)(const char* fileName, int kind, char* buffer, void* context);

constexpr int TQ_FONT_PATH_BUFFER = 260;

// Creates and loads the font a text style names: a TrueType font for a ".ttf" file, else a
// vector font looked for in folder1, folder2, folder2 + "fonts/" and at the callback's path.
// A font that cannot be read, for whatever reason, gives null; the caller owns the result.
TQ_C_IFont* TQ_CreateFont(const TQ_C_String& fileName, unsigned char italic, unsigned char bold,
                          unsigned char underline, unsigned char charset,
                          unsigned char pitchAndFamily, const TQ_C_String& folder1,
                          const TQ_C_String& folder2, TQ_FontFileCallback callback, void* context,
                          unsigned char flag);
