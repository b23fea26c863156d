#pragma once
// The load context of the two-span facade page: the load-area pictures of its two fields and
// the texts of its load data.
#include "platform/String.h"
#include "platform/Types.h"
#include "platform/ui/UiTypes.h"

#include <memory>

class CBitmap;
namespace la {
class CLastDat;
}

// Pictures of the two-span post's load areas.
constexpr UINT IDB_LOAD_AREA_STRIP_RIGHT = 262;
constexpr UINT IDB_LOAD_AREA_STRIP_LEFT = 263;
constexpr UINT IDB_LOAD_AREA_NONE = 264;

// Answers the two-span facade page's questions about its field widths and load data; it owns
// only its three pictures.
class CZweifeldAuflagerBilder {
public:
    CZweifeldAuflagerBilder();
    ~CZweifeldAuflagerBilder();
    CZweifeldAuflagerBilder(const CZweifeldAuflagerBilder&) = delete;
    CZweifeldAuflagerBilder& operator=(const CZweifeldAuflagerBilder&) = delete;

    // Takes the page's load data and loads the pictures (once).
    void LoadBitmaps(const la::CLastDat* lastDat);
    // Forgets the load data (the page that gave them goes).
    void Detach() { m_pLastDat = nullptr; }
    void SetWidths(double width1, double width2);
    // The picture of each side: the empty one for a width of about zero, else the strip.
    UINT GetBitmapIdSide1() const;
    UINT GetBitmapIdSide2() const;
    HBITMAP GetBitmapSide1() const;
    HBITMAP GetBitmapSide2() const;
    // At the reference height, kN/m².
    double GetVelocityPressure() const;
    CString GetVelocityPressureText() const;
    CString GetDimensionsText() const;
    CString GetHeightText() const;
    CString GetPositionText() const;
    CString GetWindZoneText() const;
    CString GetTerrainText() const;
    UINT GetCountry() const;

private:
    HBITMAP Bitmap(UINT id) const;

    double m_dWidth1 = 0.0;
    double m_dWidth2 = 0.0;
    const la::CLastDat* m_pLastDat = nullptr;
    std::unique_ptr<CBitmap> m_empty, m_stripLeft, m_stripRight;
};

// The program's one context of the two-span facade page.
CZweifeldAuflagerBilder& GetZweifeldAuflagerBilder();
