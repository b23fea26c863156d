/*
 * Rejects a coordinate system whose axes are not perpendicular within TQ_TOLERANCE.
 */
#include "KERN/drawing/TQ_TabUcs.h"

#include "KERN/Base/TQ_Constants.h"

#include <cmath>

bool TQ_C_TabUcs::IsValid(const TQ_C_Drawing& d) const {
    return std::fabs(xAxis.Dot(yAxis)) <= TQ_TOLERANCE && IsNamedAndHandled(d);
}
