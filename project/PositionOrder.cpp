/*
 * Supplies less-than orderings for sorting lists of positions; each dereferences both pointers, so
 * neither may be null.
 */
#include "project/PositionOrder.h"

#include "project/Position.h"

#include <algorithm>

namespace {
std::wstring Lower(const CString& s) {
    std::wstring out = s.str();
    std::transform(out.begin(), out.end(), out.begin(), WideToLower);
    return out;
}
} // namespace

bool ComparePositionName(const CPosition* a, const CPosition* b) {
    return Lower(a->m_strName) < Lower(b->m_strName);
}

bool ComparePositionDate(const CPosition* a, const CPosition* b) {
    return a->m_Datum < b->m_Datum;
}

// Compares text, not numeric values: "10" comes before "9".
bool ComparePositionNumber(const CPosition* a, const CPosition* b) {
    return a->m_strNummer.str() < b->m_strNummer.str();
}
