/*
 * Compares and serializes a live-load category with its height; Load and Store must keep the same
 * field order, kind before height.
 */
#include "loads/DistributedValue.h"

#include "platform/Archive.h"

#include <cmath>

bool CDistributedValue::IsEqual(const CDistributedValue& other) const {
    // The kind must match, while heights may differ by up to 1e-6.
    return m_Kind.IsEqual(other.m_Kind) && std::fabs(m_dHeight - other.m_dHeight) <= 1e-6;
}

bool CDistributedValue::Load(CArchive& ar) {
    try {
        ar >> m_Kind.m_nKind >> m_dHeight;
    } catch (...) {
        return false;
    }
    return true;
}

bool CDistributedValue::Store(CArchive& ar) const {
    try {
        ar << m_Kind.m_nKind << m_dHeight;
    } catch (...) {
        return false;
    }
    return true;
}
