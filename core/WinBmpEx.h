#pragma once
// The program's bitmap: a decoded picture that draws itself into any device context.
#include "platform/ui/DIBSection.h"

#include <memory>

// A device-independent bitmap with its own palette and two drawing paths: a stretching copy
// through a memory context, or the direct drawing of its header and bits.
class CWinBmpEx : public CDIBSection {
public:
    CWinBmpEx();
    ~CWinBmpEx() override;
    CWinBmpEx(const CWinBmpEx& other);
    CWinBmpEx& operator=(const CWinBmpEx& other);

    // Draws the source rectangle (none: the whole bitmap) into the destination rectangle
    // (none: the source's), with the given palette or the bitmap's own, selected as a
    // background palette unless foreground is set. A stretch mode of 0 or more copies through
    // a memory context (above 0 it is set for the call); a negative one draws the bits
    // directly. Returns the drawing call's result.
    BOOL DrawToDC(CDC* dc, const RECT* dest = nullptr, const RECT* source = nullptr,
                  CPalette* palette = nullptr, BOOL foreground = FALSE, int stretchMode = -1,
                  DWORD rop = SRCCOPY);

    // These draw directly, as foreground, with a plain copy whatever rop is given.
    void Draw(CDC* dc, int x, int y, DWORD rop = SRCCOPY) override;
    BOOL DrawExtract(CDC* dc, POINT dest, RECT source) override;
    void StretchDraw(CDC* dc, int x, int y, double factor, DWORD rop = SRCCOPY) override;
    void StretchDraw(CDC* dc, int x, int y, int w, int h, DWORD rop = SRCCOPY) override;

    // The bitmap's own palette (null until the first drawing made it).
    CPalette* GetOwnPalette() const { return m_palette.get(); }
    // Whether the direct drawing path has been opened.
    bool IsDrawingOpen() const { return m_drawingOpen; }

private:
    CPalette* OwnPalette(CDC* dc);

    std::unique_ptr<CPalette> m_palette;
    bool m_drawingOpen = false;
};
