/*
 * Holds narrow text in a malloc block owned by one string, with a null block standing for empty
 * text. Construction and assignment go through CopyFrom and appending through Append; both finish
 * the new block before releasing the old. Comparisons and searches settle the empty case before
 * touching the block, and GetAt throws on a bad index.
 */
#include "KERN/Base/TQ_String.h"

#include "KERN/Base/TQ_Error.h"

#include <cstdlib>
#include <cstring>

namespace {

// c_str returns this for a null block, so callers always get a terminated text.
const char g_szEmpty[] = "";

// Null and zero-length text count as the same thing throughout the class.
bool IsEmptyText(const char* text) {
    return !text || !*text;
}

// Case mapping of the ASCII letters only, whatever locale the program runs in.
char ToUpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualNoCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (ToUpperAscii(*a) != ToUpperAscii(*b))
            return false;
    // The loop stops when either text ends, and the characters there match only if both ended:
    // "abc" and "ABCD" differ.
    return *a == *b;
}

// A new block of len + 1 bytes whose first byte is already the terminator.
char* NewBlock(std::size_t len) {
    char* p = static_cast<char*>(std::malloc(len + 1));
    if (p)
        *p = '\0';
    return p;
}

} // namespace

TQ_C_String::TQ_C_String() : m_pText(nullptr) {}

TQ_C_String::TQ_C_String(const char* text) : m_pText(nullptr) {
    CopyFrom(text);
}

TQ_C_String::TQ_C_String(const TQ_C_String& other) : m_pText(nullptr) {
    CopyFrom(other.m_pText);
}

TQ_C_String::~TQ_C_String() {
    Release();
}

void TQ_C_String::Release() {
    std::free(m_pText);
    m_pText = nullptr;
}

void TQ_C_String::CopyFrom(const char* text) {
    // Stays null for empty text and also when the allocation fails; either way the string ends up
    // empty.
    char* p = nullptr;
    if (!IsEmptyText(text)) {
        std::size_t len = std::strlen(text);
        p = NewBlock(len);
        if (p)
            std::memcpy(p, text, len + 1);
    }
    // The copy is made before the old block goes, so text may point into it.
    Release();
    m_pText = p;
}

void TQ_C_String::Append(const char* text) {
    if (IsEmptyText(text))
        return;
    std::size_t own = m_pText ? std::strlen(m_pText) : 0;
    std::size_t add = std::strlen(text);
    // If this allocation fails the string keeps its old text, unlike in CopyFrom.
    char* p = NewBlock(own + add);
    if (!p)
        return;
    // The new text is complete before the old block goes, so text may be our own block.
    if (own)
        std::memcpy(p, m_pText, own);
    // The extra byte is the terminator. Appending "ab" to itself copies 2 and then 3 bytes into a
    // block of 5.
    std::memcpy(p + own, text, add + 1);
    Release();
    m_pText = p;
}

int TQ_C_String::GetLength() const {
    // The length is not stored but scanned on each call, so a loop over GetAt rescans the text for
    // every character.
    return m_pText ? static_cast<int>(std::strlen(m_pText)) : 0;
}

char TQ_C_String::GetAt(int i) const {
    // Valid indices run from 0 to length - 1; the terminator is out of reach, and an empty string
    // throws for any index.
    if (i < 0 || i >= GetLength())
        throw TQ_CE_Error("invalid string operation!", __FILE__, __LINE__);
    return m_pText[i];
}

char TQ_C_String::operator[](int i) const {
    return GetAt(i);
}

const char* TQ_C_String::c_str() const {
    return m_pText ? m_pText : g_szEmpty;
}

bool TQ_C_String::IsEmpty() const {
    return GetLength() == 0;
}

int TQ_C_String::Find(const char* needle) const {
    if (!needle || IsEmpty())
        return -1;
    // An empty needle is found at 0, but only in non-empty text; an empty string has already
    // answered -1.
    const char* hit = std::strstr(m_pText, needle);
    return hit ? static_cast<int>(hit - m_pText) : -1;
}

bool TQ_C_String::operator==(const TQ_C_String& other) const {
    return *this == other.m_pText;
}

bool TQ_C_String::operator==(const char* text) const {
    // Settling emptiness first keeps null pointers away from strcmp and makes a null text equal to
    // an empty string.
    bool mine = IsEmpty(), theirs = IsEmptyText(text);
    if (mine || theirs)
        return mine && theirs;
    return std::strcmp(m_pText, text) == 0;
}

bool TQ_C_String::CompareNoCase(const TQ_C_String& other) const {
    return CompareNoCase(other.m_pText);
}

// Returns true for equal texts; it is not an ordering like strcmp.
bool TQ_C_String::CompareNoCase(const char* text) const {
    bool mine = IsEmpty(), theirs = IsEmptyText(text);
    if (mine || theirs)
        return mine && theirs;
    return EqualNoCase(m_pText, text);
}

TQ_C_String& TQ_C_String::operator=(const TQ_C_String& other) {
    if (this != &other)
        CopyFrom(other.m_pText);
    return *this;
}

TQ_C_String& TQ_C_String::operator=(const char* text) {
    CopyFrom(text);
    return *this;
}

TQ_C_String& TQ_C_String::operator+=(const TQ_C_String& other) {
    Append(other.m_pText);
    return *this;
}

TQ_C_String& TQ_C_String::operator+=(const char* text) {
    Append(text);
    return *this;
}

void TQ_C_String::MakeUpper() {
    if (!m_pText)
        return;
    for (char* p = m_pText; *p; ++p)
        *p = ToUpperAscii(*p);
}

TQ_C_String TQ_StringConcat(const TQ_C_String& a, const TQ_C_String& b) {
    TQ_C_String s(a);
    s += b;
    return s;
}

TQ_C_String TQ_StringConcatC(const TQ_C_String& a, const char* b) {
    TQ_C_String s(a);
    s += b;
    return s;
}
