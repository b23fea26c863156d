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

// The colour of a mask pixel as 0x00RRGGBB; false outside the bitmap and for a bitmap that is
// not 24 bits deep.
bool ReadMaskColour(const CDIBSection& mask, int column, int row, DWORD& colour);
// The value ReadMaskColour gives for a zone colour (red, green, blue).
constexpr DWORD MaskColourOf(BYTE red, BYTE green, BYTE blue) {
    return static_cast<DWORD>(blue) | static_cast<DWORD>(green) << 8 |
           static_cast<DWORD>(red) << 16;
}
