/*
 * Computes the wind and snow figures of a roof page on each call from two borrowed pointers; no
 * result is cached. Attach has to come first, and until then the getters answer with neutral
 * values: 0, a factor of 1 or an empty text. The snow getters work on a copy that
 * GetEffectiveSnowValue adapts to the country, so the page's value is not altered.
 */
#include "modules/common/DachLastModell.h"

#include "core/Helpers.h"
#include "loads/LastDat.h"
#include "loads/SchneelastModell.h"
#include "loads/WindLoadContext.h"

namespace {

// Indexed by the zone number, so the order must match it: zone 1 reads "SLZ 1a".
const wchar_t* const kZoneLabels[CSnowValue::kZoneCount] = {L"SLZ 1", L"SLZ 1a", L"SLZ 2",
                                                            L"SLZ 2a", L"SLZ 3"};

} // namespace

// Keeps the bare pointers, so both objects must outlive the model or be detached before they go.
void CDachLastModell::Attach(const la::CLastDat* lastDat, const CSnowValue* snow) {
    m_pLastDat = lastDat;
    m_pSnow = snow;
}

double CDachLastModell::GetVelocityPressure() const {
    if (!m_pLastDat)
        return 0.0;
    return CWindLoadContext(m_pLastDat).GetVelocityPressureAtHeight();
}

CString CDachLastModell::GetVelocityPressureText() const {
    return CString(DoubleToWString(GetVelocityPressure()));
}

CSnowValue CDachLastModell::GetEffectiveSnowValue() const {
    CSnowValue value = m_pSnow ? *m_pSnow : CSnowValue();
    // A private model: the program's snow model stays attached to the snow dialog's value.
    CSchneelastModell model;
    // The model gets the address of the local copy, so what Attach changes there is what the
    // caller receives.
    model.Attach(&value, GetCountry() != la::kCountryDE ? 1 : 0);
    return value;
}

double CDachLastModell::GetSchneelastBoden() const {
    if (!m_pSnow)
        return 0.0;
    CSnowValue value = GetEffectiveSnowValue();
    CSchneelastModell model;
    // The second argument is 0 for every country, because the copy has already been adapted to it.
    model.Attach(&value, 0);
    return model.CalcSchneelastBoden();
}

CString CDachLastModell::GetSchneelastBodenText() const {
    return CString(DoubleToWString(GetSchneelastBoden()));
}

double CDachLastModell::GetTiefebeneFaktor() const {
    if (!m_pSnow)
        return 1.0;
    // Only a German position by zone: elsewhere the effective value is the typed one.
    CSnowValue value = GetEffectiveSnowValue();
    CSchneelastModell model;
    model.Attach(&value, 0);
    return model.GetTiefebeneFaktor();
}

CString CDachLastModell::GetSchneelastzonenText() const {
    if (!m_pSnow)
        return CString();
    const CSnowValue value = GetEffectiveSnowValue();
    // A typed value has no zone to name; the range test keeps the table from being read out of
    // bounds.
    if (value.GetMode() != 0 || value.GetZone() < 0 || value.GetZone() >= CSnowValue::kZoneCount)
        return CString();
    return kZoneLabels[value.GetZone()];
}

CString CDachLastModell::GetWindZoneText() const {
    const la::ILastDat* data = m_pLastDat ? m_pLastDat->GetData() : nullptr;
    return data ? CString(data->GetWindZoneText()) : CString();
}

CString CDachLastModell::GetHeightText() const {
    const la::ILastDat* data = m_pLastDat ? m_pLastDat->GetData() : nullptr;
    return data ? CString(data->GetHeightText()) : CString();
}

CString CDachLastModell::GetTerrainText() const {
    const la::ILastDat* data = m_pLastDat ? m_pLastDat->GetData() : nullptr;
    return data ? CString(data->GetTerrainText()) : CString();
}

UINT CDachLastModell::GetCountry() const {
    // Without load data the country counts as Germany, so a snow value is then treated as a German
    // one.
    return m_pLastDat ? m_pLastDat->GetCountry() : la::kCountryDE;
}

CDachLastModell& GetSchraegdachLastModell() {
    // Created on the first call and kept until the program ends; each page has its own, so
    // attaching one does not disturb the other.
    static CDachLastModell model;
    return model;
}

CDachLastModell& GetZweifeldDachLastModell() {
    static CDachLastModell model;
    return model;
}
