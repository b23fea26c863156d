#pragma once

#include "KERN/Base/StreamExcept.h"

#include <cstdint>

namespace VTools {

// Abstract byte stream; failures are thrown as EStreamExcept.
class VStream {
public:
    virtual ~VStream();

    // Reads exactly n bytes or throws code 2.
    virtual std::uint32_t ReadExact(void* buffer, std::uint32_t n);
    // Writes exactly n bytes or throws code 3.
    virtual std::uint32_t WriteExact(const void* buffer, std::uint32_t n);
    // Replaces this stream's content with the next n bytes of source.
    virtual std::uint32_t CopyFrom(VStream& source, std::uint32_t n);

    virtual std::uint32_t Read(void* buffer, std::uint32_t n) = 0;
    virtual std::uint32_t Write(const void* buffer, std::uint32_t n) = 0;
    virtual std::uint32_t Seek(std::int32_t origin, std::int32_t offset) = 0;
    virtual void SetSize(std::uint32_t n) = 0;
};

} // namespace VTools
