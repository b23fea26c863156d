/*
 * Checks and fills text styles, and reads font attributes out of their extended data.
 */
#include "KERN/drawing/TQ_TabTextStyle.h"

bool TQ_C_TabTextStyle::IsValid(const TQ_C_Drawing& d) const {
    // One font file is enough: a style with just a big font passes.
    return IsNamedAndHandled(d) && (!fontFileName.IsEmpty() || !bigFontFileName.IsEmpty());
}

void TQ_C_TabTextStyle::SetStyle(const TQ_C_String& fontFile, const TQ_C_String& bigFontFile,
                                 const TQ_C_Handle& h, double heightValue, double width,
                                 double oblique, double last, std::int16_t generation,
                                 TQ_C_IFont* f, TQ_C_IFont* second) {
    fontFileName = fontFile;
    bigFontFileName = bigFontFile;
    styleHandle = h;
    height = heightValue;
    widthFactor = width;
    obliqueAngle = oblique;
    lastHeight = last;
    generationFlags = generation;
    font = f;
    secondFont = second;
}

std::int32_t TQ_C_TabTextStyle::FontValue() const {
    // IsItalic, IsBold and CharsetValue all build on this value, so without such an item a style
    // is neither italic nor bold and CharsetValue gives 1.
    const TQ_C_XData* x = xdata.Find(TQ_C_XData::XD_LONG);
    return x ? x->GetLong() : 0;
}
