#include "loads/ZoneMaps.h"

#include "platform/ui/DIBSection.h"

bool ReadMaskWord(const CDIBSection& mask, int column, int row, DWORD& word) {
    if (mask.IsEmpty() || mask.GetBitsPerPixel() != 24)
        return false;
    if (column < 0 || row < 0 || column >= mask.GetWidth() || row >= mask.GetHeight())
        return false;
    const BYTE* p = mask.GetLine(row) + 3 * column;
    // The last pixel of a row has no follower of its own: its own blue byte stands in.
    const BYTE next = column + 1 < mask.GetWidth() ? p[3] : p[0];
    word = static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 |
           static_cast<DWORD>(p[2]) << 16 | static_cast<DWORD>(next) << 24;
    return true;
}

bool RunKarteWindDE(DWORD&) {
    return false;
}
bool RunKarteWindNL(DWORD&) {
    return false;
}
bool RunSchneeKarte(DWORD&, BYTE&) {
    return false;
}
bool RunKarteEislasten(DWORD&) {
    return false;
}
