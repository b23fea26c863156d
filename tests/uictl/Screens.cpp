/*
 * Names the screenshot files and decodes PNG data, from a file or from the program's registered
 * picture resources, into bitmaps whose pixels a test can compare.
 */
#include "Screens.h"

#include "platform/Png.h"
#include "platform/ui/ImageResources.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace uictl {

std::string ShotPath(const std::string& name) {
    return "/tmp/uictl_" + name + ".png";
}

bool LoadPicture(const std::string& path, CDib& out) {
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), {});
    // A file that cannot be opened yields no bytes, so it fails here just like an empty one.
    return !bytes.empty() && DecodePng(bytes.data(), bytes.size(), out);
}

COLORREF PixelOf(const CDib& picture, int x, int y) {
    uint8_t r = 0, g = 0, b = 0;
    if (!picture.GetPixel(x, y, r, g, b))
        return CLR_INVALID;
    return RGB(r, g, b);
}

bool LoadResourcePicture(UINT id, CDib& out) {
    const KvImageResource* res = FindImageResource(id);
    return res && DecodePng(res->data, res->size, out);
}

} // namespace uictl
