#pragma once
// PNG pictures decoded into device-independent bitmaps.
#include "platform/ui/DIBSection.h"

#include <cstddef>
#include <stdexcept>

// A picture that could not be decoded.
class CImageDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes PNG data, keeping the stored depth: palette pictures become 1, 4 or 8 bits with
// their colour table, grey ones 1 or 8 bits with a grey table, RGB 24 and RGBA 32 bits.
// Throws CImageDecodeError.
void DecodePng(const BYTE* data, size_t size, CDIBSection& out);
