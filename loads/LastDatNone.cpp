/*
 * Handles a record without fields: reading and writing touch no archive data, and comparing or
 * copying succeeds for any CLastDatNone, CLastDatGB included, but not for null.
 */
#include "loads/LastDatNone.h"

namespace la {

bool CLastDatNone::Load(CArchive&) {
    return true;
}

bool CLastDatNone::Store(CArchive&) const {
    return true;
}

bool CLastDatNone::IsEqual(const ILastDat* other) const {
    return dynamic_cast<const CLastDatNone*>(other) != nullptr;
}

bool CLastDatNone::CopyFrom(const ILastDat* other) {
    return dynamic_cast<const CLastDatNone*>(other) != nullptr;
}

ILastDat* CLastDatNone::Clone() const {
    return new CLastDatNone;
}

} // namespace la
