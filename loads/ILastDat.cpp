/*
 * Formats load-assumption data as short texts through the ILastDat getters, so one set of
 * functions serves different variants.
 */
#include "loads/ILastDat.h"

#include "core/Helpers.h"

#include <cmath>

namespace la {

bool IsEqualValue(double a, double b) {
    // The tolerance is absolute: 1.0 equals 1.0000005 but not 1.00001. NaN equals nothing, itself
    // included.
    return std::fabs(a - b) <= kLastDatEps;
}

std::wstring DimensionsText(const ILastDat& data) {
    std::wstring s = DoubleToWString(data.GetH()) + L"/" + DoubleToWString(data.GetB()) + L"/";
    s += data.GetPlanShape() == 0 ? DoubleToWString(data.GetT()) : std::wstring(L"-");
    return s + L" m";
}

std::wstring HeightText(const ILastDat& data) {
    return DoubleToWString(data.GetZ()) + L" m";
}

std::wstring PositionText(const ILastDat& data) {
    if (data.GetPlanShape() != 0)
        return L"-";
    return DoubleToWString(data.GetR()) + L" m";
}

} // namespace la
