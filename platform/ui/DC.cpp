/*
 * Carries out GDI-style drawing calls with Qt's QPainter. Pens, brushes, fonts and palettes are
 * plain records that a device context points to and turns into Qt objects when it draws, so a
 * selected object must outlive its selection. Bitmaps hold a QImage; a memory context opens a
 * painter on the selected one at the first drawing and closes it before the bitmap serves as a
 * blit source or is swapped for another. Other contexts are given a painter through
 * BeginPainterDC. Colours, origins, clip and selected tools sit in one DcState, which SaveDC and
 * RestoreDC copy as a whole.
 */
#include "platform/ui/DC.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainterPath>
#include <QPrinter>

#include <cmath>
#include <cstring>
#include <utility>

using namespace kvui;

namespace {

// The average width of the letters, measured: a font file may carry a wrong average (Wine's
// MS Sans Serif states 611 pixels at 8 points).
int AverageCharWidth(const QFontMetrics& fm) {
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Adding half of 52 rounds the mean to the nearest pixel: a total advance of 340 gives 366 /
    // 52 = 7, where plain division would give 6.
    return (fm.horizontalAdvance(letters) + 26) / 52;
}

// The images a CBitmap holds are all brought to this 32-bit format, which is why GetBitmap can
// report its depth as a constant.
QImage::Format ScreenFormat() {
    return QImage::Format_RGB32;
}

} // namespace

COLORREF GetSysColor(int index) {
    // Without a QApplication there is no widget palette to ask, and the fixed colours after the
    // colons are used. Casting a null instance gives null, so a missing application takes the same
    // branch.
    bool ui = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    QPalette pal = ui ? QApplication::palette() : QPalette();
    switch (index) {
    case COLOR_WINDOW:
        return ui ? FromQColor(pal.color(QPalette::Base)) : RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
        return ui ? FromQColor(pal.color(QPalette::WindowText)) : RGB(0, 0, 0);
    case COLOR_HIGHLIGHT:
        return ui ? FromQColor(pal.color(QPalette::Highlight)) : RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT:
        return ui ? FromQColor(pal.color(QPalette::HighlightedText)) : RGB(255, 255, 255);
    case COLOR_BTNFACE:
        return ui ? FromQColor(pal.color(QPalette::Window)) : RGB(240, 240, 240);
    case COLOR_BTNSHADOW:
        return ui ? FromQColor(pal.color(QPalette::Dark)) : RGB(160, 160, 160);
    case COLOR_GRAYTEXT:
        return ui ? FromQColor(pal.color(QPalette::Disabled, QPalette::WindowText))
                  : RGB(109, 109, 109);
    case COLOR_BTNHIGHLIGHT:
        return ui ? FromQColor(pal.color(QPalette::Light)) : RGB(255, 255, 255);
    default:
        return RGB(0, 0, 0);
    }
}

// ---- pens, brushes, fonts, bitmaps, palettes ----

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    m_style = style;
    m_width = width;
    m_color = color;
    m_created = true;
    return TRUE;
}

// Returns whether there was a pen to delete, so a second call in a row gives FALSE. The brush,
// font, bitmap and palette versions answer in the same way.
BOOL CPen::DeleteObject() {
    bool was = m_created;
    m_created = false;
    return was;
}

// A brush handle is the address of this block, and owner leads from the handle back to the CBrush.
// The handle therefore dies with the brush.
struct CBrush::Data {
    int style = BS_SOLID;
    COLORREF color = 0;
    bool created = false;
    CBrush* owner = nullptr;
};

CBrush::CBrush() : m_data(std::make_unique<Data>()) {
    m_data->owner = this;
}
CBrush::CBrush(COLORREF color) : CBrush() {
    CreateSolidBrush(color);
}
CBrush::~CBrush() = default;

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    return CreateStockBrush(BS_SOLID, color);
}

// Style and colour are overwritten in place, so a brush can be created again without being deleted
// first, and its handle stays the same.
BOOL CBrush::CreateStockBrush(int style, COLORREF color) {
    m_data->style = style;
    m_data->color = color;
    m_data->created = true;
    return TRUE;
}

bool CBrush::IsCreated() const {
    return m_data->created;
}

BOOL CBrush::DeleteObject() {
    bool was = m_data->created;
    m_data->created = false;
    return was;
}

HBRUSH CBrush::GetSafeHandle() const {
    return m_data->created ? reinterpret_cast<HBRUSH>(m_data.get()) : nullptr;
}

// The cast is unchecked: h must come from GetSafeHandle of a brush that is still alive, or be
// null, which gives null.
CBrush* CBrush::FromHandle(HBRUSH h) {
    return h ? reinterpret_cast<Data*>(h)->owner : nullptr;
}

int CBrush::GetStyle() const {
    return m_data->style;
}
COLORREF CBrush::GetColor() const {
    return m_data->color;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                       BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const wchar_t* face) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    // lf starts zeroed and at most 31 characters are copied, so the zero at index 31 survives and
    // a longer name is cut there.
    if (face)
        std::wcsncpy(lf.lfFaceName, face, 31);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lf) {
    if (!lf)
        return FALSE;
    m_lf = *lf;
    // The caller's structure may fill the whole face array, so the end of the string is forced
    // here.
    m_lf.lfFaceName[31] = L'\0';
    m_created = true;
    return TRUE;
}

// The size is given in tenths of a point. Without a device context a resolution of 96 dpi is
// assumed.
BOOL CFont::CreatePointFont(int pointSize10, const wchar_t* face, CDC* dc) {
    int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    LOGFONT lf{};
    // An inch has 72 points, hence 720 for tenths. The minus sign asks for an em height instead of
    // a cell height: 120 at 96 dpi is 11520 / 720 = 16, so the height becomes -16.
    lf.lfHeight = -int(std::lround(pointSize10 * dpi / 720.0));
    lf.lfWeight = FW_NORMAL;
    if (face)
        std::wcsncpy(lf.lfFaceName, face, 31);
    return CreateFontIndirect(&lf);
}

// Gives the size of the structure on success, and 0 with lf untouched when the font was not
// created.
int CFont::GetLogFont(LOGFONT* lf) const {
    if (!m_created || !lf)
        return 0;
    *lf = m_lf;
    return int(sizeof(LOGFONT));
}

BOOL CFont::DeleteObject() {
    bool was = m_created;
    m_created = false;
    return was;
}

// The handle given out is the address of the BitmapData member, not of this block, so BitmapImage
// can read the handles of a CBitmap and those from MakeBitmapHandle alike.
struct CBitmap::Data {
    BitmapData handle;
    bool created = false;
};

CBitmap::CBitmap() : m_data(std::make_unique<Data>()) {}
CBitmap::~CBitmap() = default;

BOOL CBitmap::LoadBitmap(UINT resourceId) {
    QImage img = LoadResImage(resourceId);
    // A picture that cannot be loaded leaves the bitmap with what it held before.
    if (img.isNull())
        return FALSE;
    m_data->handle.image = img.convertToFormat(ScreenFormat());
    m_data->created = true;
    return TRUE;
}

// The context is ignored, since bitmaps have one format here whatever the device.
BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    if (width <= 0 || height <= 0)
        return FALSE;
    m_data->handle.image = QImage(width, height, ScreenFormat());
    // A new QImage has undefined pixels, so it is cleared before anyone can read it.
    m_data->handle.image.fill(Qt::black);
    m_data->created = true;
    return TRUE;
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel,
                           const void* bits) {
    if (width <= 0 || height <= 0 || planes != 1)
        return FALSE;
    QImage img(width, height, ScreenFormat());
    img.fill(Qt::black);
    if (bits) {
        // Device-dependent rows, top-down, padded to 2 bytes (1 bit) or given depth.
        auto* b = static_cast<const uint8_t*>(bits);
        // Worked out for two depths: 10 pixels at 1 bit give (10 + 15) / 16 = 1 word, so 2 bytes;
        // 3 pixels at 24 bits give (72 + 15) / 16 = 5 words, so 10 bytes for 9 bytes of colour.
        int stride = ((width * int(bitsPerPixel) + 15) / 16) * 2;
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = b + y * stride;
            for (int x = 0; x < width; ++x) {
                QRgb c = qRgb(0, 0, 0);
                // With 1 bit per pixel the leftmost pixel is the top bit of its byte. The deeper
                // formats store blue first, so the indexes run backwards into qRgb. At another
                // depth the pixel stays black.
                if (bitsPerPixel == 1)
                    c = (row[x / 8] & (0x80 >> (x % 8))) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
                else if (bitsPerPixel == 24)
                    c = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
                else if (bitsPerPixel == 32)
                    c = qRgb(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
                img.setPixel(x, y, c);
            }
        }
    }
    m_data->handle.image = img;
    m_data->created = true;
    return TRUE;
}

// Takes the picture but not the handle: the caller still owns h, and later changes to one image do
// not show in the other.
BOOL CBitmap::CreateFromHandle(HBITMAP h) {
    QImage* img = BitmapImage(h);
    if (!img || img->isNull())
        return FALSE;
    m_data->handle.image = img->convertToFormat(ScreenFormat());
    m_data->created = true;
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* bm) const {
    if (!m_data->created || !bm)
        return 0;
    const QImage& img = m_data->handle.image;
    bm->bmType = 0;
    bm->bmWidth = img.width();
    bm->bmHeight = img.height();
    bm->bmWidthBytes = int(img.bytesPerLine());
    bm->bmPlanes = 1;
    bm->bmBitsPixel = 32;
    // The pixels are not handed out through this structure; GetPixel reads them one at a time.
    bm->bmBits = nullptr;
    return int(sizeof(BITMAP));
}

CSize CBitmap::GetSize() const {
    return m_data->created ? CSize(m_data->handle.image.width(), m_data->handle.image.height())
                           : CSize();
}

COLORREF CBitmap::GetPixel(int x, int y) const {
    const QImage& img = m_data->handle.image;
    if (!m_data->created || !img.valid(x, y))
        return CLR_INVALID;
    QRgb c = img.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

bool CBitmap::IsCreated() const {
    return m_data->created;
}

// Select the bitmap out of its memory context first, because that context may still have a painter
// open on this image.
BOOL CBitmap::DeleteObject() {
    bool was = m_data->created;
    m_data->created = false;
    m_data->handle.image = QImage();
    return was;
}

HBITMAP CBitmap::GetSafeHandle() const {
    return m_data->created ? reinterpret_cast<HBITMAP>(&m_data->handle) : nullptr;
}

BOOL CPalette::CreatePalette(const LOGPALETTE* lp) {
    if (!lp || lp->palVersion != 0x300)
        return FALSE;
    // The entries are copied, so the caller's structure may go away afterwards. It must really
    // hold palNumEntries of them.
    m_entries.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
    m_halftone = false;
    m_created = true;
    return TRUE;
}

BOOL CPalette::CreateHalftonePalette(CDC*) {
    m_entries.clear();
    // Six levels per channel, from 0 to 255 in steps of 51, give 6 * 6 * 6 = 216 colours. Blue
    // changes fastest, so the entry for r, g, b sits at r * 36 + g * 6 + b.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                m_entries.push_back(PALETTEENTRY{BYTE(r * 51), BYTE(g * 51), BYTE(b * 51), 0});
    for (int i = 0; m_entries.size() < 256; ++i) {
        BYTE v = BYTE(8 + i * 10);
        m_entries.push_back(PALETTEENTRY{v, v, v, 0});
    }
    m_halftone = true;
    m_created = true;
    return TRUE;
}

// With a null out the entries are just counted. The count is cut to what lies from start onwards:
// of 256 entries, start 250 and count 10 give 6, and a start past the end gives 0.
UINT CPalette::GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* out) const {
    UINT n = 0;
    for (UINT i = start; i < m_entries.size() && n < count; ++i, ++n)
        if (out)
            out[n] = m_entries[i];
    return n;
}

BOOL CPalette::DeleteObject() {
    bool was = m_created;
    m_created = false;
    m_entries.clear();
    return was;
}

// ---- stock objects ----

namespace {

// Objects shared by the contexts from first use to the end of the program. The brushes lie at the
// index of their constant, which SelectStockObject relies on. The pens are white, black and null
// in that order, and ResetObjects takes the black one by its index.
struct Stock {
    CBrush brushes[6];
    CPen pens[3];
    CFont fixedFont, varFont, systemFont, guiFont;
    CPalette defaultPalette;
    Stock() {
        brushes[WHITE_BRUSH].CreateSolidBrush(RGB(255, 255, 255));
        brushes[LTGRAY_BRUSH].CreateSolidBrush(RGB(192, 192, 192));
        brushes[GRAY_BRUSH].CreateSolidBrush(RGB(128, 128, 128));
        brushes[DKGRAY_BRUSH].CreateSolidBrush(RGB(64, 64, 64));
        brushes[BLACK_BRUSH].CreateSolidBrush(RGB(0, 0, 0));
        brushes[NULL_BRUSH].CreateStockBrush(BS_NULL, 0);
        pens[0].CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
        pens[1].CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        pens[2].CreatePen(PS_NULL, 0, 0);
        // FontFromLogFont reads the positive heights here as cell heights and the negative one as
        // an em height. The width of 9 makes it stretch this font until its letters average 9
        // pixels.
        fixedFont.CreateFont(12, 9, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                             FIXED_PITCH | FF_MODERN, L"DejaVu Sans Mono");
        varFont.CreateFont(13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                           VARIABLE_PITCH | FF_SWISS, L"MS Sans Serif");
        systemFont.CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                              VARIABLE_PITCH | FF_SWISS, L"MS Sans Serif");
        guiFont.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0,
                           VARIABLE_PITCH | FF_SWISS, L"MS Sans Serif");
        LOGPALETTE lp{0x300, 1, {{0, 0, 0, 0}}};
        defaultPalette.CreatePalette(&lp);
    }
};

Stock& Stocks() {
    // Built at the first call, so it is ready however early a context is made.
    static Stock s;
    return s;
}

} // namespace

namespace kvui {

namespace {
// Read by FontFromLogFont on each call. As contexts build their fonts anew for each use, a change
// acts on the next text drawn.
bool g_wineTahoma = false;
} // namespace

bool IsWineTahoma() {
    return g_wineTahoma;
}

void SetWineTahoma(bool wine) {
    g_wineTahoma = wine;
}

// Builds the Qt font by setting a size, measuring the result and correcting it. The order matters:
// the stretch compares average widths, which depend on the final size. The device is passed along
// because the same font can measure differently on screen and on paper.
QFont FontFromLogFont(const LOGFONT& lf, QPaintDevice* device) {
    QString face = QString::fromWCharArray(lf.lfFaceName);
    if (face.isEmpty())
        face = QStringLiteral("Arial");
    // On paper bold Tahoma is drawn from its outlines: Wine's would print letter-spaced.
    if (g_wineTahoma && lf.lfWeight >= FW_SEMIBOLD && device &&
        device->devType() == QInternal::Printer &&
        face.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0)
        face = QStringLiteral("DejaVu Sans");
    QFont f(face);
    // A weight of 0 or less counts as unspecified and becomes the normal 400; larger values are
    // cut at 1000.
    f.setWeight(QFont::Weight(lf.lfWeight <= 0 ? 400 : (lf.lfWeight > 1000 ? 1000 : lf.lfWeight)));
    f.setItalic(lf.lfItalic);
    f.setUnderline(lf.lfUnderline);
    f.setStrikeOut(lf.lfStrikeOut);
    if (lf.lfQuality == 3)
        f.setStyleStrategy(QFont::NoAntialias);
    int h = lf.lfHeight;
    // A negative height is the em size itself and needs no measuring.
    if (h < 0) {
        f.setPixelSize(-h);
    } else if (h > 0) {
        // A cell height: scale the em size so that ascent + descent match.
        f.setPixelSize(h);
        QFontMetrics fm = device ? QFontMetrics(f, device) : QFontMetrics(f);
        int cell = fm.height();
        // The cell grows roughly in proportion to the em size, so one correction brings it close:
        // with h = 16 and a measured cell of 19, the em size becomes 16 * 16 / 19 = 13.47, rounded
        // to 13. The lower bound of 1 keeps the size valid for Qt.
        if (cell > 0 && cell != h)
            f.setPixelSize(std::max(1, int(std::lround(double(h) * h / cell))));
    } else {
        // A height of 0 leaves the choice to this code, which takes a fixed size.
        f.setPixelSize(13);
    }
    if (lf.lfWidth > 0) {
        QFontMetrics fm = device ? QFontMetrics(f, device) : QFontMetrics(f);
        int avg = AverageCharWidth(fm);
        // The stretch is a percentage of the natural width: a wanted 9 pixels against an average
        // of 7 give 900 / 7 = 128. An average of 0 would divide by zero, so the font then stays as
        // it is.
        if (avg > 0)
            f.setStretch(std::clamp(int(lf.lfWidth * 100 / avg), 1, 4000));
    }
    return f;
}

QFont StockVariableFont() {
    return FontFromLogFont(Stocks().varFont.m_lf, nullptr);
}

// The result points into the handle's own image, so painting on it changes the bitmap. It is valid
// as long as the handle is.
QImage* BitmapImage(HBITMAP h) {
    return h ? &reinterpret_cast<BitmapData*>(h)->image : nullptr;
}

// Returns an image of its own: drawing on the bitmap later does not show in it. A bitmap that was
// not created gives a null image.
QImage ImageOfBitmap(const CBitmap& bmp) {
    QImage* img = BitmapImage(bmp.GetSafeHandle());
    return img ? *img : QImage();
}

// Decodes an uncompressed device-independent bitmap into a 32-bit image whose first row is the top
// one. Headers of another kind and depths not listed below give a null image, which callers must
// test for.
QImage DibToImage(const BITMAPINFO* info, const void* bits, size_t bitsSize) {
    if (!info || !bits)
        return QImage();
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < 40 || h.biWidth <= 0 || h.biHeight == 0 || h.biPlanes != 1 ||
        h.biCompression != BI_RGB)
        return QImage();
    int w = h.biWidth, hh = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    // The sign of the height tells the order of rows: positive means the bottom row is stored
    // first, negative the top row.
    bool bottomUp = h.biHeight > 0;
    int bpp = h.biBitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        return QImage();
    // Rows are padded to whole 32-bit words: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, so 16 bytes.
    size_t stride = size_t((w * bpp + 31) / 32) * 4;
    // A bitsSize of size_t(-1) stands for an unknown length and skips the comparison; the caller
    // then answers for bits holding stride * hh bytes.
    if (w > 100000 || hh > 100000 || (bitsSize != size_t(-1) && stride * size_t(hh) > bitsSize))
        return QImage();
    // Depths up to 8 bits use a colour table. A stated count of 0 stands for the full table, so 16
    // colours at 4 bits.
    int colors = bpp <= 8 ? (h.biClrUsed ? int(h.biClrUsed) : 1 << bpp) : 0;
    if (colors > 256)
        return QImage();
    // The table starts right after the header, and biSize gives the distance, so a header longer
    // than 40 bytes is stepped over as well.
    auto* table =
        reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const uint8_t*>(info) + h.biSize);
    QImage img(w, hh, QImage::Format_RGB32);
    auto* src = static_cast<const uint8_t*>(bits);
    for (int y = 0; y < hh; ++y) {
        // The output is filled from the top. For a bottom-up bitmap of 10 rows, y = 0 therefore
        // reads stored row 9.
        const uint8_t* row = src + stride * size_t(bottomUp ? hh - 1 - y : y);
        auto* out = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int idx = 0;
            // Packed pixels start at the high end of each byte. At 4 bits, x = 3 reads byte 1 and
            // takes its low half, while x = 2 takes the high half of the same byte.
            switch (bpp) {
            case 1:
                idx = (row[x / 8] >> (7 - x % 8)) & 1;
                break;
            case 4:
                idx = (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
                break;
            case 8:
                idx = row[x];
                break;
            case 24:
                out[x] = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
                // Direct colours are finished here, so continue goes on to the next pixel past the
                // table lookup below.
                continue;
            default:
                out[x] = qRgb(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
                continue;
            }
            // An index beyond the stated table is drawn black instead of reading past the table's
            // end.
            if (idx < colors)
                out[x] = qRgb(table[idx].rgbRed, table[idx].rgbGreen, table[idx].rgbBlue);
            else
                out[x] = qRgb(0, 0, 0);
        }
    }
    return img;
}

// Ownership of the new block passes to the caller: unlike the handle of a CBitmap, this one is not
// tied to the life of another object.
HBITMAP MakeBitmapHandle(const QImage& image) {
    auto* d = new BitmapData{image};
    return reinterpret_cast<HBITMAP>(d);
}

} // namespace kvui

// ---- device contexts ----

struct DcState {
    // These initial values are the ones a fresh GDI context has.
    COLORREF text = RGB(0, 0, 0);
    COLORREF bk = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int stretch = BLACKONWHITE;
    int fill = ALTERNATE;
    UINT align = TA_LEFT | TA_TOP;
    QPoint cur;
    QPoint vpOrg, winOrg;
    // Borrowed pointers: a selected object must stay alive until another takes its place, and as
    // long as a saved state naming it can still be restored.
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* font = nullptr;
    CPalette* palette = nullptr;
    bool paletteBackground = false;
    // Tells no clip at all from a clip that has shrunk to nothing, which an empty region alone
    // could not.
    bool clipped = false;
    QRegion clip;
};

// The painter is either borrowed from a caller or owned, as ownsPainter tells, and EndPainter
// deletes only an owned one. A memory context has neither painter nor device between uses.
struct CDC::Impl {
    QPainter* painter = nullptr;
    bool ownsPainter = false;
    QPaintDevice* device = nullptr;
    bool printing = false;
    bool memory = false;
    bool scratch = false;
    CBitmap* bitmap = nullptr;
    // Takes the drawing of a window context that cannot paint on its widget. Its painter must end
    // before this image goes away.
    QImage scratchImage;
    int dpiX = 96, dpiY = 96;
    DcState st;
    std::vector<DcState> saved;

    // Gives the painter to draw with, or null when there is nothing to draw on. A memory context
    // opens its painter here, so drawing methods must ask this function and not read the field.
    QPainter* P() {
        if (memory && !painter) {
            QImage* img = bitmap ? BitmapImage(bitmap->GetSafeHandle()) : nullptr;
            if (!img || img->isNull())
                return nullptr;
            painter = new QPainter(img);
            ownsPainter = true;
            device = img;
            // A new painter knows neither origin nor clip, so the stored state is put on it before
            // its first use.
            ApplyTransform();
        }
        return painter;
    }
    // Must run before the bitmap under the painter is copied for a blit or exchanged. A memory
    // context also forgets its device, so that P() opens a new painter next time; a borrowed
    // painter is left running for its owner.
    void EndPainter() {
        if (painter && ownsPainter) {
            painter->end();
            delete painter;
            painter = nullptr;
            ownsPainter = false;
        }
        if (memory) {
            painter = nullptr;
            ownsPainter = false;
            device = nullptr;
        }
    }
    void ApplyTransform() {
        if (!painter)
            return;
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setRenderHint(QPainter::TextAntialiasing, true);
        // Starting from the identity keeps repeated calls from adding up their shifts.
        painter->resetTransform();
        // A viewport origin of 10 and a window origin of 3 shift by 7, so logical x = 5 lands on
        // pixel 12. The clip follows this step because Qt reads a clip region in the coordinates
        // then in force.
        painter->translate(st.vpOrg - st.winOrg);
        if (st.clipped)
            painter->setClipRegion(st.clip);
        else
            painter->setClipping(false);
    }
    QPaintDevice* Device() const { return device; }
    QPen Pen() const {
        CPen* p = st.pen;
        if (!p || p->m_style == PS_NULL)
            return QPen(Qt::NoPen);
        QPen pen(ToQColor(p->m_color));
        // Width 0 is Qt's cosmetic pen, one pixel wide whatever the transform, so widths 0 and 1
        // both give a hairline.
        pen.setWidth(p->m_width <= 1 ? 0 : p->m_width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        switch (p->m_style) {
        case PS_DASH:
            pen.setStyle(Qt::DashLine);
            break;
        case PS_DOT:
            pen.setStyle(Qt::DotLine);
            break;
        case PS_DASHDOT:
            pen.setStyle(Qt::DashDotLine);
            break;
        default:
            break;
        }
        return pen;
    }
    QBrush Brush() const {
        CBrush* b = st.brush;
        // A deleted brush and a null brush both leave shapes hollow.
        if (!b || !b->IsCreated() || b->GetStyle() == BS_NULL)
            return QBrush(Qt::NoBrush);
        return QBrush(ToQColor(b->GetColor()));
    }
    // Built on each call for the device at hand. Without one, as in a memory context whose painter
    // is closed, the screen's metrics serve.
    QFont Font() const {
        const CFont* f = st.font ? st.font : &Stocks().systemFont;
        return FontFromLogFont(f->m_lf, device ? device : nullptr);
    }
    QFontMetrics Metrics() const {
        return device ? QFontMetrics(Font(), device) : QFontMetrics(Font());
    }
    // Ends the painter first, so that nobody is drawing on the image while it is handed over. A
    // pointer obtained from P() before this call is no longer valid in a memory context.
    QImage SourceImage() {
        if (!memory || !bitmap)
            return QImage();
        EndPainter();
        QImage* img = BitmapImage(bitmap->GetSafeHandle());
        return img ? *img : QImage();
    }
    // The stock objects give each slot a start value. As SelectObject ignores null for pen, brush
    // and font, those three stay set from here on.
    void ResetObjects() {
        st.pen = &Stocks().pens[1];
        st.brush = &Stocks().brushes[WHITE_BRUSH];
        st.font = &Stocks().systemFont;
        st.palette = &Stocks().defaultPalette;
    }
};

namespace kvui {

// Puts the context on a painter that the caller owns and must end. Colours, origins and clip set
// earlier carry over and are applied to the new painter. A caller that wants the context to delete
// the painter sets ownsPainter after this call, since it is cleared here.
void BeginPainterDC(CDC& dc, QPainter* painter, bool printing) {
    CDC::Impl* d = dc.GetImpl();
    d->EndPainter();
    d->painter = painter;
    d->ownsPainter = false;
    d->device = painter ? painter->device() : nullptr;
    d->printing = printing;
    d->memory = false;
    if (d->device) {
        d->dpiX = d->device->logicalDpiX();
        d->dpiY = d->device->logicalDpiY();
    }
    d->ApplyTransform();
}

} // namespace kvui

namespace {

// For an operation not listed, supported turns false and the returned mode is just a filler;
// callers then leave the painter's mode alone.
QPainter::CompositionMode RopMode(DWORD rop, bool& supported) {
    supported = true;
    switch (rop) {
    case SRCPAINT:
        return QPainter::RasterOp_SourceOrDestination;
    case SRCAND:
        return QPainter::RasterOp_SourceAndDestination;
    case SRCINVERT:
        return QPainter::RasterOp_SourceXorDestination;
    case NOTSRCCOPY:
        return QPainter::RasterOp_NotSource;
    case SRCCOPY:
        return QPainter::CompositionMode_Source;
    default:
        supported = false;
        return QPainter::CompositionMode_Source;
    }
}

// Shrinks as the original's stretch modes do: BLACKONWHITE keeps the darkest of the pixels
// that fall together (the AND of their colours), WHITEONBLACK the lightest (their OR), so thin
// lines of a drawing survive; the other modes leave the dropping of pixels to the painter.
QImage ShrinkForStretchMode(const QImage& part, int w, int h, int stretchMode) {
    const bool keepDark = stretchMode == BLACKONWHITE;
    // An image with alpha passes unchanged, because the merged pixels below are written as opaque.
    if ((!keepDark && stretchMode != WHITEONBLACK) || part.hasAlphaChannel())
        return part;
    const int sw = part.width(), sh = part.height();
    // Each direction is only ever reduced: a source of 100 by 20 drawn at 50 by 40 becomes 50 by
    // 20 here, and the painter does the enlarging. The sizes may be negative for mirrored drawing,
    // hence the absolute values.
    const int nw = std::min(std::abs(w), sw), nh = std::min(std::abs(h), sh);
    if (nw <= 0 || nh <= 0 || (nw == sw && nh == sh))
        return part;
    const QImage src = part.convertToFormat(QImage::Format_RGB32);
    QImage out(nw, nh, QImage::Format_RGB32);
    for (int y = 0; y < nh; ++y) {
        // Source rows y0 to y1 - 1 fall on output row y. Since nh is at most sh, each range holds
        // at least one row, and the ranges join without gaps: 5 rows onto 2 give rows 0-1 and 2-4.
        // The products are taken in 64 bits so they cannot overflow.
        const int y0 = int(qint64(y) * sh / nh), y1 = int(qint64(y + 1) * sh / nh);
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < nw; ++x) {
            const int x0 = int(qint64(x) * sw / nw), x1 = int(qint64(x + 1) * sw / nw);
            // The start value is the neutral one, white for AND and black for OR. A black and a
            // white pixel falling together thus come out black under AND and white under OR.
            QRgb v = keepDark ? 0xFFFFFFFFu : 0xFF000000u;
            for (int yy = y0; yy < y1; ++yy) {
                const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(yy));
                for (int xx = x0; xx < x1; ++xx)
                    v = keepDark ? (v & line[xx]) : (v | line[xx]);
            }
            row[x] = v | 0xFF000000u;
        }
    }
    return out;
}

// Tells whether the target has pixels that can be read back, which operations combining old and
// new colours need. A printer is not one of these.
bool IsRaster(QPaintDevice* d) {
    return d && (d->devType() == QInternal::Image || d->devType() == QInternal::Pixmap ||
                 d->devType() == QInternal::Widget);
}

} // namespace

CDC::CDC() : m_impl(std::make_unique<Impl>()) {
    // The handle is the object's own address, which FromHandle casts back unchecked, so a handle
    // is good only while its context lives.
    m_hDC = reinterpret_cast<HDC>(this);
    m_impl->ResetObjects();
}

CDC::~CDC() {
    DeleteDC();
}

CDC* CDC::FromHandle(HDC h) {
    return reinterpret_cast<CDC*>(h);
}

// Turns this into a memory context without a bitmap, on which drawing fails until one is selected.
// It takes over the resolution of dc, so a font sized through it for a 600 dpi printer gets the
// height it has on paper.
BOOL CDC::CreateCompatibleDC(CDC* dc) {
    m_impl->EndPainter();
    m_impl->memory = true;
    m_impl->painter = nullptr;
    m_impl->device = nullptr;
    m_impl->printing = false;
    if (dc) {
        m_impl->dpiX = dc->GetDeviceCaps(LOGPIXELSX);
        m_impl->dpiY = dc->GetDeviceCaps(LOGPIXELSY);
    }
    m_impl->bitmap = nullptr;
    return TRUE;
}

BOOL CDC::DeleteDC() {
    if (!m_impl)
        return FALSE;
    m_impl->EndPainter();
    // EndPainter leaves a borrowed painter alone, so the pointers are dropped here and its owner
    // ends it.
    m_impl->painter = nullptr;
    m_impl->device = nullptr;
    return TRUE;
}

BOOL CDC::IsPrinting() const {
    return m_impl->printing;
}

int CDC::GetDeviceCaps(int index) const {
    QPaintDevice* d = m_impl->device;
    // Between drawings a memory context has no device, so questions about its size go to the
    // selected bitmap.
    QImage* img = (!d && m_impl->memory && m_impl->bitmap)
                      ? BitmapImage(m_impl->bitmap->GetSafeHandle())
                      : nullptr;
    if (!d && img)
        d = img;
    // Null for a device that is not a printer, and for no device, so the printer cases below fall
    // back to the plain surface.
    auto* printer = dynamic_cast<QPrinter*>(d);
    switch (index) {
    case LOGPIXELSX:
        // A memory context answers with the resolution it was made for, not with that of its
        // image.
        return d && !m_impl->memory ? d->logicalDpiX() : m_impl->dpiX;
    case LOGPIXELSY:
        return d && !m_impl->memory ? d->logicalDpiY() : m_impl->dpiY;
    case HORZRES:
        return d ? d->width() : 0;
    case VERTRES:
        return d ? d->height() : 0;
    case HORZSIZE:
        return d ? d->widthMM() : 0;
    case VERTSIZE:
        return d ? d->heightMM() : 0;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case SIZEPALETTE:
        return 0;
    case RASTERCAPS:
        return RC_BITBLT | RC_STRETCHBLT | RC_STRETCHDIB;
    // On a printer the paper includes the margins, and the offsets further down tell where the
    // printable page begins on it. Elsewhere surface and page are the same and the offsets are 0.
    case PHYSICALWIDTH:
        return printer ? int(printer->paperRect(QPrinter::DevicePixel).width())
                       : (d ? d->width() : 0);
    case PHYSICALHEIGHT:
        return printer ? int(printer->paperRect(QPrinter::DevicePixel).height())
                       : (d ? d->height() : 0);
    case PHYSICALOFFSETX:
        return printer ? int(printer->pageRect(QPrinter::DevicePixel).left()) : 0;
    case PHYSICALOFFSETY:
        return printer ? int(printer->pageRect(QPrinter::DevicePixel).top()) : 0;
    default:
        return 0;
    }
}

// Returns the old value, as the setters below do, so callers can put it back. The colour is looked
// up when text is drawn, so text already drawn keeps its own.
COLORREF CDC::SetTextColor(COLORREF c) {
    return std::exchange(m_impl->st.text, c);
}
COLORREF CDC::GetTextColor() const {
    return m_impl->st.text;
}
COLORREF CDC::SetBkColor(COLORREF c) {
    return std::exchange(m_impl->st.bk, c);
}
COLORREF CDC::GetBkColor() const {
    return m_impl->st.bk;
}
int CDC::SetBkMode(int mode) {
    return std::exchange(m_impl->st.bkMode, mode);
}
int CDC::GetBkMode() const {
    return m_impl->st.bkMode;
}
int CDC::SetStretchBltMode(int mode) {
    return std::exchange(m_impl->st.stretch, mode);
}
int CDC::GetStretchBltMode() const {
    return m_impl->st.stretch;
}
int CDC::SetPolyFillMode(int mode) {
    return std::exchange(m_impl->st.fill, mode);
}
int CDC::GetPolyFillMode() const {
    return m_impl->st.fill;
}
UINT CDC::SetTextAlign(UINT flags) {
    return std::exchange(m_impl->st.align, flags);
}
UINT CDC::GetTextAlign() const {
    return m_impl->st.align;
}
// Logical units are pixels throughout, so the argument is ignored and the mode reported stays
// MM_TEXT.
int CDC::SetMapMode(int) {
    return MM_TEXT;
}

CPoint CDC::SetViewportOrg(int x, int y) {
    QPoint old = m_impl->st.vpOrg;
    m_impl->st.vpOrg = QPoint(x, y);
    // Moves an open painter at once. Without one this does nothing, and P() applies the origin
    // when it opens the next.
    m_impl->ApplyTransform();
    return CPoint(old.x(), old.y());
}
CPoint CDC::GetViewportOrg() const {
    return CPoint(m_impl->st.vpOrg.x(), m_impl->st.vpOrg.y());
}
CPoint CDC::SetWindowOrg(int x, int y) {
    QPoint old = m_impl->st.winOrg;
    m_impl->st.winOrg = QPoint(x, y);
    m_impl->ApplyTransform();
    return CPoint(old.x(), old.y());
}
CPoint CDC::GetWindowOrg() const {
    return CPoint(m_impl->st.winOrg.x(), m_impl->st.winOrg.y());
}

void CDC::LPtoDP(LPPOINT pts, int count) const {
    // The same shift as in ApplyTransform; the two must stay in step, or converted points would
    // miss what is drawn.
    QPoint off = m_impl->st.vpOrg - m_impl->st.winOrg;
    for (int i = 0; i < count; ++i) {
        pts[i].x += off.x();
        pts[i].y += off.y();
    }
}
void CDC::LPtoDP(LPRECT r) const {
    // A rectangle is read as two points in a row, left with top and right with bottom.
    LPtoDP(reinterpret_cast<LPPOINT>(r), 2);
}
// The mapping is a pure shift without scaling, so sizes are the same on both sides.
void CDC::LPtoDP(SIZE*) const {}
void CDC::DPtoLP(LPPOINT pts, int count) const {
    QPoint off = m_impl->st.vpOrg - m_impl->st.winOrg;
    for (int i = 0; i < count; ++i) {
        pts[i].x -= off.x();
        pts[i].y -= off.y();
    }
}
void CDC::DPtoLP(LPRECT r) const {
    DPtoLP(reinterpret_cast<LPPOINT>(r), 2);
}
void CDC::DPtoLP(SIZE*) const {}

void CDC::HIMETRICtoDP(SIZE* s) const {
    int dx = GetDeviceCaps(LOGPIXELSX), dy = GetDeviceCaps(LOGPIXELSY);
    // An inch has 2540 units of a hundredth of a millimetre: 1000 of them at 96 dpi are 96000 /
    // 2540 = 37.8, so 38 pixels.
    s->cx = LONG(std::lround(double(s->cx) * dx / 2540.0));
    s->cy = LONG(std::lround(double(s->cy) * dy / 2540.0));
}

void CDC::DPtoHIMETRIC(SIZE* s) const {
    int dx = GetDeviceCaps(LOGPIXELSX), dy = GetDeviceCaps(LOGPIXELSY);
    // A resolution of 0 would divide by zero; the value is then left as it is.
    if (dx > 0)
        s->cx = LONG(std::lround(double(s->cx) * 2540.0 / dx));
    if (dy > 0)
        s->cy = LONG(std::lround(double(s->cy) * 2540.0 / dy));
}

// Returns the level just saved, counted from 1, which RestoreDC accepts. The selected bitmap and
// the painter are not part of DcState, so they are not saved.
int CDC::SaveDC() {
    m_impl->saved.push_back(m_impl->st);
    return int(m_impl->saved.size());
}

BOOL CDC::RestoreDC(int saved) {
    int n = int(m_impl->saved.size());
    // A negative number counts back from the newest level and a positive one names it. With three
    // levels saved, -1 gives index 2 and 2 gives index 1, while 0 gives -1 and is refused.
    int index = saved < 0 ? n + saved : saved - 1;
    if (index < 0 || index >= n)
        return FALSE;
    m_impl->st = m_impl->saved[size_t(index)];
    // The restored level goes along with the newer ones, so each can be restored once.
    m_impl->saved.resize(size_t(index));
    m_impl->ApplyTransform();
    return TRUE;
}

int CDC::IntersectClipRect(int l, int t, int r, int b) {
    QRegion area(QRect(l, t, r - l, b - t));
    // Without a clip so far the rectangle itself becomes the clip; intersecting with the unused,
    // empty region would leave nothing.
    m_impl->st.clip = m_impl->st.clipped ? m_impl->st.clip.intersected(area) : area;
    m_impl->st.clipped = true;
    m_impl->ApplyTransform();
    // The result is 1 when nothing is left to draw on and 2 otherwise.
    return m_impl->st.clip.isEmpty() ? 1 : 2;
}

int CDC::SelectClipRgn(void*) {
    // Takes the clip away whatever the argument is.
    m_impl->st.clipped = false;
    m_impl->st.clip = QRegion();
    m_impl->ApplyTransform();
    return 2;
}

// Null leaves the selection as it is and still returns the current pen, so it also works as a
// query. Brush and font behave alike.
CPen* CDC::SelectObject(CPen* pen) {
    CPen* old = m_impl->st.pen;
    if (pen)
        m_impl->st.pen = pen;
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush) {
    CBrush* old = m_impl->st.brush;
    if (brush)
        m_impl->st.brush = brush;
    return old;
}

CFont* CDC::SelectObject(CFont* font) {
    CFont* old = m_impl->st.font;
    if (font)
        m_impl->st.font = font;
    return old;
}

// Works in memory contexts only. Null is accepted here, unlike for the other objects, and leaves
// the context with nothing to draw on.
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    CBitmap* old = m_impl->bitmap;
    if (!m_impl->memory)
        return nullptr;
    // The open painter draws on the old bitmap, so it has to end before the exchange. P() opens
    // one on the new bitmap when it is needed.
    m_impl->EndPainter();
    m_impl->bitmap = bitmap;
    return old;
}

// Goes through the SelectObject of the matching type, so the result is the object of that kind
// selected before. An unknown index changes nothing and gives null.
CGdiObject* CDC::SelectStockObject(int index) {
    Stock& s = Stocks();
    switch (index) {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH:
        return SelectObject(&s.brushes[index]);
    case WHITE_PEN:
        return SelectObject(&s.pens[0]);
    case BLACK_PEN:
        return SelectObject(&s.pens[1]);
    case NULL_PEN:
        return SelectObject(&s.pens[2]);
    case ANSI_FIXED_FONT:
        return SelectObject(&s.fixedFont);
    case ANSI_VAR_FONT:
        return SelectObject(&s.varFont);
    case DEFAULT_GUI_FONT:
        return SelectObject(&s.guiFont);
    case SYSTEM_FONT:
        return SelectObject(&s.systemFont);
    default:
        return nullptr;
    }
}

CPen* CDC::GetCurrentPen() const {
    return m_impl->st.pen;
}
CBrush* CDC::GetCurrentBrush() const {
    return m_impl->st.brush;
}
CFont* CDC::GetCurrentFont() const {
    return m_impl->st.font;
}
CBitmap* CDC::GetCurrentBitmap() const {
    return m_impl->bitmap;
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL forceBackground) {
    CPalette* old = m_impl->st.palette;
    // Null selects the default palette, so here it is a way to reset and not a query.
    m_impl->st.palette = palette ? palette : &Stocks().defaultPalette;
    m_impl->st.paletteBackground = forceBackground;
    return old;
}

CPalette* CDC::GetCurrentPalette() const {
    return m_impl->st.palette;
}
bool CDC::IsPaletteBackground() const {
    return m_impl->st.paletteBackground;
}

// No colours are mapped, because drawing uses direct colours; the call just reports how many
// entries the palette has.
UINT CDC::RealizePalette() {
    return m_impl->st.palette ? UINT(m_impl->st.palette->GetEntryCount()) : 0;
}

CPoint CDC::MoveTo(int x, int y) {
    QPoint old = m_impl->st.cur;
    m_impl->st.cur = QPoint(x, y);
    return CPoint(old.x(), old.y());
}

BOOL CDC::LineTo(int x, int y) {
    QPainter* p = m_impl->P();
    if (p) {
        p->setPen(m_impl->Pen());
        p->drawLine(m_impl->st.cur, QPoint(x, y));
    }
    // The position moves even when nothing could be drawn, so a following line starts where the
    // caller expects.
    m_impl->st.cur = QPoint(x, y);
    return p != nullptr;
}

CPoint CDC::GetCurrentPosition() const {
    return CPoint(m_impl->st.cur.x(), m_impl->st.cur.y());
}

BOOL CDC::Polyline(const POINT* pts, int count) {
    QPainter* p = m_impl->P();
    // A line needs two points. The current position is neither used nor moved.
    if (!p || count < 2)
        return FALSE;
    QPolygon poly;
    for (int i = 0; i < count; ++i)
        poly << QPoint(pts[i].x, pts[i].y);
    p->setPen(m_impl->Pen());
    p->drawPolyline(poly);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* pts, int count) {
    int counts[1] = {count};
    return PolyPolygon(pts, counts, 1);
}

BOOL CDC::PolyPolygon(const POINT* pts, const int* counts, int polygons) {
    QPainter* p = m_impl->P();
    if (!p || polygons <= 0)
        return FALSE;
    // The polygons share one path so that the fill rule works across them: with ALTERNATE, a
    // polygon lying inside another cuts a hole in it.
    QPainterPath path;
    path.setFillRule(m_impl->st.fill == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    // Runs on through pts across the polygons: counts of 4 and 3 take points 0-3 and then 4-6.
    int k = 0;
    for (int i = 0; i < polygons; ++i) {
        QPolygon poly;
        for (int j = 0; j < counts[i]; ++j, ++k)
            poly << QPoint(pts[k].x, pts[k].y);
        // An empty polygon has no first point to close with, so it is skipped.
        if (!poly.isEmpty()) {
            poly << poly.first();
            path.addPolygon(poly);
            path.closeSubpath();
        }
    }
    p->setPen(m_impl->Pen());
    p->setBrush(m_impl->Brush());
    p->drawPath(path);
    return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b) {
    QPainter* p = m_impl->P();
    if (!p)
        return FALSE;
    // The right and bottom edges are exclusive, while Qt's outline reaches one pixel past the size
    // given. So l = 0 and r = 10 give a width of 9 and an outline from pixel 0 to pixel 9.
    QRect rect(l, t, r - l - 1, b - t - 1);
    QPen pen = m_impl->Pen();
    // Without an outline just the interior is filled, pixels 0 to 8 in that example, as GDI does
    // with a null pen.
    if (pen.style() == Qt::NoPen) {
        QBrush br = m_impl->Brush();
        if (br.style() != Qt::NoBrush)
            p->fillRect(QRect(l, t, r - l - 1, b - t - 1), br);
        return TRUE;
    }
    p->setPen(pen);
    p->setBrush(m_impl->Brush());
    p->drawRect(rect);
    return TRUE;
}

BOOL CDC::Ellipse(int l, int t, int r, int b) {
    QPainter* p = m_impl->P();
    if (!p)
        return FALSE;
    p->setPen(m_impl->Pen());
    p->setBrush(m_impl->Brush());
    // One is taken off each size for the same reason as in Rectangle.
    p->drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
    return TRUE;
}

BOOL CDC::Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    QPainter* p = m_impl->P();
    if (!p)
        return FALSE;
    double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    // The two points matter just for their direction from the centre. The minus sign is needed
    // because y grows downwards while the angles are counted counter-clockwise.
    double a1 = std::atan2(-(y1 - cy), x1 - cx) * 180.0 / M_PI;
    double a2 = std::atan2(-(y2 - cy), x2 - cx) * 180.0 / M_PI;
    double span = a2 - a1;
    // Keeps the arc running counter-clockwise from the first point to the second: 170 to -170
    // degrees is -340, which becomes 20. Equal directions give a full turn of 360.
    while (span <= 0)
        span += 360.0;
    p->setPen(m_impl->Pen());
    // Qt takes sixteenths of a degree, so a quarter turn is 90 * 16 = 1440.
    p->drawArc(QRect(l, t, r - l - 1, b - t - 1), int(std::lround(a1 * 16)),
               int(std::lround(span * 16)));
    return TRUE;
}

void CDC::FillRect(LPCRECT r, CBrush* brush) {
    QPainter* p = m_impl->P();
    if (!p || !r || !brush || !brush->IsCreated() || brush->GetStyle() == BS_NULL)
        return;
    p->fillRect(ToQRect(*r), ToQColor(brush->GetColor()));
}

void CDC::FillSolidRect(LPCRECT r, COLORREF c) {
    if (r)
        FillSolidRect(r->left, r->top, r->right - r->left, r->bottom - r->top, c);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF c) {
    // The fill colour stays behind as the background colour, as in MFC, and opaque text drawn
    // later uses it. This happens even when there is no painter.
    m_impl->st.bk = c;
    QPainter* p = m_impl->P();
    if (!p)
        return;
    p->fillRect(QRect(x, y, cx, cy).normalized(), ToQColor(c));
}

void CDC::FrameRect(LPCRECT r, CBrush* brush) {
    QPainter* p = m_impl->P();
    if (!p || !r || !brush || brush->GetStyle() == BS_NULL)
        return;
    QColor c = ToQColor(brush->GetColor());
    QRect q = ToQRect(*r);
    // Each side is a filled strip one pixel thick, so the selected pen has no effect. QRect's
    // right and bottom are the last pixels inside, which keeps the frame within the rectangle.
    p->fillRect(QRect(q.left(), q.top(), q.width(), 1), c);
    p->fillRect(QRect(q.left(), q.bottom(), q.width(), 1), c);
    p->fillRect(QRect(q.left(), q.top(), 1, q.height()), c);
    p->fillRect(QRect(q.right(), q.top(), 1, q.height()), c);
}

void CDC::Draw3dRect(LPCRECT r, COLORREF topLeft, COLORREF bottomRight) {
    Draw3dRect(r->left, r->top, r->right - r->left, r->bottom - r->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    // The top and left lines stop one pixel short, so the top right and bottom left corners take
    // the bottomRight colour. That is also the background colour left behind, since FillSolidRect
    // sets it.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

void CDC::DrawFocusRect(LPCRECT r) {
    QPainter* p = m_impl->P();
    if (!p || !r)
        return;
    p->save();
    // XOR with white inverts the pixels under the dots, so drawing the same rectangle a second
    // time removes it. The mode is confined to this call by save and restore.
    if (IsRaster(p->device()))
        p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white);
    pen.setStyle(Qt::DotLine);
    pen.setWidth(0);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawRect(ToQRect(*r).adjusted(0, 0, -1, -1));
    p->restore();
}

COLORREF CDC::SetPixel(int x, int y, COLORREF c) {
    QPainter* p = m_impl->P();
    if (!p)
        return CLR_INVALID;
    // Filling one pixel instead of drawing a point keeps the result independent of the selected
    // pen.
    p->fillRect(QRect(x, y, 1, 1), ToQColor(c));
    return c;
}

COLORREF CDC::GetPixel(int x, int y) const {
    if (!m_impl->memory || !m_impl->bitmap)
        return CLR_INVALID;
    QImage* img = BitmapImage(m_impl->bitmap->GetSafeHandle());
    // The image is read directly, past the painter, so the origins have to be applied by hand.
    QPoint d = QPoint(x, y) + m_impl->st.vpOrg - m_impl->st.winOrg;
    if (!img || !img->valid(d))
        return CLR_INVALID;
    QRgb c = img->pixel(d);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    return TextOut(x, y, text.GetString(), text.GetLength());
}

BOOL CDC::TextOut(int x, int y, const wchar_t* text, int count) {
    QPainter* p = m_impl->P();
    if (!p)
        return FALSE;
    QString s = QString::fromWCharArray(text, count);
    QFont font = m_impl->Font();
    QFontMetrics fm = m_impl->Metrics();
    int w = fm.horizontalAdvance(s);
    UINT align = m_impl->st.align;
    // The current position replaces x and y and moves on by the text width at the end, so
    // successive calls append to one line.
    if (align & TA_UPDATECP) {
        x = m_impl->st.cur.x();
        y = m_impl->st.cur.y();
    }
    int left = x;
    // TA_CENTER contains the bit of TA_RIGHT, so all its bits are tested first; otherwise centred
    // text would count as right-aligned. TA_BASELINE and TA_BOTTOM below overlap in the same way.
    if ((align & TA_CENTER) == TA_CENTER)
        left = x - w / 2;
    else if (align & TA_RIGHT)
        left = x - w;
    // Qt places text by its baseline, so a top at y = 20 with an ascent of 12 gives a baseline of
    // 32.
    int baseline = y + fm.ascent();
    if ((align & TA_BASELINE) == TA_BASELINE)
        baseline = y;
    else if (align & TA_BOTTOM)
        baseline = y - fm.descent();
    p->save();
    const CFont* cf = m_impl->st.font;
    int esc = cf ? cf->m_lf.lfEscapement : 0;
    // The escapement is in tenths of a degree counter-clockwise and Qt turns clockwise, hence the
    // minus: 900 becomes -90. The two shifts around the rotation make the given point its centre.
    if (esc) {
        p->translate(x, y);
        p->rotate(-esc / 10.0);
        p->translate(-x, -y);
    }
    p->setFont(font);
    // Painted after the rotation is set, so the background turns with the text.
    if (m_impl->st.bkMode == OPAQUE)
        p->fillRect(QRect(left, baseline - fm.ascent(), w, fm.height()), ToQColor(m_impl->st.bk));
    p->setPen(ToQColor(m_impl->st.text));
    p->drawText(QPoint(left, baseline), s);
    p->restore();
    if (align & TA_UPDATECP)
        m_impl->st.cur.rx() += w;
    return TRUE;
}

int CDC::DrawText(const CString& text, LPRECT r, UINT format) {
    return DrawText(text.GetString(), text.GetLength(), r, format);
}

int CDC::DrawText(const wchar_t* text, int count, LPRECT r, UINT format) {
    if (!r)
        return 0;
    QString s = count < 0 ? QString::fromWCharArray(text) : QString::fromWCharArray(text, count);
    int flags = 0;
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // Vertical alignment is honoured for a single line only; other text starts at the top.
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        if (format & DT_VCENTER)
            flags |= Qt::AlignVCenter;
        else if (format & DT_BOTTOM)
            flags |= Qt::AlignBottom;
        else
            flags |= Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
    }
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    // Unless this is switched off, an ampersand is not printed but underlines the character after
    // it.
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    QRect area = ToQRect(*r);
    QFontMetrics fm = m_impl->Metrics();
    QRect bound = fm.boundingRect(area, flags, s);
    // Measures and returns before a painter is asked for, so it works without a surface to draw
    // on. Text wrapped over several lines keeps the width it was given and changes only the
    // height; otherwise the width is adjusted too.
    if (format & DT_CALCRECT) {
        if ((format & DT_SINGLELINE) || !(format & DT_WORDBREAK))
            r->right = r->left + bound.width();
        r->bottom = r->top + bound.height();
        return bound.height();
    }
    QPainter* p = m_impl->P();
    if (!p)
        return 0;
    p->save();
    p->setFont(m_impl->Font());
    // The background covers the text's own box, cut to the rectangle unless clipping is off.
    if (m_impl->st.bkMode == OPAQUE)
        p->fillRect(bound.intersected((format & DT_NOCLIP) ? bound : area),
                    ToQColor(m_impl->st.bk));
    p->setPen(ToQColor(m_impl->st.text));
    // The text is shortened after it was measured, so the result is still the height of the full
    // text.
    if (format & DT_END_ELLIPSIS)
        s = fm.elidedText(s, Qt::ElideRight, area.width());
    p->drawText(area, flags, s);
    p->restore();
    return bound.height();
}

CSize CDC::GetTextExtent(const CString& text) const {
    return GetTextExtent(text.GetString(), text.GetLength());
}

CSize CDC::GetTextExtent(const wchar_t* text, int count) const {
    QFontMetrics fm = m_impl->Metrics();
    // The height is that of a line in this font, whatever the characters are.
    return CSize(fm.horizontalAdvance(QString::fromWCharArray(text, count)), fm.height());
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const {
    if (!tm)
        return FALSE;
    QFont f = m_impl->Font();
    QFontMetrics fm = m_impl->Metrics();
    tm->tmHeight = fm.height();
    tm->tmAscent = fm.ascent();
    tm->tmDescent = fm.descent();
    // What the cell has beyond the em size is the internal leading: a cell of 19 and an em of 16
    // give 3. A font without a pixel size falls back to the cell height, which makes it 0.
    int em = f.pixelSize() > 0 ? f.pixelSize() : fm.height();
    tm->tmInternalLeading = fm.height() > em ? fm.height() - em : 0;
    tm->tmExternalLeading = fm.leading() > 0 ? fm.leading() : 0;
    tm->tmAveCharWidth = AverageCharWidth(fm);
    tm->tmMaxCharWidth = fm.maxWidth();
    tm->tmWeight = f.weight();
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, DWORD rop) {
    // These four need no source, so src may be null for them. The others go to StretchBlt with
    // equal sizes on both sides.
    if (rop == BLACKNESS || rop == WHITENESS || rop == PATCOPY || rop == DSTINVERT) {
        QPainter* p = m_impl->P();
        if (!p)
            return FALSE;
        QRect r(x, y, w, h);
        if (rop == BLACKNESS)
            p->fillRect(r, Qt::black);
        else if (rop == WHITENESS)
            p->fillRect(r, Qt::white);
        else if (rop == PATCOPY)
            p->fillRect(r, m_impl->Brush());
        else if (IsRaster(p->device())) {
            p->save();
            // This mode ignores the fill colour and inverts what is already there, so black is
            // just something to fill with.
            p->setCompositionMode(QPainter::RasterOp_NotDestination);
            p->fillRect(r, Qt::black);
            p->restore();
        }
        return TRUE;
    }
    return StretchBlt(x, y, w, h, src, xs, ys, w, h, rop);
}

BOOL CDC::StretchBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, int ws, int hs,
                     DWORD rop) {
    if (!src)
        return FALSE;
    // The source is read before the painter is asked for. When source and target are the same
    // context, SourceImage closes its painter, and one fetched earlier would point to freed
    // memory.
    QImage img = src->m_impl->SourceImage();
    QPainter* p = m_impl->P();
    if (img.isNull() || !p)
        return FALSE;
    // The copy is taken from the image and not through a painter, so the source's origins are
    // added here.
    QPoint so = src->m_impl->st.vpOrg - src->m_impl->st.winOrg;
    QRect from(xs + so.x(), ys + so.y(), ws, hs);
    QImage part = img.copy(from.normalized());
    // Opposite signs of the two widths mean a mirrored copy. Equal signs cancel out, even when
    // both are negative; heights work the same way.
    if ((w < 0) != (ws < 0) || (h < 0) != (hs < 0))
        part = part.mirrored((w < 0) != (ws < 0), (h < 0) != (hs < 0));
    part = ShrinkForStretchMode(part, w, h, m_impl->st.stretch);
    bool supported = false;
    QPainter::CompositionMode mode = RopMode(rop, supported);
    p->save();
    // On a surface without readable pixels a plain copy is drawn over what is there, and other
    // operations keep the painter's current mode.
    if (supported && (IsRaster(p->device()) || rop == SRCCOPY))
        p->setCompositionMode(IsRaster(p->device()) ? mode : QPainter::CompositionMode_SourceOver);
    // Only HALFTONE blends pixels when scaling; the other modes keep hard edges.
    p->setRenderHint(QPainter::SmoothPixmapTransform, m_impl->st.stretch == HALFTONE);
    p->drawImage(QRect(x, y, w, h).normalized(), part);
    p->restore();
    return TRUE;
}

int CDC::StretchDIBits(int x, int y, int w, int h, int xs, int ys, int ws, int hs, const void* bits,
                       const BITMAPINFO* info, UINT, DWORD rop) {
    QImage img = DibToImage(info, bits);
    QPainter* p = m_impl->P();
    if (img.isNull() || !p)
        return 0;
    // The source rectangle of a bottom-up bitmap is counted from its lower-left corner.
    int top = info->bmiHeader.biHeight > 0 ? img.height() - (ys + hs) : ys;
    // In a bottom-up bitmap of 100 rows, ys = 10 and hs = 20 give top = 100 - 30 = 70.
    QImage part = img.copy(QRect(xs, top, ws, hs).normalized());
    if ((w < 0) != (ws < 0) || (h < 0) != (hs < 0))
        part = part.mirrored((w < 0) != (ws < 0), (h < 0) != (hs < 0));
    part = ShrinkForStretchMode(part, w, h, m_impl->st.stretch);
    bool supported = false;
    QPainter::CompositionMode mode = RopMode(rop, supported);
    p->save();
    if (supported && IsRaster(p->device()))
        p->setCompositionMode(mode);
    p->setRenderHint(QPainter::SmoothPixmapTransform, m_impl->st.stretch == HALFTONE);
    p->drawImage(QRect(x, y, w, h).normalized(), part);
    p->restore();
    // Success is reported as the number of source rows, and failure above as 0.
    return hs < 0 ? -hs : hs;
}

CPaintDC::CPaintDC(CWnd* wnd) : m_pWnd(wnd) {
    QWidget* w = WidgetOf(wnd);
    // Qt lets a widget be painted only during its own paint event, so the window must be the one
    // being painted right now.
    if (w && PaintingWidget() == w) {
        auto* painter = new QPainter(w);
        BeginPainterDC(*this, painter, false);
        // BeginPainterDC marks the painter as borrowed, so the flag is set after it; EndPainter
        // then deletes the painter.
        m_impl->ownsPainter = true;
    } else {
        // Outside a paint event nothing can be drawn on the window.
        m_impl->scratch = true;
        // At least one pixel each way, as a painter cannot work on an empty image.
        m_impl->scratchImage = QImage(w ? std::max(1, w->width()) : 1,
                                      w ? std::max(1, w->height()) : 1, QImage::Format_RGB32);
        auto* painter = new QPainter(&m_impl->scratchImage);
        BeginPainterDC(*this, painter, false);
        m_impl->ownsPainter = true;
    }
}

CPaintDC::~CPaintDC() {
    // The painter must end before the widget's paint event is over, so the context should live no
    // longer than the handler that made it.
    m_impl->EndPainter();
    m_impl->painter = nullptr;
}

// What is drawn through this context lands in an image of the window's size and not on the screen.
// Measuring text and asking for device capabilities work on that image as usual.
CClientDC::CClientDC(CWnd* wnd) : m_pWnd(wnd) {
    QWidget* w = WidgetOf(wnd);
    m_impl->scratch = true;
    m_impl->scratchImage = QImage(w ? std::max(1, w->width()) : 1, w ? std::max(1, w->height()) : 1,
                                  QImage::Format_RGB32);
    auto* painter = new QPainter(&m_impl->scratchImage);
    BeginPainterDC(*this, painter, false);
    m_impl->ownsPainter = true;
}
