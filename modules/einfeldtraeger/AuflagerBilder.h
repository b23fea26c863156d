#pragma once
// The load-area pictures of the single-span page and the texts of its load data.
#include "platform/String.h"
#include "platform/Types.h"
#include "platform/ui/UiTypes.h"

#include <array>
#include <memory>

class CBitmap;
namespace la {
class CLastDat;
}

// Pictures of the single-span member's load areas.
constexpr UINT IDB_AREA_TRAPEZOID_LEFT = 260;
constexpr UINT IDB_AREA_TRAPEZOID_RIGHT = 261;
constexpr UINT IDB_AREA_STRIP_RIGHT = 262;
constexpr UINT IDB_AREA_STRIP_LEFT = 263;
constexpr UINT IDB_AREA_NONE = 264;
constexpr UINT IDB_AREA_NONE_LYING = 265;
constexpr UINT IDB_AREA_TRAPEZOID_BELOW = 266;
constexpr UINT IDB_AREA_TRAPEZOID_ABOVE = 267;
constexpr UINT IDB_AREA_TRIANGLE_LEFT = 269;
constexpr UINT IDB_AREA_TRIANGLE_RIGHT = 270;

// The picture of one side of a member: side 1 is left of a post or below a transom, side 2
// right of a post or above a transom. Lengths in m.
UINT SingleSpanAreaPicture(bool post, int side, double L, double B1, double B2, double H1);

// Answers the single-span page's questions about its dimensions and load data; it owns only
// its ten pictures and never outlives the load data it points at (the page detaches it).
class CAuflagerBilder {
public:
    CAuflagerBilder();
    ~CAuflagerBilder();
    CAuflagerBilder(const CAuflagerBilder&) = delete;
    CAuflagerBilder& operator=(const CAuflagerBilder&) = delete;

    // Takes the page's load data and loads the pictures (once).
    void LoadBitmaps(const la::CLastDat* lastDat);
    // Forgets the load data when they are these (the page that gave them goes).
    void Detach(const la::CLastDat* lastDat);
    const la::CLastDat* GetLastDat() const { return m_pLastDat; }
    void SetPfosten(bool post) { m_bPfosten = post ? 1 : 0; }
    void SetDimensions(double L, double B1, double B2, double H1);

    UINT GetBitmapIdSide1() const;
    UINT GetBitmapIdSide2() const;
    HBITMAP GetBitmapSide1() const;
    HBITMAP GetBitmapSide2() const;

    // At the reference height, kN/m²; 0 without load data.
    double GetVelocityPressure() const;
    CString GetVelocityPressureText() const;
    CString GetDimensionsText() const;
    CString GetHeightText() const;
    CString GetPositionText() const;
    CString GetWindZoneText() const;
    CString GetTerrainText() const;
    // The country of the load data (Germany without any).
    UINT GetCountry() const;

private:
    HBITMAP Bitmap(UINT id) const;

    double m_dLaenge = 0.0;
    double m_dBreite1 = 0.0;
    double m_dBreite2 = 0.0;
    double m_dScheibe = 0.0;
    const la::CLastDat* m_pLastDat = nullptr;
    std::array<std::unique_ptr<CBitmap>, 10> m_bitmaps;
    BYTE m_bPfosten = 1;
};

// The program's one picture holder of the single-span page.
CAuflagerBilder& GetAuflagerBilder();
