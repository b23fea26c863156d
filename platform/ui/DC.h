#pragma once
// Device contexts and drawing objects: screen, memory bitmaps and printers.
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/ui/UiTypes.h"

#include <memory>
#include <vector>

class CWnd;
class CDC;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;
// Brush styles.
constexpr int BS_SOLID = 0;
constexpr int BS_NULL = 1;
constexpr int BS_HOLLOW = 1;
// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;
// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
// Stretch modes.
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;
// Polygon fill modes.
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;
// Raster operations.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;
// Text output.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;
// Fonts.
constexpr int FW_DONTCARE = 0;
constexpr int FW_THIN = 100;
constexpr int FW_LIGHT = 300;
constexpr int FW_NORMAL = 400;
constexpr int FW_MEDIUM = 500;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE OUT_STRING_PRECIS = 1;
constexpr BYTE OUT_TT_PRECIS = 4;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE ANTIALIASED_QUALITY = 4;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
// Device capabilities.
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMCOLORS = 24;
constexpr int RASTERCAPS = 38;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int SIZEPALETTE = 104;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;
constexpr int RC_BITBLT = 0x0001;
constexpr int RC_PALETTE = 0x0100;
constexpr int RC_STRETCHBLT = 0x0800;
constexpr int RC_STRETCHDIB = 0x2000;
// Mapping modes.
constexpr int MM_TEXT = 1;
// Colour use of device-independent bitmaps.
constexpr UINT DIB_RGB_COLORS = 0;
// The DIB types are the same as platform/Dib.h's, so both headers may be included together.
#ifndef KV_DIB_TYPES
constexpr DWORD BI_RGB = 0;
#endif

// A logical font.
struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    wchar_t lfFaceName[32];
};

// Metrics of the selected font.
struct TEXTMETRIC {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
};

// The size of a bitmap.
struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
};

#ifndef KV_DIB_TYPES
#define KV_DIB_TYPES
// The header of a device-independent bitmap (40 bytes in files).
struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

// One colour-table entry of a device-independent bitmap.
struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};
#endif

// A header followed by its colour table.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

// One palette entry.
struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

// A logical palette: version, count, entries.
struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};

// The base of pens, brushes, fonts, bitmaps and palettes.
class CGdiObject : public CObject {
public:
    virtual bool IsCreated() const = 0;
    virtual BOOL DeleteObject() = 0;
};

// A pen: style, width and colour.
class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color);
    bool IsCreated() const override { return m_created; }
    BOOL DeleteObject() override;
    int m_style = PS_SOLID;
    int m_width = 0;
    COLORREF m_color = 0;

private:
    bool m_created = false;
};

// A brush: solid colour or none.
class CBrush : public CGdiObject {
public:
    CBrush();
    explicit CBrush(COLORREF color);
    ~CBrush() override;
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateStockBrush(int style, COLORREF color);
    bool IsCreated() const override;
    BOOL DeleteObject() override;
    HBRUSH GetSafeHandle() const;
    operator HBRUSH() const { return GetSafeHandle(); }
    static CBrush* FromHandle(HBRUSH h);
    int GetStyle() const;
    COLORREF GetColor() const;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

// A font by face, height and weight.
class CFont : public CGdiObject {
public:
    CFont() = default;
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                    BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const wchar_t* face);
    BOOL CreateFontIndirect(const LOGFONT* lf);
    // Height in tenths of a point at the device's resolution (the screen when none).
    BOOL CreatePointFont(int pointSize10, const wchar_t* face, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* lf) const;
    bool IsCreated() const override { return m_created; }
    BOOL DeleteObject() override;
    LOGFONT m_lf{};

private:
    bool m_created = false;
};

// A bitmap in memory (screen format, 32 bits).
class CBitmap : public CGdiObject {
public:
    CBitmap();
    ~CBitmap() override;
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;
    // A bitmap of the program's image resources; false when there is none.
    BOOL LoadBitmap(UINT resourceId);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    // A copy of the pixels behind a bitmap handle.
    BOOL CreateFromHandle(HBITMAP h);
    int GetBitmap(BITMAP* bm) const;
    CSize GetSize() const;
    COLORREF GetPixel(int x, int y) const;
    bool IsCreated() const override;
    BOOL DeleteObject() override;
    HBITMAP GetSafeHandle() const;
    operator HBITMAP() const { return GetSafeHandle(); }

private:
    friend class CDC;
    struct Data;
    std::unique_ptr<Data> m_data;
};

// A logical palette; drawing is in true colour, so a palette changes no pixel.
class CPalette : public CGdiObject {
public:
    BOOL CreatePalette(const LOGPALETTE* lp);
    BOOL CreateHalftonePalette(CDC* dc);
    int GetEntryCount() const { return int(m_entries.size()); }
    UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* out) const;
    bool IsHalftone() const { return m_halftone; }
    bool IsCreated() const override { return m_created; }
    BOOL DeleteObject() override;

private:
    std::vector<PALETTEENTRY> m_entries;
    bool m_halftone = false;
    bool m_created = false;
};

// A device context over a painter: a window's paint, a memory bitmap or a printer page.
class CDC : public CObject {
public:
    CDC();
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    static CDC* FromHandle(HDC h);

    // A memory context that draws into the bitmap selected into it.
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    BOOL IsPrinting() const;
    int GetDeviceCaps(int index) const;

    COLORREF SetTextColor(COLORREF c);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF c);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const;
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const;
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const;
    int SetMapMode(int mode);
    int GetMapMode() const { return MM_TEXT; }
    CPoint SetViewportOrg(int x, int y);
    CPoint GetViewportOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint GetWindowOrg() const;
    void LPtoDP(LPPOINT pts, int count = 1) const;
    void LPtoDP(LPRECT r) const;
    void LPtoDP(SIZE* s) const;
    void DPtoLP(LPPOINT pts, int count = 1) const;
    void DPtoLP(LPRECT r) const;
    void DPtoLP(SIZE* s) const;
    // Hundredths of a millimetre to device units and back, by the device's resolution.
    void HIMETRICtoDP(SIZE* s) const;
    void DPtoHIMETRIC(SIZE* s) const;
    int SaveDC();
    BOOL RestoreDC(int saved);
    int IntersectClipRect(int l, int t, int r, int b);
    int IntersectClipRect(LPCRECT r) {
        return IntersectClipRect(r->left, r->top, r->right, r->bottom);
    }
    int SelectClipRgn(void* none);

    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    CPalette* GetCurrentPalette() const;
    bool IsPaletteBackground() const;
    UINT RealizePalette();

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const POINT* pts, int count);
    BOOL Polygon(const POINT* pts, int count);
    BOOL PolyPolygon(const POINT* pts, const int* counts, int polygons);
    BOOL Rectangle(int l, int t, int r, int b);
    BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    BOOL Ellipse(int l, int t, int r, int b);
    BOOL Ellipse(LPCRECT r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
    BOOL Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2);
    void FillRect(LPCRECT r, CBrush* brush);
    // Fills with a colour; like the original, the background colour becomes that colour.
    void FillSolidRect(LPCRECT r, COLORREF c);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF c);
    void FrameRect(LPCRECT r, CBrush* brush);
    void Draw3dRect(LPCRECT r, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    void DrawFocusRect(LPCRECT r);
    COLORREF SetPixel(int x, int y, COLORREF c);
    COLORREF GetPixel(int x, int y) const;

    BOOL TextOut(int x, int y, const CString& text);
    BOOL TextOut(int x, int y, const wchar_t* text, int count);
    int DrawText(const CString& text, LPRECT r, UINT format);
    int DrawText(const wchar_t* text, int count, LPRECT r, UINT format);
    CSize GetTextExtent(const CString& text) const;
    CSize GetTextExtent(const wchar_t* text, int count) const;
    BOOL GetTextMetrics(TEXTMETRIC* tm) const;

    BOOL BitBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, DWORD rop);
    BOOL StretchBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, int ws, int hs,
                    DWORD rop);
    // Draws a device-independent bitmap (header, colour table, rows); returns the rows drawn.
    int StretchDIBits(int x, int y, int w, int h, int xs, int ys, int ws, int hs, const void* bits,
                      const BITMAPINFO* info, UINT usage, DWORD rop);

    struct Impl;
    Impl* GetImpl() const { return m_impl.get(); }

protected:
    std::unique_ptr<Impl> m_impl;
};

// The device context of a window's paint.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
    CWnd* m_pWnd;
};

// A device context of a window outside its paint: measures text; its drawing is not kept.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    CWnd* m_pWnd;
};
