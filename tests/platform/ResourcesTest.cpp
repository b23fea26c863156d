/*
 * Checks that texts come from one current resource module, which starts as the built-in German
 * table and is replaced by loading a language library. That module is shared state, so the tests
 * go back to the built-in one with ResetResourceModule when they finish. The table tests walk the
 * built-in string ids and look for duplicates and for gaps in the libraries.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(Resources, BuiltinGermanAndLanguageLibraries) {
    ResetResourceModule();
    EXPECT_TRUE(IsBuiltinResourceModule());
    EXPECT_EQ(LoadStringText(57344), L"Orvela Software statische Vordimensionierung");
    // Filled beforehand to show that a failed lookup empties the string.
    CString out(L"x");
    EXPECT_FALSE(LoadString(1, out));
    EXPECT_TRUE(out.IsEmpty());

    // A library that fails to load must leave the current module in place.
    EXPECT_FALSE(LoadResourceLibrary(CString(KV_PROGRAM_DIR "/KaveroXYZ.dll")));
    EXPECT_TRUE(IsBuiltinResourceModule());

    ASSERT_TRUE(LoadResourceLibrary(CString(KV_PROGRAM_DIR "/KaveroENU.dll")));
    EXPECT_STREQ(CurrentResources().language, "EN");
    EXPECT_EQ(LoadStringText(57344), L"Orvela Software static pre-dimensioning");
    // Loaded without a reset in between: the new library replaces the English one.
    ASSERT_TRUE(LoadResourceLibrary(CString(KV_PROGRAM_DIR "/KaveroFRA.dll")));
    EXPECT_EQ(LoadStringText(61638), L"Français / French");
    ResetResourceModule();
    EXPECT_EQ(LoadStringText(61638), L"Französisch / French");
}

// Each string id stands once: with two entries only one text could ever be shown.
TEST(Resources, EveryStringIdStandsOnce) {
    const KvResourceModule& de = BuiltinResources();
    std::map<unsigned, int> seen;
    for (size_t i = 0; i < de.stringCount; ++i)
        EXPECT_EQ(++seen[de.strings[i].id], 1) << "string " << de.strings[i].id << " twice";
}

// Every id of the built-in table exists in both language libraries.
TEST(Resources, LanguageLibrariesCoverEveryString) {
    const KvResourceModule& de = BuiltinResources();
    for (const char* lib : {"/KaveroENU.dll", "/KaveroFRA.dll"}) {
        ASSERT_TRUE(LoadResourceLibrary(CString((std::string(KV_PROGRAM_DIR) + lib).c_str())));
        for (size_t i = 0; i < de.stringCount; ++i) {
            CString s;
            EXPECT_TRUE(LoadString(de.strings[i].id, s)) << lib << " lacks " << de.strings[i].id;
        }
        EXPECT_EQ(CurrentResources().textCount, de.textCount) << lib;
    }
    ResetResourceModule();
}

} // namespace
