/*
 * Lets one test body run over all four zone maps by turning a map kind into its template, control
 * ids, mask, map frame and runner. Places given in latitude and longitude become pixels through
 * the map frame, and then client points by adding the origin that a scripted run reads from the
 * live dialog. The remaining helpers decode or build pictures, and two guard objects swap global
 * state for their lifetime and restore it when destroyed.
 */
#include "MapsTestSupport.h"

#include "data/tools/PngWriter.h"
#include "loads/dialogs/ZoneMapDialog.h"
#include "loads/dialogs/ZoneMaps.h"
#include "platform/ui/ImageResources.h"
#include "platform/ui/PngDecoder.h"
#include "platform/ui/testing/ScriptedUser.h"

#include <gtest/gtest.h>

namespace mapstest {

const char* NameOf(MapKind map) {
    switch (map) {
    case kWindDE:
        return "wind_de";
    case kWindNL:
        return "wind_nl";
    case kSnow:
        return "snow";
    default:
        return "ice";
    }
}

// Both wind maps use the same template, so a check of the template alone cannot tell them apart.
UINT TemplateOf(MapKind map) {
    return map == kSnow ? 272 : map == kIce ? 319 : 245;
}

int TextIdOf(MapKind map) {
    return map == kSnow ? 1272 : map == kIce ? 1332 : 1239;
}

int FrameIdOf(MapKind map) {
    return map == kSnow ? 1273 : 1238;
}

UINT MaskIdOf(MapKind map) {
    switch (map) {
    case kWindDE:
        return 249;
    case kWindNL:
        return 348;
    case kSnow:
        return 273;
    default:
        return 318;
    }
}

const mapframe::Frame& FrameOf(MapKind map) {
    return map == kWindNL ? mapframe::kNetherlands : mapframe::kGermany;
}

// Only the snow runner writes lowland; for the other maps it keeps the caller's value.
bool RunMap(MapKind map, DWORD& zone, BYTE& lowland) {
    switch (map) {
    case kWindDE:
        return RunKarteWindDE(zone);
    case kWindNL:
        return RunKarteWindNL(zone);
    case kSnow:
        return RunSchneeKarte(zone, lowland);
    default:
        return RunKarteEislasten(zone);
    }
}

CPoint MapOrigin(MapKind map) {
    // Stays at −1000 when the dialog is not a zone map, which puts later points far outside the
    // picture.
    CPoint origin(-1000, -1000);
    kvtest::ScriptedUser user;
    user.In(TemplateOf(map))
        .Check([&](kvtest::DialogView& v) {
            if (auto* dlg = dynamic_cast<CZoneMapDialog*>(v.Dialog()))
                origin = dlg->GetOrigin();
        })
        .Click(2);
    DWORD zone = 0;
    BYTE lowland = 0;
    RunMap(map, zone, lowland);
    EXPECT_TRUE(user.Done());
    return origin;
}

CPoint PlacePoint(MapKind map, const Place& place) {
    // Opens and closes the dialog on each call to get the current origin.
    const CPoint o = MapOrigin(map);
    int column = 0, row = 0;
    mapframe::ToPixel(FrameOf(map), place.lat, place.lon, column, row);
    return CPoint(o.x + column, o.y + row);
}

bool IsZonePixel(MapKind map, const Place& place) {
    CDIBSection mask;
    if (!LoadProgramPicture(MaskIdOf(map), mask))
        return false;
    int column = 0, row = 0;
    mapframe::ToPixel(FrameOf(map), place.lat, place.lon, column, row);
    DWORD colour = 0;
    // Black and white count as no zone. A position that cannot be read gives false before the
    // colour is looked at.
    return ReadMaskColour(mask, column, row, colour) && colour != 0 && colour != 0xFFFFFF;
}

bool LoadProgramPicture(UINT id, CDIBSection& out) {
    const KvImageResource* r = FindImageResource(id);
    if (!r)
        return false;
    try {
        // A picture that cannot be decoded is reported like a missing one, by false, so callers
        // need no exception handling.
        DecodePng(r->data, r->size, out);
    } catch (const CImageDecodeError&) {
        return false;
    }
    return true;
}

CPoint FirstPixelOf(const CDIBSection& pic, COLORREF colour) {
    for (int y = 0; y < pic.GetHeight(); ++y)
        for (int x = 0; x < pic.GetWidth(); ++x)
            if (pic.GetPixelRGB(x, y) == colour)
                return CPoint(x, y);
    return CPoint(-1, -1);
}

std::vector<uint8_t> PlainPicture(uint8_t r, uint8_t g, uint8_t b, bool alpha) {
    PngImage img;
    img.width = img.height = 600;
    // PNG colour type 6 is RGBA and 2 is RGB; each pixel appended to the row must have the
    // matching four or three bytes.
    img.colorType = alpha ? 6 : 2;
    std::vector<uint8_t> row;
    for (int x = 0; x < 600; ++x) {
        row.insert(row.end(), {r, g, b});
        if (alpha)
            row.push_back(255);
    }
    img.rows.assign(600, row);
    return EncodePng(img);
}

std::string ShotPath(const std::string& name) {
    return "/tmp/loads_maps_" + name + ".png";
}

// The lambda writes to this object, so the destructor has to put the old handler back before count
// disappears.
BeepCounter::BeepCounter() : m_old(SetBeepHandler([this](UINT) { ++count; })) {}
BeepCounter::~BeepCounter() {
    SetBeepHandler(m_old);
}

// Copies the original bytes before registering the replacement, so the destructor can register
// them again under the same id.
ScopedPicture::ScopedPicture(UINT id, const std::vector<uint8_t>& png) : m_id(id) {
    if (const KvImageResource* r = FindImageResource(id))
        m_original.assign(r->data, r->data + r->size);
    RegisterImageResource(id, png);
}

ScopedPicture::~ScopedPicture() {
    RegisterImageResource(m_id, m_original);
}

} // namespace mapstest
