/*
 * Checks how CLocals finds, parses and caches the texts of profiles.ini. The tests write such
 * files below a temporary program folder, choose a language and look up keys. A lookup that finds
 * nothing gives a fixed text, not an error, so that text is what the failing cases compare with.
 */
#include "core/Locals.h"
#include "platform/Encoding.h"
#include "platform/System.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// A program folder with "profiles/<lang>/profiles.ini" files written from UTF-8 text.
class LocalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The profiles folder is looked for beside this file name; the file itself is not created.
        OverrideModuleFileName(CString((home.root + "/prog/Kavero").c_str()));
        ScopedTestHome::Run("mkdir -p '" + home.root + "/prog/profiles/DE' '" + home.root +
                            "/prog/profiles/FR'");
    }
    // The override is global and would send later tests to this test's folder.
    void TearDown() override { OverrideModuleFileName(L""); }

    // An empty language writes to the profiles folder itself, the place GetTextIn reads for an
    // empty language.
    void Write(const std::string& lang, const std::wstring& text, bool bom = true) {
        std::vector<uint8_t> b = WideToUtf16LE(text);
        std::string bytes = bom ? std::string("\xFF\xFE") : std::string();
        bytes.append(b.begin(), b.end());
        std::string dir = home.root + "/prog/profiles/" + (lang.empty() ? "" : lang + "/");
        ScopedTestHome::WriteFile(dir + "profiles.ini", bytes);
    }

    ScopedTestHome home;
    locals::CLocals loc;
};

const std::wstring kMissing = L"missing ressource text!";

TEST_F(LocalsTest, LineParseRules) {
    // Blanks around a key are dropped, a tab is not. One quote at each end of the text is removed,
    // while inner ones and blanks stay. The first of two equal keys wins, a lone line feed does
    // not end a line, and the last line needs no ending.
    Write("DE", L"[MAIN]\r\n"
                L"1 = \"Serie Eins\"\r\n"
                L"  2  =\"\"\r\n"
                L"3=\"a=b \"inner\" c\"\r\n"
                L"4= no quotes\r\n"
                L"5=\" one quote\r\n"
                L"1=\"second\"\r\n"
                L"6\t=\"tab key\"\r\n"
                L"no equals sign\r\n"
                L"7=\"lone\nlf\"\r\n"
                L"8=\"last line\"");
    loc.SetLanguage(L"DE");
    const std::pair<const wchar_t*, std::wstring> cases[] = {
        {L"1", L"Serie Eins"}, {L"2", L""},        {L"3", L"a=b \"inner\" c"},
        {L"4", L" no quotes"}, {L"5", L" one quote"}, {L"6\t", L"tab key"},
        {L"6", kMissing},      {L"1 ", kMissing},    {L"7", L"lone\nlf"},
        {L"8", L"last line"},  {L"9", kMissing},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(loc.GetText(L"profiles.ini", key), text) << CString(key).GetLength();
    EXPECT_EQ(loc.GetText(L"", L"1"), kMissing);
    EXPECT_EQ(loc.GetText(L"other.ini", L"1"), kMissing);
}

TEST_F(LocalsTest, LanguagesFoldersAndCache) {
    Write("DE", L"1=\"Deutsch\"\r\n");
    Write("FR", L"1=\"Français\"\r\n");
    Write("", L"1=\"Haupt\"\r\n");
    loc.SetDefaultLanguage(L"de");
    // The default language is turned to upper case, unlike the one given to SetLanguage below.
    EXPECT_EQ(loc.GetDefaultLanguage(), L"DE");
    loc.SetLanguage(L"DE");
    EXPECT_EQ(loc.GetText(L"profiles.ini", L"1"), L"Deutsch");
    // Cached: a changed file is not read again ...
    Write("DE", L"1=\"Neu\"\r\n");
    EXPECT_EQ(loc.GetText(L"profiles.ini", L"1"), L"Deutsch");
    EXPECT_EQ(loc.GetTextIn(L"FR", L"profiles.ini", L"1"), L"Français");
    EXPECT_EQ(loc.GetTextIn(L"", L"profiles.ini", L"1"), L"Haupt");
    // ... until the language is set, which empties the whole cache.
    loc.SetLanguage(L"DE");
    EXPECT_EQ(loc.GetText(L"profiles.ini", L"1"), L"Neu");
    loc.SetLanguage(L"fr"); // kept as given: the folder "fr" does not exist
    EXPECT_EQ(loc.GetLanguage(), L"fr");
    EXPECT_EQ(loc.GetText(L"profiles.ini", L"1"), kMissing);
    EXPECT_EQ(loc.GetTextFolder(), std::wstring(CString((home.root + "/prog/profiles/fr/").c_str()).str()));
}

TEST_F(LocalsTest, ShortFilesAreRetriedAtEveryLookup) {
    Write("DE", L"", true); // the byte-order mark alone
    loc.SetLanguage(L"DE");
    EXPECT_EQ(loc.GetText(L"profiles.ini", L"1"), kMissing);
    Write("DE", L"1=\"da\"\r\n");
    // Found without another SetLanguage, so the lookup that met only the mark left nothing in the
    // cache. A file with texts would have stayed cached.
    EXPECT_EQ(loc.GetText(L"profiles.ini", L"1"), L"da");
}

} // namespace
