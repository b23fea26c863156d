#pragma once

#include "KERN/Base/TQ_Array.h"
#include "KERN/Base/TQ_Vec3.h"
#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/fonts/TQ_Font.h"

#include <cstdint>
#include <map>

class TQ_C_PolyCurve;

namespace VTools {
class VFStream;
}

// Lead bytes of a big font's two-byte characters, first and last inclusive.
struct TQ_C_EscapeRange {
    unsigned char first;
    unsigned char last;
};

// One entry of a shape file's index.
struct TQ_C_ShapeIndexEntry {
    std::uint16_t number;
    std::uint16_t length;
};

// The definition bytes of one shape, without its name.
using TQ_C_ShapeBytes = TQ_C_Array<unsigned char>;

// A vector font read from a compiled shape file (shapes 1.0 and 1.1, unifont or bigfont);
// shapes are kept as raw bytes and turned into lines and arcs when asked.
class TQ_C_VecFont : public TQ_C_Font {
public:
    enum { KIND_NONE = 0, KIND_SHAPES = 1, KIND_UNIFONT = 2, KIND_BIGFONT = 3 };

    TQ_C_VecFont();

    // Reads the file at path; the other arguments are not used. A file that is not whole
    // is refused and leaves the font empty.
    bool Load(const TQ_C_String& path, const TQ_C_String& faceName, unsigned char bold,
              unsigned char italic, unsigned char underline, unsigned char charset,
              unsigned char pitchAndFamily) override;
    TQ_C_IFont* Clone() const override;
    int GetFontType() const override;
    bool IsBigFontLead(unsigned char byte) const override;

    // The first reading step: signature, counts and font information.
    bool ParseHeader(VTools::VFStream& s, std::uint32_t& dataStart, std::uint32_t& count);
    // The second reading step: the shape definitions.
    bool ReadShapes(VTools::VFStream& s, std::uint32_t dataStart, std::uint32_t count);

    // The definition of a shape, or null.
    const TQ_C_ShapeBytes* FindShape(std::uint16_t number) const;

    // Interprets shape bytes from (0, 0): the curves drawn with the pen down go into curves,
    // every position reached with the pen down into extent, the last position into endPos.
    static void ShapeToCurves(const TQ_C_ShapeBytes& def, TQ_C_PolyCurve& curves, TQ_C_Vec3& endPos,
                              TQ_C_Extent& extent, bool unifont, bool vertical, double scale);
    // Box of the shape's drawing at scale 1, vertical-only commands included.
    static TQ_C_Extent GetShapeExtent(const TQ_C_ShapeBytes& def, bool unifont);

    int GetKind() const { return m_nKind; }
    const TQ_C_String& GetFontName() const { return m_FontName; }
    unsigned char GetModes() const { return m_nModes; }
    unsigned char GetEncoding() const { return m_nEncoding; }
    unsigned char GetTypeByte() const { return m_nType; }
    short GetDepth() const { return m_nBelow; }
    std::size_t GetShapeCount() const { return m_Shapes.size(); }

private:
    void Reset();
    // Keeps the first definition stored under a number.
    void AddShape(std::uint16_t number, const unsigned char* bytes, std::uint32_t n);
    void MeasureMetrics();

    std::int32_t m_nKind;
    TQ_C_String m_FontName;
    unsigned char m_nModes;
    unsigned char m_nEncoding;
    unsigned char m_nType;
    TQ_C_Array<TQ_C_EscapeRange> m_EscapeRanges;
    TQ_C_Array<TQ_C_ShapeIndexEntry> m_Index;
    std::map<std::uint16_t, TQ_C_ShapeBytes> m_Shapes;
};
