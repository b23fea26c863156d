/*
 * Converts numbers byte by byte, so records do not depend on the machine's byte order.
 */
#include "KERN/GEOM2/TQ_RecordBytes.h"

#include <bit>

namespace {

// Lowest byte first: 0x01020304 in 4 bytes becomes 04 03 02 01.
void PutLE(unsigned char* p, std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::uint64_t GetLE(const unsigned char* p, int n) {
    std::uint64_t v = 0;
    // Widened before shifting, because shifting an int by 32 or more is undefined.
    for (int i = 0; i < n; ++i)
        v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return v;
}

} // namespace

void TQ_PutU32(unsigned char* p, std::uint32_t v) {
    PutLE(p, v, 4);
}

void TQ_PutDouble(unsigned char* p, double v) {
    PutLE(p, std::bit_cast<std::uint64_t>(v), 8);
}

std::uint32_t TQ_GetU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(GetLE(p, 4));
}

double TQ_GetDouble(const unsigned char* p) {
    return std::bit_cast<double>(GetLE(p, 8));
}
