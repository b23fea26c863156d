#pragma once
// The load-assumption holder of a wind- or snow-loaded position.
#include "loads/ILastDat.h"
#include "platform/Types.h"

class CArchive;

namespace la {

// Country codes of the load standard.
constexpr UINT kCountryDE = 0;
constexpr UINT kCountryGB = 1;
constexpr UINT kCountryNL = 2;

// Type codes: no wind load, the country's rule, values entered directly.
constexpr UINT kTypeNone = 0;
constexpr UINT kTypeCountry = 1;
constexpr UINT kTypeSpecified = 2;

// Country, type and the owned data of the position's load assumptions.
class CLastDat {
public:
    CLastDat();
    CLastDat(const CLastDat& other);
    CLastDat& operator=(const CLastDat& other);
    virtual ~CLastDat();

    bool IsEqual(const CLastDat& other) const;
    // Empty data (type none) of the given country.
    void Reset(UINT country);
    // Takes a copy of the data; the type follows from its class, the country stays.
    void SetData(const ILastDat& data);

    UINT GetType() const { return m_nType; }
    UINT GetCountry() const { return m_nCountry; }
    ILastDat* GetData() { return m_pData; }
    const ILastDat* GetData() const { return m_pData; }

    // Country, type, then the data's record. false for a truncated record or a pair of
    // codes that names no variant; the holder then owns empty data.
    bool Load(CArchive& ar);
    bool Store(CArchive& ar) const;

private:
    UINT m_nType = kTypeNone;
    UINT m_nCountry = kCountryDE;
    ILastDat* m_pData;
};

// A new default object of the variant of the country and type; null when there is none.
ILastDat* CreateLastDat(UINT country, UINT type);

} // namespace la
