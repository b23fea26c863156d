/*
 * Checks a file stream that keeps its own size and position, by comparing them with the results of
 * each call and with the bytes on disk. The fixture makes a temporary folder per test and removes
 * the files registered through PathOf. CodeOf turns a thrown stream exception into its number, so
 * tables can list expected codes beside plain results. A recurring rule is that a short transfer
 * leaves the position where it was. RecordingSource stands in as the other end of a copy and shows
 * how the work is divided.
 */
#include "KERN/Base/VFStream.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using VTools::EStreamExcept;
using VTools::VFStream;
using VTools::VStream;

// Returns 0 when nothing is thrown, so 0 in a table means success. Exceptions of other types pass
// through and fail the test.
int CodeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const EStreamExcept& e) {
        return e.GetCode();
    }
    return 0;
}

class StreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tqstreamXXXXXX";
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // folder.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_Dir = pattern;
    }
    void TearDown() override {
        // Files go first because rmdir refuses a folder that is not empty. A path that was never
        // created just makes remove fail, and that result is ignored.
        for (const std::string& f : m_Files)
            std::remove(f.c_str());
        rmdir(m_Dir.c_str());
    }

    // Registers the path for removal without creating the file.
    std::string PathOf(const char* name) {
        std::string p = m_Dir + "/" + name;
        m_Files.push_back(p);
        return p;
    }

    // A file holding the bytes 0, 1, ..., n - 1.
    std::string MakeFile(const char* name, int n) {
        std::string p = PathOf(name);
        std::ofstream out(p, std::ios::binary);
        for (int i = 0; i < n; ++i)
            out.put(static_cast<char>(i));
        return p;
    }

    // Reads through a separate handle, so it shows what has reached the file even while the tested
    // stream is still open.
    static std::vector<unsigned char> Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string m_Dir;
    std::vector<std::string> m_Files;
};

TEST_F(StreamTest, OpeningAndCreating) {
    std::string missing = PathOf("missing.bin");
    std::string existing = MakeFile("ten.bin", 10);
    // Failing to open gives 6, failing to create gives 1. Mode 3 is refused with or without 0x10,
    // though 0x10 alone opens the file. The rows for the missing file rely on nothing having
    // created it yet.
    struct Case {
        const char* path;
        std::uint32_t mode;
        int code;
    } cases[] = {
        {missing.c_str(), 0, 6},
        {missing.c_str(), 2, 6},
        {nullptr, 0, 6},
        {"", 0, 6},
        {m_Dir.c_str(), 0, 6},
        {existing.c_str(), 3, 6},
        {existing.c_str(), 0x13, 6},
        {existing.c_str(), 0, 0},
        {existing.c_str(), 1, 0},
        {existing.c_str(), 0x10, 0},
        {"/proc/no/such/dir/x", VFStream::CREATE, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeOf([&] { VFStream s(c.path, c.mode, 3); }), c.code)
            << (c.path ? c.path : "null") << " mode " << c.mode;

    {
        // CREATE makes a missing file and, below, empties an existing one. The inner blocks
        // destroy each stream before the file is read back.
        VFStream created(missing.c_str(), VFStream::CREATE, 0);
        EXPECT_EQ(created.GetSize(), 0u);
        EXPECT_EQ(created.GetPosition(), 0u);
    }
    EXPECT_TRUE(Contents(missing).empty());
    {
        VFStream emptied(existing.c_str(), VFStream::CREATE, 3);
        EXPECT_EQ(emptied.GetSize(), 0u);
    }
    EXPECT_TRUE(Contents(existing).empty());
}

TEST_F(StreamTest, SizeAndPositionFollowEveryOperation) {
    std::string path = MakeFile("ten.bin", 10);
    VFStream s(path.c_str(), 2, 3);
    unsigned char buf[32] = {};
    const unsigned char five[5] = {'a', 'b', 'c', 'd', 'e'};

    // The steps share one stream and run in order, so each row starts from the size and position
    // left by the row above. Seek returns 0 both for a refused move and for a real move to the
    // start; the position column tells them apart.
    struct Step {
        const char* what;
        std::function<std::uint32_t()> op;
        std::uint32_t result, size, position;
    } steps[] = {
        {"open", [] { return 0u; }, 0, 10, 0},
        {"read 4", [&] { return s.Read(buf, 4); }, 4, 10, 4},
        {"seek end", [&] { return s.Seek(2, 0); }, 10, 10, 10},
        {"seek back 3", [&] { return s.Seek(1, -3); }, 7, 10, 7},
        {"seek before start", [&] { return s.Seek(0, -1); }, 0, 10, 7},
        {"seek unknown origin", [&] { return s.Seek(3, 1); }, 0, 10, 7},
        {"seek 8", [&] { return s.Seek(0, 8); }, 8, 10, 8},
        {"write 5", [&] { return s.Write(five, 5); }, 5, 13, 13},
        {"seek from end", [&] { return s.Seek(2, -13); }, 0, 13, 0},
        {"seek 8 again", [&] { return s.Seek(0, 8); }, 8, 13, 8},
        {"cut to 4",
         [&] {
             // Position 8 lies behind the new end, so the cut pulls it back to 4.
             s.SetSize(4);
             return 0u;
         },
         0, 4, 4},
        {"seek beyond the end", [&] { return s.Seek(0, 8); }, 8, 4, 8},
        {"grow to 20",
         [&] {
             // Growing does not move the position, which a seek had put at 8, beyond the end.
             s.SetSize(20);
             return 0u;
         },
         0, 20, 8},
        {"seek 2", [&] { return s.Seek(0, 2); }, 2, 20, 2},
        {"grow to 30",
         [&] {
             s.SetSize(30);
             return 0u;
         },
         0, 30, 2},
        {"read past end", [&] { return s.Read(buf, 30); }, 28, 30, 2},
    };
    for (const Step& st : steps) {
        EXPECT_EQ(st.op(), st.result) << st.what;
        EXPECT_EQ(s.GetSize(), st.size) << st.what;
        EXPECT_EQ(s.GetPosition(), st.position) << st.what;
    }
    // The last read got 28 of 30 bytes from position 2 and left the position there.
    std::vector<unsigned char> file = Contents(path);
    ASSERT_EQ(file.size(), 30u);
    EXPECT_EQ(file[3], 3);
    EXPECT_EQ(file[4], 0); // cut off at 4, then grown with zeros
}

TEST_F(StreamTest, ReadExactAndWriteExactThrowOnShortTransfers) {
    std::string path = MakeFile("ten.bin", 10);
    VFStream s(path.c_str(), 0, 3);
    unsigned char buf[32];
    EXPECT_EQ(s.ReadExact(buf, 4), 4u);
    EXPECT_EQ(buf[3], 3);
    // Only 6 bytes remain after position 4, so asking for 20 throws and the position does not
    // move.
    EXPECT_EQ(CodeOf([&] { s.ReadExact(buf, 20); }), 2);
    EXPECT_EQ(s.GetPosition(), 4u);
    EXPECT_EQ(s.Write(buf, 2), 0u); // read-only
    EXPECT_EQ(CodeOf([&] { s.WriteExact(buf, 2); }), 3);
    EXPECT_EQ(s.GetSize(), 10u);
    EXPECT_EQ(CodeOf([&] { s.SetSize(2); }), 7); // a read-only file cannot be cut
    EXPECT_EQ(s.GetSize(), 2u);
    EXPECT_EQ(Contents(path).size(), 10u);
}

TEST_F(StreamTest, ShortReadKeepsTheFileOffsetAtThePosition) {
    std::string path = MakeFile("ten.bin", 10);
    VFStream s(path.c_str(), 0, 3);
    unsigned char buf[32] = {};
    ASSERT_EQ(s.Read(buf, 4), 4u);
    // Returns the 6 bytes that were left, but counts as short, so the position stays 4.
    EXPECT_EQ(s.Read(buf, 20), 6u);
    EXPECT_EQ(s.GetPosition(), 4u);
    // The next read starts where the position says, not behind the bytes of the short read.
    ASSERT_EQ(s.Read(buf, 2), 2u);
    EXPECT_EQ(buf[0], 4);
    EXPECT_EQ(buf[1], 5);
    EXPECT_EQ(s.GetPosition(), 6u);
}

TEST_F(StreamTest, ShortWriteKeepsTheFileOffsetAtThePosition) {
    std::string path = MakeFile("ten.bin", 8);
    VFStream s(path.c_str(), 2, 3);
    ASSERT_EQ(s.Seek(0, 8), 8u);

    // A file size limit of 12 bytes lets only 4 of 8 bytes through.
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write come back short instead.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit drops; with the hard limit unchanged, the old value can be put back
    // without privileges.
    small.rlim_cur = 12;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const unsigned char data[8] = {10, 11, 12, 13, 14, 15, 16, 17};
    std::uint32_t written = s.Write(data, 8);
    // The limit applies to the whole process, so it is restored before the results are checked.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    // Four bytes did fit, yet the write reports 0 and the stream stays at size and position 8.
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(s.GetPosition(), 8u);
    EXPECT_EQ(s.GetSize(), 8u);
    // Starts at 8 again and covers the four bytes of the short write, giving 16. Continuing from
    // 12 would give 20.
    ASSERT_EQ(s.Write(data, 8), 8u);
    EXPECT_EQ(s.GetSize(), 16u);
    std::vector<unsigned char> file = Contents(path);
    ASSERT_EQ(file.size(), 16u);
    EXPECT_EQ(file[8], 10);
    EXPECT_EQ(file[15], 17);
}

TEST_F(StreamTest, BoundedSeekStaysInsideTheFile) {
    std::string path = MakeFile("ten.bin", 10);
    VFStream s(path.c_str(), 0, 3);
    // The end itself is a valid target, so 10 is accepted in a file of 10 bytes.
    EXPECT_EQ(s.SeekChecked(0, 10), 10u);
    EXPECT_EQ(s.SeekChecked(0, 3), 3u);
    EXPECT_EQ(s.SeekChecked(1, 7), 10u);
    EXPECT_EQ(s.SeekChecked(2, 0), 10u);
    // An unknown origin returns 0 without throwing and leaves the position alone.
    EXPECT_EQ(s.SeekChecked(7, 100), 0u);
    struct Case {
        std::int32_t origin;
        std::uint32_t offset;
    } outside[] = {{0, 11}, {1, 1}, {2, 1}, {0, 0xFFFFFFFF}};
    // The position is 10 here, so origin 1 with offset 1 asks for 11. Each refused seek throws 5
    // and moves nothing.
    for (const Case& c : outside)
        EXPECT_EQ(CodeOf([&] { s.SeekChecked(c.origin, c.offset); }), 5)
            << c.origin << "/" << c.offset;
    EXPECT_EQ(s.GetPosition(), 10u);
}

// A source that records how many bytes each read asked for.
class RecordingSource : public VStream {
public:
    explicit RecordingSource(std::uint32_t size) : m_nLeft(size) {}
    std::uint32_t Read(void* buffer, std::uint32_t n) override {
        reads.push_back(n);
        // Once the source runs out, the read is short, which is how the copy below is made to
        // fail.
        std::uint32_t k = n < m_nLeft ? n : m_nLeft;
        unsigned char* p = static_cast<unsigned char*>(buffer);
        // The pattern repeats every 251 bytes, which does not divide the pass length: byte 61440
        // is 196, so a first pass written twice would show a 0 there.
        for (std::uint32_t i = 0; i < k; ++i)
            p[i] = static_cast<unsigned char>((m_nNext++) % 251);
        m_nLeft -= k;
        return k;
    }
    std::uint32_t Write(const void*, std::uint32_t) override { return 0; }
    std::uint32_t Seek(std::int32_t, std::int32_t) override { return 0; }
    void SetSize(std::uint32_t) override {}

    std::vector<std::uint32_t> reads;

private:
    std::uint32_t m_nLeft;
    std::uint32_t m_nNext = 0;
};

TEST_F(StreamTest, CopyFromEmptiesTheTargetAndMovesInPasses) {
    std::string path = MakeFile("target.bin", 200000);
    VFStream target(path.c_str(), 2, 3);
    RecordingSource source(100000);
    EXPECT_EQ(target.CopyFrom(source, 100000), 100000u);
    // One full pass of 61440 bytes, then the remaining 38560.
    EXPECT_EQ(source.reads, (std::vector<std::uint32_t>{61440, 38560}));
    EXPECT_EQ(target.GetSize(), 100000u);
    std::vector<unsigned char> file = Contents(path);
    ASSERT_EQ(file.size(), 100000u);
    EXPECT_EQ(file[0], 0);
    EXPECT_EQ(file[61440], 61440 % 251);
    EXPECT_EQ(file[99999], 99999 % 251);

    RecordingSource tooShort(10);
    EXPECT_EQ(CodeOf([&] { target.CopyFrom(tooShort, 20); }), 2);
    // The target was emptied before the short read threw, and none of the 10 bytes was written.
    EXPECT_EQ(target.GetSize(), 0u);
}

} // namespace
