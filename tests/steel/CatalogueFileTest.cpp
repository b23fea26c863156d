/*
 * Builds catalogue files byte by byte from plain entries, puts them into a temporary home folder
 * and checks what the loader accepts, what it refuses and what a save writes back. Expected bytes
 * come from helpers separate from the production writer, so reading and writing are each held to
 * the layout and not just to each other. A loaded list holds raw item pointers: they must be
 * destroyed, or handed to a save, which destroys the items and empties the list even when it
 * fails. A CMontanCatalogue also acts when it goes out of scope, so the tests close its block
 * before they look at the file.
 */
#include "core/PathManager.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "steel/ItemTRProfil.h"
#include "steel/MontanCatalogue.h"
#include "steel/MosItems.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sys/stat.h>

namespace {

// The cast to unsigned keeps the shifts free of sign extension, and the order does not depend on
// the host. 27 gives 1B 00 00 00, −2 gives FE FF FF FF.
std::string Le32(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    char b[4] = {char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
    return std::string(b, 4);
}

// Copies the double as it lies in memory, so unlike Le32 this is little-endian only on a
// little-endian host.
std::string Le64(double d) {
    char b[8];
    std::memcpy(b, &d, 8);
    return std::string(b, 8);
}

// Adds a zero high byte to each character, which is right for ASCII only. "AB" becomes 41 00 42
// 00, with no terminator.
std::string Utf16(const std::string& ascii) {
    std::string s;
    for (char c : ascii) {
        s += c;
        s += '\0';
    }
    return s;
}

// Fields are raw integers rather than checked items, so that an entry can also carry values the
// loader must refuse.
struct Entry {
    int32_t type;
    std::string article; // ASCII
    double depth;
    int32_t width, material, flange, web, bar;
};

// The article length counts bytes, not characters: "K-50" is stored as length 8, and its whole
// record takes 4 + 4 + 8 + 8 + 16 = 40 bytes.
std::string Bytes(const Entry& e) {
    std::string s = Le32(e.type) + Le32(int32_t(2 * e.article.size())) + Utf16(e.article) +
                    Le64(e.depth) + Le32(e.width) + Le32(e.material) + Le32(e.flange) + Le32(e.web);
    // For the other kinds the bar field never reaches the file.
    if (e.type == MOS_TR)
        s += Le32(e.bar);
    return s;
}

// One entry of every kind, in type order.
const Entry kAllKinds[] = {
    {MOS_KASTEN, "K-50", 150.0, 1, 1, 4, 2, 0}, {MOS_U, "", 90.5, 1, 2, 9, 8, 0},
    {MOS_T, "T", 80.0, 1, 0, 0, 5, 0},          {MOS_DOPPEL_T, "411450", 200.0, 0, 3, 8, 1, 0},
    {MOS_TR, "TR 36", 120.0, 1, 3, 5, 1, 2},
};

// The count always matches the entries; files with a wrong count have to be put together by hand.
std::string FileOf(const std::vector<Entry>& entries, int32_t version = 27) {
    std::string s = Le32(version) + Le32(int32_t(entries.size()));
    for (const auto& e : entries)
        s += Bytes(e);
    return s;
}

std::string AllKindsFile() {
    return FileOf(std::vector<Entry>(std::begin(kAllKinds), std::end(kAllKinds)));
}

// Loads the file, counts its items and destroys them again.
size_t LoadedCount(const CString& path) {
    // Without a failure flag a refused file counts as 0, the same as an empty catalogue.
    MontanCatalogue list = LoadMontanCatalogue(path, nullptr);
    size_t n = list.size();
    for (mos::IItem* item : list)
        item->Destroy();
    return n;
}

class CatalogueFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The trailing slash belongs to dir, because file names are appended to it directly.
        dir = home.root + "/data/";
        ScopedTestHome::Run("mkdir -p '" + dir + "'");
        path = dir + "vededuzera.dat";
    }
    CString P() const { return CString(path.c_str()); }
    void Write(const std::string& bytes) const { ScopedTestHome::WriteFile(path, bytes); }
    std::string Read() const { return ScopedTestHome::ReadFile(path); }
    // Lists everything in the folder, so a temporary file left by a save shows up as an extra
    // name.
    std::vector<CString> Files() const { return FindFiles(CString(dir.c_str()), L"*"); }

    // The file refuses to load, and a catalogue made on it leaves it as it was.
    void ExpectRefused(const std::string& bytes, const std::string& what) {
        SCOPED_TRACE(what);
        Write(bytes);
        // Starts at the opposite of the expected value, so the loader must really set it.
        bool failed = false;
        MontanCatalogue list = LoadMontanCatalogue(P(), &failed);
        EXPECT_TRUE(list.empty());
        EXPECT_TRUE(failed);
        {
            // The block ends before the file is compared, so a write from the destructor would be
            // noticed too.
            CMontanCatalogue c(P());
            EXPECT_TRUE(c.LoadFailed());
            EXPECT_TRUE(c.Items().empty());
            EXPECT_FALSE(c.SaveOnce());
        }
        EXPECT_EQ(Read(), bytes);
    }

    ScopedTestHome home;
    std::string dir, path;
};

TEST_F(CatalogueFile, EveryKindRoundTrips) {
    Write(AllKindsFile());
    // Starts true to prove that a successful load clears the flag.
    bool failed = true;
    MontanCatalogue list = LoadMontanCatalogue(P(), &failed);
    EXPECT_FALSE(failed);
    ASSERT_EQ(list.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const Entry& e = kAllKinds[i];
        const mos::IItem* item = list[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(item->GetType(), e.type);
        EXPECT_EQ(item->GetArticleNumber(), std::wstring(e.article.begin(), e.article.end()));
        EXPECT_DOUBLE_EQ(item->GetDepth(), e.depth);
        EXPECT_EQ(item->GetWidthIndex(), e.width);
        EXPECT_EQ(item->GetMaterial(), e.material);
        EXPECT_EQ(item->GetFlangeIndex(), e.flange);
        EXPECT_EQ(item->GetWebIndex(), e.web);
    }
    // The bar index exists only on the TR class, hence the cast; it relies on the TR being the
    // last entry.
    EXPECT_EQ(dynamic_cast<const mos::CItemTRProfil*>(list[4])->GetBarIndex(), 2);

    // Written back byte for byte, through a temporary file that does not stay behind.
    ScopedTestHome::Run("rm -f '" + path + "'");
    // The old file was removed just before, so the bytes read below can come only from this save.
    EXPECT_TRUE(SaveMontanCatalogue(list, P()));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Read(), AllKindsFile());
    EXPECT_EQ(Files(), std::vector<CString>{L"vededuzera.dat"});
}

TEST_F(CatalogueFile, RecordLayout) {
    // A box "AB" takes 4 (type) + 4 + 4 (article) + 8 (depth) + 16 (indexes); an empty
    // article number takes 4 bytes; a TR adds its bar index.
    MontanCatalogue list;
    mos::IItem* box = CreateMosItem(MOS_KASTEN);
    box->SetArticleNumber(L"AB");
    list.push_back(box);
    mos::IItem* tr = CreateMosItem(MOS_TR);
    tr->SetArticleNumber(L"");
    list.push_back(tr);
    ASSERT_TRUE(SaveMontanCatalogue(list, P()));
    // Everything but the article number is what CreateMosItem sets: depth 100, width and material
    // 0, flange 3, and web 3 for the box but 1 for the TR.
    std::string expected =
        FileOf({{MOS_KASTEN, "AB", 100.0, 0, 0, 3, 3, 0}, {MOS_TR, "", 100.0, 0, 0, 3, 1, 0}});
    EXPECT_EQ(Read(), expected);
    // Header 8; box 4 + 4 + 4 + 8 + 16 = 36; TR 4 + 4 + 0 + 8 + 16 + 4 = 36. The bar index makes
    // up for the missing text.
    EXPECT_EQ(expected.size(), 8u + 36u + 36u);

    // Non-ASCII text travels as UTF-16LE.
    mos::IItem* u = CreateMosItem(MOS_U);
    u->SetArticleNumber(L"Übergang ß");
    // The first save emptied the list, so this item is alone in the second file.
    list.push_back(u);
    ASSERT_TRUE(SaveMontanCatalogue(list, P()));
    MontanCatalogue back = LoadMontanCatalogue(P(), nullptr);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->GetArticleNumber(), L"Übergang ß");
    // Saved under another name just to have the items destroyed.
    SaveMontanCatalogue(back, CString((dir + "other.dat").c_str()));
}

TEST_F(CatalogueFile, FirstRunAndVersions) {
    // No file: an empty catalogue that may be written; it then holds version 27 and count 0.
    {
        CMontanCatalogue c(P());
        EXPECT_FALSE(c.LoadFailed());
        EXPECT_TRUE(c.Items().empty());
    }
    // Nobody called a save here; the catalogue object wrote the file itself by the end of its
    // block.
    EXPECT_EQ(Read(), Le32(27) + Le32(0));

    // Older versions are read as usual.
    std::vector<Entry> one{kAllKinds[3]};
    Write(FileOf(one, 26));
    EXPECT_EQ(LoadedCount(P()), 1u);
    {
        CMontanCatalogue c(P());
        ASSERT_EQ(c.Items().size(), 1u);
        // The catalogue takes over the new item and destroys it when saving.
        c.Items().push_back(CreateMosItem(MOS_T));
        EXPECT_TRUE(c.SaveOnce());
        EXPECT_FALSE(c.SaveOnce()); // only once: the second call would write an empty list
    }
    // Read after the object is gone: its destructor must not have written the emptied list over
    // the two entries.
    EXPECT_EQ(LoadedCount(P()), 2u);

    // A newer version is refused and kept.
    ExpectRefused(FileOf(one, 28), "version 28");
}

TEST_F(CatalogueFile, TruncatedAtEveryOffset) {
    const std::string whole = AllKindsFile();
    // Cut 0 is an empty file, which is refused although a missing one is not. Cut 48 ends exactly
    // after the first record (8 + 40), where only the count of 5 shows that entries are lacking.
    for (size_t cut = 0; cut < whole.size(); ++cut)
        ExpectRefused(whole.substr(0, cut), "cut at " + std::to_string(cut));
    Write(whole);
    bool failed = true;
    MontanCatalogue list = LoadMontanCatalogue(P(), &failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(list.size(), 5u);
    SaveMontanCatalogue(list, P());
}

TEST_F(CatalogueFile, DamagedFilesAreRefused) {
    std::vector<Entry> all(std::begin(kAllKinds), std::end(kAllKinds));
    std::string body;
    for (const auto& e : all)
        body += Bytes(e);
    // Counts beyond the file.
    ExpectRefused(Le32(27) + Le32(-1), "count 0xFFFFFFFF, nothing after it");
    ExpectRefused(Le32(27) + Le32(-1) + body, "count 0xFFFFFFFF");
    // The five complete entries are not kept when the sixth is missing.
    ExpectRefused(Le32(27) + Le32(6) + body, "count one beyond the entries");
    ExpectRefused(Le32(27) + Le32(1 << 30) + body, "count 2^30");

    // A valid box comes first, so the loader has already read an item when it meets the bad one
    // and must still return an empty list.
    auto withEntry = [&](Entry e) {
        std::vector<Entry> v{kAllKinds[0], e};
        return FileOf(v);
    };
    Entry box = kAllKinds[0];
    Entry tr = kAllKinds[4];
    // The index rows sit just outside what kAllKinds uses: width 1, material 3, flange 9 and bar 2
    // load. Flange index 3 is 10 mm, so the two H rows leave 15 − 20 = −5 mm and 20 − 20 = 0 mm of
    // web; zero is refused like a negative height.
    struct {
        const char* what;
        Entry e;
    } bad[] = {
        {"type 5", {5, "X", 100, 0, 0, 3, 3, 0}},
        {"type -1", {-1, "X", 100, 0, 0, 3, 3, 0}},
        {"width 2", {box.type, "X", 100, 2, 0, 3, 3, 0}},
        {"width -1", {box.type, "X", 100, -1, 0, 3, 3, 0}},
        {"material 4", {box.type, "X", 100, 0, 4, 3, 3, 0}},
        {"material -1", {box.type, "X", 100, 0, -1, 3, 3, 0}},
        {"flange 10", {box.type, "X", 100, 0, 0, 10, 3, 0}},
        {"web -1", {box.type, "X", 100, 0, 0, 3, -1, 0}},
        {"bar 3", {tr.type, "X", 100, 0, 0, 3, 1, 3}},
        {"bar -1", {tr.type, "X", 100, 0, 0, 3, 1, -1}},
        {"depth no number",
         {box.type, "X", std::numeric_limits<double>::quiet_NaN(), 0, 0, 3, 3, 0}},
        {"depth infinite", {box.type, "X", std::numeric_limits<double>::infinity(), 0, 0, 3, 3, 0}},
        {"depth 0", {box.type, "X", 0.0, 0, 0, 3, 3, 0}},
        // Sections that cannot exist: no web height, or no width between or beside the webs.
        {"H of depth 15 with 10 mm flanges", {MOS_DOPPEL_T, "X", 15, 0, 0, 3, 3, 0}},
        {"H whose flanges fill the depth", {MOS_DOPPEL_T, "X", 20, 0, 0, 3, 3, 0}},
        {"T whose flange fills the depth", {MOS_T, "X", 10, 0, 0, 3, 3, 0}},
        {"TR whose bar is larger than the section", {MOS_TR, "X", 40, 0, 0, 3, 1, 2}},
        {"U whose legs fill the width", {MOS_U, "X", 100, 0, 0, 3, 8, 0}},
        {"box whose walls fill the width", {MOS_KASTEN, "X", 100, 1, 2, 3, 9, 0}},
    };
    for (const auto& b : bad)
        ExpectRefused(withEntry(b.e), b.what);

    // Article lengths: odd, negative, beyond the file.
    std::string head = Le32(27) + Le32(1) + Le32(MOS_KASTEN);
    std::string rest = Le64(100) + Le32(0) + Le32(0) + Le32(3) + Le32(3);
    ExpectRefused(head + Le32(3) + "A\0B" + rest, "odd article length");
    ExpectRefused(head + Le32(int32_t(0x80000000u)) + rest, "negative article length");
    ExpectRefused(head + Le32(1000) + "A\0" + rest, "article beyond the file");
    // −2 is even, so a test for odd lengths alone would let it through.
    ExpectRefused(head + Le32(-2) + rest, "article length -2");
}

TEST_F(CatalogueFile, SaveFailuresLeaveNothingHalfWritten) {
    // The folder is missing: nothing is written, the items are destroyed anyway.
    MontanCatalogue list{CreateMosItem(MOS_U), CreateMosItem(MOS_TR)};
    CString missing((home.root + "/nowhere/vededuzera.dat").c_str());
    EXPECT_FALSE(SaveMontanCatalogue(list, missing));
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(FileExists(missing));

    // The target cannot be replaced (a folder of that name): the temporary file goes away.
    ScopedTestHome::Run("mkdir -p '" + path + "'");
    list.push_back(CreateMosItem(MOS_KASTEN));
    EXPECT_FALSE(SaveMontanCatalogue(list, P()));
    EXPECT_TRUE(list.empty());
    // The one name is the blocking folder itself; a leftover temporary file would be a second.
    EXPECT_EQ(Files(), std::vector<CString>{L"vededuzera.dat"});
    EXPECT_TRUE(DirectoryExists(P()));
}

// The catalogue keeps its file's mode; a write-protected file is left whole and the user is
// told at program end that the session's profiles could not be kept.
TEST_F(CatalogueFile, SavingKeepsTheModeAndReportsAWriteProtectedFile) {
    Write(AllKindsFile());
    ::chmod(path.c_str(), 0640);
    {
        CMontanCatalogue c(P());
        ASSERT_EQ(c.Items().size(), 5u);
        EXPECT_TRUE(c.SaveOnce());
    }
    EXPECT_EQ(Read(), AllKindsFile());
    struct stat st {};
    ::stat(path.c_str(), &st);
    // The mask drops the file type, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    std::vector<CString> messages;
    // The handler refers to the local messages, so the previous one must be put back before the
    // test ends.
    MessageBoxHandler previous =
        SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
            messages.push_back(text);
            return IDOK;
        });
    {
        CMontanCatalogue c(P());
        ::chmod(path.c_str(), 0444);
        // A separate list, because the write consumes its items and c still needs its own.
        MontanCatalogue fewer = LoadMontanCatalogue(P(), nullptr);
        EXPECT_EQ(WriteMontanCatalogue(fewer, P()), SafeWriteResult::kReadOnly);
        EXPECT_TRUE(fewer.empty());
        c.SaveOnceReporting();
        EXPECT_EQ(c.GetSaveResult(), SafeWriteResult::kReadOnly);
        c.SaveOnceReporting(); // saved once: nothing more
    }
    SetMessageBoxHandler(previous);
    // One message in all: WriteMontanCatalogue only returns its result, and neither the second
    // call nor the destructor of c reports again.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              CString(L"Der Stahlprofil-Katalog konnte nicht gespeichert werden: die "
                      L"Datei \"") +
                  P() + L"\" ist schreibgeschützt. Die Änderungen dieser Sitzung gehen verloren.");
    EXPECT_EQ(Read(), AllKindsFile());
    EXPECT_EQ(Files(), std::vector<CString>{L"vededuzera.dat"});
}

TEST_F(CatalogueFile, ReadExactOrThrowAndFileName) {
    Write("abc");
    CFile f;
    ASSERT_TRUE(f.Open(P(), CFile::modeRead));
    char buf[4];
    EXPECT_NO_THROW(ReadExactOrThrow(f, buf, 2));
    try {
        // One of the three bytes is left, so a request for two must throw instead of returning a
        // short read.
        ReadExactOrThrow(f, buf, 2);
        FAIL() << "no exception";
    } catch (const char* text) {
        // The exception is a plain character pointer, which a handler for std::exception would not
        // catch.
        EXPECT_STREQ(text, "failed");
    }
    f.Close();
    CString name = GetMontanCatalogueFileName();
    CString folder = pm::CPathManager::GetInstance().GetUserDataDir();
    EXPECT_EQ(name, folder + L"vededuzera.dat");
}

} // namespace
