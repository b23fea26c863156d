#include "platform/ui/PngDecoder.h"

#include "platform/Png.h"

#include <string>

// The one PNG reader of the program (platform/Png.cpp), so that what it accepts draws here.
void DecodePng(const BYTE* data, size_t size, CDIBSection& out) {
    CDib dib;
    std::string error;
    if (!::DecodePng(data, size, dib, &error))
        throw CImageDecodeError(error.empty() ? "damaged PNG picture" : error);
    CDIBSection result;
    const uint8_t* packed = dib.GetPackedDib();
    if (!result.SetPackedDIB(std::vector<uint8_t>(packed, packed + dib.GetPackedSize())))
        throw CImageDecodeError("damaged PNG picture");
    out = result;
}
