#pragma once
// Two-span member positions of facades.
#include "loads/DistributedValue.h"
#include "loads/LastDat.h"
#include "loads/LoadShareKind.h"
#include "project/Position.h"

// The two-span member record.
class CZweifeldtraegerPosition : public CPosition {
    DECLARE_SERIAL(CZweifeldtraegerPosition)
public:
    CZweifeldtraegerPosition() = default;
    explicit CZweifeldtraegerPosition(const CString& name);
    void Serialize(CArchive& ar) override;
    CPosition* Clone() const override;

    double m_dReserved1 = 8.0;
    double m_dFaktor = 200.0;
    double m_dFeldbreiteLinks = 0.0;  // B1, m
    double m_dFeldbreiteRechts = 0.0; // B2, m
    double m_dZulFGes = 0.0;          // cm
    double m_dLaengeGrScheibe = 0.0;  // L, m
    UINT m_nSerie = 0;
    double m_dStablaengeL2 = 0.0; // second span, m
    double m_dStablaengeL1 = 0.0; // first span, m
    double m_dReserved2 = 0.0;
    double m_dReserved3 = 0.0;
    double m_dDurchbiegungScheibe = 1.5; // cm
    double m_dGlasschichten = 8.0;       // mm
    double m_dAbstandScheibe = 0.0;      // mm
    la::CLastDat m_LastDat;
    CLoadShareKind m_Lastfall;
};

// Two-span member under wind pressure (read from older project files).
class CZweifeldtraegerWinddruckPosition : public CZweifeldtraegerPosition {
    DECLARE_SERIAL(CZweifeldtraegerWinddruckPosition)
public:
    CZweifeldtraegerWinddruckPosition();
    explicit CZweifeldtraegerWinddruckPosition(const CString& name);
    CPosition* Clone() const override;
    bool IsZweifeldtraegerWinddruck() const override { return true; }
};

// Two-span facade post under wind pressure, suction and the horizontal live load.
class CZweifeldtraegerWinsogAnprallPosition : public CZweifeldtraegerPosition {
    DECLARE_SERIAL(CZweifeldtraegerWinsogAnprallPosition)
public:
    CZweifeldtraegerWinsogAnprallPosition();
    explicit CZweifeldtraegerWinsogAnprallPosition(const CString& name);
    void Serialize(CArchive& ar) override;
    CPosition* Clone() const override;
    std::vector<int> GetSerien() const override;
    bool IsZweifeldtraegerWinsogAnprall() const override { return true; }

    CDistributedValue m_Nutzlast; // horizontal live load
};
