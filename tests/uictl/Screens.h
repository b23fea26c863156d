#pragma once
// Screenshots of the windows under test, read back for their pixels.
#include "platform/Dib.h"
#include "platform/ui/UiTypes.h"

#include <string>

namespace uictl {

// Where a test keeps its screenshot: /tmp/uictl_<name>.png.
std::string ShotPath(const std::string& name);
// Reads a PNG file; false when it cannot be read.
bool LoadPicture(const std::string& path, CDib& out);
// The colour of a pixel (CLR_INVALID outside the picture).
COLORREF PixelOf(const CDib& picture, int x, int y);
// The PNG bytes of one of the program's pictures, decoded.
bool LoadResourcePicture(UINT id, CDib& out);

} // namespace uictl
