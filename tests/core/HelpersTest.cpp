/*
 * Checks the helpers for numbers, lengths and stored strings by their exact results. The cases for
 * formatting and parsing run once with a point and once with a comma as the decimal separator,
 * which is global state and therefore set and restored by a guard. The record tests look at raw
 * bytes in a temporary file, so a changed format is noticed even when writing and reading still
 * agree.
 */
#include "core/Helpers.h"
#include "core/MassManager.h"
#include "platform/File.h"
#include "platform/Locale.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct SeparatorGuard {
    // The old separator is read in the initializer list, before the body sets the new one.
    explicit SeparatorGuard(wchar_t s) : old(GetDecimalSeparator()) { SetDecimalSeparator(s); }
    ~SeparatorGuard() { SetDecimalSeparator(old); }
    wchar_t old;
};

// Writes "." as the separator; the comma variant is derived from it.
struct TrimCase {
    double value;
    short digits;
    const wchar_t* text;
};

class TrimmedTest : public ::testing::TestWithParam<wchar_t> {};

TEST_P(TrimmedTest, ShortestAndFixedForms) {
    SeparatorGuard sep(GetParam());
    // Digits of -1 ask for the shortest form, other values fix the decimals. The exponent form,
    // with three digits, starts above 1e15 and is also expected for negative values as plain as
    // -4. A request for 20 decimals gives 15.
    const TrimCase cases[] = {
        {0.0, -1, L"0"},
        {0.1, -1, L"0.1"},
        {2.5, -1, L"2.5"},
        {3.0, -1, L"3"},
        {1e15, -1, L"1000000000000000"},
        {2e15, -1, L"2E015"},
        {1e20, -1, L"1E020"},
        {2.5e-20, -1, L"2.5E-020"},
        {-4.0, -1, L"-4E000"},
        {0.0, 2, L"0.00"},
        {0.0, 0, L"0."},
        {1.5, 2, L"1.50"},
        {1e16, 2, L"1.00E016"},
        {-1.5, 1, L"-1.5E000"},
        {0.5, 20, L"0.500000000000000"},
    };
    for (const auto& c : cases) {
        std::wstring expected = c.text;
        // The literal "0." of a zero is not localized; every formatted separator is.
        if (GetParam() == L',' && !(c.value == 0.0 && c.digits >= 0)) {
            for (auto& ch : expected) {
                if (ch == L'.')
                    ch = L',';
            }
        }
        EXPECT_EQ(DoubleToWStringTrimmed(c.value, c.digits), expected)
            << c.value << " digits " << c.digits;
    }
}

struct ParseCase {
    const wchar_t* text;
    bool ok;
    double value; // NAN: the stored value does not matter
};

TEST_P(TrimmedTest, ParsingAcceptsEitherSeparator) {
    SeparatorGuard sep(GetParam());
    // Blanks and tabs around the number are dropped. A second separator ends the number and fails,
    // leaving 1.0 for "1.000,5". Zero is accepted as "0", but ".0", "-0" and "+0" are refused
    // although they store 0.
    const ParseCase cases[] = {
        {L" 1,5 ", true, 1.5},     {L"1.5", true, 1.5},         {L"\t12.5\t", true, 12.5},
        {L"0", true, 0.0},         {L" 0 ", true, 0.0},         {L"-2,25", true, -2.25},
        {L"1e3", true, 1000.0},    {L"1.000,5", false, 1.0},    {L"1,000.5", false, 1.0},
        {L"", false, 0.0},         {L"abc", false, 0.0},        {L"12abc", false, 12.0},
        {L",5", true, 0.5},        {L".0", false, 0.0},         {L"-0", false, 0.0},
        {L"+0", false, 0.0},       {L"inf", false, NAN},        {L"-infinity", false, NAN},
        {L"nan", false, NAN},      {L"0x1A", false, NAN},       {L"1e999", false, NAN},
    };
    for (const auto& c : cases) {
        // A value no case expects, so it shows when a failed parse does not store its result.
        double v = -99.0;
        EXPECT_EQ(WStringToDouble(c.text, v), c.ok) << CString(c.text).GetLength();
        if (!std::isnan(c.value)) {
            EXPECT_DOUBLE_EQ(v, c.value) << CString(c.text).GetLength();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, TrimmedTest, ::testing::Values(L'.', L','));

TEST(NumberHelpers, ZeroLengthAndFormats) {
    SeparatorGuard sep(L',');
    EXPECT_TRUE(IsZeroEps(1e-6, 1e-6));
    EXPECT_FALSE(IsZeroEps(-2e-6, 1e-6));
    EXPECT_EQ(DoubleToWString(1234.565), L"1234,57");
    // 28 digits, the separator and two decimals make 31 characters, so the text must not be cut at
    // 30.
    EXPECT_EQ(DoubleToWString(1e27).size() > 30, true);
    EXPECT_EQ(IntToWString(-17), L"-17");

    // The mode is shared by the whole process and is put back at the end.
    CMassManager& mass = CMassManager::Instance();
    int old = mass.mode;
    // In mode 1 the text is ten times the stored value, so 25 is read as 2.5; in mode 0 both are
    // equal.
    mass.mode = 1;
    double cm = 0;
    EXPECT_TRUE(WStringToLength(L"25", cm));
    EXPECT_DOUBLE_EQ(cm, 2.5);
    EXPECT_EQ(LengthToWString(2.5), L"25,00");
    // The scaling applies whatever the parse result.
    EXPECT_FALSE(WStringToLength(L"30x", cm));
    EXPECT_DOUBLE_EQ(cm, 3.0);
    mass.mode = 0;
    EXPECT_TRUE(WStringToLength(L"25", cm));
    EXPECT_DOUBLE_EQ(cm, 25.0);
    EXPECT_EQ(LengthToWString(2.5), L"2,50");
    mass.mode = old;
}

class WStringRecordTest : public ::testing::Test {
protected:
    ScopedTestHome home;
    CString Path() { return CString((home.root + "/rec.bin").c_str()); }
};

TEST_F(WStringRecordTest, BytesOfRecords) {
    {
        CFile f(Path(), CFile::modeCreate | CFile::modeWrite);
        WriteWString(f, L"");
        WriteWString(f, L"Al");
    }
    // A record is the text's length in bytes, four bytes with the lowest first, then UTF-16
    // without a terminator. The explicit 12 is needed because the literal holds NULs.
    EXPECT_EQ(ScopedTestHome::ReadFile(home.root + "/rec.bin"),
              std::string("\0\0\0\0\x04\0\0\0\x41\0\x6C\0", 12));
    CFile f(Path(), CFile::modeRead);
    // Starts filled, to show that an empty record clears the string.
    std::wstring a = L"x", b;
    ReadWString(f, a);
    ReadWString(f, b);
    EXPECT_EQ(a, L"");
    EXPECT_EQ(b, L"Al");
}

TEST_F(WStringRecordTest, EmbeddedNulEndsTextButRecordIsConsumed) {
    ScopedTestHome::WriteFile(home.root + "/rec.bin",
                              std::string("\x06\0\0\0A\0\0\0B\0\x02\0\0\0C\0", 16));
    CFile f(Path(), CFile::modeRead);
    std::wstring t;
    ReadWString(f, t);
    EXPECT_EQ(t, L"A");
    // Four bytes of length and the full six of text, so the next record starts in the right place.
    EXPECT_EQ(f.GetPosition(), 10u);
    ReadWString(f, t);
    EXPECT_EQ(t, L"C");
}

TEST_F(WStringRecordTest, TruncatedRecordsThrow) {
    // Cut inside the length, cut inside the text (8 bytes announced, 2 present), and a huge length
    // with nothing behind it.
    for (const std::string& bytes : {std::string("\x04\0", 2), std::string("\x08\0\0\0A\0", 6),
                                     std::string("\xFF\xFF\xFF\x7F", 4)}) {
        ScopedTestHome::WriteFile(home.root + "/rec.bin", bytes);
        CFile f(Path(), CFile::modeRead);
        std::wstring t;
        EXPECT_THROW(ReadWString(f, t), CFileException) << bytes.size();
    }
}

} // namespace
