/*
 * Tests the include scan on small trees written to disk, then runs it on the real source tree. The
 * fixture supplies an empty folder per test, Write fills it, and ScanIncludes must come after the
 * last Write because it reads the files at once. The last test needs no fixture and fails with the
 * text of DescribeCircles when folders of the project include each other in a circle.
 */
#include "IncludeGraph.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// A small tree written into a temporary folder: file -> contents.
class TreeFixture : public ::testing::Test {
protected:
    // The test name in the path keeps the tests of this fixture apart. The folder is removed first
    // as well, since an aborted run may have left files that would add arrows.
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("kv_layers_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    void Write(const std::string& rel, const std::string& text) {
        const fs::path p = root_ / rel;
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a scan.
        std::ofstream(p) << text;
    }
    fs::path root_;
};

TEST_F(TreeFixture, DownwardIncludesMakeNoCircle) {
    Write("core/A.h", "#pragma once\n");
    Write("ui/B.h", "#include \"core/A.h\"\n#include <vector>\n#include \"Missing.h\"\n");
    // "B.h" is found beside the including file, in ui itself, and so makes no arrow.
    Write("ui/B.cpp", "#include \"B.h\"\n");
    Write("app/C.cpp", "#include \"ui/B.h\"\n#include \"core/A.h\"\n");
    const layers::FolderGraph g = layers::ScanIncludes(root_, {});
    EXPECT_EQ(g.arrows.size(),
              3u); // ui->core, app->ui, app->core; same-folder and missing left out
    EXPECT_TRUE(layers::FindCircles(g).empty());
}

TEST_F(TreeFixture, CircleNamesItsFoldersAndTheIncludesThatCloseIt) {
    Write("core/A.h", "#pragma once\n");
    Write("core/A.cpp", "#include \"A.h\"\n\n#include \"../loads/L.h\"\n");
    // The blanks around '#' are part of the test, and "wizard/W.h" is found only from the root.
    Write("loads/L.h", "  #  include \"wizard/W.h\"\n");
    Write("wizard/W.h", "#include \"core/A.h\"\n");
    Write("app/Main.cpp", "#include \"wizard/W.h\"\n");
    // A subfolder is a folder of its own: steel/dialogs above steel is fine.
    Write("steel/S.h", "#include \"core/A.h\"\n");
    Write("steel/dialogs/D.h", "#include \"steel/S.h\"\n");
    const layers::FolderGraph g = layers::ScanIncludes(root_, {});
    const auto circles = layers::FindCircles(g);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0], (std::vector<std::string>{"core", "loads", "wizard"}));
    const std::string text = layers::DescribeCircles(g, circles);
    EXPECT_NE(text.find("core -> loads"), std::string::npos) << text;
    EXPECT_NE(text.find("core/A.cpp:3  loads/L.h"), std::string::npos) << text;
    EXPECT_NE(text.find("loads -> wizard"), std::string::npos) << text;
    EXPECT_NE(text.find("wizard -> core"), std::string::npos) << text;
    // app includes wizard but nothing leads back to it, so neither its name nor its arrow may
    // appear.
    EXPECT_EQ(text.find("app"), std::string::npos) << text;
    EXPECT_EQ(text.find("steel"), std::string::npos) << text;
}

TEST_F(TreeFixture, SkippedFoldersAreNeitherReadNorCounted) {
    // The target exists but lies in a skipped folder, so the include makes no arrow.
    Write("core/A.h", "#include \"tests/T.h\"\n");
    Write("tests/T.h", "#include \"core/A.h\"\n");
    // A build folder anywhere, and a hidden one.
    Write("out/CMakeCache.txt", "");
    Write("out/gen/G.h", "#include \"core/A.h\"\n");
    Write(".cache/C.h", "#include \"core/A.h\"\n");
    const layers::FolderGraph g = layers::ScanIncludes(root_, {"tests"});
    EXPECT_TRUE(g.arrows.empty());
    EXPECT_EQ(g.folders, (std::set<std::string>{"core"}));
}

// The source folders stand in layers: no folder includes a folder that includes it back.
TEST(SourceTree, FoldersFormNoCircle) {
    const layers::FolderGraph g =
        layers::ScanIncludes(KV_SOURCE_ROOT, {"build", "tests", "scripts", "cmake"});
    // A scan that found hardly any folders would also find no circle and pass for nothing, so a
    // minimum size is asked for first.
    ASSERT_GT(g.folders.size(), 20u);
    const auto circles = layers::FindCircles(g);
    EXPECT_TRUE(circles.empty()) << layers::DescribeCircles(g, circles);
}

} // namespace
