/*
 * Builds extended-data items through one factory per kind of value. Each sets the group code and
 * the one member that belongs to it, leaving the others at their defaults; a code passed in is
 * stored unchecked.
 */
#include "KERN/drawing/TQ_XData.h"

TQ_C_XData::TQ_C_XData(std::int32_t code) : m_code(code) {}

TQ_C_XData TQ_C_XData::Text(const char* text) {
    TQ_C_XData x(XD_STRING);
    x.m_text = text;
    return x;
}

TQ_C_XData TQ_C_XData::Handle(std::int32_t code, const TQ_C_Handle& h) {
    TQ_C_XData x(code);
    x.m_handle = h;
    return x;
}

TQ_C_XData TQ_C_XData::Control(char c) {
    TQ_C_XData x(XD_CONTROL);
    x.m_char = c;
    return x;
}

TQ_C_XData TQ_C_XData::Chunk(const unsigned char* data, std::size_t length) {
    TQ_C_XData x(XD_CHUNK);
    if (data) {
        // Cut here because GetChunkLength answers in 16 bits: 65536 bytes would be reported as 0.
        // Null data gives an empty chunk.
        if (length > 0xFFFF)
            length = 0xFFFF;
        x.m_chunk.assign(data, data + length);
    }
    return x;
}

TQ_C_XData TQ_C_XData::Point(std::int32_t code, const TQ_C_Vec3& p) {
    TQ_C_XData x(code);
    x.m_point = p;
    return x;
}

TQ_C_XData TQ_C_XData::Real(std::int32_t code, double value) {
    TQ_C_XData x(code);
    x.m_real = value;
    return x;
}

TQ_C_XData TQ_C_XData::Short(std::int16_t value) {
    TQ_C_XData x(XD_SHORT);
    x.m_short = value;
    return x;
}

TQ_C_XData TQ_C_XData::Long(std::int32_t value) {
    TQ_C_XData x(XD_LONG);
    x.m_long = value;
    return x;
}
