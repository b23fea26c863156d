/*
 * Shows a map centred in a frame and finds the zone under the mouse by the colour of the matching
 * pixel in a second picture, the mask. OnInitDialog loads both pictures and OnPaint sets the
 * origin that hit tests subtract, so these are right only after a paint. Moving the mouse shows
 * the zone's name; a click in a zone stores its index in m_Zones and ends the dialog with IDOK.
 */
#include "loads/dialogs/ZoneMapDialog.h"

#include "core/Helpers.h"
#include "loads/dialogs/ZoneMaps.h"
#include "platform/MessageBox.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/ImageResources.h"
#include "platform/ui/PngDecoder.h"

namespace {

constexpr UINT kMapCursor = 250;

} // namespace

CZoneMapDialog::CZoneMapDialog(UINT templateId, UINT frameId, UINT textId, UINT mapId, UINT maskId,
                               std::vector<ZoneMaskEntry> zones, CWnd* parent)
    : CDialog(templateId, parent), m_nFrameId(frameId), m_nTextId(textId), m_nMapId(mapId),
      m_nMaskId(maskId), m_Zones(std::move(zones)) {}

bool CZoneMapDialog::LoadPicture(UINT id, CWinBmpEx& picture) {
    const KvImageResource* r = FindImageResource(id);
    if (!r)
        return false;
    try {
        DecodePng(r->data, r->size, picture);
    } catch (const CImageDecodeError&) {
        // Emptied again, so that a failed decode leaves no partial picture and IsEmpty tells the
        // state.
        picture = CWinBmpEx();
        return false;
    }
    return true;
}

BOOL CZoneMapDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_nMapId) {
        // The results can be ignored: without a map OnPaint draws only the white frame, and
        // without a mask HitTest finds no zone.
        LoadPicture(m_nMapId, m_Map);
        LoadPicture(m_nMaskId, m_Mask);
    }
    SetDlgItemText(m_nTextId, L"");
    TrackMouseMoves(this);
    return TRUE;
}

void CZoneMapDialog::OnPaint() {
    CPaintDC dc(this);
    CWnd* frame = GetDlgItem(m_nFrameId);
    if (!frame)
        return;
    CRect r;
    frame->GetWindowRect(&r);
    ScreenToClient(&r);
    dc.FillSolidRect(&r, RGB(255, 255, 255));
    // Centres the map: a frame from 10 to 510 with a map 400 wide gives x0 = 10 + 100 / 2 = 60.
    const int x0 = r.left + (r.right - r.left - m_Map.GetWidth()) / 2;
    const int y0 = r.top + (r.bottom - r.top - m_Map.GetHeight()) / 2;
    // The mask is read from this same origin, so its pixels must line up with those of the map.
    m_Origin = CPoint(x0, y0);
    if (!m_Map.IsEmpty()) {
        m_Map.Draw(&dc, x0, y0);
        PaintOverMap(dc);
    }
}

bool CZoneMapDialog::MaskPixelAt(int x, int y, int& column, int& row) const {
    if (m_Mask.IsEmpty())
        return false;
    const int w = m_Mask.GetWidth(), h = m_Mask.GetHeight();
    // The right and bottom edges are exclusive. With the origin at (60, 40), the point (75, 42) is
    // column 15, row 2.
    if (x < m_Origin.x || x >= m_Origin.x + w || y < m_Origin.y || y >= m_Origin.y + h)
        return false;
    column = x - m_Origin.x;
    row = y - m_Origin.y;
    return true;
}

bool CZoneMapDialog::HitTest(int x, int y, DWORD& zone) {
    int column = 0, row = 0;
    DWORD colour = 0;
    if (!MaskPixelAt(x, y, column, row) || !ReadMaskColour(m_Mask, column, row, colour))
        return false;
    // Colours must match exactly; a mask pixel whose colour is not listed belongs to no zone.
    for (size_t i = 0; i < m_Zones.size(); ++i)
        if (m_Zones[i].colour == colour) {
            zone = static_cast<DWORD>(i);
            return true;
        }
    return false;
}

CString CZoneMapDialog::ZoneText(DWORD zone) const {
    return zone < m_Zones.size() ? CString(LoadResString(m_Zones[zone].textId)) : CString();
}

void CZoneMapDialog::OnMouseMove(UINT flags, CPoint point) {
    DWORD zone = 0;
    if (HitTest(point.x, point.y, zone)) {
        SetDlgItemText(m_nTextId, ZoneText(zone));
        SetWindowCursor(this, LoadResCursor(kMapCursor));
    } else {
        SetDlgItemText(m_nTextId, L"");
        SetWindowCursor(this, LoadArrowCursor());
    }
    CDialog::OnMouseMove(flags, point);
}

void CZoneMapDialog::OnLButtonDown(UINT flags, CPoint point) {
    DWORD zone = 0;
    if (HitTest(point.x, point.y, zone)) {
        m_nZone = zone;
        EndDialog(IDOK);
        return;
    }
    // A click beside the zones only beeps and leaves the map open.
    MessageBeep(MB_OK);
    CDialog::OnLButtonDown(flags, point);
}
