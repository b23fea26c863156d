/*
 * Loads vector fonts from compiled shape files and turns a shape's command bytes into lines and
 * arcs. Load resets the font, lets ParseHeader recognise one of three file kinds and read its name
 * and metrics, then ReadShapes gathers the definitions into a map by shape number. Only after both
 * succeed does it measure line spacing and blank width, by running two shapes through the same
 * interpreter that produces curves. The kind found in the header steers the later steps: the
 * record layout and the width of a sub-shape operand. A failed load leaves the font reset.
 */
#include "KERN/fonts/TQ_VecFont.h"

#include "KERN/Base/TQ_Path.h"
#include "KERN/Base/VFStream.h"
#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_Line.h"
#include "KERN/GEOM2/TQ_PolyCurve.h"

#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr char kShapes10[] = "AutoCAD-86 shapes 1.0\r\n\x1a";
constexpr char kShapes11[] = "AutoCAD-86 shapes 1.1\r\n\x1a";
constexpr char kUnifont[] = "AutoCAD-86 unifont 1.0\r\n\x1a";
constexpr char kBigfont[] = "AutoCAD-86 bigfont 1.0\r\n\x1a";
constexpr std::uint32_t kShapesSignatureSize = 24;
constexpr std::uint32_t kOtherSignatureSize = 25;
constexpr std::uint32_t kHeaderProbe = 40;
constexpr std::uint32_t kMaxShapeFileCount = 259;
constexpr std::uint16_t kGrowStep = 128;

constexpr std::uint16_t kLineFeedShape = 10;
constexpr std::uint16_t kSpaceShape = 32;

constexpr double kOctant = 0.785398163397;
constexpr double kHalfTurn = 3.141592653589;
constexpr double kOctantFraction = 0.003067961575769531; // 1/256 of an octant
constexpr double kBulgeUnit = 0.007874015748031496;      // 1/127
constexpr int kStackDepth = 4;

// Reads a file through the stream, never past the size the file had when opened.
class BoundedReader {
public:
    explicit BoundedReader(VTools::VFStream& s) : m_Stream(s), m_nSize(s.GetSize()) {}

    std::uint32_t Size() const { return m_nSize; }
    std::uint32_t Pos() const { return m_Stream.GetPosition(); }
    std::uint32_t Left() const { return Pos() <= m_nSize ? m_nSize - Pos() : 0; }

    bool SeekTo(std::uint64_t pos) {
        if (pos > m_nSize)
            return false;
        return m_Stream.Seek(0, static_cast<std::int32_t>(pos)) == pos;
    }
    bool Bytes(void* out, std::uint32_t n) {
        if (n > Left())
            return false;
        return n == 0 || m_Stream.Read(out, n) == n;
    }
    bool U8(unsigned char& v) { return Bytes(&v, 1); }
    // Values are stored low byte first, so 34 12 reads as 0x1234 on a host of either byte order.
    // On failure the output keeps its old value.
    bool U16(std::uint16_t& v) {
        unsigned char b[2];
        if (!Bytes(b, 2))
            return false;
        v = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
        return true;
    }
    bool U32(std::uint32_t& v) {
        unsigned char b[4];
        if (!Bytes(b, 4))
            return false;
        v = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
        return true;
    }

private:
    VTools::VFStream& m_Stream;
    std::uint32_t m_nSize;
};

// A name read as stored: cut at its first 0 byte.
TQ_C_String NameFromBytes(const std::vector<char>& bytes) {
    std::string s(bytes.begin(), bytes.end());
    s = s.substr(0, std::strlen(s.c_str()));
    return TQ_C_String(s.c_str());
}

// A measured size as a metric: truncated, and kept inside what the metric can hold.
short ToMetric(double size) {
    if (!(size >= 0.0))
        return 0; // no number at all, from a shape that overflowed its scale
    return size >= 32767.0 ? 32767 : static_cast<short>(size);
}

// Step of a vector byte's direction for length 1.
const double kDirection[16][2] = {{1, 0},  {1, 0.5},  {1, 1},  {0.5, 1},   {0, 1},   {-0.5, 1},
                                  {-1, 1}, {-1, 0.5}, {-1, 0}, {-1, -0.5}, {-1, -1}, {-0.5, -1},
                                  {0, -1}, {0.5, -1}, {1, -1}, {1, -0.5}};

} // namespace

TQ_C_VecFont::TQ_C_VecFont() {
    Reset();
}

void TQ_C_VecFont::Reset() {
    ResetCommon();
    m_nKind = KIND_NONE;
    m_FontName = TQ_C_String();
    m_nModes = 2;
    m_nEncoding = 0;
    m_nType = 0;
    m_EscapeRanges.Init(0, kGrowStep);
    m_Index.Init(0, kGrowStep);
    m_Shapes.clear();
}

bool TQ_C_VecFont::Load(const TQ_C_String& path, const TQ_C_String&, unsigned char, unsigned char,
                        unsigned char, unsigned char, unsigned char) {
    // Needed before a second load too: AddShape keeps the first definition of a number, so shapes
    // left from an earlier font would win over the new ones.
    Reset();
    if (!TQ_FileExists(path, 4))
        return false;
    bool ok = false;
    try {
        VTools::VFStream s(path.c_str(), 0, 0);
        std::uint32_t dataStart = 0, count = 0;
        // The order matters, as ReadShapes depends on the kind and the index that ParseHeader
        // stores.
        ok = ParseHeader(s, dataStart, count) && ReadShapes(s, dataStart, count);
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        Reset();
        return false;
    }
    m_Path = path;
    MeasureMetrics();
    return true;
}

void TQ_C_VecFont::MeasureMetrics() {
    // A font without shape 10 or 32 keeps the value of the reset. The kind is passed on because a
    // sub-shape operand is two bytes wide in a unifont, and the wrong width would throw off the
    // reading of the commands after it.
    if (const TQ_C_ShapeBytes* lf = FindShape(kLineFeedShape)) {
        TQ_C_Extent e = GetShapeExtent(*lf, m_nKind == KIND_UNIFONT);
        m_nLineSpacing = ToMetric(std::fabs(e.max.y - e.min.y));
    }
    if (const TQ_C_ShapeBytes* sp = FindShape(kSpaceShape)) {
        TQ_C_Extent e = GetShapeExtent(*sp, m_nKind == KIND_UNIFONT);
        m_nBlankWidth = ToMetric(std::fabs(e.max.x - e.min.x));
    }
}

TQ_C_IFont* TQ_C_VecFont::Clone() const {
    return new TQ_C_VecFont(*this);
}

int TQ_C_VecFont::GetFontType() const {
    return FONT_VECTOR;
}

bool TQ_C_VecFont::IsBigFontLead(unsigned char byte) const {
    for (std::uint32_t i = 0; i < m_EscapeRanges.count; ++i)
        if (byte >= m_EscapeRanges.data[i].first && byte <= m_EscapeRanges.data[i].last)
            return true;
    return false;
}

const TQ_C_ShapeBytes* TQ_C_VecFont::FindShape(std::uint16_t number) const {
    auto it = m_Shapes.find(number);
    return it == m_Shapes.end() ? nullptr : &it->second;
}

void TQ_C_VecFont::AddShape(std::uint16_t number, const unsigned char* bytes, std::uint32_t n) {
    // The first definition of a number stays and repeats are ignored; an empty one is not stored.
    if (n == 0 || m_Shapes.count(number))
        return;
    TQ_C_ShapeBytes def(n, kGrowStep);
    if (!def.data)
        throw std::bad_alloc();
    std::memcpy(def.data, bytes, n);
    m_Shapes.emplace(number, def);
}

// Identifies the file by its signature and, for the kind found, checks the counts and sizes, takes
// name and metrics and reports where the records start and how many are expected. Each branch sets
// the kind last, once its checks have passed. An unknown signature gives false.
bool TQ_C_VecFont::ParseHeader(VTools::VFStream& s, std::uint32_t& dataStart,
                               std::uint32_t& count) {
    BoundedReader r(s);
    unsigned char head[kHeaderProbe] = {};
    std::uint32_t got = r.Size() < kHeaderProbe ? r.Size() : kHeaderProbe;
    if (got == 0 || !r.SeekTo(0) || !r.Bytes(head, got))
        return false;

    if (got >= kShapesSignatureSize && (std::memcmp(head, kShapes10, kShapesSignatureSize) == 0 ||
                                        std::memcmp(head, kShapes11, kShapesSignatureSize) == 0)) {
        std::uint16_t n = 0;
        // The count at byte 28 is followed directly by the index from byte 30, four bytes per
        // shape; with 100 shapes the definitions begin at 30 + 400 = 430.
        if (!r.SeekTo(28) || !r.U16(n) || n == 0 || n > kMaxShapeFileCount)
            return false;
        std::uint64_t total = 30 + 4u * n;
        for (std::uint16_t i = 0; i < n; ++i) {
            TQ_C_ShapeIndexEntry e{};
            if (!r.U16(e.number) || !r.U16(e.length) || e.length < 2)
                return false;
            total += e.length;
            if (!m_Index.Append(e))
                return false;
        }
        // Every definition must lie inside the file: a cut file is not read in part.
        if (total > r.Size())
            return false;
        dataStart = 30 + 4u * n;
        count = n;
        if (m_Index.data[0].number == 0) {
            // For a length below 4 the subtraction wraps, but the next test looks at the length
            // itself. A length of 20 means 16 name bytes and four bytes of values.
            std::uint32_t nameLength = m_Index.data[0].length - 4u;
            if (m_Index.data[0].length < 5 || nameLength > 254)
                return false;
            std::vector<char> name(nameLength);
            unsigned char info[4];
            if (!r.SeekTo(dataStart) || !r.Bytes(name.data(), nameLength) || !r.Bytes(info, 4))
                return false;
            m_FontName = NameFromBytes(name);
            m_nAbove = static_cast<signed char>(info[0]);
            m_nBelow = static_cast<signed char>(info[1]);
            m_nModes = info[2];
        } else {
            m_FontName = "Shape Definition";
            m_nAbove = 1;
        }
        m_nKind = KIND_SHAPES;
        return true;
    }

    if (got >= kOtherSignatureSize && std::memcmp(head, kUnifont, kOtherSignatureSize) == 0) {
        std::uint32_t n = 0;
        std::uint16_t infoLength = 0;
        if (!r.SeekTo(25) || !r.U32(n) || !r.U16(infoLength) || (n & 0xFFFF) == 0)
            return false;
        dataStart = 31u + infoLength;
        if (dataStart > r.Size())
            return false;
        count = n & 0xFFFF;
        // A block outside these sizes is no error; the font merely keeps its defaults. For a
        // length of 20 the name takes 14 bytes and the values five. The byte left over does not
        // matter, because ReadShapes seeks to dataStart itself.
        if (infoLength >= 8 && infoLength <= 260) {
            std::vector<char> name(infoLength - 6u);
            unsigned char info[5];
            if (r.Bytes(name.data(), static_cast<std::uint32_t>(name.size())) && r.Bytes(info, 5)) {
                m_FontName = NameFromBytes(name);
                m_nAbove = static_cast<signed char>(info[0]);
                m_nBelow = static_cast<signed char>(info[1]);
                m_nModes = info[2];
                m_nEncoding = info[3];
                m_nType = info[4];
            }
        }
        m_nKind = KIND_UNIFONT;
        return true;
    }

    if (got >= kOtherSignatureSize && std::memcmp(head, kBigfont, kOtherSignatureSize) == 0) {
        std::uint16_t n = 0, ranges = 0;
        if (!r.SeekTo(27) || !r.U16(n) || !r.U16(ranges) || n == 0 || ranges == 0)
            return false;
        for (std::uint16_t i = 0; i < ranges; ++i) {
            std::uint16_t first = 0, last = 0;
            if (!r.U16(first) || !r.U16(last))
                return false;
            TQ_C_EscapeRange e{static_cast<unsigned char>(first & 0xFF),
                               static_cast<unsigned char>(last & 0xFF)};
            if (!m_EscapeRanges.Append(e))
                return false;
        }
        // The index follows the ranges: with two ranges it starts at 31 + 2 * 4 = 39, in entries
        // of eight bytes for number, length and offset.
        dataStart = r.Pos();
        if (static_cast<std::uint64_t>(dataStart) + 8u * n > r.Size())
            return false;
        std::uint16_t number = 0, length = 0;
        std::uint32_t offset = 0;
        if (!r.U16(number) || !r.U16(length) || !r.U32(offset) || number != 0 || length < 5)
            return false;
        if (offset == 0 || static_cast<std::uint64_t>(offset) + length > r.Size())
            return false;
        std::vector<char> record(length);
        if (!r.SeekTo(offset) || !r.Bytes(record.data(), length))
            return false;
        std::size_t nameEnd = 0;
        while (nameEnd < record.size() && record[nameEnd] != 0)
            ++nameEnd;
        std::size_t rest = nameEnd < record.size() ? record.size() - nameEnd - 1 : 0;
        // A record without a name end leaves rest at 0 and fails here, which keeps the three reads
        // after nameEnd inside the record.
        if (rest != 4 && rest != 5)
            return false;
        m_FontName = TQ_C_String(std::string(record.data(), nameEnd).c_str());
        m_nAbove = static_cast<signed char>(record[nameEnd + 1]);
        m_nBelow = static_cast<signed char>(record[nameEnd + 2]);
        m_nModes = static_cast<unsigned char>(record[nameEnd + 3]);
        count = n;
        m_nKind = KIND_BIGFONT;
        return true;
    }
    return false;
}

bool TQ_C_VecFont::ReadShapes(VTools::VFStream& s, std::uint32_t dataStart, std::uint32_t count) {
    BoundedReader r(s);
    if (!r.SeekTo(dataStart))
        return false;
    std::vector<unsigned char> buffer;

    switch (m_nKind) {
    case KIND_SHAPES: {
        // Definitions lie end to end in index order, so pos moves on even for shape 0 and for
        // shapes that are not kept.
        std::uint64_t pos = dataStart;
        for (std::uint32_t i = 0; i < m_Index.count; ++i) {
            const TQ_C_ShapeIndexEntry& e = m_Index.data[i];
            buffer.resize(e.length);
            if (!r.SeekTo(pos) || !r.Bytes(buffer.data(), e.length))
                return false;
            pos += e.length;
            if (e.number == 0)
                continue;
            std::uint32_t nameEnd = 0;
            while (nameEnd < e.length && buffer[nameEnd] != 0)
                ++nameEnd;
            if (nameEnd + 1 >= e.length)
                continue; // no name end, or nothing after it
            AddShape(e.number, buffer.data() + nameEnd + 1, e.length - nameEnd - 1);
        }
        return true;
    }
    case KIND_UNIFONT: {
        std::uint32_t records = 0;
        while (r.Left() > 4) {
            std::uint16_t number = 0, length = 0;
            if (!r.U16(number) || !r.U16(length) || length < 1 || length > r.Left())
                return false;
            buffer.resize(length);
            if (!r.Bytes(buffer.data(), length))
                return false;
            std::uint32_t nameEnd = 0;
            while (nameEnd < length && buffer[nameEnd] != 0)
                ++nameEnd;
            if (nameEnd + 1 >= length)
                return false;
            AddShape(number, buffer.data() + nameEnd + 1, length - nameEnd - 1);
            ++records;
        }
        // Up to four bytes after the last record are no record and are left unread; fewer
        // records than the header counts (the font information is one of them) mean the file
        // was cut.
        return records + 1 >= count;
    }
    case KIND_BIGFONT: {
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint16_t number = 0, length = 0;
            std::uint32_t offset = 0;
            if (!r.SeekTo(dataStart + 8ull * i) || !r.U16(number) || !r.U16(length) ||
                !r.U32(offset))
                return false;
            if (number == 0)
                continue;
            if (length < 2 || offset == 0 || static_cast<std::uint64_t>(offset) + length > r.Size())
                return false;
            buffer.resize(length);
            // A definition here opens with a zero byte, where the other kinds have a name; the
            // commands start right after it.
            if (!r.SeekTo(offset) || !r.Bytes(buffer.data(), length) || buffer[0] != 0)
                return false;
            AddShape(number, buffer.data() + 1, length - 1u);
        }
        return true;
    }
    default:
        return false;
    }
}

// Runs a shape's commands in order while tracking pen, position, scale and a small position stack.
// Drawn moves go to curves and extent, and endPos receives the last position even when the walk
// stops early because operands are cut off. A skipped command must still consume its operands, or
// the bytes after it would be taken for commands. scale is a copy, so changes inside the shape end
// with the call.
void TQ_C_VecFont::ShapeToCurves(const TQ_C_ShapeBytes& def, TQ_C_PolyCurve& curves,
                                 TQ_C_Vec3& endPos, TQ_C_Extent& extent, bool unifont,
                                 bool vertical, double scale) {
    const unsigned char* b = def.data;
    const std::uint32_t n = b ? def.count : 0;
    std::uint32_t i = 0;
    bool penDown = true;
    bool skip = false;
    int repeating = 0; // 9 or 13 while a repeated command runs
    TQ_C_Vec3 pos(0, 0, 0);
    TQ_C_Vec3 stack[kStackDepth];
    int depth = 0;

    auto has = [&](std::uint32_t k) { return n - i >= k; };
    auto sbyte = [&](std::uint32_t k) {
        return static_cast<double>(static_cast<signed char>(b[k]));
    };

    while (i < n) {
        // While a repeat runs, no command byte is read; the next bytes are operands of the same
        // command.
        int code = repeating;
        if (!repeating)
            code = b[i++];
        if (code == 0 && !repeating)
            break;

        // What the command does, when it is executed.
        bool moves = false;
        TQ_C_Vec3 next = pos;
        TQ_C_Arc arc;
        bool isArc = false;

        if (code == 8 || code == 9 || code == 12 || code == 13) {
            bool bulged = code == 12 || code == 13;
            bool repeated = code == 9 || code == 13;
            if (!has(2))
                break;
            double dx = sbyte(i), dy = sbyte(i + 1);
            // The pair 0, 0 ends a repeat and has no bulge byte even for 13, so it is tested
            // before the third byte is asked for.
            if (repeated && dx == 0 && dy == 0) {
                i += 2;
                repeating = 0;
                skip = false;
                continue;
            }
            if (bulged && !has(3))
                break;
            double bulge = bulged ? sbyte(i + 2) : 0.0;
            i += bulged ? 3 : 2;
            repeating = repeated ? code : 0;
            // A skipped repeat is consumed group by group, and skip stays set until the closing
            // pair clears it.
            if (skip) {
                if (!repeating)
                    skip = false;
                continue;
            }
            next = TQ_C_Vec3(pos.x + dx * scale, pos.y + dy * scale, 0);
            moves = true;
            // 127 scales to a bulge of 1 and -127 to -1. A bulge of 0, or one no arc can be made
            // from, leaves a straight line to the same point.
            if (bulge != 0.0) {
                bool ok = false;
                arc.FromBulge(bulge * kBulgeUnit, pos, next, ok);
                isArc = ok;
            }
        } else if (code == 3 || code == 4) {
            if (!has(1))
                break;
            unsigned char f = b[i++];
            if (skip) {
                skip = false;
                continue;
            }
            // A factor of 0 is ignored, which avoids a division by zero. The new scale holds for
            // the commands that follow; 3 with operand 2 turns 1.0 into 0.5.
            if (f != 0)
                scale = code == 3 ? scale / f : scale * f;
        } else if (code == 7) {
            std::uint32_t k = unifont ? 2 : 1;
            if (!has(k))
                break;
            i += k; // sub-shapes are not drawn
            skip = false;
            continue;
        } else if (code == 10 || code == 11) {
            if (!has(code == 10 ? 2 : 5))
                break;
            double radius;
            unsigned char octants;
            unsigned startOffset = 0, endOffset = 0;
            if (code == 10) {
                radius = b[i];
                octants = b[i + 1];
                i += 2;
            } else {
                startOffset = b[i];
                endOffset = b[i + 1];
                radius = b[i + 2] * 256.0 + b[i + 3];
                octants = b[i + 4];
                i += 5;
            }
            if (skip) {
                skip = false;
                continue;
            }
            double r = radius * scale;
            // The high four bits give the start octant and the low four the number of octants.
            // 0x92 is above 128 and so clockwise; its start of 9 octants is 405 degrees, the same
            // direction as 45, and its 2 octants end at 315.
            int s = octants >> 4;
            int c = octants & 15;
            bool clockwise = octants > 128;
            double a0, a1;
            if (code == 10) {
                a0 = s * kOctant;
                a1 = clockwise ? a0 - c * kOctant : a0 + c * kOctant;
            } else {
                // A non-zero end offset means the last octant is covered only in part, so it is
                // taken off the count and its fraction added back. Start 0, two octants and an
                // offset of 128 end at 45 + 22.5 = 67.5 degrees.
                if (endOffset != 0)
                    c -= 1;
                double base = s * kOctant;
                if (!clockwise) {
                    a0 = base + startOffset * kOctantFraction;
                    a1 = base + c * kOctant + endOffset * kOctantFraction;
                } else {
                    a0 = base - startOffset * kOctantFraction;
                    a1 = base - c * kOctant - endOffset * kOctantFraction;
                }
            }
            // The current position lies on the circle at angle a0, so the centre is one radius
            // away in the opposite direction. From (0, 0) with r = 10, a0 = 0 and a
            // counterclockwise quarter turn, the centre is (-10, 0) and the end (-10, 10).
            TQ_C_Vec3 centre(pos.x + r * std::cos(a0 - kHalfTurn),
                             pos.y + r * std::sin(a0 - kHalfTurn), 0);
            next = TQ_C_Vec3(centre.x + r * std::cos(a1), centre.y + r * std::sin(a1), 0);
            moves = true;
            if (r > 0) {
                // Swapping the angles describes a clockwise arc as the same curve run
                // counterclockwise; next still holds the end of the travel.
                arc = clockwise ? TQ_C_Arc(centre, a1, a0, r) : TQ_C_Arc(centre, a0, a1, r);
                isArc = true;
            }
        } else if (code == 14) {
            // Makes the next command apply to vertical text alone: horizontal text skips it. A 14
            // that is itself skipped just clears the flag.
            if (skip)
                skip = false;
            else if (!vertical)
                skip = true;
            continue;
        } else if (code >= 15) {
            if (skip) {
                skip = false;
                continue;
            }
            // The high four bits are the length and the low four the direction: 0x42 moves by (4,
            // 4) at scale 1. Diagonals are not shortened to the nominal length.
            double length = code >> 4;
            const double* d = kDirection[code & 15];
            next = TQ_C_Vec3(pos.x + d[0] * length * scale, pos.y + d[1] * length * scale, 0);
            moves = true;
        } else {
            // 1, 2, 5 and 6 take no operands.
            if (skip) {
                skip = false;
                continue;
            }
            if (code == 1) {
                penDown = true;
            } else if (code == 2) {
                penDown = false;
            } else if (code == 5) {
                // Pushes beyond four and pops from an empty stack do nothing. A pop moves the
                // position without drawing.
                if (depth < kStackDepth)
                    stack[depth++] = pos;
            } else if (code == 6) {
                if (depth > 0)
                    pos = stack[--depth];
            }
            continue;
        }

        if (moves && penDown) {
            extent.Add(next);
            if (isArc) {
                curves.Add(arc);
            } else if (pos.Distance(next) > 1e-12) {
                // Lines of no length are left out of the curves, though their point still counts
                // in the extent.
                TQ_C_Line line(pos, next);
                curves.Add(line);
            }
        }
        pos = next;
    }
    endPos = pos;
}

TQ_C_Extent TQ_C_VecFont::GetShapeExtent(const TQ_C_ShapeBytes& def, bool unifont) {
    TQ_C_PolyCurve curves;
    TQ_C_Vec3 end;
    TQ_C_Extent extent;
    ShapeToCurves(def, curves, end, extent, unifont, true, 1.0);
    // The walk adds just the end points of drawn moves; the curves supply the rest, such as an
    // arc's reach beyond its ends.
    curves.AddToExtent(extent);
    return extent;
}
