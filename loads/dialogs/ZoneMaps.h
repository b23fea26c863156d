#pragma once
// The zone maps: runners that let the user pick a zone on a map, and the mask test they share.
#include "platform/Types.h"

class CDIBSection;

// German wind zones: true and the zone index 0..3 when the user clicked into a zone.
bool RunKarteWindDE(DWORD& zone);
// Dutch wind areas: true and the area index 0..2.
bool RunKarteWindNL(DWORD& area);
// German snow zones: true, the zone index 0..4 and the lowland flag (0 or 1).
bool RunSchneeKarte(DWORD& zone, BYTE& lowland);
// Ice load zones: true and the zone index 0..3.
bool RunKarteEislasten(DWORD& zone);

// The 32-bit word of a mask pixel: its blue, green and red bytes and the blue byte of the
// pixel that follows it in the row (the pixel's own blue again at the end of a row). False
// outside the bitmap and for a bitmap that is not 24 bits deep.
bool ReadMaskWord(const CDIBSection& mask, int column, int row, DWORD& word);
// The word a zone colour gives inside the zone (red, green, blue).
constexpr DWORD MaskWordOf(BYTE red, BYTE green, BYTE blue) {
    return static_cast<DWORD>(blue) | static_cast<DWORD>(green) << 8 |
           static_cast<DWORD>(red) << 16 | static_cast<DWORD>(blue) << 24;
}
