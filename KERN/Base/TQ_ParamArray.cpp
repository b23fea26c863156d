/*
 * Forwards construction, Init and InsertAt to the array of doubles; the default constructor leaves
 * it empty with a grow step of 128.
 */
#include "KERN/Base/TQ_ParamArray.h"

TQ_C_ParamArray::TQ_C_ParamArray() = default;

TQ_C_ParamArray::TQ_C_ParamArray(std::uint32_t n, std::uint16_t growStep)
    : TQ_C_Array<double>(n, growStep) {}

void TQ_C_ParamArray::TQ_ParamArray_Init(std::uint32_t n, std::uint16_t growStep) {
    Init(n, growStep);
}

bool TQ_C_ParamArray::TQ_ParamArray_InsertAt(std::uint32_t i, const double& e) {
    return InsertAt(i, e);
}
