/*
 * Wraps a std::wstring in a value type that takes int positions and treats a null pointer as empty
 * text. Construction, assignment, concatenation and equality map null before std::wstring sees it,
 * since std::wstring does not accept null. Comparison and ordering go by character value, so case
 * matters there.
 */
#pragma once
// Wide text of the program: CString over std::wstring.
#include <cstdarg>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const wchar_t* s) : m_s(s ? s : L"") {}
    // Copies exactly n characters, embedded nulls included, without looking for a terminator. n
    // must not be negative and s must hold at least n characters.
    CString(const wchar_t* s, int n) : m_s(s ? std::wstring(s, n) : std::wstring()) {}
    CString(std::wstring s) : m_s(std::move(s)) {}
    CString(std::wstring_view s) : m_s(s) {}
    // A count of zero or less gives empty text; without the clamp a negative count would turn into
    // a huge unsigned size.
    CString(wchar_t ch, int n = 1) : m_s(n > 0 ? n : 0, ch) {}
    // Narrow text is taken as UTF-8.
    explicit CString(const char* s);

    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    // Throws std::out_of_range outside 0 to length - 1. A negative index becomes a huge unsigned
    // one, so it is caught too.
    wchar_t GetAt(int i) const { return m_s.at(i); }
    void SetAt(int i, wchar_t c) { m_s.at(i) = c; }
    // Checked like GetAt: the index equal to the length throws as well, so test IsEmpty before
    // reading character 0.
    wchar_t operator[](int i) const { return m_s.at(i); }
    // The pointer is valid only until the text is changed or the object is destroyed, so do not
    // keep one taken from a temporary.
    operator const wchar_t*() const { return m_s.c_str(); }
    const wchar_t* GetString() const { return m_s.c_str(); }
    const std::wstring& str() const { return m_s; }
    // Gives direct write access to the stored text, so changes through the reference change this
    // object.
    std::wstring& str() { return m_s; }

    CString Left(int n) const;
    CString Right(int n) const;
    CString Mid(int first) const;
    CString Mid(int first, int n) const;
    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    int Replace(wchar_t from, wchar_t to);
    int Replace(const wchar_t* from, const wchar_t* to);
    int Remove(wchar_t ch);
    int Insert(int index, const wchar_t* s);
    int Delete(int index, int count = 1);
    CString& MakeUpper();
    CString& MakeLower();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim();
    CString& TrimLeft(wchar_t ch);
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(const wchar_t* chars);

    // printf-style: "%s" takes a wide string, "%hs" and "%S" a narrow one; floating
    // conversions use the program's decimal separator.
    void Format(const wchar_t* fmt, ...);
    void FormatV(const wchar_t* fmt, va_list ap);
    void AppendFormat(const wchar_t* fmt, ...);

    int Compare(const wchar_t* s) const;
    int CompareNoCase(const wchar_t* s) const;

    CString& operator=(const wchar_t* s) { m_s = s ? s : L""; return *this; }
    CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
    CString& operator+=(const wchar_t* s) { if (s) m_s += s; return *this; }
    CString& operator+=(wchar_t c) { m_s += c; return *this; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const wchar_t* b) { return CString(a.m_s + (b ? b : L"")); }
    friend CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.m_s); }
    friend CString operator+(const CString& a, wchar_t b) { return CString(a.m_s + b); }
    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.m_s == (b ? b : L""); }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_s != b.m_s; }
    friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
    // Orders by character value, not by language rules: "Z" sorts before "a".
    friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }

private:
    std::wstring m_s;
};

// Formats like CString::Format and returns the text.
std::wstring FormatWide(const wchar_t* fmt, ...);
std::wstring FormatWideV(const wchar_t* fmt, va_list ap);

// Locale-independent upper/lower casing of one character (Latin-1 and common letters).
wchar_t WideToUpper(wchar_t c);
wchar_t WideToLower(wchar_t c);
