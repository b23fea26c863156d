#pragma once

#include "KERN/fonts/TQ_Font.h"
#include "KERN/fonts/TQ_Glyph.h"

#include <cstdint>
#include <map>

// One character of a TrueType font's glyph cache.
struct TQ_C_GlyphEntry {
    TQ_C_Contours contours; // device units of the creation size
    TQ_C_GlyphMetrics metrics;
};

// A TrueType font: the flattened outlines of every character of its range, read at load.
class TQ_C_TTFont : public TQ_C_Font {
public:
    // Character height, in points, at which the outlines are read.
    static constexpr int kCreationPoints = 576;

    TQ_C_TTFont();

    // path names the file in the system's font folder; faceName is its family name.
    bool Load(const TQ_C_String& path, const TQ_C_String& faceName, unsigned char bold,
              unsigned char italic, unsigned char underline, unsigned char charset,
              unsigned char pitchAndFamily) override;
    TQ_C_IFont* Clone() const override;
    int GetFontType() const override;

    // The cache entry of a character, or null.
    const TQ_C_GlyphEntry* FindGlyph(std::uint16_t code) const;
    std::size_t GetGlyphCount() const { return m_Cache.size(); }
    std::uint16_t GetFirstCached() const;
    std::uint16_t GetLastCached() const;
    short GetDepth() const { return m_nBelow; }
    unsigned char IsBold() const { return m_nBold; }
    unsigned char IsItalic() const { return m_nItalic; }

private:
    std::map<std::uint16_t, TQ_C_GlyphEntry> m_Cache;
};
