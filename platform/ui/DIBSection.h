#pragma once
// Device-independent bitmaps: a packed DIB (40-byte header, colour table up to 8 bits per
// pixel, bottom-up rows padded to 4 bytes) that draws itself into device contexts.
#include "platform/Object.h"
#include "platform/ui/DC.h"

#include <cstdint>
#include <vector>

// A device-independent bitmap with pixel access and drawing.
class CDIBSection : public CObject {
public:
    CDIBSection();
    ~CDIBSection() override;
    CDIBSection(const CDIBSection& other);
    CDIBSection& operator=(const CDIBSection& other);

    // A new bitmap of 1, 4, 8, 24 or 32 bits per pixel, all pixels 0, colour table black.
    void Create(int width, int height, int bitsPerPixel);
    bool IsEmpty() const { return m_dib.empty(); }
    int GetWidth() const;
    int GetHeight() const;
    int GetBitsPerPixel() const;
    // Entries of the colour table (0 above 8 bits per pixel).
    int GetNumColors() const;
    RGBQUAD* GetPalette();
    const RGBQUAD* GetPalette() const;
    void SetPaletteEntry(int index, BYTE r, BYTE g, BYTE b);
    // The header, followed by the colour table.
    const BITMAPINFOHEADER* GetBMI() const;
    const BITMAPINFO* GetBitmapInfo() const;
    // The rows, bottom-up.
    BYTE* GetBits();
    const BYTE* GetBits() const;
    int GetBytesPerLine() const;
    // Row y counted from the top.
    BYTE* GetLine(int y);
    const BYTE* GetLine(int y) const;
    // The colour of a pixel (through the colour table when there is one).
    COLORREF GetPixelRGB(int x, int y) const;
    void SetPixelRGB(int x, int y, COLORREF c);
    // The whole packed DIB.
    const std::vector<uint8_t>& GetPackedDIB() const { return m_dib; }
    // Takes a packed DIB; false (and empty) when its layout is not sound.
    bool SetPackedDIB(const std::vector<uint8_t>& dib);
    // A bitmap handle over a copy of the pixels (valid until the next change).
    HBITMAP GetHandle() const;
    // Call after writing pixels through GetBits or GetLine.
    void Changed();

    // Drawing at (x, y) unscaled, an extract, and stretched by a factor or to a size.
    virtual void Draw(CDC* dc, int x, int y, DWORD rop = SRCCOPY);
    virtual BOOL DrawExtract(CDC* dc, POINT dest, RECT source);
    virtual void StretchDraw(CDC* dc, int x, int y, double factor, DWORD rop = SRCCOPY);
    virtual void StretchDraw(CDC* dc, int x, int y, int w, int h, DWORD rop = SRCCOPY);

private:
    std::vector<uint8_t> m_dib;
    mutable HBITMAP m_handle = nullptr;
    void FreeHandle() const;
};
