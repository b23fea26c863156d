#pragma once
// Small font files built byte by byte, and a private folder to put them in.
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace fonttest {

using Bytes = std::string;

inline void U8(Bytes& b, int v) {
    b += static_cast<char>(v & 0xFF);
}
inline void U16(Bytes& b, unsigned v) {
    U8(b, v);
    U8(b, v >> 8);
}
inline void U32(Bytes& b, std::uint32_t v) {
    U16(b, v & 0xFFFF);
    U16(b, v >> 16);
}
inline void Be16(Bytes& b, unsigned v) {
    U8(b, v >> 8);
    U8(b, v);
}
inline void Be32(Bytes& b, std::uint32_t v) {
    Be16(b, v >> 16);
    Be16(b, v & 0xFFFF);
}
inline Bytes Raw(std::initializer_list<int> bytes) {
    Bytes b;
    for (int v : bytes)
        U8(b, v);
    return b;
}

// A shape as a file stores it: its name, a 0 byte, then its bytes.
struct Shape {
    unsigned number;
    std::string name;
    Bytes bytes;
};

inline Bytes Definition(const Shape& s) {
    return s.name + std::string(1, '\0') + s.bytes;
}

// The font information shape of a shape file: name, above, below, modes, 0.
inline Shape InfoShape(const std::string& name, int above, int below, int modes) {
    Bytes b = Raw({above, below, modes, 0});
    return {0, name, b};
}

// "AutoCAD-86 shapes 1.x": index of (number, length), then the definitions.
inline Bytes ShapeFile(const std::vector<Shape>& shapes, const char* version = "1.0") {
    Bytes f = std::string("AutoCAD-86 shapes ") + version + "\r\n\x1a";
    U16(f, 0);
    U16(f, shapes.empty() ? 0 : shapes.back().number);
    U16(f, static_cast<unsigned>(shapes.size()));
    for (const Shape& s : shapes) {
        U16(f, s.number);
        U16(f, static_cast<unsigned>(Definition(s).size()));
    }
    for (const Shape& s : shapes)
        f += Definition(s);
    return f;
}

// "AutoCAD-86 unifont 1.0": count (the information included), the information record,
// then (number, length, definition) records.
inline Bytes Unifont(const std::string& name, const Bytes& info, const std::vector<Shape>& shapes) {
    Bytes f = std::string("AutoCAD-86 unifont 1.0\r\n\x1a");
    U32(f, static_cast<std::uint32_t>(shapes.size() + 1));
    Bytes record = name + info + std::string(1, '\0');
    U16(f, static_cast<unsigned>(record.size()));
    f += record;
    for (const Shape& s : shapes) {
        U16(f, s.number);
        U16(f, static_cast<unsigned>(Definition(s).size()));
        f += Definition(s);
    }
    return f;
}

// "AutoCAD-86 bigfont 1.0": ranges, an index of (number, length, offset) whose first entry
// is the information, definitions behind the index.
inline Bytes Bigfont(const std::vector<std::pair<int, int>>& ranges, const std::string& name,
                     const Bytes& info, const std::vector<Shape>& shapes) {
    Bytes f = std::string("AutoCAD-86 bigfont 1.0\r\n\x1a");
    U16(f, 0);
    U16(f, static_cast<unsigned>(shapes.size() + 1));
    U16(f, static_cast<unsigned>(ranges.size()));
    for (auto [first, last] : ranges) {
        U16(f, first);
        U16(f, last);
    }
    std::uint32_t data = static_cast<std::uint32_t>(f.size() + 8 * (shapes.size() + 1));
    Bytes infoRecord = name + std::string(1, '\0') + info;
    Bytes defs = infoRecord;
    U16(f, 0);
    U16(f, static_cast<unsigned>(infoRecord.size()));
    U32(f, data);
    for (const Shape& s : shapes) {
        Bytes d = std::string(1, '\0') + s.bytes;
        U16(f, s.number);
        U16(f, static_cast<unsigned>(d.size()));
        U32(f, data + static_cast<std::uint32_t>(defs.size()));
        defs += d;
    }
    return f + defs;
}

inline void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A TrueType file holding only an offset table, a directory and a 'name' table.
struct NameRecord {
    unsigned platform;
    unsigned encoding;
    unsigned nameId;
    Bytes text;
};

inline Bytes Utf16Be(const std::string& ascii) {
    Bytes b;
    for (char c : ascii)
        Be16(b, static_cast<unsigned char>(c));
    return b;
}

inline Bytes NameTableFont(const std::vector<NameRecord>& records,
                           std::uint32_t version = 0x00010000) {
    Bytes storage;
    Bytes table;
    Be16(table, 0);
    Be16(table, static_cast<unsigned>(records.size()));
    Be16(table, static_cast<unsigned>(6 + 12 * records.size()));
    for (const NameRecord& r : records) {
        Be16(table, r.platform);
        Be16(table, r.encoding);
        Be16(table, 0);
        Be16(table, r.nameId);
        Be16(table, static_cast<unsigned>(r.text.size()));
        Be16(table, static_cast<unsigned>(storage.size()));
        storage += r.text;
    }
    table += storage;
    Bytes f;
    Be32(f, version);
    Be16(f, 2);
    Be16(f, 0);
    Be16(f, 0);
    Be16(f, 0);
    // A table that is not the name table comes first.
    Bytes other = "abcd";
    std::uint32_t otherAt = 12 + 2 * 16;
    f += "cmap";
    Be32(f, 0);
    Be32(f, otherAt);
    Be32(f, static_cast<std::uint32_t>(other.size()));
    f += "name";
    Be32(f, 0);
    Be32(f, otherAt + static_cast<std::uint32_t>(other.size()));
    Be32(f, static_cast<std::uint32_t>(table.size()));
    return f + other + table;
}

} // namespace fonttest
