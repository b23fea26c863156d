#pragma once

#include <cstdint>

// An 8-byte database handle, byte 0 the most significant; all zero is no handle, all 0xFF the
// invalid handle.
class TQ_C_Handle {
public:
    TQ_C_Handle();
    explicit TQ_C_Handle(std::uint64_t value);

    static TQ_C_Handle Invalid();

    bool IsZero() const;
    bool IsInvalid() const;
    // Negative, zero or positive as this handle orders before, with or after the other.
    int Compare(const TQ_C_Handle& other) const;
    bool operator==(const TQ_C_Handle& other) const { return Compare(other) == 0; }
    bool operator!=(const TQ_C_Handle& other) const { return Compare(other) != 0; }
    bool operator<(const TQ_C_Handle& other) const { return Compare(other) < 0; }
    // Adds one, carrying from byte 7 towards byte 0; all 0xFF wraps to zero.
    void Increment();
    std::uint64_t Value() const;

    unsigned char bytes[8];
};
