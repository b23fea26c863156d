/*
 * Supplies the state and default answers that concrete fonts build on. The constructor and
 * ResetCommon share one set of starting values, so a font that is reset matches a new one.
 */
#include "KERN/fonts/TQ_Font.h"

#include "KERN/Base/TQ_Path.h"

TQ_C_IFont::~TQ_C_IFont() = default;

TQ_C_Font::TQ_C_Font() {
    ResetCommon();
}

void TQ_C_Font::ResetCommon() {
    // These members have no initialisers in the class, so a member added there needs its value
    // here as well.
    m_nAbove = 6;
    m_nBelow = 2;
    m_nLineSpacing = 0;
    m_nBlankWidth = 0;
    m_Path = TQ_C_String();
    m_nPitchAndFamily = m_nCharset = m_nBold = m_nItalic = m_nUnderline = 0;
}

TQ_C_String TQ_C_Font::GetName() const {
    return m_Path;
}

TQ_C_String TQ_C_Font::GetFileName() const {
    TQ_C_String drive, dir, name, ext;
    TQ_SplitPath(m_Path, drive, dir, name, ext);
    // A TrueType font answers with ".ttf" whatever extension its path carries.
    if (GetFontType() == FONT_TRUETYPE)
        return TQ_StringConcatC(name, ".ttf");
    return TQ_StringConcat(name, ext);
}

short TQ_C_Font::GetHeight() const {
    return m_nAbove;
}

short TQ_C_Font::GetLineSpacing() const {
    return m_nLineSpacing;
}

short TQ_C_Font::GetBlankWidth() const {
    return m_nBlankWidth;
}

bool TQ_C_Font::NameEquals(const TQ_C_String& name) const {
    // Compared without folder or case.
    return name.CompareNoCase(GetFileName());
}

bool TQ_C_Font::IsBigFontLead(unsigned char) const {
    return false;
}
