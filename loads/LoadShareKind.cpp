/*
 * Maps the live-load kind to its line load and archives the kind as one number. Load accepts any
 * number, for which GetFactor falls back to 0.5.
 */
#include "loads/LoadShareKind.h"

#include "platform/Archive.h"

double CLoadShareKind::GetFactor() const {
    switch (m_nKind) {
    case 1:
        return 1.0;
    case 2:
        return 2.0;
    default:
        return 0.5;
    }
}

bool CLoadShareKind::Load(CArchive& ar) {
    try {
        ar >> m_nKind;
    } catch (...) {
        return false;
    }
    return true;
}

bool CLoadShareKind::Store(CArchive& ar) const {
    try {
        ar << m_nKind;
    } catch (...) {
        return false;
    }
    return true;
}
