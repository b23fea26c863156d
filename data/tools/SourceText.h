#pragma once
// Reading the tools' UTF-8 source tables.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace datatools {

// UTF-8 to UTF-16; false for a sequence cut off at the end.
inline bool Utf8To16(const std::string& s, std::u16string& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        unsigned char b = s[i];
        uint32_t c;
        int n;
        if (b < 0x80) {
            c = b;
            n = 0;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            n = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            n = 2;
        } else {
            c = b & 0x07;
            n = 3;
        }
        if (n && i + n >= s.size())
            return false;
        for (int k = 1; k <= n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n + 1;
        if (c >= 0x10000) {
            c -= 0x10000;
            out += char16_t(0xD800 + (c >> 10));
            out += char16_t(0xDC00 + (c & 0x3FF));
        } else {
            out += char16_t(c);
        }
    }
    return true;
}

// The lines of a text file without their line ends; false when it cannot be read.
inline bool ReadLines(const char* path, std::vector<std::string>& lines) {
    std::ifstream in(path);
    if (!in)
        return false;
    lines.clear();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return true;
}

} // namespace datatools
