/*
 * Gives the growable array of doubles a type of its own, whose methods follow the base array's
 * rules.
 */
#pragma once

#include "KERN/Base/TQ_Array.h"

// Growable array of curve parameters.
class TQ_C_ParamArray : public TQ_C_Array<double> {
public:
    TQ_C_ParamArray();
    TQ_C_ParamArray(std::uint32_t n, std::uint16_t growStep);

    void TQ_ParamArray_Init(std::uint32_t n, std::uint16_t growStep);
    bool TQ_ParamArray_InsertAt(std::uint32_t i, const double& e);
};
