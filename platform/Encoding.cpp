/*
 * Converts text between wide strings, whose elements are treated as whole code points, and UTF-16,
 * UTF-8, Windows-1252 and Latin-1. Both UTF-16 byte readers rely on Utf16ToWide to join surrogate
 * pairs, and WideToUtf16LE lets WideToUtf16 split them. MultiByteToWide and WideToMultiByte cut
 * the text at its first NUL and then choose a converter by code page. No failure is reported: what
 * cannot be converted becomes U+FFFD or a default character, or passes through unchanged.
 */
#include "platform/Encoding.h"

#include <iterator>

namespace {
// Windows-1252 0x80..0x9F; 0 marks an unassigned byte (kept as the C1 control).
const char16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

// Splits code points above U+FFFF into a surrogate pair. U+1F600 less 0x10000 is 0xF600; its upper
// bits give 0x3D and its lower ten 0x200, so the pair is D83D DE00.
std::u16string WideToUtf16(const std::wstring& s) {
    std::u16string out;
    out.reserve(s.size());
    for (wchar_t wc : s) {
        uint32_t c = static_cast<uint32_t>(wc);
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else if (c > 0x10FFFF) {
            out += u'\xFFFD';
        } else {
            // A lone surrogate also takes this branch unchanged, so ill-formed UTF-16 read by
            // Utf16ToWide comes back as the same units.
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::wstring Utf16ToWide(const std::u16string& s) {
    std::wstring out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t c = s[i];
        // Only a high half directly followed by a low half is joined: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. A lone half, also one at the very end, is kept as its
        // own element.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        out += static_cast<wchar_t>(c);
    }
    return out;
}

namespace {

// Little-endian 16-bit units of a byte buffer, read one by one.
struct Utf16LEUnits {
    using iterator_category = std::forward_iterator_tag;
    using value_type = wchar_t;
    using difference_type = std::ptrdiff_t;
    using pointer = const wchar_t*;
    using reference = wchar_t;
    // Moves two bytes at a time, so the end of a range must lie an even number of bytes from its
    // start or the two would never compare equal.
    const uint8_t* p;
    wchar_t operator*() const { return static_cast<wchar_t>(p[0] | (p[1] << 8)); }
    Utf16LEUnits& operator++() {
        p += 2;
        return *this;
    }
    Utf16LEUnits operator++(int) {
        Utf16LEUnits u = *this;
        p += 2;
        return u;
    }
    bool operator==(const Utf16LEUnits& o) const { return p == o.p; }
};

} // namespace

std::wstring Utf16LEToWide(const uint8_t* data, size_t bytes) {
    // Rounding down keeps the end iterator an even distance from the start: 5 bytes give 2 units
    // and an end at data + 4.
    const size_t units = bytes / 2;
    // Texts without surrogates, nearly all of them, are copied unit by unit at once.
    std::wstring out(Utf16LEUnits{data}, Utf16LEUnits{data + 2 * units});
    // The first surrogate drops the quick copy, and the whole buffer is decoded again as UTF-16 so
    // that pairs become single elements.
    for (wchar_t c : out)
        if (c >= 0xD800 && c <= 0xDFFF) {
            std::u16string u(units, u'\0');
            for (size_t i = 0; i < units; ++i)
                u[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
            return Utf16ToWide(u);
        }
    return out;
}

std::wstring Utf16BEToWide(const uint8_t* data, size_t bytes) {
    std::u16string u;
    u.reserve(bytes / 2);
    // Testing i + 1 ignores an odd trailing byte and reads nothing from a buffer of 0 or 1 bytes.
    for (size_t i = 0; i + 1 < bytes; i += 2)
        u += static_cast<char16_t>((data[i] << 8) | data[i + 1]);
    return Utf16ToWide(u);
}

std::vector<uint8_t> WideToUtf16LE(const std::wstring& s) {
    std::u16string u = WideToUtf16(s);
    std::vector<uint8_t> out;
    // Sized from the UTF-16 text and not from s, because a code point above U+FFFF takes two
    // units, or four bytes.
    out.reserve(u.size() * 2);
    for (char16_t c : u) {
        // The low byte goes first; no byte order mark is added.
        out.push_back(static_cast<uint8_t>(c & 0xFF));
        out.push_back(static_cast<uint8_t>(c >> 8));
    }
    return out;
}

std::string WideToUtf8(const std::wstring& s) {
    std::string out;
    out.reserve(s.size());
    for (wchar_t wc : s) {
        uint32_t c = static_cast<uint32_t>(wc);
        // Surrogates and values beyond U+10FFFF have no UTF-8 form and are written as U+FFFD, the
        // bytes EF BF BD.
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // The top four bits go into the lead byte and two groups of six follow: U+20AC becomes
            // E2 82 AC.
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
    return out;
}

bool IsValidUtf8(const std::string& s) {
    // A stray 0x80 decodes to U+FFFD and comes back as EF BF BD, so the comparison fails. A
    // genuine EF BF BD in the input survives the round trip and counts as valid.
    return WideToUtf8(Utf8ToWide(s)) == s; // only well-formed text comes back unchanged
}

std::wstring Utf8ToWide(const std::string& s) {
    std::wstring out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        uint8_t b = static_cast<uint8_t>(s[i]);
        uint32_t c;
        int extra;
        if (b < 0x80) {
            c = b;
            extra = 0;
        } else if ((b & 0xE0) == 0xC0) {
            // The lead byte tells how many continuation bytes follow and supplies the top bits of
            // the value.
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            // Reached by continuation bytes without a lead (0x80..0xBF) and by 0xF8..0xFF, which
            // start no sequence.
            out += L'\xFFFD';
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            // The length is tested before the byte is read, so a sequence cut off by the end of
            // the string counts as broken.
            if (i + k >= s.size() || (static_cast<uint8_t>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (static_cast<uint8_t>(s[i + k]) & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
        static const uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // kLeast is indexed by the number of continuation bytes: C0 80 yields 0 with one of them,
        // below 0x80, and is refused as overlong.
        if (ok && (c < kLeast[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF))
            ok = false;
        if (!ok) {
            out += L'\xFFFD';
            // Just one byte is skipped, so the bytes after a bad lead are tried afresh: C3 41
            // gives U+FFFD and then 'A', while a cut-off E2 82 gives two U+FFFD.
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += extra + 1;
    }
    return out;
}

std::string WideToCp1252(const std::wstring& s, char defaultChar) {
    std::string out;
    out.reserve(s.size());
    for (wchar_t wc : s) {
        uint32_t c = static_cast<uint32_t>(wc);
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        char mapped = 0;
        bool found = false;
        // The position in the table gives the byte: U+20AC is at index 0 and becomes 0x80, U+2122
        // at index 25 becomes 0x99.
        for (int i = 0; i < 32; ++i)
            if (kCp1252High[i] && kCp1252High[i] == c) {
                mapped = static_cast<char>(0x80 + i);
                found = true;
                break;
            }
        // Unassigned bytes map to the control of the same value, so each byte string survives
        // Cp1252ToWide and back. U+0080 itself gets defaultChar, since byte 0x80 is taken by
        // U+20AC.
        if (!found && c >= 0x80 && c <= 0x9F && !kCp1252High[c - 0x80]) {
            mapped = static_cast<char>(c);
            found = true;
        }
        out += found ? mapped : defaultChar;
    }
    return out;
}

std::wstring Cp1252ToWide(const std::string& s) {
    std::wstring out;
    out.reserve(s.size());
    for (char ch : s) {
        // char may be signed; without this cast a byte such as 0xE9 could widen to a negative
        // value.
        uint8_t b = static_cast<uint8_t>(ch);
        if (b >= 0x80 && b <= 0x9F && kCp1252High[b - 0x80])
            out += static_cast<wchar_t>(kCp1252High[b - 0x80]);
        else
            out += static_cast<wchar_t>(b);
    }
    return out;
}

std::wstring MultiByteToWide(const std::string& s, unsigned codePage) {
    // Without a NUL, find returns npos and substr keeps the whole string.
    std::string cut = s.substr(0, s.find('\0'));
    if (codePage == CP_1252)
        return Cp1252ToWide(cut);
    if (codePage == 28591) {
        std::wstring out;
        for (char c : cut)
            out += static_cast<wchar_t>(static_cast<uint8_t>(c));
        return out;
    }
    // Code pages not handled above, unknown ones included, are read as UTF-8.
    return Utf8ToWide(cut);
}

std::string WideToMultiByte(const std::wstring& s, unsigned codePage) {
    std::wstring cut = s.substr(0, s.find(L'\0'));
    if (codePage == CP_1252)
        return WideToCp1252(cut);
    // Latin-1 bytes equal the first 256 code points, so larger values have no byte and become '?'.
    if (codePage == 28591) {
        std::string out;
        for (wchar_t c : cut)
            out += (static_cast<uint32_t>(c) <= 0xFF) ? static_cast<char>(c) : '?';
        return out;
    }
    return WideToUtf8(cut);
}
