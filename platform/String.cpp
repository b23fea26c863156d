/*
 * Implements printf-style formatting for wide strings, case mapping and the CString operations
 * built on them. FormatWideV splits a format into single conversions, reads each argument with the
 * type its letters call for and has FormatOne print it; Format, FormatV and AppendFormat go
 * through it. Case mapping works from fixed character ranges, so it gives the same result in every
 * locale, and MakeUpper, MakeLower and CompareNoCase rely on it. The CString methods take int
 * positions and bring them into range before they reach std::wstring, which would throw on a start
 * past the end.
 */
#include "platform/String.h"

#include "platform/Encoding.h"
#include "platform/Locale.h"

#include <clocale>
#include <cwchar>
#include <locale.h>
#include <vector>

namespace {

// Made once and kept for the whole run.
locale_t CLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Formats one conversion in the C locale.
template <typename T> std::wstring FormatOne(const std::wstring& spec, T value) {
    // uselocale switches the calling thread alone, so other threads keep their locale. Both
    // returns below must put the old one back.
    locale_t old = uselocale(CLocale());
    std::vector<wchar_t> buf(128);
    for (;;) {
        // Unlike snprintf, swprintf does not tell the size it needs but returns a negative number,
        // so the buffer grows by trial.
        int n = swprintf(buf.data(), buf.size(), spec.c_str(), value);
        if (n >= 0 && static_cast<size_t>(n) < buf.size()) {
            uselocale(old);
            return std::wstring(buf.data(), n);
        }
        // The sizes run 128, 512, 2048 and so on up to 2^25; a conversion that still fails there
        // gives an empty string.
        if (buf.size() > (1u << 24)) {
            uselocale(old);
            return std::wstring();
        }
        buf.resize(buf.size() * 4);
    }
}

} // namespace

// The arguments must match the format in number and type, since va_arg cannot check them. A null
// format gives an empty string.
std::wstring FormatWideV(const wchar_t* fmt, va_list ap) {
    std::wstring out;
    if (!fmt)
        return out;
    const wchar_t* p = fmt;
    while (*p) {
        if (*p != L'%') {
            out += *p++;
            continue;
        }
        const wchar_t* start = p++;
        if (*p == L'%') {
            out += L'%';
            ++p;
            continue;
        }
        // Collects flags, width and precision; the length letters and the conversion are added
        // below to suit the type read. "%-8.3f" gives "%-8.3" here.
        std::wstring spec = L"%";
        while (*p && std::wcschr(L"-+ #0", *p))
            spec += *p++;
        // The width is taken from the arguments and written out as digits, so FormatOne has a
        // single value to pass: "%*d" with 5 and 42 becomes "%5d". A negative width turns into the
        // "-" flag and aligns left.
        if (*p == L'*') {
            spec += std::to_wstring(va_arg(ap, int));
            ++p;
        } else {
            while (*p >= L'0' && *p <= L'9')
                spec += *p++;
        }
        if (*p == L'.') {
            spec += *p++;
            if (*p == L'*') {
                spec += std::to_wstring(va_arg(ap, int));
                ++p;
            } else {
                while (*p >= L'0' && *p <= L'9')
                    spec += *p++;
            }
        }
        // Length modifiers.
        int lng = 0; // 0 none, 1 h, 2 hh, 3 l, 4 ll, 5 L, 6 z/j/t/I64
        if (*p == L'h') {
            ++p;
            lng = 1;
            if (*p == L'h') {
                ++p;
                lng = 2;
            }
        } else if (*p == L'l') {
            ++p;
            lng = 3;
            if (*p == L'l') {
                ++p;
                lng = 4;
            }
        } else if (*p == L'L') {
            ++p;
            lng = 5;
        } else if (*p == L'z' || *p == L'j' || *p == L't') {
            ++p;
            lng = 6;
        } else if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
            p += 3;
            lng = 4;
        }
        wchar_t conv = *p;
        // The format ends inside a conversion: what was read of it is copied as text, so "abc%5"
        // stays "abc%5".
        if (!conv) {
            out.append(start, p);
            break;
        }
        ++p;
        switch (conv) {
        case L'd':
        case L'i':
            if (lng == 4 || lng == 6)
                out += FormatOne(spec + L"lld", va_arg(ap, long long));
            else if (lng == 3)
                out += FormatOne(spec + L"ld", va_arg(ap, long));
            else
                out += FormatOne(spec + L"d", va_arg(ap, int));
            break;
        case L'u':
        case L'x':
        case L'X':
        case L'o':
            if (lng == 4 || lng == 6)
                out += FormatOne(spec + L"ll" + conv, va_arg(ap, unsigned long long));
            else if (lng == 3)
                out += FormatOne(spec + L"l" + conv, va_arg(ap, unsigned long));
            else
                out += FormatOne(spec + conv, va_arg(ap, unsigned int));
            break;
        case L'f':
        case L'F':
        case L'e':
        case L'E':
        case L'g':
        case L'G':
        case L'a':
        case L'A': {
            std::wstring s = lng == 5 ? FormatOne(spec + L"L" + conv, va_arg(ap, long double))
                                      : FormatOne(spec + conv, va_arg(ap, double));
            // FormatOne printed with a point, and s holds this number alone, so points elsewhere
            // in the text are not touched: 1.5 becomes "1,5" when the separator is a comma.
            wchar_t sep = GetDecimalSeparator();
            if (sep != L'.')
                for (auto& c : s)
                    if (c == L'.')
                        c = sep;
            out += s;
            break;
        }
        case L'c':
            if (lng == 1)
                out += FormatOne(spec + L"c", va_arg(ap, int));
            else
                out += FormatOne(spec + L"lc", static_cast<wint_t>(va_arg(ap, int)));
            break;
        case L'C':
            out += FormatOne(spec + L"c", va_arg(ap, int));
            break;
        // Plain s takes a wide string, as in Microsoft's wide printf; hs and S take UTF-8. The
        // narrow text is widened first, so width and precision count wide characters, not bytes. A
        // null pointer prints "(null)".
        case L's':
            if (lng == 1) {
                const char* s = va_arg(ap, const char*);
                out += FormatOne(spec + L"ls", Utf8ToWide(s ? s : "(null)").c_str());
            } else {
                const wchar_t* s = va_arg(ap, const wchar_t*);
                out += FormatOne(spec + L"ls", s ? s : L"(null)");
            }
            break;
        case L'S': {
            const char* s = va_arg(ap, const char*);
            out += FormatOne(spec + L"ls", Utf8ToWide(s ? s : "(null)").c_str());
            break;
        }
        case L'p':
            out += FormatOne(spec + L"p", va_arg(ap, void*));
            break;
        // An unknown letter is copied with its whole specification, and no value is read for it.
        default:
            out.append(start, p);
            break;
        }
    }
    return out;
}

std::wstring FormatWide(const wchar_t* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::wstring s = FormatWideV(fmt, ap);
    va_end(ap);
    return s;
}

// Covers ASCII, Latin-1 and Latin Extended-A; other characters come back unchanged.
wchar_t WideToUpper(wchar_t c) {
    if (c >= L'a' && c <= L'z')
        return c - 32;
    // These lie 32 above their capitals, except 0xF7, the division sign. The sharp s, 0xDF, is
    // left out and stays as it is.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 32;
    // The capital of this letter lies outside Latin-1.
    if (c == 0xFF)
        return 0x178;
    // The excluded characters have no partner next to them. 0x101 is odd and gives 0x100; 0x13A is
    // in a shifted range and gives 0x139.
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Latin Extended-A pairs: even upper, odd lower (with shifted ranges).
        bool shifted = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (shifted ? (c % 2 == 0) : (c % 2 == 1))
            return c - 1;
    }
    return c;
}

wchar_t WideToLower(wchar_t c) {
    if (c >= L'A' && c <= L'Z')
        return c + 32;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32;
    // Must come before the pair rule, which would turn 0x178 into 0x179.
    if (c == 0x178)
        return 0xFF;
    // 0x130 is excluded because the pair rule would make it 0x131, the dotless i, which is a
    // different letter.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x17F) {
        bool shifted = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (shifted ? (c % 2 == 1) : (c % 2 == 0))
            return c + 1;
    }
    return c;
}

CString::CString(const char* s) : m_s(Utf8ToWide(s ? s : "")) {}

// An n past the end gives the whole string, as substr stops there.
CString CString::Left(int n) const {
    if (n <= 0)
        return CString();
    return CString(m_s.substr(0, static_cast<size_t>(n)));
}

CString CString::Right(int n) const {
    if (n <= 0)
        return CString();
    // Without this test the subtraction below would wrap around for an n larger than the length.
    if (static_cast<size_t>(n) >= m_s.size())
        return *this;
    return CString(m_s.substr(m_s.size() - n));
}

CString CString::Mid(int first) const {
    if (first < 0)
        first = 0;
    if (static_cast<size_t>(first) >= m_s.size())
        return CString();
    return CString(m_s.substr(first));
}

// A negative first becomes 0 without shortening n: Mid(-2, 3) of "abcd" gives "abc".
CString CString::Mid(int first, int n) const {
    if (first < 0)
        first = 0;
    if (n <= 0 || static_cast<size_t>(first) >= m_s.size())
        return CString();
    return CString(m_s.substr(first, n));
}

int CString::Find(wchar_t ch, int start) const {
    if (start < 0 || static_cast<size_t>(start) > m_s.size())
        return -1;
    auto pos = m_s.find(ch, start);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

// An empty sub is found at start itself, even when start equals the length.
int CString::Find(const wchar_t* sub, int start) const {
    if (!sub || start < 0 || static_cast<size_t>(start) > m_s.size())
        return -1;
    auto pos = m_s.find(sub, start);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(wchar_t ch) const {
    auto pos = m_s.rfind(ch);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Replace(wchar_t from, wchar_t to) {
    int n = 0;
    for (auto& c : m_s)
        if (c == from) {
            c = to;
            ++n;
        }
    return n;
}

int CString::Replace(const wchar_t* from, const wchar_t* to) {
    // An empty from would match at every position.
    if (!from || !*from)
        return 0;
    std::wstring f(from), t(to ? to : L"");
    int n = 0;
    size_t pos = 0;
    while ((pos = m_s.find(f, pos)) != std::wstring::npos) {
        m_s.replace(pos, f.size(), t);
        // Goes past the inserted text so that it is not searched again: replacing "a" with "aa" in
        // "aba" gives "aabaa" and ends after 2.
        pos += t.size();
        ++n;
    }
    return n;
}

int CString::Remove(wchar_t ch) {
    size_t before = m_s.size();
    std::erase(m_s, ch);
    return static_cast<int>(before - m_s.size());
}

// An index out of range is moved to the nearer end, so the text goes to the front or the back.
int CString::Insert(int index, const wchar_t* s) {
    if (index < 0)
        index = 0;
    if (static_cast<size_t>(index) > m_s.size())
        index = static_cast<int>(m_s.size());
    m_s.insert(index, s ? s : L"");
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index < 0)
        index = 0;
    if (count > 0 && static_cast<size_t>(index) < m_s.size())
        m_s.erase(index, count);
    return GetLength();
}

CString& CString::MakeUpper() {
    for (auto& c : m_s)
        c = WideToUpper(c);
    return *this;
}

CString& CString::MakeLower() {
    for (auto& c : m_s)
        c = WideToLower(c);
    return *this;
}

// 9 to 13 run from tab to carriage return; the no-break space 0xA0 does not count.
static bool IsSpace(wchar_t c) { return c == L' ' || (c >= 9 && c <= 13); }

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < m_s.size() && IsSpace(m_s[i]))
        ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    while (!m_s.empty() && IsSpace(m_s.back()))
        m_s.pop_back();
    return *this;
}

// Trimming the right end first leaves fewer characters to move when the left end is erased.
CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft(wchar_t ch) {
    size_t i = 0;
    while (i < m_s.size() && m_s[i] == ch)
        ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimRight(wchar_t ch) {
    while (!m_s.empty() && m_s.back() == ch)
        m_s.pop_back();
    return *this;
}

// chars is a set, not a suffix: "abcb" trimmed with "cb" leaves "a".
CString& CString::TrimRight(const wchar_t* chars) {
    while (!m_s.empty() && chars && std::wcschr(chars, m_s.back()))
        m_s.pop_back();
    return *this;
}

void CString::Format(const wchar_t* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    // The result is complete before it replaces m_s, so an argument may point into this same
    // string.
    m_s = FormatWideV(fmt, ap);
    va_end(ap);
}

void CString::FormatV(const wchar_t* fmt, va_list ap) { m_s = FormatWideV(fmt, ap); }

void CString::AppendFormat(const wchar_t* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    m_s += FormatWideV(fmt, ap);
    va_end(ap);
}

int CString::Compare(const wchar_t* s) const { return m_s.compare(s ? s : L""); }

int CString::CompareNoCase(const wchar_t* s) const {
    const wchar_t* a = m_s.c_str();
    const wchar_t* b = s ? s : L"";
    for (;; ++a, ++b) {
        // The closing zeros are compared too, which puts a shorter string first: "ab" against
        // "ABC" gives -1.
        wchar_t ca = WideToLower(*a), cb = WideToLower(*b);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (!ca)
            return 0;
    }
}
