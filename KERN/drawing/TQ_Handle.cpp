/*
 * Keeps a handle as eight bytes, most significant first, and converts it to and from a 64-bit
 * number.
 */
#include "KERN/drawing/TQ_Handle.h"

TQ_C_Handle::TQ_C_Handle() : bytes{} {}

// Fills from the last byte backwards: 0x1234 leaves 0x12 in byte 6 and 0x34 in byte 7.
TQ_C_Handle::TQ_C_Handle(std::uint64_t value) : bytes{} {
    for (int i = 7; i >= 0; --i) {
        bytes[i] = static_cast<unsigned char>(value & 0xFF);
        value >>= 8;
    }
}

TQ_C_Handle TQ_C_Handle::Invalid() {
    return TQ_C_Handle(~std::uint64_t(0));
}

bool TQ_C_Handle::IsZero() const {
    for (unsigned char b : bytes)
        if (b != 0)
            return false;
    return true;
}

bool TQ_C_Handle::IsInvalid() const {
    for (unsigned char b : bytes)
        if (b != 0xFF)
            return false;
    return true;
}

// The first differing byte decides, which gives numeric order because byte 0 weighs most.
int TQ_C_Handle::Compare(const TQ_C_Handle& other) const {
    for (int i = 0; i < 8; ++i)
        if (bytes[i] != other.bytes[i])
            return bytes[i] < other.bytes[i] ? -1 : 1;
    return 0;
}

void TQ_C_Handle::Increment() {
    for (int i = 7; i >= 0; --i) {
        if (bytes[i] < 0xFF) {
            ++bytes[i];
            return;
        }
        // A full byte becomes zero and the carry moves on: 0x00FF turns into 0x0100.
        bytes[i] = 0;
    }
}

std::uint64_t TQ_C_Handle::Value() const {
    std::uint64_t v = 0;
    for (unsigned char b : bytes)
        v = (v << 8) | b;
    return v;
}
