/*
 * Answers each request for a font or a copy with null, so there is nothing for the delete function
 * to free.
 */
#include "KERN/drawing/TQ_FontSeam.h"

TQ_C_IFont* TQ_DrawingCreateFont(const TQ_C_String&, unsigned char, unsigned char, unsigned char,
                                 unsigned char, unsigned char, const TQ_C_String&,
                                 const TQ_C_String&, TQ_FontFileCallback, void*, unsigned char) {
    return nullptr;
}

TQ_C_IFont* TQ_DrawingCloneFont(const TQ_C_IFont&) {
    return nullptr;
}

void TQ_DrawingDeleteFont(TQ_C_IFont*) {}
