#pragma once
// Category of the horizontal live load on a facade member (also used as a load-case number).
#include "platform/Types.h"

class CArchive;

// The live-load category 0, 1 or 2 with its line load.
class CLoadShareKind {
public:
    CLoadShareKind() = default;
    explicit CLoadShareKind(UINT kind) : m_nKind(kind) {}
    CLoadShareKind(const CLoadShareKind&) = default;
    CLoadShareKind& operator=(const CLoadShareKind& other) = default;

    // Line load in kN/m: 0.5, 1.0 or 2.0; 0.5 for any other kind.
    double GetFactor() const;
    bool IsEqual(const CLoadShareKind& other) const { return m_nKind == other.m_nKind; }
    bool Load(CArchive& ar);
    bool Store(CArchive& ar) const;

    UINT m_nKind = 0;
};
