// Writes the delivered binary data files from their readable sources.
//   datagen materials <materials.txt> <materialdata.dat>
//   datagen ini <source.txt> <file.ini>      UTF-8 text -> UTF-16LE with BOM and CRLF
#include "data/tools/SourceText.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Stops the whole program on bad text, so callers need no error path.
std::u16string Utf8To16(const std::string& s) {
    std::u16string out;
    if (!datatools::Utf8To16(s, out)) {
        std::cerr << "bad UTF-8\n";
        std::exit(1);
    }
    return out;
}

// Low byte first whatever the byte order of the host: U+20AC becomes AC 20.
void Put16(std::vector<uint8_t>& b, const std::u16string& s) {
    for (char16_t c : s) {
        b.push_back(uint8_t(c & 0xFF));
        b.push_back(uint8_t(c >> 8));
    }
}

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

bool Save(const char* path, const std::vector<uint8_t>& b) {
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    // The file is closed even after a short write, and the result of closing counts too, because
    // buffered bytes may fail to reach the disk only then.
    return std::fclose(f) == 0 && ok;
}

std::vector<std::string> Lines(const char* path) {
    std::vector<std::string> lines;
    if (!datatools::ReadLines(path, lines)) {
        std::cerr << "cannot read " << path << "\n";
        std::exit(1);
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: datagen materials|ini <source> <target>\n";
        return 2;
    }
    std::vector<uint8_t> out;
    if (std::strcmp(argv[1], "materials") == 0) {
        std::vector<std::pair<std::string, double>> rows;
        for (const auto& line : Lines(argv[2])) {
            if (line.empty() || line[0] == '#')
                continue;
            // The first tab splits the name from the coefficient, so a name may contain spaces but
            // no tab.
            size_t tab = line.find('\t');
            if (tab == std::string::npos) {
                std::cerr << "bad line: " << line << "\n";
                return 1;
            }
            rows.emplace_back(line.substr(0, tab), std::stod(line.substr(tab + 1)));
        }
        // The record count leads the file, which is why the rows are collected before anything is
        // written.
        Put32(out, uint32_t(rows.size()));
        for (const auto& [name, coeff] : rows) {
            std::u16string n = Utf8To16(name);
            // The length counts bytes, not characters: a name of five UTF-16 units is stored with
            // length 10.
            Put32(out, uint32_t(n.size() * 2));
            Put16(out, n);
            uint8_t d[8];
            // The coefficient goes out as the eight bytes of the double in the host's own byte
            // order, unlike the integers, whose order Put32 fixes.
            std::memcpy(d, &coeff, 8);
            out.insert(out.end(), d, d + 8);
        }
    } else if (std::strcmp(argv[1], "ini") == 0) {
        // The byte order mark of UTF-16LE must come before the first line.
        out = {0xFF, 0xFE};
        // Comment lines vanish, but empty lines are kept as bare line ends.
        for (const auto& line : Lines(argv[2])) {
            if (!line.empty() && line[0] == '#')
                continue;
            Put16(out, Utf8To16(line) + u"\r\n");
        }
    } else {
        std::cerr << "unknown kind\n";
        return 2;
    }
    return Save(argv[3], out) ? 0 : 1;
}
