/*
 * Sets up the shared zone-map dialog for one of two wind maps: the mode picks the map picture, its
 * mask and the colour list, and the base class does the painting and hit testing.
 */
#include "loads/dialogs/Karte.h"

#include "loads/dialogs/ZoneMaps.h"
#include "platform/MessageBox.h"

namespace {

constexpr UINT kFrame = 1238;
constexpr UINT kZoneText = 1239;

// The position in the list is the zone index handed back, so the order counts: red is zone 3 in
// mode 0 but area 0 in mode 2.
std::vector<ZoneMaskEntry> ZonesOf(int mode) {
    if (mode == 0)
        return {{MaskColourOf(1, 128, 1), 61458},
                {MaskColourOf(170, 212, 1), 61459},
                {MaskColourOf(255, 170, 1), 61460},
                {MaskColourOf(255, 1, 1), 61461}};
    if (mode == 2)
        return {{MaskColourOf(255, 0, 0), 61458},
                {MaskColourOf(255, 170, 1), 61459},
                {MaskColourOf(170, 212, 1), 61460}};
    return {};
}

UINT MapOf(int mode) {
    return mode == 0 ? 248 : mode == 2 ? 346 : 0;
}
UINT MaskOf(int mode) {
    return mode == 0 ? 249 : mode == 2 ? 348 : 0;
}

} // namespace

CKarte::CKarte(int mode, CWnd* parent)
    : CZoneMapDialog(kTemplateId, kFrame, kZoneText, MapOf(mode), MaskOf(mode), ZonesOf(mode),
                     parent),
      m_nMode(mode) {
    // Enter does not end the map: only a click into a zone or "Abbrechen" does.
    MapCommand(IDOK, [] {});
}
