/*
 * Builds the all-or-nothing transfers and the stream copy from the Read, Write and SetSize that a
 * derived stream supplies.
 */
#include "KERN/Base/VStream.h"

#include <algorithm>
#include <vector>

namespace VTools {

VStream::~VStream() = default;

std::uint32_t VStream::ReadExact(void* buffer, std::uint32_t n) {
    if (Read(buffer, n) != n)
        throw EStreamExcept(EStreamExcept::eReadShort);
    return n;
}

std::uint32_t VStream::WriteExact(const void* buffer, std::uint32_t n) {
    if (Write(buffer, n) != n)
        throw EStreamExcept(EStreamExcept::eWriteShort);
    return n;
}

std::uint32_t VStream::CopyFrom(VStream& source, std::uint32_t n) {
    // Emptying comes first, so source must be another stream. The data then moves in blocks of at
    // most 61440 bytes: 100000 bytes take 61440 and then 38560.
    SetSize(0);
    std::vector<unsigned char> buffer(std::min<std::uint32_t>(n, 0xF000));
    std::uint32_t remaining = n;
    while (remaining > 0) {
        std::uint32_t pass = std::min<std::uint32_t>(remaining, buffer.size());
        source.ReadExact(buffer.data(), pass);
        WriteExact(buffer.data(), pass);
        remaining -= pass;
    }
    return n;
}

} // namespace VTools
