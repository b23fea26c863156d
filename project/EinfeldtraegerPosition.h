#pragma once
// Single-span member positions of facades, windows and doors.
#include "loads/DistributedValue.h"
#include "loads/LastDat.h"
#include "loads/LoadShareKind.h"
#include "project/Position.h"

// The single-span member record shared by the posts and transoms.
class CEinfeldtraegerPosition : public CPosition {
    DECLARE_SERIAL(CEinfeldtraegerPosition)
public:
    CEinfeldtraegerPosition() = default;
    explicit CEinfeldtraegerPosition(const CString& name);
    void Serialize(CArchive& ar) override;
    CPosition* Clone() const override;

    double m_dReserved1 = 8.0;
    double m_dFaktor = 200.0;         // allowed deflection = span / factor
    double m_dFeldbreiteLinks = 0.0;  // B1, m
    double m_dFeldbreiteRechts = 0.0; // B2, m
    double m_dZulFGes = 0.0;          // allowed total deflection, cm
    double m_dLaengeGrScheibe = 0.0;  // H1, m (transoms: the member length)
    UINT m_nSerie = 0;
    double m_dStablaenge = 0.0; // H2, m
    double m_dReserved2 = 0.0;
    double m_dReserved3 = 0.0;
    double m_dDurchbiegungScheibe = 1.5; // allowed pane deflection, cm
    double m_dGlasschichten = 8.0;       // sum of the glass layers, mm
    double m_dAbstandScheibe = 0.0;      // pane to profile, mm
    la::CLastDat m_LastDat;
    CDistributedValue m_Nutzlast; // horizontal live load
    CLoadShareKind m_Lastfall;    // 0 automatic, 1 pressure, 2 suction, 3 live load
};

// Single-span member under wind pressure, suction and the horizontal live load.
class CEinfeldtraegerWindsogAnprallPosition : public CEinfeldtraegerPosition {
    DECLARE_SERIAL(CEinfeldtraegerWindsogAnprallPosition)
public:
    CEinfeldtraegerWindsogAnprallPosition() = default;
    explicit CEinfeldtraegerWindsogAnprallPosition(const CString& name)
        : CEinfeldtraegerPosition(name) {}
    CPosition* Clone() const override;
};

// Post of windows and doors.
class CPfostenFTWindsoganprallPosition : public CEinfeldtraegerWindsogAnprallPosition {
    DECLARE_SERIAL(CPfostenFTWindsoganprallPosition)
public:
    CPfostenFTWindsoganprallPosition();
    explicit CPfostenFTWindsoganprallPosition(const CString& name);
    CPosition* Clone() const override;
    std::vector<int> GetSerien() const override;
    bool IsPfostenFT() const override { return true; }
};

// Transom of windows and doors.
class CRiegelFTWindsoganprallPosition : public CEinfeldtraegerWindsogAnprallPosition {
    DECLARE_SERIAL(CRiegelFTWindsoganprallPosition)
public:
    CRiegelFTWindsoganprallPosition();
    explicit CRiegelFTWindsoganprallPosition(const CString& name);
    CPosition* Clone() const override;
    std::vector<int> GetSerien() const override;
    bool IsRiegelFT() const override { return true; }
};

// Facade post, single span.
class CPfostenLFWindsoganprallPosition : public CEinfeldtraegerWindsogAnprallPosition {
    DECLARE_SERIAL(CPfostenLFWindsoganprallPosition)
public:
    CPfostenLFWindsoganprallPosition();
    explicit CPfostenLFWindsoganprallPosition(const CString& name);
    CPosition* Clone() const override;
    std::vector<int> GetSerien() const override;
    bool IsPfostenLF() const override { return true; }
};

// Facade transom.
class CRiegelLFWindsoganprallPosition : public CEinfeldtraegerWindsogAnprallPosition {
    DECLARE_SERIAL(CRiegelLFWindsoganprallPosition)
public:
    CRiegelLFWindsoganprallPosition();
    explicit CRiegelLFWindsoganprallPosition(const CString& name);
    CPosition* Clone() const override;
    std::vector<int> GetSerien() const override;
    bool IsRiegelLF() const override { return true; }
};

// Post under wind pressure (read from older project files).
class CPfostenWinddruckPosition : public CEinfeldtraegerPosition {
    DECLARE_SERIAL(CPfostenWinddruckPosition)
public:
    CPfostenWinddruckPosition();
    explicit CPfostenWinddruckPosition(const CString& name);
    CPosition* Clone() const override;
    virtual bool IsWinddruck() const { return true; }
};

// Transom under wind pressure (read from older project files).
class CRiegelWinddruckPosition : public CEinfeldtraegerPosition {
    DECLARE_SERIAL(CRiegelWinddruckPosition)
public:
    CRiegelWinddruckPosition();
    explicit CRiegelWinddruckPosition(const CString& name);
    CPosition* Clone() const override;
    virtual bool IsWinddruck() const { return true; }
};
