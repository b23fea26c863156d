#pragma once
// Conversions at the file and system boundaries.
#include <cstdint>
#include <string>
#include <vector>

constexpr unsigned CP_ACP = 0;     // the system's narrow code page (UTF-8 here)
constexpr unsigned CP_UTF8 = 65001;
constexpr unsigned CP_1252 = 1252; // Windows-1252

std::u16string WideToUtf16(const std::wstring& s);
std::wstring Utf16ToWide(const std::u16string& s);
// UTF-16LE bytes; odd trailing byte dropped.
std::wstring Utf16LEToWide(const uint8_t* data, size_t bytes);
std::vector<uint8_t> WideToUtf16LE(const std::wstring& s);
std::wstring Utf16BEToWide(const uint8_t* data, size_t bytes);

std::string WideToUtf8(const std::wstring& s);
// Invalid sequences (overlong, surrogates, beyond U+10FFFF, cut short) become U+FFFD.
std::wstring Utf8ToWide(const std::string& s);
// True when s is well-formed UTF-8.
bool IsValidUtf8(const std::string& s);
std::string WideToCp1252(const std::wstring& s, char defaultChar = '?');
std::wstring Cp1252ToWide(const std::string& s);

// Code page 0 and 65001 are UTF-8, 1252 is Windows-1252, 28591 is Latin-1.
std::wstring MultiByteToWide(const std::string& s, unsigned codePage);
std::string WideToMultiByte(const std::wstring& s, unsigned codePage);
