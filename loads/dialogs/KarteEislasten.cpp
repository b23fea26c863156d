/*
 * Sets up the shared zone-map dialog for four ice zones and draws a legend over the map. The base
 * class calls PaintOverMap right after it has drawn the map, so the legend can be placed relative
 * to the origin of that paint. The mask colours, the shown colours and the names all run in the
 * same zone order and must be changed together.
 */
#include "loads/dialogs/KarteEislasten.h"

#include "core/Helpers.h"
#include "loads/dialogs/ZoneMaps.h"
#include "ui/PictureText.h"

namespace {

// The zones' colours on the map picture, lightest first.
const COLORREF kShown[] = {RGB(238, 246, 246), RGB(206, 226, 228), RGB(172, 202, 205),
                           RGB(134, 166, 170)};
const UINT kZoneNames[] = {61534, 61535, 61536, 61537};

// Takes two thirds of each channel in whole numbers, for the swatch edges: 238 becomes 476 / 3 =
// 158.
COLORREF Darker(COLORREF c) {
    return RGB(GetRValue(c) * 2 / 3, GetGValue(c) * 2 / 3, GetBValue(c) * 2 / 3);
}

} // namespace

CKarteEislasten::CKarteEislasten(CWnd* parent)
    : CZoneMapDialog(kTemplateId, 1238, 1332, 317, 318,
                     {{MaskColourOf(186, 228, 230), 61534},
                      {MaskColourOf(165, 202, 204), 61535},
                      {MaskColourOf(145, 177, 179), 61536},
                      {MaskColourOf(123, 150, 152), 61537}},
                     parent) {
    // Its chosen zone starts at index 1; only a click hands a zone back.
    m_nZone = 1;
}

void CKarteEislasten::PaintOverMap(CDC& dc) {
    const CPoint o = GetOrigin();
    // The box is 190 wide and 102 high: 30 for the title and 18 for each of the four rows.
    const CRect box(o.x + 12, o.y + 12, o.x + 12 + 190, o.y + 12 + 30 + 4 * 18);
    CBrush frame(RGB(120, 120, 120));
    dc.FillSolidRect(&box, RGB(255, 255, 255));
    dc.FrameRect(&box, &frame);
    CString title;
    GetWindowText(title);
    const COLORREF ink = RGB(40, 40, 40);
    DrawPictureText(&dc, title, CRect(box.left + 8, box.top + 5, box.right - 8, box.top + 23), 12,
                    FW_BOLD, ink, DT_LEFT | DT_SINGLELINE);
    for (int i = 0; i < 4; ++i) {
        // Each swatch is 13 high; the last one, i = 3, runs from 80 to 93 below the box top and so
        // stays inside the 102.
        const CRect swatch(box.left + 8, box.top + 26 + i * 18, box.left + 30,
                           box.top + 39 + i * 18);
        CBrush edge(Darker(kShown[i]));
        dc.FillSolidRect(&swatch, kShown[i]);
        dc.FrameRect(&swatch, &edge);
        DrawPictureText(&dc, CString(LoadResString(kZoneNames[i])),
                        CRect(swatch.right + 6, swatch.top - 2, box.right - 4, swatch.bottom + 2),
                        11, FW_NORMAL, ink, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}
