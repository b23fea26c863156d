/*
 * Converts between velocity pressure and wind speed, so that attached load data can be shown and
 * edited as a speed. One shared model holds the data pointer; SetSpeedText parses and
 * range-checks, then SetSpeed stores the pressure. With nothing attached, GetSpeedText formats 0
 * and SetSpeed does nothing.
 */
#include "loads/WindGeschwindigkeitModell.h"

#include "core/Helpers.h"
#include "loads/LastDatSpec.h"
#include "loads/LoadDialogStrings.h"
#include "loads/LoadFormulas.h"

#include <cmath>

double WindSpeedFromPressure(double q) {
    // The negated test also turns NaN into 0. 0.5 kN/m² gives about 101.8 km/h.
    if (!(q > 0.0))
        return 0.0;
    return std::sqrt(q * 1600.0) * 3.6;
}

double PressureFromWindSpeed(double v) {
    // 1/3.6 turns km/h into m/s, 1/1600 m²/s² into kN/m².
    const double ms = v * 0.2777777777777778;
    return ms * ms * 0.000625;
}

CWindGeschwindigkeitModell& CWindGeschwindigkeitModell::Instance() {
    static CWindGeschwindigkeitModell model;
    return model;
}

std::wstring CWindGeschwindigkeitModell::GetSpeedText() const {
    return DoubleToWString(WindSpeedFromPressure(data ? data->GetQRef() : 0.0));
}

void CWindGeschwindigkeitModell::SetSpeed(double v) {
    if (data)
        data->SetQ(PressureFromWindSpeed(v));
}

bool CWindGeschwindigkeitModell::SetSpeedText(const std::wstring& text, std::wstring& error) {
    double v = 0.0;
    if (!WStringToDouble(text, v)) {
        error = LoadResString(IDS_LD_INVALID_VALUE);
        return false;
    }
    if (!IsInRange(v, 1.0, 300.0)) {
        error = LoadResString(IDS_LD_SPEED_RANGE);
        return false;
    }
    SetSpeed(v);
    return true;
}
