// Creating fonts by file name: where vector fonts are looked for, and fonts that fail.
#include "FontFiles.h"
#include "tests/support/TestEnv.h"

#include "KERN/fonts/TQ_FontFactory.h"
#include "KERN/fonts/TQ_IFont.h"
#include "KERN/fonts/TQ_VecFont.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace fonttest;

namespace {

// Builds a small shape file with one letter, 65, and a chosen name inside. Tests write such files
// to several folders and tell by the name which one was loaded. The closing zero byte is added as
// a string of length 1, since a "\0" literal would add nothing.
Bytes FontNamed(const std::string& name) {
    return ShapeFile({InfoShape(name + std::string(1, '\0'), 6, 2, 0), {65, "A", Raw({0x24, 0})}});
}

// The cast is unchecked: the font must exist and be a vector font. The answer is the name inside
// the file, not the file's own name.
std::string FontNameOf(const TQ_C_IFont* font) {
    return static_cast<const TQ_C_VecFont*>(font)->GetFontName().c_str();
}

// Records what the factory passed to the callback; answer is the path the callback gives back,
// empty unless a test sets it.
struct CallbackLog {
    int calls = 0;
    std::string fileName;
    int kind = 0;
    bool bufferWasClear = false;
    std::string answer;
};

int Resolve(const char* fileName, int kind, char* buffer, void* context) {
    auto* log = static_cast<CallbackLog*>(context);
    ++log->calls;
    log->fileName = fileName;
    log->kind = kind;
    log->bufferWasClear = true;
    // The whole buffer is examined before anything is written, as the factory has to hand it over
    // cleared.
    for (int i = 0; i < TQ_FONT_PATH_BUFFER; ++i)
        log->bufferWasClear = log->bufferWasClear && buffer[i] == 0;
    std::strncpy(buffer, log->answer.c_str(), TQ_FONT_PATH_BUFFER);
    return 0;
}

int FillWhole(const char*, int, char* buffer, void*) {
    // Leaves no terminating zero anywhere in the buffer, and the result differs from that of
    // Resolve.
    std::memset(buffer, 'x', TQ_FONT_PATH_BUFFER);
    return 1;
}

class FontFactory : public ::testing::Test {
protected:
    // Creates the folders the factory searches, plus elsewhere, which is reachable only through
    // the callback. Both folder names end in a slash because file names are appended to them
    // directly.
    FontFactory() {
        first = home.root + "/first/";
        second = home.root + "/prog/";
        ScopedTestHome::Run("mkdir -p '" + first + "' '" + second + "fonts' '" + home.root +
                            "/elsewhere'");
    }
    std::unique_ptr<TQ_C_IFont> Create(const char* name, TQ_FontFileCallback cb = nullptr,
                                       void* ctx = nullptr, unsigned char flag = 0) {
        return std::unique_ptr<TQ_C_IFont>(
            TQ_CreateFont(name, 0, 0, 0, 1, 0, first.c_str(), second.c_str(), cb, ctx, flag));
    }
    ScopedTestHome home;
    std::string first, second;
};

// The files are written from the last place searched to the first, so each new one must win over
// those before it: the first folder, then the program folder, then its fonts subfolder.
TEST_F(FontFactory, LooksInTheFoldersInTurn) {
    WriteFile(second + "fonts/txt.shx", FontNamed("in fonts"));
    auto font = Create("txt.shx");
    ASSERT_TRUE(font);
    EXPECT_EQ(FontNameOf(font.get()), "in fonts");
    EXPECT_EQ(font->GetFontType(), TQ_C_IFont::FONT_VECTOR);
    // GetName answers the full path the font was found under, while GetFileName gives the bare
    // name.
    EXPECT_STREQ(font->GetName().c_str(), (second + "fonts/txt.shx").c_str());

    WriteFile(second + "txt.shx", FontNamed("in program"));
    EXPECT_EQ(FontNameOf(Create("txt.shx").get()), "in program");

    WriteFile(first + "txt.shx", FontNamed("in first"));
    EXPECT_EQ(FontNameOf(Create("txt.shx").get()), "in first");
}

TEST_F(FontFactory, ADamagedFileIsPassedOver) {
    Bytes good = FontNamed("good");
    // One missing byte at the end is enough for the file to be rejected, and the search then goes
    // on to the next folder.
    WriteFile(first + "txt.shx", good.substr(0, good.size() - 1));
    WriteFile(second + "txt.shx", good);
    auto font = Create("txt.shx");
    ASSERT_TRUE(font);
    EXPECT_EQ(FontNameOf(font.get()), "good");
}

TEST_F(FontFactory, TheCallbackProposesAPathLast) {
    WriteFile(home.root + "/elsewhere/mine.shx", FontNamed("proposed"));
    CallbackLog log;
    log.answer = home.root + "/elsewhere/mine.shx";
    auto font = Create("txt.shx", Resolve, &log, 0);
    // The file lies outside the searched folders, so a font can only have come from the proposed
    // path.
    ASSERT_TRUE(font);
    EXPECT_EQ(FontNameOf(font.get()), "proposed");
    EXPECT_EQ(log.calls, 1);
    EXPECT_EQ(log.fileName, "txt.shx");
    EXPECT_EQ(log.kind, 1);
    EXPECT_TRUE(log.bufferWasClear);

    // The font is ignored; this call is made for the kind passed on, which is 1 for flag 0 and 3
    // for flag 1.
    Create("txt.shx", Resolve, &log, 1);
    EXPECT_EQ(log.kind, 3);

    // Found before the callback: it is not asked.
    WriteFile(second + "txt.shx", FontNamed("found"));
    CallbackLog unused;
    EXPECT_TRUE(Create("txt.shx", Resolve, &unused));
    EXPECT_EQ(unused.calls, 0);
}

TEST_F(FontFactory, NothingFoundGivesNoFont) {
    // Both folders are empty in this test, so without a callback there is nowhere left to look.
    EXPECT_FALSE(Create("txt.shx"));
    CallbackLog log; // proposes an empty path
    EXPECT_FALSE(Create("txt.shx", Resolve, &log));
    EXPECT_EQ(log.calls, 1);
    // The factory must notice the missing terminator instead of reading past the buffer, and gives
    // no font.
    EXPECT_FALSE(Create("txt.shx", FillWhole, nullptr)); // a buffer without an end
}

TEST_F(FontFactory, NamesCompareIgnoringCase) {
    WriteFile(second + "txt.shx", FontNamed("txt"));
    auto font = Create("txt.shx");
    ASSERT_TRUE(font);
    EXPECT_STREQ(font->GetFileName().c_str(), "txt.shx");
    EXPECT_TRUE(font->NameEquals("TXT.SHX"));
    EXPECT_TRUE(font->NameEquals("txt.shx"));
    // The extension is part of the comparison, so the bare name does not match.
    EXPECT_FALSE(font->NameEquals("txt"));
    EXPECT_FALSE(font->NameEquals("simplex.shx"));
}

TEST_F(FontFactory, TheCloneKeepsTheData) {
    WriteFile(second + "txt.shx", FontNamed("txt"));
    auto font = Create("txt.shx");
    ASSERT_TRUE(font);
    std::unique_ptr<TQ_C_IFont> copy(font->Clone());
    // The original is destroyed before the copy is read, so a clone that merely shared its data
    // would be found out.
    font.reset();
    EXPECT_EQ(FontNameOf(copy.get()), "txt");
    EXPECT_NE(static_cast<TQ_C_VecFont*>(copy.get())->FindShape(65), nullptr);
    EXPECT_TRUE(copy->NameEquals("TXT.SHX"));
}

} // namespace
