/*
 * Chooses the load-area picture for each side of a single-span member and supplies the texts of
 * its load data. The page sets the member kind and dimensions; the side getters pass them to
 * SingleSpanAreaPicture, whose id Bitmap looks up among the loaded pictures. One shared holder
 * serves successive pages: the pictures stay loaded, while the load data are only pointed at and
 * change with each LoadBitmaps. A page therefore has to detach its data before they go.
 */
#include "modules/einfeldtraeger/AuflagerBilder.h"

#include "core/Helpers.h"
#include "loads/LastDat.h"
#include "loads/WindLoadContext.h"
#include "platform/ui/DC.h"

#include <cmath>

namespace {

// The position in this table is also the slot in m_bitmaps: LoadBitmaps fills by it and Bitmap
// searches by it. A new picture needs an entry here and a larger array in the header. The ids have
// a gap after 267, so a slot cannot be computed from an id.
constexpr UINT kIds[10] = {IDB_AREA_TRAPEZOID_LEFT,
                           IDB_AREA_TRAPEZOID_RIGHT,
                           IDB_AREA_STRIP_RIGHT,
                           IDB_AREA_STRIP_LEFT,
                           IDB_AREA_NONE,
                           IDB_AREA_NONE_LYING,
                           IDB_AREA_TRAPEZOID_BELOW,
                           IDB_AREA_TRAPEZOID_ABOVE,
                           IDB_AREA_TRIANGLE_LEFT,
                           IDB_AREA_TRIANGLE_RIGHT};

bool AboutZero(double x) {
    return std::fabs(x) <= 1e-6;
}

const la::ILastDat* Data(const la::CLastDat* lastDat) {
    return lastDat ? lastDat->GetData() : nullptr;
}

} // namespace

// A zero width is tested first, so a side without a field shows no area whatever the other lengths
// are. For a transom only that test counts; L and H1 matter for posts alone.
UINT SingleSpanAreaPicture(bool post, int side, double L, double B1, double B2, double H1) {
    if (!post) {
        // Below the transom lies the field of height H2 (B2), above it that of H1 (B1).
        if (side == 1)
            return AboutZero(B2) ? IDB_AREA_NONE_LYING : IDB_AREA_TRAPEZOID_BELOW;
        return AboutZero(B1) ? IDB_AREA_NONE_LYING : IDB_AREA_TRAPEZOID_ABOVE;
    }
    const double width = side == 1 ? B1 : B2;
    if (AboutZero(width))
        return IDB_AREA_NONE;
    // The page picks its wind load driver with the same test, so picture and calculation agree on
    // strip or trapezoid.
    if (!IsWithinLimit(1, L, H1))
        return side == 1 ? IDB_AREA_STRIP_LEFT : IDB_AREA_STRIP_RIGHT;
    // With L = 3, a width of 1.5 gives the trapezoid and a width of 3 the triangle; the 1e-6 keeps
    // rounding from turning equal lengths into a trapezoid.
    if (L - 1e-6 > width)
        return side == 1 ? IDB_AREA_TRAPEZOID_LEFT : IDB_AREA_TRAPEZOID_RIGHT;
    return side == 1 ? IDB_AREA_TRIANGLE_LEFT : IDB_AREA_TRIANGLE_RIGHT;
}

CAuflagerBilder::CAuflagerBilder() = default;
CAuflagerBilder::~CAuflagerBilder() = default;

void CAuflagerBilder::LoadBitmaps(const la::CLastDat* lastDat) {
    m_pLastDat = lastDat;
    for (size_t i = 0; i < m_bitmaps.size(); ++i) {
        if (m_bitmaps[i])
            continue;
        m_bitmaps[i] = std::make_unique<CBitmap>();
        m_bitmaps[i]->LoadBitmap(kIds[i]);
    }
}

// Compares first, because a newer page may already have handed over its own load data, which an
// older page's end must not clear.
void CAuflagerBilder::Detach(const la::CLastDat* lastDat) {
    if (m_pLastDat == lastDat)
        m_pLastDat = nullptr;
}

void CAuflagerBilder::SetDimensions(double L, double B1, double B2, double H1) {
    m_dLaenge = L;
    m_dBreite1 = B1;
    m_dBreite2 = B2;
    m_dScheibe = H1;
}

UINT CAuflagerBilder::GetBitmapIdSide1() const {
    return SingleSpanAreaPicture(m_bPfosten != 0, 1, m_dLaenge, m_dBreite1, m_dBreite2, m_dScheibe);
}

UINT CAuflagerBilder::GetBitmapIdSide2() const {
    return SingleSpanAreaPicture(m_bPfosten != 0, 2, m_dLaenge, m_dBreite1, m_dBreite2, m_dScheibe);
}

// Null when the id is not in the table or LoadBitmaps has not run yet.
HBITMAP CAuflagerBilder::Bitmap(UINT id) const {
    for (size_t i = 0; i < m_bitmaps.size(); ++i)
        if (kIds[i] == id && m_bitmaps[i])
            return m_bitmaps[i]->GetSafeHandle();
    return nullptr;
}

HBITMAP CAuflagerBilder::GetBitmapSide1() const {
    return Bitmap(GetBitmapIdSide1());
}

HBITMAP CAuflagerBilder::GetBitmapSide2() const {
    return Bitmap(GetBitmapIdSide2());
}

// Builds the wind load context anew on each call, so the value follows edits of the load data;
// nothing is cached.
double CAuflagerBilder::GetVelocityPressure() const {
    if (!m_pLastDat)
        return 0.0;
    return CWindLoadContext(m_pLastDat).GetVelocityPressureAtReferenceHeight();
}

CString CAuflagerBilder::GetVelocityPressureText() const {
    return CString(DoubleToWString(GetVelocityPressure()));
}

CString CAuflagerBilder::GetDimensionsText() const {
    const la::ILastDat* d = Data(m_pLastDat);
    return d ? CString(d->GetDimensionsText()) : CString();
}

CString CAuflagerBilder::GetHeightText() const {
    const la::ILastDat* d = Data(m_pLastDat);
    return d ? CString(d->GetHeightText()) : CString();
}

CString CAuflagerBilder::GetPositionText() const {
    const la::ILastDat* d = Data(m_pLastDat);
    return d ? CString(d->GetPositionText()) : CString();
}

CString CAuflagerBilder::GetWindZoneText() const {
    const la::ILastDat* d = Data(m_pLastDat);
    return d ? CString(d->GetWindZoneText()) : CString();
}

CString CAuflagerBilder::GetTerrainText() const {
    const la::ILastDat* d = Data(m_pLastDat);
    return d ? CString(d->GetTerrainText()) : CString();
}

UINT CAuflagerBilder::GetCountry() const {
    return m_pLastDat ? m_pLastDat->GetCountry() : la::kCountryDE;
}

CAuflagerBilder& GetAuflagerBilder() {
    static CAuflagerBilder pictures;
    return pictures;
}
