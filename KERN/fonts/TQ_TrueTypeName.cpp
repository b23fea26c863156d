/*
 * Finds the family name of a TrueType file by following its big-endian structures: the offset
 * table, the table directory and then the name table with its records. The directory is read entry
 * by entry from the stream, while the name table is loaded whole, so later checks compare against
 * its length instead of the file's. A file that simply has no usable name gives an empty string;
 * inconsistent sizes, broken text and unsupported encodings throw.
 */
#include "KERN/fonts/TQ_TrueTypeName.h"

#include "KERN/Base/VFStream.h"
#include "platform/fonts/TrueTypeFace.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint32_t kNameBufferSize = 4096;
constexpr std::uint16_t kFamilyNameId = 1;
constexpr char kError[] = "fonterror";
constexpr char kUnsupportedEncoding[] = "fonterror : unsupported encoding";
constexpr char kShortBuffer[] = "fonterror : short buf lenth";

std::uint16_t Be16(const unsigned char* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

std::uint32_t Be32(const unsigned char* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// Reads n bytes at an offset that must lie inside the file.
void ReadAt(VTools::VFStream& s, std::uint64_t offset, void* out, std::uint32_t n) {
    // The sum is formed in 64 bits, so a large offset cannot wrap round and pass the check.
    if (offset + n > s.GetSize())
        throw TQ_CE_FontError(kError);
    if (s.Seek(0, static_cast<std::int32_t>(offset)) != offset || s.Read(out, n) != n)
        throw TQ_CE_FontError(kError);
}

// The code point's size picks one to four bytes; U+20AC, for example, takes the third branch and
// becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 big-endian into the narrow code page of the system (UTF-8).
std::string FromUtf16Be(const unsigned char* p, std::uint32_t n) {
    if (n % 2 != 0)
        throw TQ_CE_FontError(kError);
    std::string out;
    for (std::uint32_t i = 0; i < n; i += 2) {
        std::uint32_t c = Be16(p + i);
        if (c >= 0xD800 && c <= 0xDBFF) {
            // A high surrogate needs its partner's two bytes, i + 2 and i + 3, inside the text.
            if (i + 3 >= n)
                throw TQ_CE_FontError(kError);
            std::uint32_t low = Be16(p + i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                throw TQ_CE_FontError(kError);
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            throw TQ_CE_FontError(kError);
        }
        if (c == 0)
            break; // the text ends at a zero character, as a narrow text would
        AppendUtf8(out, c);
    }
    if (out.size() >= kNameBufferSize)
        throw TQ_CE_FontError(kError);
    return out;
}

std::string Bytes(const unsigned char* p, std::uint32_t n) {
    // The bytes pass through without conversion and end at the first zero, if there is one.
    std::string s(reinterpret_cast<const char*>(p), n);
    return s.substr(0, std::strlen(s.c_str()));
}

} // namespace

TQ_CE_FontError::TQ_CE_FontError(const char* text) : TQ_CE_Error(text, __FILE__, __LINE__) {}

TQ_C_String TQ_TrueTypeFontPath(const TQ_C_String& fileName) {
    std::string folder = GetFontsFolder(fileName.c_str());
    return TQ_C_String((folder + "/" + fileName.c_str()).c_str());
}

void TQ_GetTrueTypeFaceName(const TQ_C_String& fileName, TQ_C_String& faceName) {
    faceName = TQ_ReadTrueTypeFamilyName(TQ_TrueTypeFontPath(fileName)).c_str();
}

std::string TQ_ReadTrueTypeFamilyName(const TQ_C_String& path) {
    VTools::VFStream s(path.c_str(), 0, 0);
    unsigned char offsetTable[12];
    if (s.GetSize() < sizeof offsetTable)
        return std::string();
    ReadAt(s, 0, offsetTable, sizeof offsetTable);
    // Only version 1.0 is accepted, so files that begin with OTTO or ttcf give an empty name.
    if (Be16(offsetTable) != 1 || Be16(offsetTable + 2) != 0)
        return std::string();
    std::uint16_t tables = Be16(offsetTable + 4);

    std::uint32_t tableOffset = 0, tableLength = 0;
    bool found = false;
    for (std::uint16_t i = 0; i < tables && !found; ++i) {
        unsigned char entry[16];
        // The directory follows the 12-byte offset table in 16-byte entries, with the table's
        // offset at byte 8 and its length at 12; entry 2 starts at 44.
        ReadAt(s, 12 + 16ull * i, entry, sizeof entry);
        if (std::memcmp(entry, "name", 4) == 0 || std::memcmp(entry, "NAME", 4) == 0) {
            tableOffset = Be32(entry + 8);
            tableLength = Be32(entry + 12);
            found = true;
        }
    }
    if (!found)
        return std::string();
    // The table must lie inside the file, and everything read from it inside the table.
    if (static_cast<std::uint64_t>(tableOffset) + tableLength > s.GetSize() || tableLength < 6)
        throw TQ_CE_FontError(kError);
    std::vector<unsigned char> table(tableLength);
    ReadAt(s, tableOffset, table.data(), tableLength);
    std::uint16_t count = Be16(&table[2]);
    std::uint16_t storage = Be16(&table[4]);
    // Checked before the loop so that each record can be indexed without a further test; 20
    // records need 6 + 240 = 246 bytes.
    if (6ull + 12ull * count > tableLength)
        throw TQ_CE_FontError(kError);

    for (std::uint16_t i = 0; i < count; ++i) {
        const unsigned char* rec = &table[6 + 12u * i];
        std::uint16_t platform = Be16(rec), encoding = Be16(rec + 2), nameId = Be16(rec + 6);
        std::uint16_t length = Be16(rec + 8), offset = Be16(rec + 10);
        // Records for other names are passed over before their ranges are checked, so damage there
        // does not stop the search.
        if (nameId != kFamilyNameId)
            continue;
        if (static_cast<std::uint64_t>(storage) + offset + length > tableLength)
            throw TQ_CE_FontError(kError);
        if (length + 1u > kNameBufferSize)
            throw TQ_CE_FontError(kShortBuffer);
        const unsigned char* text = &table[storage + offset];
        std::string name;
        // Platforms 0 and 3 (Unicode and Windows) store UTF-16, platform 1 (Macintosh) bytes. An
        // encoding not accepted here throws at once, even if a later record could be read.
        switch (platform) {
        case 0:
            if (encoding != 0 && encoding != 3)
                throw TQ_CE_FontError(kUnsupportedEncoding);
            name = FromUtf16Be(text, length);
            break;
        case 1:
            if (encoding != 0)
                throw TQ_CE_FontError(kUnsupportedEncoding);
            name = Bytes(text, length);
            break;
        case 3:
            if (encoding != 0 && encoding != 1 && encoding != 10)
                throw TQ_CE_FontError(kUnsupportedEncoding);
            name = FromUtf16Be(text, length);
            break;
        default:
            name = Bytes(text, length);
            break;
        }
        // An empty name does not end the search; the next family record is tried.
        if (!name.empty())
            return name;
    }
    return std::string();
}
