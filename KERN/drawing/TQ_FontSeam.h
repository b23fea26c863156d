#pragma once

#include "KERN/Base/TQ_String.h"

// The drawing's link to the font library. Until that library is linked, these functions make
// no font: a text style then keeps a null font, which is no failure.

class TQ_C_IFont;

// Asked for a font file that was not found: (file name, kind code, 260-byte path buffer to
// fill, context); the answer is not used.
using TQ_FontFileCallback = int (*)(const char* fileName, int kind, char* path, void* context);

// A new font owned by the caller, or null.
TQ_C_IFont* TQ_DrawingCreateFont(const TQ_C_String& fileName, unsigned char italic,
                                 unsigned char bold, unsigned char underline, unsigned char charset,
                                 unsigned char pitchAndFamily, const TQ_C_String& firstFolder,
                                 const TQ_C_String& secondFolder, TQ_FontFileCallback callback,
                                 void* context, unsigned char flag);
// A copy of a font owned by the caller, or null.
TQ_C_IFont* TQ_DrawingCloneFont(const TQ_C_IFont& font);
void TQ_DrawingDeleteFont(TQ_C_IFont* font);
