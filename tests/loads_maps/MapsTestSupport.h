#pragma once
// What the zone-map tests share: the four maps by kind, where a place lies on them, and
// pictures replaced for one test.
#include "CStringPrint.h"
#include "data/tools/MapFrame.h"
#include "platform/MessageBox.h"
#include "platform/ui/DIBSection.h"

#include <ostream>
#include <string>
#include <vector>

namespace mapstest {

enum MapKind { kWindDE, kWindNL, kSnow, kIce };

// The snow mask's colour where the published zone has no rule in the program: no zone.
inline constexpr COLORREF kNoSnowZone = RGB(128, 128, 128);

struct Place {
    const char* name;
    double lat, lon;
};

const char* NameOf(MapKind map);
UINT TemplateOf(MapKind map);
int TextIdOf(MapKind map);
int FrameIdOf(MapKind map);
UINT MaskIdOf(MapKind map);
const mapframe::Frame& FrameOf(MapKind map);
// Runs the map's runner (the lowland only for the snow map).
bool RunMap(MapKind map, DWORD& zone, BYTE& lowland);
// Where the map's top left pixel lies in the dialog (read from one run of the dialog).
CPoint MapOrigin(MapKind map);
// The client point of a place on the map.
CPoint PlacePoint(MapKind map, const Place& place);
// Whether the place's pixel of the mask has a zone colour (neither white nor black).
bool IsZonePixel(MapKind map, const Place& place);
bool LoadProgramPicture(UINT id, CDIBSection& out);
// The first pixel of that colour, row by row from the top; (-1, -1) when there is none.
CPoint FirstPixelOf(const CDIBSection& pic, COLORREF colour);
// A 600 x 600 picture of one colour, RGB or RGBA.
std::vector<uint8_t> PlainPicture(uint8_t r, uint8_t g, uint8_t b, bool alpha);
std::string ShotPath(const std::string& name);

// Counts the beeps while it lives.
class BeepCounter {
public:
    BeepCounter();
    ~BeepCounter();
    int count = 0;

private:
    BeepHandler m_old;
};

// Replaces a picture of the program while it lives.
class ScopedPicture {
public:
    ScopedPicture(UINT id, const std::vector<uint8_t>& png);
    ~ScopedPicture();

private:
    UINT m_id;
    std::vector<unsigned char> m_original;
};

} // namespace mapstest
