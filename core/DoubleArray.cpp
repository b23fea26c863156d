/*
 * Replaces one vector's contents with another's; a self-copy returns early, since clearing would
 * empty the source.
 */
#include "core/DoubleArray.h"

void CopyDoubleArray(std::vector<double>& dst, const std::vector<double>& src) {
    if (&dst == &src)
        return;
    dst.clear();
    dst.reserve(src.size());
    for (double v : src)
        dst.push_back(v);
}
