/*
 * Turns typed text into checked values for the attached CLastDatSpec and formats the stored values
 * for display. Both setters run through one parser and store after it succeeds, so a rejected
 * entry leaves the record as it was. With nothing attached the getters show 0 and 1.
 */
#include "loads/LastannahmenBwModell.h"

#include "core/Helpers.h"
#include "loads/LastDatSpec.h"
#include "loads/LoadDialogStrings.h"
#include "loads/LoadFormulas.h"

namespace {

// Parses text into value within lo..hi; the range message is rangeId.
bool ParseInRange(const std::wstring& text, double lo, double hi, unsigned rangeId, double& value,
                  std::wstring& error) {
    // Works on a local, so value stays untouched when either check fails.
    double x = 0.0;
    if (!WStringToDouble(text, x)) {
        error = LoadResString(IDS_LD_INVALID_VALUE);
        return false;
    }
    // Both ends count: 0.01 and 5.0 pass, 5.01 gives the range message.
    if (!IsInRange(x, lo, hi)) {
        error = LoadResString(rangeId);
        return false;
    }
    value = x;
    return true;
}

} // namespace

CLastannahmenBwModell& CLastannahmenBwModell::Instance() {
    static CLastannahmenBwModell model;
    return model;
}

std::wstring CLastannahmenBwModell::GetPressureText() const {
    return DoubleToWString(data ? data->GetQRef() : 0.0);
}

std::wstring CLastannahmenBwModell::GetCoefficientText() const {
    return DoubleToWString(data ? data->GetCoefficient() : 1.0);
}

bool CLastannahmenBwModell::SetPressureText(const std::wstring& text, std::wstring& error) {
    double q = 0.0;
    if (!ParseInRange(text, 0.01, 5.0, IDS_LD_PRESSURE_RANGE, q, error))
        return false;
    // Without data a valid text still returns true, but nothing is kept.
    if (data)
        data->SetQ(q);
    return true;
}

bool CLastannahmenBwModell::SetCoefficientText(const std::wstring& text, std::wstring& error) {
    double cp = 0.0;
    if (!ParseInRange(text, 0.01, 5.0, IDS_LD_COEFFICIENT_RANGE, cp, error))
        return false;
    if (data)
        data->SetCoefficient(cp);
    return true;
}
