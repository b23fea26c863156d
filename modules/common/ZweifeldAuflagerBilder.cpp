/*
 * Holds load data and two field widths for a page and turns them into pictures and texts.
 * LoadBitmaps hands over the load data and fills the picture slots; SetWidths decides which
 * picture each side shows, through an id that Bitmap maps to a slot. The getters read the load
 * data on each call, so they follow later edits. The data stay the caller's and must live until
 * Detach or the next LoadBitmaps.
 */
#include "modules/common/ZweifeldAuflagerBilder.h"

#include "core/Helpers.h"
#include "loads/LastDat.h"
#include "loads/WindLoadContext.h"
#include "platform/ui/DC.h"

#include <cmath>

namespace {

// Null both without load data and when GetData yields nothing, so the text getters need a single
// test to fall back to an empty string.
const la::ILastDat* Data(const la::CLastDat* lastDat) {
    return lastDat ? lastDat->GetData() : nullptr;
}

} // namespace

// Defaulted here because the header only declares CBitmap: unique_ptr needs the complete type to
// delete a picture.
CZweifeldAuflagerBilder::CZweifeldAuflagerBilder() = default;
CZweifeldAuflagerBilder::~CZweifeldAuflagerBilder() = default;

void CZweifeldAuflagerBilder::LoadBitmaps(const la::CLastDat* lastDat) {
    m_pLastDat = lastDat;
    auto load = [](std::unique_ptr<CBitmap>& slot, UINT id) {
        if (slot)
            return;
        slot = std::make_unique<CBitmap>();
        slot->LoadBitmap(id);
    };
    load(m_empty, IDB_LOAD_AREA_NONE);
    load(m_stripLeft, IDB_LOAD_AREA_STRIP_LEFT);
    load(m_stripRight, IDB_LOAD_AREA_STRIP_RIGHT);
}

void CZweifeldAuflagerBilder::SetWidths(double width1, double width2) {
    m_dWidth1 = width1;
    m_dWidth2 = width2;
}

// Widths within 1e-6 of zero count as no field: 0.0000005 gives the empty picture, 1.2 the strip.
// Until SetWidths is called both widths are 0.
UINT CZweifeldAuflagerBilder::GetBitmapIdSide1() const {
    return std::fabs(m_dWidth1) <= 1e-6 ? IDB_LOAD_AREA_NONE : IDB_LOAD_AREA_STRIP_LEFT;
}

UINT CZweifeldAuflagerBilder::GetBitmapIdSide2() const {
    return std::fabs(m_dWidth2) <= 1e-6 ? IDB_LOAD_AREA_NONE : IDB_LOAD_AREA_STRIP_RIGHT;
}

// The last branch takes any id but the first two, which suffices for the three ids the side
// getters give. Before LoadBitmaps the slots are empty and the handle is null.
HBITMAP CZweifeldAuflagerBilder::Bitmap(UINT id) const {
    const CBitmap* b = id == IDB_LOAD_AREA_NONE         ? m_empty.get()
                       : id == IDB_LOAD_AREA_STRIP_LEFT ? m_stripLeft.get()
                                                        : m_stripRight.get();
    return b ? b->GetSafeHandle() : nullptr;
}

HBITMAP CZweifeldAuflagerBilder::GetBitmapSide1() const {
    return Bitmap(GetBitmapIdSide1());
}

HBITMAP CZweifeldAuflagerBilder::GetBitmapSide2() const {
    return Bitmap(GetBitmapIdSide2());
}

double CZweifeldAuflagerBilder::GetVelocityPressure() const {
    if (!m_pLastDat)
        return 0.0;
    return CWindLoadContext(m_pLastDat).GetVelocityPressureAtReferenceHeight();
}

CString CZweifeldAuflagerBilder::GetVelocityPressureText() const {
    return CString(DoubleToWString(GetVelocityPressure()));
}

CString CZweifeldAuflagerBilder::GetDimensionsText() const {
    const la::ILastDat* d = Data(m_pLastDat);
    return d ? CString(d->GetDimensionsText()) : CString();
}

CString CZweifeldAuflagerBilder::GetHeightText() const {
    const la::ILastDat* d = Data(m_pLastDat);
    return d ? CString(d->GetHeightText()) : CString();
}

CString CZweifeldAuflagerBilder::GetPositionText() const {
    const la::ILastDat* d = Data(m_pLastDat);
    return d ? CString(d->GetPositionText()) : CString();
}

CString CZweifeldAuflagerBilder::GetWindZoneText() const {
    const la::ILastDat* d = Data(m_pLastDat);
    return d ? CString(d->GetWindZoneText()) : CString();
}

CString CZweifeldAuflagerBilder::GetTerrainText() const {
    const la::ILastDat* d = Data(m_pLastDat);
    return d ? CString(d->GetTerrainText()) : CString();
}

UINT CZweifeldAuflagerBilder::GetCountry() const {
    return m_pLastDat ? m_pLastDat->GetCountry() : la::kCountryDE;
}

CZweifeldAuflagerBilder& GetZweifeldAuflagerBilder() {
    static CZweifeldAuflagerBilder pictures;
    return pictures;
}
