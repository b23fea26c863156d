/*
 * Holds one extended-data item as a code with a separate member for each kind of value. The code
 * tells which getter is meaningful, so readers look at Code() first, as TQ_C_XDataList does when
 * it validates a list.
 */
#pragma once

#include "KERN/Base/TQ_String.h"
#include "KERN/Base/TQ_Vec3.h"
#include "KERN/drawing/TQ_Handle.h"

#include <cstdint>
#include <vector>

// One item of extended data: a group code and the value that code holds.
class TQ_C_XData {
public:
    // Some factories also take neighbouring codes that have no name here, such as 1011 for a point
    // or 1041 for a real.
    enum {
        XD_STRING = 1000,
        XD_APPID = 1001,
        XD_CONTROL = 1002,
        XD_LAYER = 1003,
        XD_CHUNK = 1004,
        XD_HANDLE = 1005,
        XD_POINT = 1010,
        XD_REAL = 1040,
        XD_SHORT = 1070,
        XD_LONG = 1071
    };

    // An item with the code alone.
    explicit TQ_C_XData(std::int32_t code = 0);

    static TQ_C_XData Text(const char* text);
    // Codes 1001, 1003 and 1005.
    static TQ_C_XData Handle(std::int32_t code, const TQ_C_Handle& h);
    // A brace that opens or closes a group; TQ_C_XDataList::Validate counts '{' and '}'.
    static TQ_C_XData Control(char c);
    // At most 65535 bytes are kept.
    static TQ_C_XData Chunk(const unsigned char* data, std::size_t length);
    // Codes 1010 to 1013.
    static TQ_C_XData Point(std::int32_t code, const TQ_C_Vec3& p);
    // Codes 1040 to 1042.
    static TQ_C_XData Real(std::int32_t code, double value);
    static TQ_C_XData Short(std::int16_t value);
    static TQ_C_XData Long(std::int32_t value);

    std::int32_t Code() const { return m_code; }
    const TQ_C_String& GetString() const { return m_text; }
    char GetChar() const { return m_char; }
    const TQ_C_Handle& GetHandle() const { return m_handle; }
    double GetReal() const { return m_real; }
    const TQ_C_Vec3& GetPoint() const { return m_point; }
    std::int16_t GetShort() const { return m_short; }
    // Reads the 32-bit member alone; an item made by Short leaves it at 0.
    std::int32_t GetLong() const { return m_long; }
    // The cast loses nothing for items made by Chunk, which stops at 65535 bytes.
    std::uint16_t GetChunkLength() const { return static_cast<std::uint16_t>(m_chunk.size()); }
    const std::vector<unsigned char>& GetChunk() const { return m_chunk; }

private:
    std::int32_t m_code;
    TQ_C_String m_text;
    char m_char = 0;
    TQ_C_Handle m_handle;
    double m_real = 0.0;
    TQ_C_Vec3 m_point;
    std::int16_t m_short = 0;
    std::int32_t m_long = 0;
    std::vector<unsigned char> m_chunk;
};
