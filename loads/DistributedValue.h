#pragma once
// The horizontal live load of a member: its category and the height at which it acts.
#include "loads/LoadShareKind.h"

class CArchive;

// Live-load category and acting height (m).
class CDistributedValue {
public:
    CDistributedValue() = default;

    double GetHeight() const { return m_dHeight; }
    void SetHeight(double height) { m_dHeight = height; }
    bool IsEqual(const CDistributedValue& other) const;
    bool Load(CArchive& ar);
    bool Store(CArchive& ar) const;

    CLoadShareKind m_Kind;
    double m_dHeight = 1.0;
};
