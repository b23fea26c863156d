/*
 * Lays out one line of text as curves, with one routine for vector fonts and one for TrueType
 * fonts. Both turn the bytes into character codes, look each code up in the font, place the scaled
 * shape at a running pen position and move the pen on. A character that is not found adds neither
 * curves nor advance.
 */
#include "KERN/fonts/TQ_FontText.h"

#include "KERN/GEOM2/TQ_Line.h"
#include "KERN/GEOM2/TQ_PolyCurve.h"
#include "KERN/fonts/TQ_TTFont.h"
#include "KERN/fonts/TQ_VecFont.h"

#include <cstdint>
#include <vector>

namespace {

// Code points of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::vector<std::uint32_t> CodePoints(const char* text) {
    std::vector<std::uint32_t> out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        std::uint32_t c = *p;
        // The lead byte tells how many continuation bytes must follow.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        bool ok = extra > 0;
        // Stops at the first byte that is not a continuation; the closing zero is none either, so
        // a sequence cut short never reads past the end of the text.
        for (int k = 1; ok && k <= extra; ++k)
            ok = (p[k] & 0xC0) == 0x80;
        if (!ok) {
            out.push_back(c);
            ++p;
            continue;
        }
        // Strips the length marker from the lead byte. For C3 A9, extra is 1, so C3 & 1F leaves 3,
        // and the next step gives (3 << 6) | 29 hex = E9.
        c &= 0x3F >> extra;
        for (int k = 1; k <= extra; ++k)
            c = (c << 6) | (p[k] & 0x3F);
        out.push_back(c);
        p += extra + 1;
    }
    return out;
}

double VectorText(const TQ_C_VecFont& font, const char* text, double height,
                  const TQ_C_Vec3& origin, TQ_C_PolyCurve& curves) {
    // A font without a usable height draws at height units per shape unit, which avoids the
    // division by zero.
    double scale = font.GetHeight() > 0 ? height / font.GetHeight() : height;
    bool unifont = font.GetKind() == TQ_C_VecFont::KIND_UNIFONT;
    std::vector<std::uint32_t> codes;
    if (unifont) {
        codes = CodePoints(text);
    } else {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
        for (; *p; ++p) {
            // Two bytes form one code, high byte first: 81 40 becomes 8140 hex. A lead byte at the
            // very end has no partner and is looked up alone.
            if (font.IsBigFontLead(*p) && p[1]) {
                codes.push_back((static_cast<std::uint32_t>(p[0]) << 8) | p[1]);
                ++p;
            } else {
                codes.push_back(*p);
            }
        }
    }
    TQ_C_Vec3 pen = origin;
    for (std::uint32_t c : codes) {
        // Lookup takes 16 bits; a larger code is skipped, since cutting it down would select a
        // different character.
        const TQ_C_ShapeBytes* def =
            c <= 0xFFFF ? font.FindShape(static_cast<std::uint16_t>(c)) : nullptr;
        if (!def)
            continue;
        TQ_C_PolyCurve shape;
        TQ_C_Vec3 end;
        TQ_C_Extent extent;
        TQ_C_VecFont::ShapeToCurves(*def, shape, end, extent, unifont, false, scale);
        shape.Move(pen);
        curves.Add(shape);
        // A shape can end off its starting height, so y moves too and the next character follows
        // from there.
        pen.x += end.x;
        pen.y += end.y;
    }
    return pen.x - origin.x;
}

double TrueTypeText(const TQ_C_TTFont& font, const char* text, double height,
                    const TQ_C_Vec3& origin, TQ_C_PolyCurve& curves) {
    // Without a height the scale is 0: no curves and no advance.
    double scale = font.GetHeight() > 0 ? height / font.GetHeight() : 0.0;
    double x = origin.x;
    for (std::uint32_t c : CodePoints(text)) {
        const TQ_C_GlyphEntry* glyph =
            c <= 0xFFFF ? font.FindGlyph(static_cast<std::uint16_t>(c)) : nullptr;
        if (!glyph)
            continue;
        for (const TQ_C_Contour& contour : glyph->contours) {
            // Joins each point to the one before, so a contour of fewer than two points draws
            // nothing.
            for (std::uint32_t i = 1; i < contour.count; ++i) {
                TQ_C_Vec3 a(x + contour.data[i - 1].x * scale,
                            origin.y + contour.data[i - 1].y * scale, origin.z);
                TQ_C_Vec3 b(x + contour.data[i].x * scale, origin.y + contour.data[i].y * scale,
                            origin.z);
                // Drops pieces of no length, for instance where a contour's last point already
                // equals the start that closes it.
                if (a.Distance(b) > 1e-12)
                    curves.Add(TQ_C_Line(a, b));
            }
        }
        x += glyph->metrics.cellIncX * scale;
    }
    return x - origin.x;
}

} // namespace

double TQ_TextToCurves(const TQ_C_IFont* font, const char* text, double height,
                       const TQ_C_Vec3& origin, TQ_C_PolyCurve& curves) {
    if (!font || !text)
        return 0.0;
    if (font->GetFontType() == TQ_C_IFont::FONT_VECTOR)
        return VectorText(static_cast<const TQ_C_VecFont&>(*font), text, height, origin, curves);
    // The casts are unchecked, so GetFontType must match the real class; anything but FONT_VECTOR
    // is taken as TrueType.
    return TrueTypeText(static_cast<const TQ_C_TTFont&>(*font), text, height, origin, curves);
}
