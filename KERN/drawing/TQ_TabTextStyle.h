#pragma once

#include "KERN/drawing/TQ_NewNoThrow.h"
#include "KERN/drawing/TQ_Table.h"

class TQ_C_IFont;

// A text style: font files, sizes and the font the drawing loaded for it.
class TQ_C_TabTextStyle : public TQ_C_Table {
public:
    bool IsValid(const TQ_C_Drawing& d) const override;
    int GetType() const override { return TYPE_TEXTSTYLE; }
    TQ_C_TOType* Copy() const override { return TQ_NewNoThrow<TQ_C_TabTextStyle>(*this); }

    void SetStyle(const TQ_C_String& fontFile, const TQ_C_String& bigFontFile, const TQ_C_Handle& h,
                  double height, double widthFactor, double obliqueAngle, double lastHeight,
                  std::int16_t generationFlags, TQ_C_IFont* f, TQ_C_IFont* secondFont);
    void SetFont(TQ_C_IFont* f) { font = f; }

    // The first 32-bit integer of the extended data, 0 without one.
    std::int32_t FontValue() const;
    bool IsItalic() const { return (FontValue() >> 24) & 1; }
    bool IsBold() const { return (FontValue() >> 25) & 1; }
    // The font value with its low byte replaced by 1.
    std::int32_t CharsetValue() const { return (FontValue() & ~0xFF) | 1; }

    TQ_C_String fontFileName;
    TQ_C_String bigFontFileName;
    double height = 0.0;
    double widthFactor = 1.0;
    double obliqueAngle = 0.0;
    std::int16_t generationFlags = 0;
    double lastHeight = 0.2;
    TQ_C_Handle styleHandle;
    TQ_C_IFont* font = nullptr;       // one of the drawing's fonts, not owned
    TQ_C_IFont* secondFont = nullptr; // not owned
};
