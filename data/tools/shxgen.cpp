// Compiles the readable source of a vector font into a shape file ("AutoCAD-86 shapes 1.0").
//   shxgen <font.txt> <font.shx>
#include "data/tools/SourceText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

[[noreturn]] void Fail(int line, const std::string& what) {
    std::cerr << "shxgen: line " << line << ": " << what << "\n";
    std::exit(1);
}

struct Point {
    long x;
    long y;
};

// Shape bytes of one glyph, drawn from the pen position it keeps.
class ShapeWriter {
public:
    std::vector<uint8_t> bytes;
    // Must follow each movement written to bytes, because the source gives absolute points while
    // the shape codes are relative.
    Point pos{0, 0};

    // A move as a vector byte where one fits, else a displacement (code 8).
    void Move(long dx, long dy, int line) {
        // Long moves are split: each pass takes at most 127 units per axis and subtracts them from
        // the rest. A move of (300, 0) becomes displacements of 127, 127 and 46. A zero move
        // writes nothing.
        while (dx != 0 || dy != 0) {
            long sx = Clamp(dx), sy = Clamp(dy);
            if (std::labs(dx) > 127 || std::labs(dy) > 127) {
                Displace(sx, sy);
            } else if (!Vector(dx, dy)) {
                Displace(dx, dy);
                sx = dx;
                sy = dy;
            } else {
                sx = dx;
                sy = dy;
            }
            dx -= sx;
            dy -= sy;
            pos.x += sx;
            pos.y += sy;
        }
        (void)line;
    }
    void MoveTo(const Point& p, int line) { Move(p.x - pos.x, p.y - pos.y, line); }

    // Octant arc (code 10) from the current point.
    void Arc(long radius, int startOctant, int count, int line) {
        if (radius < 1 || radius > 255 || startOctant < 0 || startOctant > 7 || count == 0 ||
            std::abs(count) > 8)
            Fail(line, "bad arc");
        // The sign of count gives the direction and ends up in the top bit. Start octant 2 with
        // count -4 gives 0x20 | 0x04 | 0x80 = 0xA4.
        bool clockwise = count < 0;
        int c = std::abs(count) & 7; // 8 octants are written as 0, the full circle
        uint8_t octants = static_cast<uint8_t>((startOctant << 4) | c | (clockwise ? 0x80 : 0));
        bytes.push_back(10);
        bytes.push_back(static_cast<uint8_t>(radius));
        bytes.push_back(octants);
        double a0 = startOctant * kPi / 4, a1 = a0 + count * kPi / 4;
        // The current point lies on the circle at the start angle, so the centre is one radius
        // back from it. From (5, 0) with radius 5, start 0 and count 2, the centre is (0, 0) and
        // the arc ends at (0, 5).
        double cx = pos.x - radius * std::cos(a0), cy = pos.y - radius * std::sin(a0);
        double ex = cx + radius * std::cos(a1), ey = cy + radius * std::sin(a1);
        long ix = std::lround(ex), iy = std::lround(ey);
        // The next move is computed from pos in whole units, so an end between grid points would
        // shift the rest of the glyph. Radius 5 from octant 0 over one octant ends at 3.54 and is
        // refused.
        if (std::fabs(ex - ix) > 1e-6 || std::fabs(ey - iy) > 1e-6)
            Fail(line, "arc does not end on the grid");
        pos = {ix, iy};
    }

private:
    // The range is symmetric and leaves out -128, though a signed byte could hold it.
    static long Clamp(long v) { return v > 127 ? 127 : v < -127 ? -127 : v; }

    void Displace(long dx, long dy) {
        // Code 8 is followed by dx and dy as signed bytes, so both must already lie within the
        // range of Clamp.
        bytes.push_back(8);
        bytes.push_back(static_cast<uint8_t>(static_cast<int8_t>(dx)));
        bytes.push_back(static_cast<uint8_t>(static_cast<int8_t>(dy)));
    }

    // The sixteen directions of a vector byte, lengths 1 to 15.
    bool Vector(long dx, long dy) {
        // The steps are doubled so that the half steps of the slanted directions stay whole
        // numbers. The row index is the direction code, so the order must not change.
        static const int kStep[16][2] = {{2, 0},  {2, 1},  {2, 2},  {1, 2},   {0, 2},   {-1, 2},
                                         {-2, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-2, -2}, {-1, -2},
                                         {0, -2}, {1, -2}, {2, -2}, {2, -1}};
        for (int d = 0; d < 16; ++d) {
            // The length goes into the high four bits and the direction into the low four. The
            // move (3, 6) matches direction 3 at length 6 and gives 0x63; (3, 5) matches nothing
            // and is left to the displacement.
            for (long len = 1; len <= 15; ++len) {
                // the step for length L is (kStep / 2) * L
                if (kStep[d][0] * len == 2 * dx && kStep[d][1] * len == 2 * dy) {
                    bytes.push_back(static_cast<uint8_t>((len << 4) | d));
                    return true;
                }
            }
        }
        return false;
    }
};

Point ParsePoint(const std::string& s, int line) {
    long x, y;
    char comma;
    std::istringstream in(s);
    if (!(in >> x >> comma >> y) || comma != ',')
        Fail(line, "bad point '" + s + "'");
    return {x, y};
}

struct Shape {
    std::string name;
    std::vector<uint8_t> bytes; // ends with 0
};

// Low byte first; only the lower 16 bits of v are kept.
void PutU16(std::vector<uint8_t>& out, unsigned v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: shxgen <font.txt> <font.shx>\n";
        return 2;
    }
    std::vector<std::string> lines;
    if (!datatools::ReadLines(argv[1], lines)) {
        std::cerr << "shxgen: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string fontName = "font";
    // Defaults for settings the source leaves out. The grid is read as each glyph is compiled, so
    // it affects only the glyphs after its line; the other settings are used once the whole source
    // has been read.
    int above = 6, below = 2, grid = 1;
    long lineFeed = 10, space = 6;
    std::map<unsigned, Shape> shapes;

    for (std::size_t n = 0; n < lines.size(); ++n) {
        int ln = static_cast<int>(n + 1);
        const std::string& text = lines[n];
        if (text.empty() || text[0] == '#')
            continue;
        std::istringstream in(text);
        std::string first;
        in >> first;
        if (first == "name") {
            in >> fontName;
            continue;
        }
        if (first == "above" || first == "below" || first == "grid" || first == "linefeed" ||
            first == "space") {
            long v;
            if (!(in >> v))
                Fail(ln, "number expected");
            if (first == "above")
                above = static_cast<int>(v);
            else if (first == "below")
                below = static_cast<int>(v);
            else if (first == "grid")
                grid = static_cast<int>(v);
            else if (first == "linefeed")
                lineFeed = v;
            else
                space = v;
            continue;
        }
        unsigned code;
        // A single character stands for itself, and others can be given in hex. A glyph for '#'
        // needs 0x23, since a line beginning with '#' is a comment.
        if (first.size() == 1)
            code = static_cast<unsigned char>(first[0]);
        else if (first.rfind("0x", 0) == 0)
            code = static_cast<unsigned>(std::stoul(first.substr(2), nullptr, 16));
        else
            Fail(ln, "character expected");
        // Codes 10 and 32 are outside this range because they are built from linefeed and space
        // below. "A" and 0x41 are the same code and so count as defined twice.
        if (code < 33 || code > 126 || shapes.count(code))
            Fail(ln, "character outside the printable range or defined twice");
        long advance;
        if (!(in >> advance))
            Fail(ln, "advance expected");

        ShapeWriter w;
        if (grid > 1) {
            w.bytes.push_back(3); // coordinates are 1/grid font units
            w.bytes.push_back(static_cast<uint8_t>(grid));
        }
        std::string rest, token;
        std::getline(in, rest);
        // The rest of the line holds points as x,y, arcs as @radius:start:count, and semicolons
        // between strokes.
        std::istringstream strokes(rest);
        bool strokeStart = true;
        while (strokes >> token) {
            if (token == ";") {
                strokeStart = true;
                continue;
            }
            if (token[0] == '@') {
                // An arc continues from the pen position, so its stroke needs a point first.
                if (strokeStart)
                    Fail(ln, "a stroke starts with a point");
                long r;
                int s, c;
                if (std::sscanf(token.c_str(), "@%ld:%d:%d", &r, &s, &c) != 3)
                    Fail(ln, "bad arc '" + token + "'");
                w.Arc(r, s, c, ln);
                continue;
            }
            Point p = ParsePoint(token, ln);
            if (strokeStart) {
                // Code 2 lifts the pen for the way to the first point, and code 1 lowers it again.
                // Later points of the stroke are then drawn.
                w.bytes.push_back(2);
                w.MoveTo(p, ln);
                w.bytes.push_back(1);
                strokeStart = false;
            } else {
                w.MoveTo(p, ln);
            }
        }
        // The glyph ends with the pen up at (advance, 0), wherever the last stroke stopped, so
        // that the next character starts there.
        w.bytes.push_back(2);
        w.MoveTo({advance, 0}, ln);
        w.bytes.push_back(0);
        Shape shape;
        // A glyph given in hex is named after its code as written: 0x41 becomes "c0x41".
        shape.name = first.size() == 1 ? first : "c" + first;
        shape.bytes = w.bytes;
        shapes[code] = shape;
    }

    // Line feed and space move the pen without drawing.
    {
        // No scale code is written here, so line feed and space count in whole font units even
        // when the glyphs use a finer grid.
        ShapeWriter w;
        w.bytes.push_back(2);
        w.Move(0, -lineFeed, 0);
        w.bytes.push_back(0);
        shapes[10] = {"lf", w.bytes};
        ShapeWriter s;
        s.bytes.push_back(2);
        s.Move(space, 0, 0);
        s.bytes.push_back(0);
        shapes[32] = {"spc", s.bytes};
    }

    // The font information comes first, as shape 0.
    std::vector<uint8_t> info(fontName.begin(), fontName.end());
    // The zero ends the font name; the heights above and below the baseline follow it.
    info.push_back(0);
    info.push_back(static_cast<uint8_t>(static_cast<int8_t>(above)));
    info.push_back(static_cast<uint8_t>(static_cast<int8_t>(below)));
    info.push_back(0); // modes: horizontal only
    info.push_back(0);

    std::vector<std::pair<unsigned, std::vector<uint8_t>>> defs;
    defs.emplace_back(0, info);
    // The map runs in ascending order of code, so the definitions come out sorted behind shape 0,
    // with 10 and 32 ahead of the printable characters.
    for (const auto& [code, shape] : shapes) {
        std::vector<uint8_t> d(shape.name.begin(), shape.name.end());
        d.push_back(0);
        d.insert(d.end(), shape.bytes.begin(), shape.bytes.end());
        // The index below stores the length in 16 bits; a longer definition would be cut to a
        // wrong value.
        if (d.size() > 0xFFFF)
            Fail(0, "shape too long");
        defs.emplace_back(code, d);
    }

    std::vector<uint8_t> out;
    const char signature[] = "AutoCAD-86 shapes 1.0\r\n\x1a";
    // The signature is 24 bytes: 21 characters, CR, LF and 0x1A, without the literal's terminating
    // zero.
    out.insert(out.end(), signature, signature + 24);
    // The header gives the lowest code, the highest code and the number of shapes; the first two
    // rely on the sorted order.
    PutU16(out, defs.front().first);
    PutU16(out, defs.back().first);
    PutU16(out, static_cast<unsigned>(defs.size()));
    // The index lists code and length of each shape. It holds no offsets, so the bodies must
    // follow in exactly this order for the lengths to lead to them.
    for (const auto& [code, d] : defs) {
        PutU16(out, code);
        PutU16(out, static_cast<unsigned>(d.size()));
    }
    for (const auto& [code, d] : defs)
        out.insert(out.end(), d.begin(), d.end());

    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) {
        std::cerr << "shxgen: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
