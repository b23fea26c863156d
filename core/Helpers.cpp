/*
 * Converts between numbers, lengths and text, loads string-table text, and reads and writes
 * counted wide-string records. Lengths are held in centimetres; CMassManager's mode decides at
 * each call whether LengthToWString and WStringToLength scale by ten for the display unit, so the
 * two must stay inverse. ReadWString and WriteWString share one byte layout and have to change
 * together.
 */
#include "core/Helpers.h"

#include "core/MassManager.h"
#include "platform/Encoding.h"
#include "platform/File.h"
#include "platform/Locale.h"
#include "platform/Resources.h"

#include <cmath>
#include <cwchar>
#include <vector>

bool IsZeroEps(double x, double eps) { return std::fabs(x) <= eps; }

// A comparison with NaN is false, so the negation makes NaN count as zero; a plain < would not.
// Exactly 1e-5 is not zero.
bool IsZero(double x) { return !(std::fabs(x) >= 1e-5); }

std::wstring LoadResString(unsigned id) { return LoadStringText(id).str(); }

// Scans once from the left: "%%" becomes "%", the first "%s" becomes arg, and later "%s" or other
// percent signs stay as they are. The text of arg is not scanned, so percent signs in it are kept.
std::wstring LoadResStringFormat(unsigned id, const std::wstring& arg) {
    std::wstring fmt = LoadResString(id);
    std::wstring out;
    bool used = false;
    for (size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] == L'%' && i + 1 < fmt.size()) {
            if (fmt[i + 1] == L'%') {
                out += L'%';
                ++i;
                continue;
            }
            if (fmt[i + 1] == L's' && !used) {
                out += arg;
                used = true;
                ++i;
                continue;
            }
        }
        out += fmt[i];
    }
    return out;
}

std::wstring IntToWString(int value) { return FormatWide(L"%d", value); }

std::wstring DoubleToWString(double value) { return FormatWide(L"%.2f", value); }

std::wstring LengthToWString(double lengthCm) {
    return DoubleToWString(CMassManager::Instance().mode == 1 ? lengthCm * 10.0 : lengthCm);
}

namespace {

bool EndsWithSeparator(const std::wstring& s) {
    return !s.empty() && (s.back() == L'.' || s.back() == L',');
}

// Needs text with a decimal part: "2.500" becomes "2.5" and "3.000" becomes "3", but "100" would
// shrink to "1".
void TrimZeros(std::wstring& s) {
    while (!s.empty() && s.back() == L'0')
        s.pop_back();
    if (EndsWithSeparator(s))
        s.pop_back();
}

// "%.<d>E" with a signed three-digit exponent, as the original runtime writes it.
std::wstring ExponentForm(double value, int digits) {
    std::wstring s = FormatWide(L"%.*E", digits, value);
    size_t e = s.find(L'E');
    if (e == std::wstring::npos)
        return s;
    std::wstring mant = s.substr(0, e);
    wchar_t sign = L'+';
    size_t p = e + 1;
    if (p < s.size() && (s[p] == L'+' || s[p] == L'-'))
        sign = s[p++];
    std::wstring exp = s.substr(p);
    // Pads the exponent to three digits: "1.50E+20" becomes "1.50E+020".
    while (exp.size() < 3)
        exp.insert(exp.begin(), L'0');
    return mant + L"E" + sign + exp;
}

void RemoveFirstPlus(std::wstring& s) {
    size_t p = s.find(L'+');
    if (p != std::wstring::npos)
        s.erase(p, 1);
}

} // namespace

// Values from 1e-15 to 1e15 are written in plain decimals, zero is handled apart, and the rest
// take the exponent form without its plus sign: 1.5e20 gives "1.5E020" for negative digits and
// "1.50E020" for two. Digits above 15 are cut to 15.
std::wstring DoubleToWStringTrimmed(double value, short digits) {
    int d = digits > 15 ? 15 : digits;
    bool fixed = value >= 1e-15 && value <= 1e15;
    if (d < 0) {
        if (value == 0.0)
            return L"0";
        if (fixed) {
            std::wstring s = FormatWide(L"%.15f", value);
            TrimZeros(s);
            return s;
        }
        std::wstring s = ExponentForm(value, 15);
        size_t e = s.find(L'E');
        std::wstring mant = s.substr(0, e), rest = s.substr(e);
        TrimZeros(mant);
        RemoveFirstPlus(rest);
        return mant + rest;
    }
    if (value == 0.0)
        return L"0." + std::wstring(d, L'0');
    if (fixed)
        return FormatWide(L"%.*f", d, value);
    std::wstring s = ExponentForm(value, d);
    RemoveFirstPlus(s);
    return s;
}

// Leading blanks are dropped, then the first foreign separator is turned into the program's own,
// so with a comma set "1.5" still reads as 1.5. A second separator stops the conversion: "1.2.3"
// gives false with 1.2 left in value. The value is written even when the result is false.
bool WStringToDouble(std::wstring text, double& value) {
    size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t'))
        ++i;
    text.erase(0, i);
    const wchar_t sep = GetDecimalSeparator();
    const wchar_t other = sep == L',' ? L'.' : L',';
    size_t first = text.find(other);
    if (first != std::wstring::npos)
        text[first] = sep;
    // Convert in the C locale: the separator becomes '.', a remaining other one stops it.
    std::wstring c = text;
    for (auto& ch : c) {
        if (ch == sep)
            ch = L'.';
        else if (ch == other)
            ch = L'#';
    }
    // Only plain decimal numbers: no "inf", "nan" or hexadecimal forms.
    size_t k = 0;
    if (k < c.size() && (c[k] == L'+' || c[k] == L'-'))
        ++k;
    bool looksNumeric = k < c.size() && ((c[k] >= L'0' && c[k] <= L'9') || c[k] == L'.');
    if (looksNumeric && c[k] == L'0' && k + 1 < c.size() && (c[k + 1] == L'x' || c[k + 1] == L'X'))
        looksNumeric = false;
    wchar_t* end = nullptr;
    double v = 0.0;
    size_t used = 0;
    if (looksNumeric) {
        v = StringToDoubleC(c.c_str(), &end);
        used = static_cast<size_t>(end - c.c_str());
    }
    value = v;
    if (!looksNumeric || used == 0)
        return false;
    if (!std::isfinite(v))
        return false;
    // A zero result counts only when the text begins with the digit 0, so "0,0" passes and ",0"
    // does not.
    if (v == 0.0 && (text.empty() || text[0] != L'0'))
        return false;
    while (used < c.size() && (c[used] == L' ' || c[used] == L'\t'))
        ++used;
    return used == c.size();
}

bool WStringToLength(const std::wstring& text, double& value) {
    bool ok = WStringToDouble(text, value);
    // Scales after a failed conversion too; in mode 1 an entered 25 becomes 2.5.
    if (CMassManager::Instance().mode == 1)
        value *= 0.1;
    return ok;
}

std::wstring CStringToWString(const CString& s) { return s.str(); }

std::wstring MultiByteToWString(const std::string& s, unsigned codePage) {
    return MultiByteToWide(s, codePage);
}

std::string WStringToMultiByte(const std::wstring& s, unsigned codePage) {
    return WideToMultiByte(s, codePage);
}

void ReadWString(CFile& file, std::wstring& text) {
    text.clear();
    uint8_t head[4];
    if (file.Read(head, 4) != 4)
        throw CFileException(CFileException::endOfFile, 0, file.GetFilePath());
    // The count is little-endian and in bytes, not characters: 6, 0, 0, 0 announces three UTF-16
    // units.
    uint32_t count = head[0] | (head[1] << 8) | (head[2] << 16) | (uint32_t(head[3]) << 24);
    // Never allocate beyond what the file still holds.
    ULONGLONG left = file.GetLength() - file.GetPosition();
    if (count > left)
        throw CFileException(CFileException::endOfFile, 0, file.GetFilePath());
    std::vector<uint8_t> buf(count);
    if (count && file.Read(buf.data(), count) != count)
        throw CFileException(CFileException::endOfFile, 0, file.GetFilePath());
    std::wstring s = Utf16LEToWide(buf.data(), count);
    // The text ends at the first NUL inside the record, though the file position is already past
    // the whole record.
    text = s.substr(0, s.find(L'\0'));
}

void WriteWString(CFile& file, const std::wstring& text) {
    std::vector<uint8_t> units = WideToUtf16LE(text);
    uint32_t count = static_cast<uint32_t>(units.size());
    uint8_t head[4] = {uint8_t(count), uint8_t(count >> 8), uint8_t(count >> 16),
                       uint8_t(count >> 24)};
    file.Write(head, 4);
    // Empty text is stored as the four zero count bytes alone.
    if (count)
        file.Write(units.data(), count);
}
