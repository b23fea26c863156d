/*
 * Opens a scalable font with FreeType and delivers its metrics and glyph outlines in the layout of
 * the Windows native outline format. Create loads the face, sets the pixel size, computes the text
 * metrics once and decides whether bold or italic must be imitated. GetGlyphOutline then loads one
 * glyph at a time, applies those effects and the caller's matrix, and has AppendContour serialize
 * each contour. The face holds a single glyph slot that each call overwrites, so calls on one
 * object must not overlap. GetFontsFolder searches the font folders on its own, without opening a
 * font.
 */
#include "platform/fonts/TrueTypeFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr int kScreenPixelsPerInch = 96;
constexpr int kMaxPixelsPerEm = 16384;
// In 16.16 form this is 13930 / 65536 = 0.2126, the tangent of 12 degrees: a point 100 units up
// moves about 21 to the right.
constexpr FT_Fixed kObliqueShear = 0x0366A; // about 12 degrees

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Lists folders in search order, the user's before the system's, so a user's copy of a font file
// is found first. Nothing here checks that they exist.
std::vector<std::string> FontFolders() {
    std::vector<std::string> folders;
    const char* home = std::getenv("HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome)
        folders.push_back(std::string(dataHome) + "/fonts");
    else if (home && *home)
        folders.push_back(std::string(home) + "/.local/share/fonts");
    if (home && *home)
        folders.push_back(std::string(home) + "/.fonts");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    std::size_t start = 0;
    // Splits at colons and skips empty pieces: "/a::/b" gives "/a/fonts" and "/b/fonts". start
    // moves past end each time, so the loop finishes.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        if (end > start)
            folders.push_back(dirs.substr(start, end - start) + "/fonts");
        start = end + 1;
    }
    return folders;
}

// Writes the low byte first whatever the machine's byte order; -2 becomes FE FF FF FF.
void PutInt32(std::vector<std::uint8_t>& out, std::int32_t v) {
    std::uint32_t u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void PutUInt16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A point of 26.6 pixels as a 16.16 fixed-point pair.
struct FixedPoint {
    std::int32_t x;
    std::int32_t y;
};

// 26.6 has 6 fraction bits and 16.16 has 16, hence the factor 2^10: 1.5 pixels is 96 in the first
// form and 98304 in the second.
FixedPoint ToFixed(const FT_Vector& v) {
    return {static_cast<std::int32_t>(v.x * 1024), static_cast<std::int32_t>(v.y * 1024)};
}

// One run of the contour: a primitive type and its points, without the point before it, where the
// run starts.
struct CurveRecord {
    std::uint16_t type;
    std::vector<FixedPoint> points;
};

// One contour in the native form: lines, quadratic splines whose last point lies on the
// curve, cubic splines; the closing piece back to the start only when it is a curve.
void AppendContour(const FT_Outline& ol, int first, int last, std::vector<std::uint8_t>& out) {
    // A single point encloses nothing, so it adds no bytes to the output.
    int n = last - first + 1;
    if (n < 2)
        return;
    auto tag = [&](int k) { return FT_CURVE_TAG(ol.tags[first + k]); };
    // Starting at a point on the curve keeps a run of control points from being split where the
    // point array wraps around.
    int s = -1;
    for (int k = 0; k < n && s < 0; ++k)
        if (tag(k) == FT_CURVE_TAG_ON)
            s = k;
    FT_Vector startPoint;
    int from;
    if (s >= 0) {
        startPoint = ol.points[first + s];
        from = s + 1;
    } else {
        // Only control points: the contour starts between the first two.
        const FT_Vector& a = ol.points[first];
        const FT_Vector& b = ol.points[first + 1];
        // Between two neighbouring quadratic control points the curve passes through their
        // midpoint, so that point can serve as the start.
        startPoint = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        from = 1;
    }

    std::vector<CurveRecord> records;
    std::vector<FixedPoint> conic, cubic;
    // Ends whichever curve is pending at this point; with none pending, it extends the current
    // line record or opens one. A straight closing piece is dropped, since the format closes the
    // polygon itself.
    auto onPoint = [&](const FT_Vector& p, bool closing) {
        FixedPoint f = ToFixed(p);
        if (!conic.empty()) {
            conic.push_back(f);
            records.push_back({TT_PRIM_QSPLINE, conic});
            conic.clear();
        } else if (!cubic.empty()) {
            cubic.push_back(f);
            records.push_back({TT_PRIM_CSPLINE, cubic});
            cubic.clear();
        } else if (!closing) {
            if (records.empty() || records.back().type != TT_PRIM_LINE)
                records.push_back({TT_PRIM_LINE, {}});
            records.back().points.push_back(f);
        }
    };
    // A start point from the array is not visited again, but a computed midpoint is not in the
    // array, so then all n points remain.
    int steps = s >= 0 ? n - 1 : n;
    for (int j = 0; j < steps; ++j) {
        // Wraps around to the points before the start: with n = 4 and s = 1 the order is 2, 3, 0.
        int k = (from + j) % n;
        const FT_Vector& p = ol.points[first + k];
        switch (tag(k)) {
        case FT_CURVE_TAG_ON:
            onPoint(p, false);
            break;
        case FT_CURVE_TAG_CONIC:
            // Successive quadratic control points gather in one record, as the format implies the
            // midpoints between them.
            conic.push_back(ToFixed(p));
            break;
        default:
            cubic.push_back(ToFixed(p));
            break;
        }
    }
    // Control points still pending after the last step belong to the curve that leads back to the
    // start.
    onPoint(startPoint, true);

    // The size field is written as 0 and filled in at the end, when the records are known. A
    // triangle with straight sides takes 16 header bytes, 4 record bytes and two points of 8, so
    // 36.
    std::size_t headerAt = out.size();
    PutInt32(out, 0);
    PutInt32(out, TT_POLYGON_TYPE);
    FixedPoint f = ToFixed(startPoint);
    PutInt32(out, f.x);
    PutInt32(out, f.y);
    for (const CurveRecord& r : records) {
        PutUInt16(out, r.type);
        PutUInt16(out, static_cast<std::uint16_t>(r.points.size()));
        for (const FixedPoint& p : r.points) {
            PutInt32(out, p.x);
            PutInt32(out, p.y);
        }
    }
    std::uint32_t size = static_cast<std::uint32_t>(out.size() - headerAt);
    for (int i = 0; i < 4; ++i)
        out[headerAt + i] = static_cast<std::uint8_t>(size >> (8 * i));
}

} // namespace

int GetScreenPixelsPerInchY() {
    return kScreenPixelsPerInch;
}

int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    // The product is formed in double, so it cannot overflow int, and halves round away from zero:
    // MulDiv(-12, 96, 72) is -16 and MulDiv(5, 1, 2) is 3.
    return static_cast<int>(std::llround(static_cast<double>(a) * b / c));
}

std::string GetFontsFolder(const std::string& fileName) {
    std::vector<std::string> folders = FontFolders();
    // Only the last path component is compared, without regard to case. The answer is the folder
    // that directly holds the file, which may be a subfolder of a searched one.
    std::string wanted = Lower(std::filesystem::path(fileName).filename().string());
    for (const std::string& folder : folders) {
        std::error_code ec;
        // The error code keeps a missing folder from throwing; the scan of that folder is skipped
        // and the next one is tried.
        std::filesystem::recursive_directory_iterator it(
            folder, std::filesystem::directory_options::skip_permission_denied, ec);
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec) && Lower(it->path().filename().string()) == wanted)
                return it->path().parent_path().string();
        }
    }
    // Without a match the first search folder is returned, so a result does not prove that the
    // file exists.
    return folders.empty() ? std::string("/usr/share/fonts") : folders.front();
}

// Owns the FreeType handles. Create fills it step by step, so either handle may still be null when
// it is destroyed.
struct CTrueTypeFace::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    CTextMetrics metrics;
    bool embolden = false;
    bool oblique = false;

    ~Impl() {
        // The face must go first: FT_Done_FreeType also destroys the library's remaining faces,
        // and releasing the face after that would touch freed memory.
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

CTrueTypeFace::CTrueTypeFace(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

CTrueTypeFace::~CTrueTypeFace() = default;

std::unique_ptr<CTrueTypeFace> CTrueTypeFace::Create(const std::string& path,
                                                     const CFontDescription& d) {
    if (d.faceName[0] == '\0')
        return nullptr;
    // From here each early return destroys impl, which releases whatever has been opened so far.
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0)
        return nullptr;
    if (FT_New_Face(impl->library, path.c_str(), 0, &impl->face) != 0)
        return nullptr;
    FT_Face face = impl->face;
    // Bitmap-only fonts have no outlines to deliver, and units_per_EM is a divisor below.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0)
        return nullptr;

    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const TT_HoriHeader* hhea =
        static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    // FreeType marks an absent OS/2 table with version 0xFFFF; the face's own ascender and
    // descender then stand in.
    if (os2 && os2->version == 0xFFFF)
        os2 = nullptr;
    double winAscent = os2 ? os2->usWinAscent : face->ascender;
    // The face's descender is negative below the baseline while usWinDescent is positive, hence
    // the sign change.
    double winDescent = os2 ? os2->usWinDescent : -face->descender;
    double cell = winAscent + winDescent;

    // A negative height is the em size in pixels, a positive one the cell height, and 0 keeps 16.
    // With 2048 units per em and a cell of 2400, height 20 gives 20 * 2048 / 2400 = 17.07, which
    // is set as 17.
    double ppem = 16;
    if (d.height < 0)
        ppem = -static_cast<double>(d.height);
    else if (d.height > 0 && cell > 0)
        ppem = d.height * static_cast<double>(face->units_per_EM) / cell;
    if (ppem < 1 || ppem > kMaxPixelsPerEm)
        return nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(ppem))) != 0)
        return nullptr;

    // Uses the rounded size that was passed to FreeType, so that metrics and outlines agree.
    double scale = std::lround(ppem) / static_cast<double>(face->units_per_EM);
    CTextMetrics& tm = impl->metrics;
    tm.ascent = static_cast<std::int32_t>(std::lround(winAscent * scale));
    tm.descent = static_cast<std::int32_t>(std::lround(winDescent * scale));
    // Adds the rounded parts instead of rounding the sum, so height equals ascent plus descent
    // exactly.
    tm.height = tm.ascent + tm.descent;
    if (hhea) {
        // Takes off the line gap what the cell already covers. With a gap of 200, a cell of 2400
        // and an hhea span of 2300, 100 units remain, about 0.83 pixels at size 17, which rounds
        // to 1. A negative rest becomes 0.
        double gap = hhea->Line_Gap - (cell - (hhea->Ascender - hhea->Descender));
        tm.externalLeading = static_cast<std::int32_t>(std::lround(std::max(0.0, gap) * scale));
    }
    tm.outlineAscent =
        os2 ? static_cast<std::int32_t>(std::lround(os2->sTypoAscender * scale)) : tm.ascent;
    // sTypoDescender is normally negative, so the fallback negates the positive descent to keep
    // the same sign.
    tm.outlineDescent =
        os2 ? static_cast<std::int32_t>(std::lround(os2->sTypoDescender * scale)) : -tm.descent;
    tm.firstChar = os2 ? std::min<std::uint16_t>(os2->usFirstCharIndex, 255) : 32;
    tm.lastChar = os2 ? std::min<std::uint16_t>(os2->usLastCharIndex, 255) : 255;

    // Bold is imitated only from weight 600 up and only when the face is not bold already; italic
    // follows the same idea.
    impl->embolden = d.weight >= 600 && !(face->style_flags & FT_STYLE_FLAG_BOLD);
    impl->oblique = d.italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC);
    return std::unique_ptr<CTrueTypeFace>(new CTrueTypeFace(std::move(impl)));
}

const CTextMetrics& CTrueTypeFace::GetTextMetrics() const {
    return m_impl->metrics;
}

// Meant to be called twice: with a null buffer or size 0 it returns the bytes needed, then it
// copies them. gm is filled in both calls. A glyph without contours, such as a space, returns 0
// bytes but valid metrics.
std::uint32_t CTrueTypeFace::GetGlyphOutline(std::uint32_t code, std::uint32_t format,
                                             CGlyphMetrics& gm, std::uint32_t bufferSize,
                                             void* buffer, const CGlyphMatrix& matrix) {
    if (format != GGO_NATIVE)
        return GDI_ERROR;
    FT_Face face = m_impl->face;
    // A character the font lacks maps to index 0, so the font's missing-glyph shape is returned
    // instead of an error.
    FT_UInt index = FT_Get_Char_Index(face, code);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return GDI_ERROR;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
        return GDI_ERROR;
    // The outline is changed in place inside the slot; reloading the glyph on each call keeps the
    // effects from adding up.
    FT_Outline& ol = slot->outline;
    FT_Vector advance = slot->advance;
    if (m_impl->embolden) {
        // The scaled em is in 1/64 pixels, so at size 48 the strength is 3072 / 24 = 128, or 2
        // pixels. The advance grows by the same amount to keep the spacing.
        FT_Pos strength = FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24;
        FT_Outline_EmboldenXY(&ol, strength, strength);
        advance.x += strength;
    }
    if (m_impl->oblique) {
        FT_Matrix shear = {0x10000, kObliqueShear, 0, 0x10000};
        FT_Outline_Transform(&ol, &shear);
    }
    // m21 goes into xy because FreeType computes x' = xx * x + xy * y. This step comes after the
    // slant, so the caller's matrix acts on the finished glyph.
    FT_Matrix m = {matrix.m11, matrix.m21, matrix.m12, matrix.m22};
    if (m.xx != 0x10000 || m.xy != 0 || m.yx != 0 || m.yy != 0x10000) {
        FT_Outline_Transform(&ol, &m);
        FT_Vector_Transform(&advance, &m);
    }

    gm = CGlyphMetrics();
    if (ol.n_points > 0) {
        FT_BBox box;
        // The control box also includes off-curve points, so it can be larger than the visible
        // shape.
        FT_Outline_Get_CBox(&ol, &box);
        // Edges are rounded outward to whole pixels: xMin -10 gives -1, xMax 650 gives 11, so the
        // width is 12.
        gm.originX = static_cast<std::int32_t>(std::floor(box.xMin / 64.0));
        gm.originY = static_cast<std::int32_t>(std::ceil(box.yMax / 64.0));
        gm.blackBoxX = static_cast<std::uint32_t>(
            std::max<std::int64_t>(1, std::ceil(box.xMax / 64.0) - gm.originX));
        gm.blackBoxY = static_cast<std::uint32_t>(
            std::max<std::int64_t>(1, gm.originY - std::floor(box.yMin / 64.0)));
    } else {
        // A glyph without points still reports a box of 1 by 1.
        gm.blackBoxX = gm.blackBoxY = 1;
    }
    gm.cellIncX = static_cast<std::int16_t>(std::lround(advance.x / 64.0));
    gm.cellIncY = static_cast<std::int16_t>(std::lround(advance.y / 64.0));

    std::vector<std::uint8_t> native;
    for (int c = 0; c < ol.n_contours; ++c) {
        // FreeType stores the last point index of each contour, so a contour starts one past the
        // end of the previous one. The check below keeps AppendContour inside the point array.
        int first = c == 0 ? 0 : ol.contours[c - 1] + 1;
        int last = ol.contours[c];
        if (first < 0 || last >= ol.n_points || last < first)
            return GDI_ERROR;
        AppendContour(ol, first, last, native);
    }
    std::uint32_t size = static_cast<std::uint32_t>(native.size());
    if (!buffer || bufferSize == 0)
        return size;
    // A buffer that is too small is left unwritten, not filled in part.
    if (bufferSize < size)
        return GDI_ERROR;
    std::memcpy(buffer, native.data(), size);
    return size;
}
