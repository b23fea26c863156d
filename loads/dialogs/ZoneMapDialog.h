#pragma once
// The common part of the zone maps: a map picture, an invisible mask in which every zone has
// its own colour, the zone under the mouse and the zone clicked.
#include "core/WinBmpEx.h"
#include "platform/ui/Dialog.h"

#include <vector>

// One zone of a mask: its colour (MaskColourOf) and the string of its name.
struct ZoneMaskEntry {
    DWORD colour;
    UINT textId;
};

// A modal map that ends with OK and the zone the user clicked into.
class CZoneMapDialog : public CDialog {
public:
    // The pictures are resources; a map id of 0 loads no pictures (nothing can be chosen).
    CZoneMapDialog(UINT templateId, UINT frameId, UINT textId, UINT mapId, UINT maskId,
                   std::vector<ZoneMaskEntry> zones, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

    // The zone of the client point: inside the mask and on one of its colours.
    virtual bool HitTest(int x, int y, DWORD& zone);

    DWORD GetZone() const { return m_nZone; }
    // Where the map's top left pixel was drawn (0, 0 before the first paint).
    CPoint GetOrigin() const { return m_Origin; }
    const CWinBmpEx& GetMap() const { return m_Map; }
    const CWinBmpEx& GetMask() const { return m_Mask; }

protected:
    // The text shown for the zone under the mouse.
    virtual CString ZoneText(DWORD zone) const;
    // Draws over the map picture once it is painted at the origin (the ice map's legend).
    virtual void PaintOverMap(CDC& /*dc*/) {}
    // The mask pixel under the client point; false outside the mask.
    bool MaskPixelAt(int x, int y, int& column, int& row) const;
    static bool LoadPicture(UINT id, CWinBmpEx& picture);

    UINT m_nFrameId, m_nTextId, m_nMapId, m_nMaskId;
    std::vector<ZoneMaskEntry> m_Zones;
    CWinBmpEx m_Map, m_Mask;
    CPoint m_Origin{0, 0};
    DWORD m_nZone = 0;
};
