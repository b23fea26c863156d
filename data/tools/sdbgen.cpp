// Writes the delivered profile data file from the readable profile catalogue: computes the
// section values of every cross-section and draws its picture.
//   sdbgen <catalogue.txt> <German profiles.txt> <profile data file>
#include "data/tools/PngWriter.h"
#include "data/tools/SourceText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
// With the margin on both sides, 160 - 2 * 14 = 132 pixels remain for the section.
constexpr int kPictureSize = 160;
constexpr int kMargin = 14;

// A rectangle or circle of a cross-section, added (+1) or cut out (-1); mm.
struct Part {
    bool circle = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // rectangle corners, or the circle's box
    int sign = 1;

    // The area is positive for cut-outs too; callers apply the sign. For a circle only the width
    // of the box counts, so the box must be square.
    double Area() const {
        double w = x1 - x0, h = y1 - y0;
        return circle ? kPi * w * w / 4 : w * h;
    }
    double Cx() const { return (x0 + x1) / 2; }
    double Cy() const { return (y0 + y1) / 2; }
    // Own moments of inertia about the part's centroid.
    double Ix() const {
        double w = x1 - x0, h = y1 - y0;
        // Circle: pi d^4 / 64. Rectangle: width times height cubed over 12, with the height along
        // y.
        return circle ? kPi * std::pow(w, 4) / 64 : w * h * h * h / 12;
    }
    double Iy() const {
        double w = x1 - x0, h = y1 - y0;
        return circle ? kPi * std::pow(w, 4) / 64 : h * w * w * w / 12;
    }
    bool Contains(double x, double y) const {
        if (circle) {
            double r = (x1 - x0) / 2;
            return (x - Cx()) * (x - Cx()) + (y - Cy()) * (y - Cy()) <= r * r;
        }
        return x >= x0 && x <= x1 && y >= y0 && y <= y1;
    }
};

Part Rect(double x0, double y0, double x1, double y1, int sign = 1) {
    return Part{false, x0, y0, x1, y1, sign};
}

// Section values about the centroidal axes: x across the face, y along the depth; mm.
struct Values {
    // Area in mm2, ix and iy in mm4, wx and wy in mm3; cx and cy are the centroid in the
    // coordinates of the parts.
    double area = 0, ix = 0, iy = 0, wx = 0, wy = 0, cx = 0, cy = 0;
};

// The first pass finds area and centroid, the second the moments about that centroid, so the
// passes can't be merged. Example: a box 50 x 100 with 5 mm walls has area 5000 - 40 * 90 = 1400
// mm2, ix = (50 * 100^3 - 40 * 90^3) / 12 = 1,736,667 mm4 and wx = ix / 50 = 34,733 mm3.
Values Compute(const std::vector<Part>& parts) {
    Values v;
    double sx = 0, sy = 0;
    for (const auto& p : parts) {
        v.area += p.sign * p.Area();
        sx += p.sign * p.Area() * p.Cx();
        sy += p.sign * p.Area() * p.Cy();
    }
    v.cx = sx / v.area;
    v.cy = sy / v.area;
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (const auto& p : parts) {
        // Parallel axis theorem: the part's own moment plus its area times the squared distance
        // between its centroid and that of the section. Cut-outs are subtracted whole.
        v.ix += p.sign * (p.Ix() + p.Area() * (p.Cy() - v.cy) * (p.Cy() - v.cy));
        v.iy += p.sign * (p.Iy() + p.Area() * (p.Cx() - v.cx) * (p.Cx() - v.cx));
        // Only solid parts set the outer edges; a cut-out can't extend the section.
        if (p.sign > 0) {
            left = std::min(left, p.x0);
            right = std::max(right, p.x1);
            top = std::min(top, p.y0);
            bottom = std::max(bottom, p.y1);
        }
    }
    // Dividing by the distance to the farther edge gives the smaller section modulus. In a tee of
    // 60 x 60 with 10 mm plates the centroid lies 18.6 mm from the top, so the 41.4 mm to the
    // bottom count.
    v.wx = v.ix / std::max(v.cy - top, bottom - v.cy);
    v.wy = v.iy / std::max(v.cx - left, right - v.cx);
    return v;
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

void Need(bool ok, const std::string& what) {
    if (!ok)
        Fail(what);
}

// The parts of a shape of the catalogue; x from the left edge, y from the room-side face.
std::vector<Part> MakeSection(const std::string& shape, const std::vector<double>& d) {
    // Each shape calls this before it reads d by index, so a short list ends in an error and not
    // in a read past the end.
    auto count = [&](size_t n) { Need(d.size() == n, shape + ": wrong number of dimensions"); };
    for (double x : d)
        Need(x > 0, shape + ": dimensions must be positive");
    if (shape == "box" || shape == "box2" || shape == "lam") {
        count(3);
        double b = d[0], h = d[1], t = d[2];
        // Both inner dimensions must stay positive, or the cut-out would turn inside out and add
        // area.
        Need(2 * t < b && 2 * t < h, shape + ": walls too thick");
        if (shape == "box2") {
            Need(3 * t < h, "box2: no room for the chambers");
            // The middle web is centred at half height. With h = 100 and t = 4 the chambers run
            // from 4 to 48 and from 52 to 96.
            double m = h / 2;
            return {Rect(0, 0, b, h), Rect(t, t, b - t, m - t / 2, -1),
                    Rect(t, m + t / 2, b - t, h - t, -1)};
        }
        return {Rect(0, 0, b, h), Rect(t, t, b - t, h - t, -1)};
    }
    if (shape == "chan") {
        count(3);
        double b = d[0], h = d[1], t = d[2];
        Need(2 * t < b && t < h, "chan: walls too thick");
        // The webs start below the face plate, so the corners aren't counted twice in the area.
        return {Rect(0, 0, b, t), Rect(0, t, t, h), Rect(b - t, t, b, h)};
    }
    if (shape == "tee") {
        count(4);
        double b = d[0], h = d[1], tf = d[2], tw = d[3];
        Need(tf < h && tw < b, "tee: plates too thick");
        // The web is centred under the plate: with b = 60 and tw = 10 it runs from 25 to 35.
        return {Rect(0, 0, b, tf), Rect((b - tw) / 2, tf, (b + tw) / 2, h)};
    }
    if (shape == "ibeam") {
        count(4);
        double b = d[0], h = d[1], tf = d[2], tw = d[3];
        Need(2 * tf < h && tw < b, "ibeam: plates too thick");
        return {Rect(0, 0, b, tf), Rect((b - tw) / 2, tf, (b + tw) / 2, h - tf),
                Rect(0, h - tf, b, h)};
    }
    if (shape == "tube") {
        count(2);
        double D = d[0], t = d[1];
        Need(2 * t < D, "tube: wall too thick");
        // Insetting the box by t on each side gives the bore the diameter D - 2t about the same
        // centre.
        return {Part{true, 0, 0, D, D, 1}, Part{true, t, t, D - t, D - t, -1}};
    }
    Fail("unknown shape " + shape);
}

// The order matters: Picture uses the value as an index into its table of fill colours.
enum Material { aluminium, steel, stainless };

// A series in neither set counts as aluminium, so a new steel series has to be entered here to get
// its colour.
Material MaterialOf(int serie) {
    static const std::set<int> steels = {1,  2,  3,  4,  5,  26, 27, 29, 30, 31,
                                         33, 37, 38, 39, 40, 41, 42, 43, 95, 105};
    static const std::set<int> stainlesses = {28, 32, 36};
    if (stainlesses.count(serie))
        return stainless;
    return steels.count(serie) ? steel : aluminium;
}

// The section drawn to scale in the colour of its material, with its centroidal axes.
std::vector<uint8_t> Picture(const std::vector<Part>& parts, const Values& v, Material material) {
    // These values are the palette indices of the finished picture. The background must be 0,
    // because the pixel rows start out zeroed.
    enum : uint8_t { background, fill, axis };
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (const auto& p : parts)
        if (p.sign > 0) {
            left = std::min(left, p.x0);
            right = std::max(right, p.x1);
            top = std::min(top, p.y0);
            bottom = std::max(bottom, p.y1);
        }
    const double room = kPictureSize - 2 * kMargin;
    // One scale for both directions keeps the proportions. A 50 x 100 section gets min(132 / 50,
    // 132 / 100) = 1.32 pixels per mm.
    const double scale = std::min(room / (right - left), room / (bottom - top));
    // The offsets centre the section and take out its own origin. In the same example the width is
    // 66 pixels, so ox = (160 - 66) / 2 = 47, and oy = 14.
    const double ox = (kPictureSize - scale * (right - left)) / 2 - scale * left;
    const double oy = (kPictureSize - scale * (bottom - top)) / 2 - scale * top;
    // The signs of the parts that hold the point are added up: solid alone gives 1, solid with a
    // cut-out gives 0. Where two solid parts touch the sum is 2, which still counts as inside.
    auto inside = [&](double x, double y) {
        int n = 0;
        for (const auto& p : parts)
            if (p.Contains(x, y))
                n += p.sign;
        return n > 0;
    };
    // A pixel belongs to the section when any of 4 x 4 samples does, so thin walls show.
    std::vector<std::vector<uint8_t>> px(kPictureSize, std::vector<uint8_t>(kPictureSize));
    // Each sample is mapped back from pixels to millimetres, and sampling stops at the first hit.
    // The sample points lie at 1/8, 3/8, 5/8 and 7/8 of the pixel in each direction.
    for (int y = 0; y < kPictureSize; ++y)
        for (int x = 0; x < kPictureSize; ++x)
            for (int s = 0; s < 16 && px[y][x] == background; ++s)
                if (inside((x + (s % 4 + 0.5) / 4 - ox) / scale,
                           (y + (s / 4 + 0.5) / 4 - oy) / scale))
                    px[y][x] = fill;
    auto& rows = px;
    // Dash-dot centroidal axes, reaching a little beyond the section.
    const int cx = static_cast<int>(std::lround(ox + scale * v.cx));
    const int cy = static_cast<int>(std::lround(oy + scale * v.cy));
    // A period of 16 pixels: 8 drawn, 3 blank, 2 drawn, 3 blank.
    auto dash = [](int i) {
        int k = i % 16;
        return k < 8 || (k >= 11 && k < 13);
    };
    // The axes reach 8 pixels past the section, which the margin of 14 leaves room for; the
    // clamping keeps the row and column indices valid in any case.
    const int x0 = std::max(0, static_cast<int>(ox + scale * left) - 8);
    const int x1 = std::min(kPictureSize - 1, static_cast<int>(ox + scale * right) + 8);
    const int y0 = std::max(0, static_cast<int>(oy + scale * top) - 8);
    const int y1 = std::min(kPictureSize - 1, static_cast<int>(oy + scale * bottom) + 8);
    // The axes are drawn after the fill so that they stay visible across it. Counting from x0
    // makes the pattern begin with a full dash.
    for (int x = x0; x <= x1; ++x)
        if (dash(x - x0))
            rows[cy][x] = axis;
    for (int y = y0; y <= y1; ++y)
        if (dash(y - y0))
            rows[y][cx] = axis;

    PngImage img;
    img.width = img.height = kPictureSize;
    img.colorType = 3;
    img.bitDepth = 8;
    const std::array<uint8_t, 3> fills[] = {{84, 116, 158}, {66, 70, 78}, {132, 142, 154}};
    // The entries follow the order background, fill, axis of the enum above.
    img.palette = {{255, 255, 255}, fills[material], {200, 40, 40}};
    // With 8-bit indexed colour one byte per pixel is already PNG's packing, so the rows move over
    // unchanged. Since rows refers to px, px can't be used after this.
    img.rows = std::move(rows);
    std::vector<uint8_t> png = EncodePng(img);
    Need(!png.empty(), "picture not encoded");
    return png;
}

std::u16string Utf8To16(const std::string& s) {
    std::u16string out;
    Need(datatools::Utf8To16(s, out), "bad UTF-8");
    return out;
}

// The class library's archive encodings, little-endian.
class Archive {
public:
    std::vector<uint8_t> bytes;
    void U8(uint8_t v) { bytes.push_back(v); }
    // The integers are built from shifts, so they are little-endian on any host; F64 copies the
    // bytes of the double as they lie in memory.
    void U16(uint16_t v) {
        U8(uint8_t(v));
        U8(uint8_t(v >> 8));
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            U8(uint8_t(v >> (8 * i)));
    }
    void F64(double v) {
        uint8_t b[8];
        std::memcpy(b, &v, 8);
        bytes.insert(bytes.end(), b, b + 8);
    }
    // Counts below 0xFFFF take two bytes. Larger ones, and 0xFFFF itself, follow the marker 0xFFFF
    // in four bytes: 70000 becomes FF FF 70 11 01 00.
    void Count(uint32_t n) {
        if (n < 0xFFFF) {
            U16(uint16_t(n));
        } else {
            U16(0xFFFF);
            U32(n);
        }
    }
    // UTF-16 text: the marker 0xFF 0xFFFE, then the length in units.
    void Text(const std::string& utf8) {
        std::u16string s = Utf8To16(utf8);
        U8(0xFF);
        U16(0xFFFE);
        // Lengths up to 254 fit in one byte; from 255 on, the byte 0xFF announces a 16-bit length.
        // "A1" is written as FF FE FF 02 41 00 31 00.
        if (s.size() < 0xFF) {
            U8(uint8_t(s.size()));
        } else {
            U8(0xFF);
            Need(s.size() < 0xFFFE, "text too long");
            U16(uint16_t(s.size()));
        }
        for (char16_t c : s)
            U16(c);
    }
};

std::vector<std::string> Lines(const char* path) {
    std::vector<std::string> lines;
    Need(datatools::ReadLines(path, lines), std::string("cannot read ") + path);
    return lines;
}

// id="name" lines of a series-name file.
std::map<int, std::string> SeriesNames(const char* path) {
    std::map<int, std::string> names;
    for (const auto& line : Lines(path)) {
        size_t eq = line.find('=');
        size_t q0 = line.find('"');
        size_t q1 = line.rfind('"');
        // Equal quote positions mean that the line has no quote or just one; both searches then
        // give the same result.
        if (line.empty() || line[0] == '#' || eq == std::string::npos || q0 == q1)
            continue;
        // A later line with the same id replaces the earlier name.
        names[std::stoi(line.substr(0, eq))] = line.substr(q0 + 1, q1 - q0 - 1);
    }
    return names;
}

// One decimal, dropped when it is zero: 50 gives "50", 12.5 gives "12.5" and 12.34 gives "12.3".
std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    if (s.size() > 2 && s.substr(s.size() - 2) == ".0")
        s.resize(s.size() - 2);
    return s;
}

// The table keeps two decimals in eight characters.
void CheckStorable(double v, const std::string& what) {
    // Below 0.005 a value would show as 0.00, and from 99999.995 on it would round to 100000.00,
    // which takes nine characters.
    Need(v >= 0.005 && v < 99999.995, what + " does not fit the profile table");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: sdbgen <catalogue.txt> <German profiles.txt> <out.sdb>\n";
        return 2;
    }
    try {
        const auto names = SeriesNames(argv[2]);
        struct Row {
            int serie;
            std::string article, kind, shape;
            std::vector<double> dims;
        };
        std::vector<Row> rows;
        std::set<std::string> articles;
        int lineNo = 0;
        for (const auto& line : Lines(argv[1])) {
            // Counted before the skip, so messages give the line as an editor shows it.
            ++lineNo;
            if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#')
                continue;
            std::istringstream in(line);
            Row r;
            in >> r.serie >> r.article >> r.kind >> r.shape;
            for (double x; in >> x;)
                r.dims.push_back(x);
            // The loop above ends with a failed read in either case. Reaching the end of the line
            // is what tells a finished list of dimensions from one stopped by text that is no
            // number.
            Need(!in.fail() || in.eof(), "line " + std::to_string(lineNo) + ": not readable");
            Need(names.count(r.serie) != 0,
                 "line " + std::to_string(lineNo) + ": series without a name");
            // The insert reports false for an article number already in the set, so the check and
            // the entry are one step.
            Need(articles.insert(r.article).second,
                 "line " + std::to_string(lineNo) + ": article number twice");
            rows.push_back(r);
        }

        Archive out;
        // The record count comes first, then the class description once, then the records one
        // after another without a tag of their own.
        out.Count(static_cast<uint32_t>(rows.size()));
        const char cls[] = "CKaveroDataRecord";
        out.U16(0xFFFF); // a new class: schema and name follow
        out.U16(1);
        // The length is 17; the terminating zero of the literal is neither counted nor written.
        out.U16(sizeof(cls) - 1);
        out.bytes.insert(out.bytes.end(), cls, cls + sizeof(cls) - 1);
        for (const auto& r : rows) {
            const std::string where = r.article + ": ";
            // The inner handler puts the article number in front of the message and throws again,
            // so the outer one can name the record that failed.
            try {
                const std::string& serie = names.at(r.serie);
                // Measured in UTF-16 units, so an umlaut counts once although it takes two bytes
                // in the source.
                Need(Utf8To16(serie).size() <= 50, "series name longer than the table key");
                std::vector<Part> parts = MakeSection(r.shape, r.dims);
                Values v = Compute(parts);
                std::string text4 = r.shape;
                // Builds the description from shape and dimensions, for example "box 50x100x5".
                for (size_t i = 0; i < r.dims.size(); ++i)
                    text4 += (i ? "x" : " ") + Number(r.dims[i]);
                // A lamella is loaded across its face: its Iy and Wy are about the axis along
                // its width, which is the depth of the table.
                const bool lamella = r.shape == "lam";
                // From mm to cm units: the 1400 mm2 of the box example become 14 cm2, and its
                // 1,736,667 mm4 become 173.67 cm4.
                const double ae = v.area / 100;
                const double ie = (lamella ? v.iy : v.ix) / 1e4;
                const double iy = (lamella ? v.ix : v.iy) / 1e4;
                const double we = v.wx / 1e3;
                // Tubes and lamellas take their first dimension as the depth, the other shapes
                // their second, the height.
                const double depth = lamella || r.shape == "tube" ? r.dims[0] : r.dims[1];
                // Checked before anything of this record is appended; a value out of range ends
                // the run.
                for (auto [value, name] : {std::pair{ae, "A"}, {ie, "Ix"}, {iy, "Iy"}, {we, "W"}})
                    CheckStorable(value, name);
                // The order of these writes is the record layout. The modulus goes before the two
                // moments, unlike in the calculation above.
                out.Text(serie);
                out.Text(r.article);
                out.Text(r.kind);
                out.Text(text4);
                out.F64(ae);
                out.F64(we);
                out.F64(ie);
                out.F64(iy);
                out.Text(Number(depth));
                std::vector<uint8_t> png = Picture(parts, v, MaterialOf(r.serie));
                // The picture's size precedes its bytes, so a reader can step over it to the next
                // record.
                out.U32(static_cast<uint32_t>(png.size()));
                out.bytes.insert(out.bytes.end(), png.begin(), png.end());
            } catch (const std::exception& e) {
                Fail(where + e.what());
            }
        }
        // The target is opened only now, when the whole catalogue has been computed in memory.
        FILE* f = std::fopen(argv[3], "wb");
        Need(f != nullptr, std::string("cannot write ") + argv[3]);
        bool ok = std::fwrite(out.bytes.data(), 1, out.bytes.size(), f) == out.bytes.size();
        // fclose stands first in the condition so that it runs even after a short write.
        ok = std::fclose(f) == 0 && ok;
        Need(ok, std::string("cannot write ") + argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "sdbgen: " << e.what() << "\n";
        // Any failure deletes the target, including one left by an earlier run, so no outdated or
        // partial file can pass for a new one.
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}
