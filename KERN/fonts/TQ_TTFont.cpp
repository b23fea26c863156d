/*
 * Reads a TrueType font into memory once, so that later glyph queries need no font file. Load asks
 * the platform for a face at a fixed large size, runs one glyph reader over the character range
 * and stores what it yields in a map keyed by character code. The queries then answer from that
 * map, which is empty before a load and when no face can be opened.
 */
#include "KERN/fonts/TQ_TTFont.h"

#include "KERN/fonts/TQ_TrueTypeName.h"
#include "platform/fonts/TrueTypeFace.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kPointsPerInch = 72;
constexpr std::uint16_t kLowestCharacter = 30;
constexpr std::uint16_t kSpace = 32;
constexpr std::uint8_t kTrueTypeOnly = 7;

} // namespace

TQ_C_TTFont::TQ_C_TTFont() = default;

bool TQ_C_TTFont::Load(const TQ_C_String& path, const TQ_C_String& faceName, unsigned char bold,
                       unsigned char italic, unsigned char underline, unsigned char charset,
                       unsigned char pitchAndFamily) {
    ResetCommon();
    m_Cache.clear();

    CFontDescription d;
    // The negative height asks for the character height instead of the cell height; at 96 pixels
    // per inch it is -(576 * 96 / 72) = -768.
    d.height = -MulDiv(kCreationPoints, GetScreenPixelsPerInchY(), kPointsPerInch);
    d.weight = bold ? 700 : 400;
    d.italic = italic;
    d.underline = underline;
    d.charset = charset;
    d.outPrecision = kTrueTypeOnly;
    d.pitchAndFamily = pitchAndFamily;
    std::strncpy(d.faceName, faceName.c_str(), sizeof d.faceName - 1);

    std::unique_ptr<CTrueTypeFace> face =
        CTrueTypeFace::Create(TQ_TrueTypeFontPath(path).c_str(), d);
    if (!face)
        return false;
    const CTextMetrics& tm = face->GetTextMetrics();
    m_nAbove = static_cast<short>(tm.outlineAscent);
    m_nBelow = static_cast<short>(tm.outlineDescent);

    // The whole range, its last character included.
    TQ_C_Glyph glyph;
    // The counter is an int because a 16-bit one would wrap after 65535 and not end the loop for
    // such a last character.
    for (int c = std::max<int>(tm.firstChar, kLowestCharacter); c <= tm.lastChar; ++c) {
        TQ_C_GlyphEntry entry;
        glyph.Read(static_cast<std::uint16_t>(c), *face, entry.metrics, entry.contours);
        m_Cache[static_cast<std::uint16_t>(c)] = entry;
    }

    m_nLineSpacing = static_cast<short>(tm.height + tm.externalLeading);
    // A range without character 32 leaves the blank width as the reset set it.
    if (const TQ_C_GlyphEntry* space = FindGlyph(kSpace))
        m_nBlankWidth = space->metrics.cellIncX;
    m_nBold = bold;
    m_nItalic = italic;
    m_nUnderline = underline;
    m_nCharset = charset;
    m_nPitchAndFamily = pitchAndFamily;
    m_Path = path;
    return true;
}

TQ_C_IFont* TQ_C_TTFont::Clone() const {
    return new TQ_C_TTFont(*this);
}

int TQ_C_TTFont::GetFontType() const {
    return FONT_TRUETYPE;
}

const TQ_C_GlyphEntry* TQ_C_TTFont::FindGlyph(std::uint16_t code) const {
    auto it = m_Cache.find(code);
    return it == m_Cache.end() ? nullptr : &it->second;
}

std::uint16_t TQ_C_TTFont::GetFirstCached() const {
    // The map is ordered by code; an empty cache gives 0.
    return m_Cache.empty() ? 0 : m_Cache.begin()->first;
}

std::uint16_t TQ_C_TTFont::GetLastCached() const {
    return m_Cache.empty() ? 0 : m_Cache.rbegin()->first;
}
