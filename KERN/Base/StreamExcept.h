#pragma once

#include <cstdint>

namespace VTools {

// A stream failure, thrown by value as its integer code.
class EStreamExcept {
public:
    enum : std::int32_t {
        eCreateFailed = 1, // the file cannot be created
        eReadShort = 2,    // fewer bytes read than asked
        eWriteShort = 3,   // fewer bytes written than asked
        eSeekOutside = 5,  // the bounded seek would leave the file
        eOpenFailed = 6,   // the file cannot be opened, or no path was given
        eCutFailed = 7,    // the file cannot be cut to the new size
        eNotOpen = 8,      // no open file
        eBadFormat = 9     // the bytes read are not a valid record
    };

    explicit EStreamExcept(std::int32_t code);

    std::int32_t GetCode() const;

private:
    std::int32_t m_nCode;
};

} // namespace VTools
