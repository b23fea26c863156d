/*
 * Checks splitting a path into drive, folder, name and extension, joining such parts again,
 * finding the folder of the running program and testing whether a file exists. The first two are
 * table driven and cover both slash styles; the last two work on the real file system.
 */
#include "KERN/Base/TQ_Path.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// The folder keeps its last separator and the extension its dot. Only the last dot of the name
// counts: "a.b/c.tar.gz" gives "a.b/", "c.tar" and ".gz".
TEST(TQPath, SplitPath) {
    struct Case {
        const char* path;
        const char* drive;
        const char* dir;
        const char* name;
        const char* ext;
    } cases[] = {
        {"D:\\dir\\prog.exe", "D:", "\\dir\\", "prog", ".exe"},
        {"/usr/share/fonts/txt.shx", "", "/usr/share/fonts/", "txt", ".shx"},
        {"txt.shx", "", "", "txt", ".shx"},
        {"fonts/readme", "", "fonts/", "readme", ""},
        {"a.b/c.tar.gz", "", "a.b/", "c.tar", ".gz"},
        {"/folder/", "", "/folder/", "", ""},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        // Filled beforehand, so an output that should be empty but is not written shows up.
        TQ_C_String drive("x"), dir("x"), name("x"), ext("x");
        TQ_SplitPath(c.path, drive, dir, name, ext);
        EXPECT_STREQ(drive.c_str(), c.drive) << c.path;
        EXPECT_STREQ(dir.c_str(), c.dir) << c.path;
        EXPECT_STREQ(name.c_str(), c.name) << c.path;
        EXPECT_STREQ(ext.c_str(), c.ext) << c.path;
    }
}

// A missing separator or dot is added, but an existing one is not doubled.
TEST(TQPath, MakePathJoinsTheParts) {
    struct Case {
        const char* drive;
        const char* dir;
        const char* name;
        const char* ext;
        const char* expected;
    } cases[] = {
        {"D:", "\\dir\\", "", "", "D:\\dir\\"},
        {"", "/opt/kavero/", "txt", ".shx", "/opt/kavero/txt.shx"},
        {"", "/opt/kavero", "txt", "shx", "/opt/kavero/txt.shx"},
        {"", "", "txt", "", "txt"},
    };
    for (const Case& c : cases) {
        TQ_C_String out("old");
        TQ_MakePath(out, c.drive, c.dir, c.name, c.ext);
        EXPECT_STREQ(out.c_str(), c.expected);
    }
}

TEST(TQPath, ProgramFolderHoldsTheRunningProgram) {
    TQ_C_String folder = TQ_ProgramFolder();
    std::string f = folder.c_str();
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f.back(), '/');
    // Holds only while the test binary is called kern_base_tests.
    EXPECT_TRUE(TQ_FileExists(TQ_StringConcatC(folder, "kern_base_tests"), 4));
}

TEST(TQPath, FileExists) {
    char dir[] = "/tmp/tqpathXXXXXX";
    // mkdtemp writes the final name into the array, so it cannot be a literal.
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string file = std::string(dir) + "/present.txt";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(TQ_FileExists(file.c_str(), 4));
    EXPECT_TRUE(TQ_FileExists(file.c_str(), 0));
    EXPECT_FALSE(TQ_FileExists((std::string(dir) + "/missing.txt").c_str(), 4));
    EXPECT_FALSE(TQ_FileExists(TQ_C_String(), 4));
    // rmdir needs an empty folder, so the file goes first.
    std::remove(file.c_str());
    rmdir(dir);
}

} // namespace
