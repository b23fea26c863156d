#pragma once

#include "KERN/Base/VStream.h"

namespace VTools {

// Byte stream over a file of the operating system; sizes and positions are 32-bit.
class VFStream : public VStream {
public:
    // mode 0xFFFF creates (or empties) the file for reading and writing; any other mode opens
    // an existing file with the access of its two low bits: 0 read, 1 write, 2 both.
    VFStream(const char* path, std::uint32_t mode, std::uint32_t share);
    ~VFStream() override;

    VFStream(const VFStream&) = delete;
    VFStream& operator=(const VFStream&) = delete;

    std::uint32_t Read(void* buffer, std::uint32_t n) override;
    std::uint32_t Write(const void* buffer, std::uint32_t n) override;
    std::uint32_t Seek(std::int32_t origin, std::int32_t offset) override;
    void SetSize(std::uint32_t n) override;

    // Seek that may not leave the file; throws code 5 when it would.
    std::uint32_t SeekChecked(std::int32_t origin, std::uint32_t offset);

    std::uint32_t GetSize() const;
    std::uint32_t GetPosition() const;

    static constexpr std::uint32_t CREATE = 0xFFFF;

private:
    bool MoveTo(std::int64_t offset, int whence);
    void Rewind();

    std::uint32_t m_nSize;
    std::uint32_t m_nPosition;
    int m_hFile;
};

} // namespace VTools
