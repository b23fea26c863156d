// The archive reader allocates by what the archive really holds, not by the sizes its
// directory claims. This program counts the largest single allocation.
#include "PlzFixtures.h"

#include "loads/EncryptedZip.h"
#include "platform/Encoding.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> g_largest{0};
}

void* operator new(size_t n) {
    size_t seen = g_largest.load();
    while (n > seen && !g_largest.compare_exchange_weak(seen, n)) {
    }
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

using namespace plztest;

namespace {

uint32_t Le32At(const std::string& b, size_t at) {
    return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

void PutLe32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i));
}

// Changes the sizes the local header and the central directory give for the one entry.
void ClaimSizes(std::string& zip, uint32_t compressed, uint32_t uncompressed) {
    ASSERT_EQ(Le32At(zip, 0), 0x04034b50u);
    PutLe32(zip, 18, compressed);
    PutLe32(zip, 22, uncompressed);
    const size_t central = zip.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    PutLe32(zip, central + 20, compressed);
    PutLe32(zip, central + 24, uncompressed);
}

TEST(PlzArchiveSize, ClaimedSizesDoNotDecideTheAllocation) {
    PlzHome home;
    const std::string file = home.root + "/payload.bin";
    std::string payload;
    for (int i = 0; payload.size() < (1u << 20); ++i)
        payload += "Zeile " + std::to_string(i) + " Straße\n";
    ScopedTestHome::WriteFile(file, payload);
    const std::string archive = home.root + "/kavero.data";
    ASSERT_TRUE(MakeArchive(archive, file, "kavero.dat", "wsbz"));
    const std::string good = ScopedTestHome::ReadFile(archive);
    const uint32_t packed = Le32At(good, 18);
    ASSERT_LT(packed * 3u, payload.size()) << "the payload packs well";

    const size_t limit = 32u << 20;
    struct Case {
        const char* name;
        uint32_t compressed, uncompressed;
    };
    const Case cases[] = {
        // A small archive that claims 30 MB of packed data.
        {"packed size beyond the archive", 30000000, 30000000},
        // Plausible for deflate, but the data unpack to far less.
        {"unpacks to less than claimed", packed, 30000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = good;
        ClaimSizes(bytes, c.compressed, c.uncompressed);
        ScopedTestHome::WriteFile(archive, bytes);
        std::vector<uint8_t> out;
        g_largest = 0;
        const ZipReadResult r =
            ReadEncryptedZipEntry(CString(Utf8ToWide(archive)), "kavero.dat", "wsbz", limit, out);
        const size_t largest = g_largest;
        EXPECT_NE(r, ZipReadResult::kOk);
        EXPECT_TRUE(out.empty());
        EXPECT_LT(largest, 4u * payload.size()) << largest << " bytes at once";
    }
    // The real archive still reads.
    ScopedTestHome::WriteFile(archive, good);
    std::vector<uint8_t> out;
    EXPECT_EQ(ReadEncryptedZipEntry(CString(Utf8ToWide(archive)), "kavero.dat", "wsbz", limit, out),
              ZipReadResult::kOk);
    EXPECT_EQ(out.size(), payload.size());
}

} // namespace
