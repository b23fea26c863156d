/*
 * Holds one load-assumption object behind a pointer it owns, with the country and type codes that
 * select its class. Copies clone the object, so no two holders share one. The methods use the
 * pointer without a null test, so code that replaces it must leave a valid object. In the archive
 * the codes come first, because Load needs them to create the object that reads the rest.
 */
#include "loads/LastDat.h"

#include "loads/LastDatDE.h"
#include "loads/LastDatNL.h"
#include "loads/LastDatNone.h"
#include "loads/LastDatSpec.h"
#include "platform/Archive.h"

namespace la {

CLastDat::CLastDat() : m_pData(new CLastDatNone) {}

CLastDat::CLastDat(const CLastDat& other)
    : m_nType(other.m_nType), m_nCountry(other.m_nCountry), m_pData(other.m_pData->Clone()) {}

CLastDat& CLastDat::operator=(const CLastDat& other) {
    if (this == &other)
        return *this;
    // Cloned before the old object is deleted, so a clone that throws leaves this holder
    // unchanged.
    ILastDat* copy = other.m_pData->Clone();
    delete m_pData;
    m_pData = copy;
    m_nType = other.m_nType;
    m_nCountry = other.m_nCountry;
    return *this;
}

CLastDat::~CLastDat() {
    delete m_pData;
}

bool CLastDat::IsEqual(const CLastDat& other) const {
    return m_nCountry == other.m_nCountry && m_nType == other.m_nType &&
           m_pData->IsEqual(other.m_pData);
}

void CLastDat::Reset(UINT country) {
    delete m_pData;
    m_pData = new CLastDatNone;
    m_nCountry = country;
    m_nType = kTypeNone;
}

void CLastDat::SetData(const ILastDat& data) {
    // The country is not touched, yet Load picks the class from country and type, so the holder
    // must already carry the country that fits the data.
    ILastDat* copy = data.Clone();
    delete m_pData;
    m_pData = copy;
    if (dynamic_cast<const CLastDatNone*>(&data))
        m_nType = kTypeNone;
    else if (dynamic_cast<const CLastDatDE*>(&data) || dynamic_cast<const CLastDatNL*>(&data))
        m_nType = kTypeCountry;
    else if (dynamic_cast<const CLastDatSpec*>(&data))
        m_nType = kTypeSpecified;
}

bool CLastDat::Load(CArchive& ar) {
    try {
        ar >> m_nCountry >> m_nType;
    } catch (...) {
        return false;
    }
    delete m_pData;
    // Creates the variant the codes name; its own Load then continues at the current archive
    // position.
    m_pData = CreateLastDat(m_nCountry, m_nType);
    if (!m_pData) {
        // Callers go on using the holder: keep a valid data object.
        m_pData = new CLastDatNone;
        return false;
    }
    return m_pData->Load(ar);
}

bool CLastDat::Store(CArchive& ar) const {
    try {
        ar << m_nCountry << m_nType;
    } catch (...) {
        return false;
    }
    m_pData->Store(ar);
    return true;
}

ILastDat* CreateLastDat(UINT country, UINT type) {
    // Tested ahead of the type, so country 3 gives null even for kTypeNone. It also leaves NL as
    // the only country for the last return of the country case.
    if (country > kCountryNL)
        return nullptr;
    switch (type) {
    case kTypeNone:
        return new CLastDatNone;
    case kTypeCountry:
        if (country == kCountryDE)
            return new CLastDatDE;
        if (country == kCountryGB)
            return new CLastDatGB;
        return new CLastDatNL;
    case kTypeSpecified:
        return new CLastDatSpec;
    default:
        return nullptr;
    }
}

} // namespace la
