#pragma once

#include "KERN/fonts/TQ_IFont.h"

// The data every font shares: four metrics, the path it was read from and the style bytes.
class TQ_C_Font : public TQ_C_IFont {
public:
    TQ_C_Font();

    TQ_C_String GetName() const override;
    TQ_C_String GetFileName() const override;
    short GetHeight() const override;
    short GetLineSpacing() const override;
    short GetBlankWidth() const override;
    bool NameEquals(const TQ_C_String& name) const override;
    bool IsBigFontLead(unsigned char byte) const override;

protected:
    // Back to the state of a new font.
    void ResetCommon();

    short m_nAbove;       // height above the baseline
    short m_nBelow;       // depth below the baseline
    short m_nLineSpacing; // line feed
    short m_nBlankWidth;  // width of a blank
    TQ_C_String m_Path;
    unsigned char m_nPitchAndFamily;
    unsigned char m_nCharset;
    unsigned char m_nBold;
    unsigned char m_nItalic;
    unsigned char m_nUnderline;
};
