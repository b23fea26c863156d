#pragma once

#include "KERN/Base/TQ_Array.h"

#include <cstdint>
#include <vector>

class CTrueTypeFace;

// A glyph's metrics as the system's outline call reports them, in device units.
struct TQ_C_GlyphMetrics {
    std::uint32_t blackBoxX;
    std::uint32_t blackBoxY;
    std::int32_t originX;
    std::int32_t originY;
    std::int16_t cellIncX;
    std::int16_t cellIncY;
};

struct TQ_C_FloatPoint {
    float x;
    float y;
};

// A closed polygon of a glyph: its last point is its first one again.
using TQ_C_Contour = TQ_C_Array<TQ_C_FloatPoint>;
using TQ_C_Contours = std::vector<TQ_C_Contour>;

// One TrueType glyph while it is read: its native outline and the polygons made of it.
class TQ_C_Glyph {
public:
    TQ_C_Glyph();
    virtual ~TQ_C_Glyph();

    TQ_C_Glyph(const TQ_C_Glyph&) = delete;
    TQ_C_Glyph& operator=(const TQ_C_Glyph&) = delete;

    // Reads the outline of a character from the face and flattens it into contours.
    bool Read(std::uint16_t code, CTrueTypeFace& face, TQ_C_GlyphMetrics& metrics,
              TQ_C_Contours& contours);
    // The polygons of the outline held; nothing when none is held or it is too short.
    void ParseOutline(TQ_C_Contours& contours) const;
    // Takes a copy of native outline bytes, as Read does.
    void SetOutline(const unsigned char* bytes, std::uint32_t n);

    double rotation; // radians

private:
    void ClearOutline();

    std::int16_t m_nLoaded;
    std::uint32_t m_nSize;
    TQ_C_GlyphMetrics m_Metrics;
    unsigned char* m_pOutline;
    std::int32_t m_Transform[4]; // 16.16: cos, sin, -sin, cos
};
