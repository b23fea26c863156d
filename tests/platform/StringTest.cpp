/*
 * Checks the string layer by comparing its results with literal expectations: formatting,
 * substring and search calls, conversions between wide text and bytes, and profile file lookup.
 * Formatting depends on a program-wide decimal separator, so the format tests set it through a
 * guard object that puts the old one back at the end of the scope. The profile test reads a file
 * it has written under its own test home.
 */
#include "platform/Encoding.h"
#include "platform/Locale.h"
#include "platform/Profile.h"
#include "platform/String.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// The old separator is read in the initialiser, before the body sets the new one; swapping that
// order would save the new value. The destructor also runs when a fatal assertion leaves the test
// early, so the setting does not leak into the next test.
struct SeparatorGuard {
    explicit SeparatorGuard(wchar_t s) : old(GetDecimalSeparator()) { SetDecimalSeparator(s); }
    ~SeparatorGuard() { SetDecimalSeparator(old); }
    wchar_t old;
};

TEST(CStringFormat, WideStringsCharsAndNumbers) {
    SeparatorGuard sep(L'.');
    CString s;
    // %5.2f rounds 3.14159 to 3.14 and pads it to five characters with one space. %s takes a wide
    // string here, %hs a narrow one.
    s.Format(L"%s|%d|%5.2f|%c|%hs|%%|%03d", L"Pfosten", 42, 3.14159, L'ß', "narrow", 7);
    EXPECT_EQ(s, L"Pfosten|42| 3.14|ß|narrow|%|007");
    // 4000000000 does not fit a signed 32-bit integer and 1234567890123 needs 64 bits, so an
    // argument read with the wrong width or sign shows up.
    s.Format(L"%-6s|%x|%lld|%u", L"ab", 255u, 1234567890123LL, 4000000000u);
    EXPECT_EQ(s, L"ab    |ff|1234567890123|4000000000");
    s.Format(L"%.*f", 3, 2.0);
    EXPECT_EQ(s, L"2.000");
}

TEST(CStringFormat, FloatsUseTheProgramSeparator) {
    SeparatorGuard sep(L',');
    EXPECT_EQ(FormatWide(L"%.2f %.1E %d", 1234.567, 0.5, 3), L"1234,57 5,0E-01 3");
    // Texts are not touched, only numbers.
    EXPECT_EQ(FormatWide(L"%s %.1f", L"a.b", 1.5), L"a.b 1,5");
}

TEST(CStringOps, SubstringsSearchAndTrim) {
    CString s(L"  Fassade.sjs \t");
    EXPECT_EQ(CString(s).Trim(), L"Fassade.sjs");
    CString t = CString(s).Trim();
    EXPECT_EQ(t.Left(3), L"Fas");
    EXPECT_EQ(t.Right(3), L"sjs");
    EXPECT_EQ(t.Mid(7), L".sjs");
    EXPECT_EQ(t.Mid(2, 3), L"ssa");
    // A start past the end gives an empty string, not a failure.
    EXPECT_EQ(t.Mid(50), L"");
    EXPECT_EQ(t.Find(L'.'), 7);
    EXPECT_EQ(t.Find(L"sjs"), 8);
    EXPECT_EQ(t.Find(L'x'), -1);
    EXPECT_EQ(t.ReverseFind(L's'), 10);
    EXPECT_EQ(CString(L"ÄÖÜäöü ß").MakeUpper(), L"ÄÖÜÄÖÜ ß");
    EXPECT_EQ(CString(L"ÄÖÜ").MakeLower(), L"äöü");
    // Case mapping goes one character to one: ß stays ß in MakeUpper above and does not match SS
    // here.
    EXPECT_EQ(CString(L"Straße").CompareNoCase(L"STRASSE") != 0, true);
    EXPECT_EQ(CString(L"Pos_ÄB").CompareNoCase(L"pos_äb"), 0);
    CString r(L"a\\b\\c");
    EXPECT_EQ(r.Replace(L'\\', L'/'), 2);
    EXPECT_EQ(r, L"a/b/c");
    EXPECT_EQ(r.Replace(L"/", L"--"), 2);
    EXPECT_EQ(r, L"a--b--c");
}

TEST(Encoding, Utf16AndCodePages) {
    std::wstring text = L"Wärme €\U0001F600";
    std::vector<uint8_t> le = WideToUtf16LE(text);
    ASSERT_EQ(le.size(), 18u); // 7 units + a surrogate pair
    // ä is U+00E4 and the second unit, so its low byte comes first, at index 2.
    EXPECT_EQ(le[2], 0xE4);
    EXPECT_EQ(le[3], 0x00);
    EXPECT_EQ(Utf16LEToWide(le.data(), le.size()), text);
    // An odd trailing byte is dropped.
    EXPECT_EQ(Utf16LEToWide(le.data(), 3), L"W");

    // The literal is split because a hex escape takes every hex digit that follows, and the e
    // would become part of \xDF.
    EXPECT_EQ(WideToCp1252(L"€ Größe"), std::string("\x80 Gr\xF6\xDF"
                                                    "e"));
    EXPECT_EQ(Cp1252ToWide("\x80\x9F\xE9"), L"€Ÿé");
    EXPECT_EQ(WideToCp1252(L"\u4E2D"), "?");
    EXPECT_EQ(WideToUtf8(L"Öl"), "\xC3\x96l");
    EXPECT_EQ(Utf8ToWide("\xC3\x96l"), L"Öl");
    // The explicit length 5 keeps the embedded NUL in the string; the conversion still ends there.
    EXPECT_EQ(MultiByteToWide(std::string("ab\0cd", 5), CP_ACP), L"ab");
}

TEST(Encoding, MalformedUtf8BecomesOneReplacementPerBadByte) {
    const struct {
        const char* bytes;
        const wchar_t* wide;
        bool valid;
    } cases[] = {
        {"a\xF0\x9F\x98\x80", L"a\U0001F600", true},              // the largest kind of sequence
        {"\xF4\x8F\xBF\xBF", L"\U0010FFFF", true},                // the last code point
        {"\xF4\x90\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD", false}, // beyond U+10FFFF
        {"\xED\xA0\x80", L"\xFFFD\xFFFD\xFFFD", false},           // a surrogate
        {"\xC0\xAF", L"\xFFFD\xFFFD", false},                     // overlong '/'
        {"\xE0\x80\xAF", L"\xFFFD\xFFFD\xFFFD", false},           // overlong '/'
        {"\xC3", L"\xFFFD", false},                               // cut short
        {"\xEF\xBF\xBD", L"\xFFFD", true},                        // U+FFFD itself
    };
    // Validity cannot be told from the decoded text: a real U+FFFD and a lone \xC3 both read as
    // one replacement character, but just the first is valid.
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToWide(c.bytes), c.wide) << c.bytes;
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
        // What is read writes back to itself, so a second write changes nothing.
        EXPECT_EQ(Utf8ToWide(WideToUtf8(Utf8ToWide(c.bytes))), Utf8ToWide(c.bytes));
    }
}

TEST(PrivateProfile, EditionFileValues) {
    ScopedTestHome home;
    std::string path = home.root + "/variante.cfg";
    ScopedTestHome::WriteFile(path,
                              "; edition\n[other]\nvariante=X\n[System]\n Variante = BREVAN \n");
    EXPECT_EQ(GetPrivateProfileString(L"system", L"variante", L"", CString(path.c_str())),
              L"BREVAN");
    EXPECT_EQ(GetPrivateProfileString(L"system", L"missing", L"def", CString(path.c_str())),
              L"def");
    EXPECT_EQ(GetPrivateProfileString(L"system", L"variante", L"none", L"/nonexistent/x.cfg"),
              L"none");
    // The size 4 includes the terminator, which leaves three characters of BREVAN.
    EXPECT_EQ(GetPrivateProfileString(L"system", L"variante", L"", CString(path.c_str()), 4),
              L"BRE");
}

} // namespace
