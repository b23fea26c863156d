#include "loads/KarteEislasten.h"

#include "loads/ZoneMaps.h"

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
