#pragma once

#include "KERN/Base/TQ_String.h"

// A font of the drawing kernel: a vector font read from a shape file or a TrueType font.
class TQ_C_IFont {
public:
    enum { FONT_VECTOR = 0, FONT_TRUETYPE = 1 };

    virtual ~TQ_C_IFont();

    // Reads the font; a vector font uses only the path.
    virtual bool Load(const TQ_C_String& path, const TQ_C_String& faceName, unsigned char bold,
                      unsigned char italic, unsigned char underline, unsigned char charset,
                      unsigned char pitchAndFamily) = 0;
    // A new font of the same class with the same data, owned by the caller.
    virtual TQ_C_IFont* Clone() const = 0;
    virtual int GetFontType() const = 0;
    // The path the font was loaded from.
    virtual TQ_C_String GetName() const = 0;
    // Name and extension of the path (".ttf" for a TrueType font).
    virtual TQ_C_String GetFileName() const = 0;
    // Height above the baseline.
    virtual short GetHeight() const = 0;
    virtual short GetLineSpacing() const = 0;
    // Width of a blank.
    virtual short GetBlankWidth() const = 0;
    // The name equals the file name, ignoring case.
    virtual bool NameEquals(const TQ_C_String& name) const = 0;
    // The byte opens a two-byte character of a big font.
    virtual bool IsBigFontLead(unsigned char byte) const = 0;
};
