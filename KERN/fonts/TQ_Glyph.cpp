/*
 * Reads a character's outline from a TrueType face and flattens it to closed point lists. Read
 * sets up the rotation, asks the face for the size and then the bytes, stores them with SetOutline
 * and hands over to ParseOutline. That walks polygons, each a 16-byte header followed by curve
 * records, and checks every claimed size against what is left before using it. Lines are copied
 * point by point, while quadratic splines are split into short straight pieces.
 */
#include "KERN/fonts/TQ_Glyph.h"

#include "platform/fonts/TrueTypeFace.h"

#include <cmath>
#include <cstring>

namespace {

constexpr std::uint32_t kPolygonHeaderSize = 16;
constexpr std::uint32_t kCurveHeaderSize = 4;
constexpr std::uint32_t kPointSize = 8;
constexpr int kSplineDepth = 3; // 8 pieces per spline segment

std::int32_t Le32(const unsigned char* p) {
    // Bytes are joined as unsigned, because shifting a high byte into the sign bit of a signed int
    // is best avoided.
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

struct Point {
    double x;
    double y;
};

// A 16.16 fixed-point pair: integer part plus fraction / 65536.
Point FixedPoint(const unsigned char* p) {
    // Integer and fraction are read as one signed number: bytes 00 80 01 00 are 98304, and 98304 /
    // 65536 is 1.5.
    return {Le32(p) / 65536.0, Le32(p + 4) / 65536.0};
}

void Append(TQ_C_Contour& c, const Point& p) {
    // Reports a failed append as an exception, so a contour with missing points is never passed
    // on.
    if (!c.Append({static_cast<float>(p.x), static_cast<float>(p.y)}))
        throw std::bad_alloc();
}

Point Mid(const Point& a, const Point& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Halves the quadratic segment depth times and appends the end points of the pieces.
void Subdivide(TQ_C_Contour& c, const Point& a, const Point& ctrl, const Point& b, int depth) {
    if (depth == 0) {
        // Just the end point is added, since the start is already in the contour as the previous
        // piece's end.
        Append(c, b);
        return;
    }
    // The curve's midpoint by repeated halving: for (0,0), (1,2), (2,0) the inner points are
    // (0.5,1) and (1.5,1), and m is (1,1).
    Point ab = Mid(a, ctrl), cb = Mid(ctrl, b), m = Mid(ab, cb);
    Subdivide(c, a, ab, m, depth - 1);
    Subdivide(c, m, cb, b, depth - 1);
}

} // namespace

TQ_C_Glyph::TQ_C_Glyph()
    : rotation(0.0), m_nLoaded(0), m_nSize(0), m_Metrics(),
      m_pOutline(nullptr), m_Transform{0x10000, 0, 0, 0x10000} {}

TQ_C_Glyph::~TQ_C_Glyph() {
    ClearOutline();
}

void TQ_C_Glyph::ClearOutline() {
    delete[] m_pOutline;
    m_pOutline = nullptr;
    m_nSize = 0;
    m_nLoaded = 0;
}

void TQ_C_Glyph::SetOutline(const unsigned char* bytes, std::uint32_t n) {
    ClearOutline();
    if (n > 0) {
        m_pOutline = new unsigned char[n];
        std::memcpy(m_pOutline, bytes, n);
    }
    m_nSize = n;
    // Set for an empty outline too: a blank character counts as loaded, with no bytes.
    m_nLoaded = 1;
}

bool TQ_C_Glyph::Read(std::uint16_t code, CTrueTypeFace& face, TQ_C_GlyphMetrics& metrics,
                      TQ_C_Contours& contours) {
    ClearOutline();
    double c = std::cos(rotation), s = std::sin(rotation);
    // Rotation is in radians, scaled to 16.16 fixed point; an angle of 0 gives 65536, 0, 0, 65536.
    m_Transform[0] = static_cast<std::int32_t>(c * 65536);
    m_Transform[1] = static_cast<std::int32_t>(s * 65536);
    m_Transform[2] = static_cast<std::int32_t>(-s * 65536);
    m_Transform[3] = static_cast<std::int32_t>(c * 65536);
    CGlyphMatrix matrix;
    matrix.m11 = m_Transform[0];
    matrix.m12 = m_Transform[1];
    matrix.m21 = m_Transform[2];
    matrix.m22 = m_Transform[3];

    CGlyphMetrics gm;
    // With no buffer the call just returns the number of bytes needed.
    std::uint32_t size = face.GetGlyphOutline(code, GGO_NATIVE, gm, 0, nullptr, matrix);
    m_Metrics = {gm.blackBoxX, gm.blackBoxY, gm.originX, gm.originY, gm.cellIncX, gm.cellIncY};
    // Filled in before the error check, so the caller's metrics are overwritten even when Read
    // fails; the contours are then left as they were.
    metrics = m_Metrics;
    if (size == GDI_ERROR)
        return false;
    std::vector<unsigned char> buffer(size);
    // A blank such as a space has size 0 and skips the second call; it still succeeds, with
    // metrics and no contours.
    if (size > 0 && face.GetGlyphOutline(code, GGO_NATIVE, gm, size, buffer.data(), matrix) != size)
        return false;
    SetOutline(buffer.data(), size);
    ParseOutline(contours);
    return true;
}

void TQ_C_Glyph::ParseOutline(TQ_C_Contours& contours) const {
    contours.clear();
    if (!m_nLoaded || !m_pOutline || m_nSize < kPolygonHeaderSize)
        return;
    const unsigned char* b = m_pOutline;
    std::uint32_t at = 0;
    // The subtraction cannot wrap: at moves by polygon sizes already checked to fit in the rest.
    while (m_nSize - at >= kPolygonHeaderSize) {
        std::uint32_t polygonSize = static_cast<std::uint32_t>(Le32(b + at));
        // A polygon that claims more than the outline holds, or less than its own header,
        // ends the outline.
        if (polygonSize < kPolygonHeaderSize || polygonSize > m_nSize - at)
            break;
        Point start = FixedPoint(b + at + 8);
        TQ_C_Contour contour(0, 128);
        Append(contour, start);
        Point last = start;
        std::uint32_t r = at + kPolygonHeaderSize;
        const std::uint32_t end = at + polygonSize;
        // Runs while a record header and at least one point still fit.
        while (end - r >= kCurveHeaderSize + kPointSize) {
            std::uint16_t type = Le16(b + r);
            std::uint32_t n = Le16(b + r + 2);
            std::uint64_t recordSize =
                kCurveHeaderSize + static_cast<std::uint64_t>(n) * kPointSize;
            // A record that is empty or overruns its polygon ends this polygon alone; the points
            // read so far are kept and the next polygon is still tried.
            if (n == 0 || recordSize > end - r)
                break;
            const unsigned char* pts = b + r + kCurveHeaderSize;
            if (type == TT_PRIM_LINE) {
                for (std::uint32_t i = 0; i < n; ++i) {
                    last = FixedPoint(pts + i * kPointSize);
                    Append(contour, last);
                }
            } else if (type == TT_PRIM_QSPLINE) {
                for (std::uint32_t i = 0; i + 1 < n; ++i) {
                    Point ctrl = FixedPoint(pts + i * kPointSize);
                    Point next = FixedPoint(pts + (i + 1) * kPointSize);
                    // Between two control points the curve passes through their midpoint. With
                    // three points p0, p1, p2 the first segment ends halfway from p0 to p1 and the
                    // second, controlled by p1, ends at p2.
                    Point to = i + 2 < n ? Mid(ctrl, next) : next;
                    Subdivide(contour, last, ctrl, to, kSplineDepth);
                    last = to;
                }
            } else {
                // Moving last on lets a spline that follows start from this record's end.
                last = FixedPoint(pts + (n - 1) * kPointSize); // cubic pieces are not drawn
            }
            r += static_cast<std::uint32_t>(recordSize);
        }
        // Repeats the start to close the contour, because the format leaves the closing line
        // implied.
        Append(contour, start);
        contours.push_back(contour);
        at = end;
    }
}
