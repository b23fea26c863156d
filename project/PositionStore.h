#pragma once
// How the pages store into their position: a field is written only when the page's value
// differs, and every write marks the position modified.
#include "core/Helpers.h"
#include "project/Position.h"

// Doubles count as equal below a difference of 1e-5.
inline void StoreField(CPosition& position, double& field, double value) {
    if (!IsZero(field - value)) {
        field = value;
        position.m_bModified = true;
    }
}

inline void StoreField(CPosition& position, UINT& field, UINT value) {
    if (field != value) {
        field = value;
        position.m_bModified = true;
    }
}

// Records that compare themselves (load data, live load, snow value, load case).
template <class T> void StoreRecord(CPosition& position, T& field, const T& value) {
    if (!field.IsEqual(value)) {
        field = value;
        position.m_bModified = true;
    }
}
