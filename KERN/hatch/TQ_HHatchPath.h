#pragma once

#include "KERN/Base/TQ_HeapMan.h"

#include <cstdint>

// Base of the boundary paths of a hatch loop; the kind says which path it is.
class TQ_C_HHatchPath : public TQ_C_DbHeap {
public:
    enum { KIND_LINE = 0, KIND_ARC = 1, KIND_ELLIPSE = 2, KIND_POLYLINE = 4 };

    explicit TQ_C_HHatchPath(std::int32_t k) : kind(k) {}
    virtual ~TQ_C_HHatchPath() = default;
    // A copy owned by the caller, or null.
    virtual TQ_C_HHatchPath* Clone() const = 0;

    std::int32_t kind;
};
