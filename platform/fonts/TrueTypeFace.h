#pragma once
// TrueType glyph outlines in the form of the system's native glyph-outline call: per contour
// a polygon header (32-bit size, 32-bit type 24, start point) followed by curve records
// (16-bit type 1 line, 2 quadratic spline or 3 cubic spline, 16-bit point count, points),
// every coordinate a 16.16 fixed-point pair, y upward, in device units.
#include <cstdint>
#include <memory>
#include <string>

constexpr std::uint32_t GGO_NATIVE = 2;
constexpr std::uint32_t GDI_ERROR = 0xFFFFFFFFu;
constexpr std::uint32_t TT_POLYGON_TYPE = 24;
constexpr std::uint16_t TT_PRIM_LINE = 1;
constexpr std::uint16_t TT_PRIM_QSPLINE = 2;
constexpr std::uint16_t TT_PRIM_CSPLINE = 3;

// The logical font a TrueType face is created from.
struct CFontDescription {
    std::int32_t height = 0; // negative: character height in pixels; positive: cell height
    std::int32_t weight = 400;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t charset = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    char faceName[32] = {};
};

// Text metrics of a created face, in device units; the character range is the face's own,
// within 0 to 255.
struct CTextMetrics {
    std::int32_t height = 0;
    std::int32_t ascent = 0;
    std::int32_t descent = 0;
    std::int32_t externalLeading = 0;
    std::uint16_t firstChar = 0;
    std::uint16_t lastChar = 0;
    std::int32_t outlineAscent = 0;  // typographic ascent
    std::int32_t outlineDescent = 0; // typographic descent, negative below the baseline
};

struct CGlyphMetrics {
    std::uint32_t blackBoxX = 0;
    std::uint32_t blackBoxY = 0;
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    std::int16_t cellIncX = 0;
    std::int16_t cellIncY = 0;
};

// 16.16 fixed-point transform of the outline call: x' = m11 x + m21 y, y' = m12 x + m22 y.
struct CGlyphMatrix {
    std::int32_t m11 = 0x10000;
    std::int32_t m12 = 0;
    std::int32_t m21 = 0;
    std::int32_t m22 = 0x10000;
};

// Pixels per inch of the screen, vertically.
int GetScreenPixelsPerInchY();

// a * b / c, rounded to the nearest integer; -1 when c is 0.
int MulDiv(int a, int b, int c);

// The system font folder (no trailing separator) that holds a font file of that name,
// ignoring case: the user's ($XDG_DATA_HOME/fonts, ~/.fonts), then those of $XDG_DATA_DIRS;
// the first of them when none holds it.
std::string GetFontsFolder(const std::string& fileName);

// A TrueType face created from a font file for a logical font, as selected into the screen
// device context. Bold and italic are synthesized when the face has no such style.
class CTrueTypeFace {
public:
    // Null when the file is no scalable font, the face name is empty or the size is absurd.
    static std::unique_ptr<CTrueTypeFace> Create(const std::string& path,
                                                 const CFontDescription& description);
    ~CTrueTypeFace();

    const CTextMetrics& GetTextMetrics() const;

    // The outline of the character code (a Unicode code point). Without a buffer the
    // outline's size in bytes; with one of at least that size, the outline written into it.
    // GDI_ERROR on failure. gm receives the glyph's metrics.
    std::uint32_t GetGlyphOutline(std::uint32_t code, std::uint32_t format, CGlyphMetrics& gm,
                                  std::uint32_t bufferSize, void* buffer,
                                  const CGlyphMatrix& matrix);

private:
    struct Impl;
    explicit CTrueTypeFace(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};
