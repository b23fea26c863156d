// The profile data file: archive layout, damaged files, pictures and their placement.
#include "data/tools/PngWriter.h"
#include "database/KaveroDataFile.h"
#include "platform/Dib.h"
#include "platform/Encoding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// Makes a palette picture with 8 bits per pixel whose rows alternate between white and black. The
// pixel bytes are palette indices, so with two colours only 0 and 1 are allowed.
std::vector<uint8_t> SmallPng(int width, int height) {
    PngImage img;
    img.width = width;
    img.height = height;
    img.colorType = 3;
    img.bitDepth = 8;
    img.palette = {{255, 255, 255}, {0, 0, 0}};
    for (int y = 0; y < height; ++y)
        img.rows.push_back(std::vector<uint8_t>(width, static_cast<uint8_t>(y % 2)));
    return EncodePng(img);
}

// The other three measures are multiples of ae, so for any ae but 0 all four differ and exchanged
// fields show up in a comparison. text4 and the picture are left for the caller to set.
CKaveroDataRecord Record(const wchar_t* serie, const wchar_t* art, double ae) {
    CKaveroDataRecord r;
    r.serie = serie;
    r.artikelNr = art;
    r.profilart = L"1";
    r.ae = ae;
    r.we = ae * 2;
    r.ie = ae * 3;
    r.iy = ae * 4;
    r.ph = L"50";
    return r;
}

// The doubles are compared exactly, without a tolerance, because the archive carries all 8 bytes
// of each.
void ExpectSameRecord(const CKaveroDataRecord& a, const CKaveroDataRecord& b) {
    EXPECT_EQ(a.serie, b.serie);
    EXPECT_EQ(a.artikelNr, b.artikelNr);
    EXPECT_EQ(a.profilart, b.profilart);
    EXPECT_EQ(a.text4, b.text4);
    EXPECT_EQ(a.ae, b.ae);
    EXPECT_EQ(a.we, b.we);
    EXPECT_EQ(a.ie, b.ie);
    EXPECT_EQ(a.iy, b.iy);
    EXPECT_EQ(a.ph, b.ph);
    EXPECT_EQ(a.imageLength, b.imageLength);
    EXPECT_EQ(a.image, b.image);
}

// Low byte first: 300, which is 0x012C, becomes 2C 01.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
// Overwrites four existing bytes and does not grow the buffer, so at + 3 must lie inside it.
void Set32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}
// Introduces a class: the marker 0xFFFF, the schema, the length of the name and the name without a
// terminating zero. For "CKaveroDataRecord" that is 6 + 17 = 23 bytes.
void PutClassTag(std::vector<uint8_t>& b, uint16_t schema, const char* name) {
    Put16(b, 0xFFFF);
    Put16(b, schema);
    Put16(b, static_cast<uint16_t>(std::strlen(name)));
    b.insert(b.end(), name, name + std::strlen(name));
}
// An 8-bit text of the archive.
void PutAnsi(std::vector<uint8_t>& b, const std::string& s) {
    // Lengths up to 254 fit in the single byte. 255 is the marker for a 16-bit length, so a text
    // of 255 characters already needs the long form, and 300 is written as FF 2C 01.
    if (s.size() < 0xFF) {
        b.push_back(static_cast<uint8_t>(s.size()));
    } else {
        b.push_back(0xFF);
        Put16(b, static_cast<uint16_t>(s.size()));
    }
    b.insert(b.end(), s.begin(), s.end());
}
void PutDouble(std::vector<uint8_t>& b, double v) {
    uint8_t d[8];
    std::memcpy(d, &v, 8);
    b.insert(b.end(), d, d + 8);
}

TEST(KaveroDataFile, WrittenFileReadsBackRecordByRecord) {
    CKaveroDataFile out;
    // Blanks at both ends and a letter outside ASCII have to survive the round trip.
    CKaveroDataRecord a = Record(L"  Fassade \u00dc 50 ", L"F-50.100", 12.3456);
    a.text4 = L"frei";
    a.SetImage(SmallPng(30, 20));
    CKaveroDataRecord b = Record(L"", L"", -0.5); // empty texts, no picture
    b.profilart = L"";
    // 300 characters go beyond the one-byte length, so this text exercises the long form in UTF-16
    // as well.
    CKaveroDataRecord c = Record(std::wstring(300, L'x').c_str(), L"\u20ac-1", 1e10);
    c.imageLength = -5; // no picture either
    CKaveroDataRecord d = Record(L"Dach", L"D-1", 3.0);
    d.SetImage(SmallPng(4, 4));
    for (const auto* r : {&a, &b, &c, &d})
        out.Add(*r);

    const auto path = std::filesystem::temp_directory_path() / "kv_roundtrip.sdb";
    ASSERT_TRUE(out.Write(CString(path.wstring())));
    CKaveroDataFile in;
    ASSERT_EQ(in.Read(CString(path.wstring())), CKaveroDataFile::readOk);
    std::filesystem::remove(path);
    // A fatal check, since GetAt in the loop below relies on both files having the same number of
    // records.
    ASSERT_EQ(in.GetSize(), out.GetSize());
    for (int i = 0; i < out.GetSize(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameRecord(in.GetAt(i), out.GetAt(i));
    }
    EXPECT_TRUE(in.GetAt(0).HasImage());
    EXPECT_FALSE(in.GetAt(1).HasImage());
    EXPECT_FALSE(in.GetAt(2).HasImage());

    // The file's layout: count, the class tag, then the first text in UTF-16.
    std::vector<uint8_t> bytes = out.Store();
    const uint8_t head[] = {4,   0,   0xFF, 0xFF, 1,    0,    17,  0,   'C', 'K', 'a',
                            'v', 'e', 'r',  'o',  'D',  'a',  't', 'a', 'R', 'e', 'c',
                            'o', 'r', 'd',  0xFF, 0xFE, 0xFF, 15,  ' ', 0};
    // Has to come first: the range below would otherwise reach beyond the end of a shorter buffer.
    ASSERT_GE(bytes.size(), sizeof(head));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + sizeof(head)),
              std::vector<uint8_t>(head, head + sizeof(head)));
}

TEST(KaveroDataFile, CountsOf0xFFFFAndMoreUseTheLongForm) {
    CKaveroDataFile out;
    // 0xFFFF is the smallest count that needs the long form, because that value itself serves as
    // the marker in the short one.
    for (int i = 0; i < 0xFFFF; ++i)
        out.Add(Record(L"S", std::to_wstring(i).c_str(), i));
    std::vector<uint8_t> bytes = out.Store();
    // The marker FF FF is followed by the count in 32 bits, low byte first: FF FF 00 00 is 65535.
    const uint8_t head[] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6),
              std::vector<uint8_t>(head, head + 6));
    CKaveroDataFile in;
    ASSERT_EQ(in.Read(bytes.data(), bytes.size()), CKaveroDataFile::readOk);
    ASSERT_EQ(in.GetSize(), 0xFFFF);
    EXPECT_EQ(in.GetAt(0xFFFE).artikelNr, L"65534");
    EXPECT_EQ(in.GetAt(0xFFFE).ae, 65534.0);
}

TEST(KaveroDataFile, ReadsEightBitTexts) {
    std::vector<uint8_t> b;
    Put16(b, 1);
    PutClassTag(b, 1, "CKaveroDataRecord");
    // In code page 1252 the byte FC is the letter u with diaeresis, which the reader has to turn
    // into U+00FC.
    PutAnsi(b, "Fl\xFC"
               "gel 60");
    PutAnsi(b, std::string(300, 'A'));
    PutAnsi(b, "2");
    PutAnsi(b, "");
    // The measures follow the four texts in the order ae, we, ie, iy. Four different values make
    // sure that the checks of we (second) and iy (fourth) notice a shift.
    for (double v : {1.5, 2.5, 3.5, 4.5})
        PutDouble(b, v);
    PutAnsi(b, "60");
    Put32(b, 3);
    // Three bytes that form no picture are enough: Read takes them over by length and does not
    // decode them.
    b.insert(b.end(), {1, 2, 3});

    CKaveroDataFile f;
    ASSERT_EQ(f.Read(b.data(), b.size()), CKaveroDataFile::readOk);
    ASSERT_EQ(f.GetSize(), 1);
    const CKaveroDataRecord& r = f.GetAt(0);
    EXPECT_EQ(r.serie, L"Fl\u00fcgel 60");
    EXPECT_EQ(r.artikelNr, CString(std::wstring(300, L'A')));
    EXPECT_EQ(r.profilart, L"2");
    EXPECT_EQ(r.we, 2.5);
    EXPECT_EQ(r.iy, 4.5);
    EXPECT_EQ(r.ph, L"60");
    EXPECT_EQ(r.image, (std::vector<uint8_t>{1, 2, 3}));
}

TEST(KaveroDataFile, ASchemaOtherThanOneIsUnreadable) {
    CKaveroDataFile out;
    out.Add(Record(L"A", L"1", 1));
    out.Add(Record(L"B", L"2", 2));
    std::vector<uint8_t> bytes = out.Store();
    // Two bytes of count and two of marker come first, so offset 4 is the schema's low byte.
    bytes[4] = 2; // the class tag's schema

    CKaveroDataFile f;
    // A record is already present, so the test can see that a failed Read leaves the former
    // content alone.
    f.Add(Record(L"before", L"0", 0));
    EXPECT_EQ(f.Read(bytes.data(), bytes.size()), CKaveroDataFile::readUnknownSchema);
    ASSERT_EQ(f.GetSize(), 1);
    EXPECT_EQ(f.GetAt(0).serie, L"before");
}

TEST(KaveroDataFile, DamagedFilesAreFormatErrorsAndChangeNothing) {
    CKaveroDataFile out;
    CKaveroDataRecord a = Record(L"A", L"1", 1);
    a.SetImage({9, 8, 7, 6});
    out.Add(a);
    out.Add(Record(L"B", L"2", 2));
    const std::vector<uint8_t> good = out.Store();
    // Count, class tag; then "A", "1", "1", "" in UTF-16, four doubles and "50".
    const size_t firstText = 2 + 6 + 17;
    // A UTF-16 text takes 3 marker bytes, 1 length byte and 2 bytes per character: 6 for "A", 4
    // for an empty text, 8 for "50". With firstText at 25 the picture length lies at offset 87.
    const size_t imageLength = firstText + 6 + 6 + 6 + 4 + 4 * 8 + 8;

    CKaveroDataFile f;
    f.Add(Record(L"before", L"0", 0));
    // All cases share one f, so each also shows that the failed reads before it left the record in
    // place.
    auto expectFormatError = [&](const std::vector<uint8_t>& bytes) {
        EXPECT_EQ(f.Read(bytes.data(), bytes.size()), CKaveroDataFile::readFormatError);
        ASSERT_EQ(f.GetSize(), 1);
        EXPECT_EQ(f.GetAt(0).serie, L"before");
    };

    // Every truncation of the file.
    for (size_t n = 0; n < good.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "cut after " << n << " bytes");
        expectFormatError(std::vector<uint8_t>(good.begin(), good.begin() + n));
    }
    {
        SCOPED_TRACE("a count the bytes cannot hold");
        // Replaces the short count by the long form with 4294967280 records, while the bytes
        // behind it still hold only two.
        std::vector<uint8_t> b = {0xFF, 0xFF};
        Put32(b, 0xFFFFFFF0u);
        b.insert(b.end(), good.begin() + 2, good.end());
        expectFormatError(b);
    }
    {
        SCOPED_TRACE("a text longer than the bytes left");
        std::vector<uint8_t> b = good;
        // The length changes from 1 to the marker for a 16-bit length, and the inserted F0 00
        // claims 240 characters, that is 480 bytes.
        b[firstText + 3] = 0xFF; // the length byte behind the UTF-16 marker
        b.insert(b.begin() + firstText + 4, {0xF0, 0x00});
        expectFormatError(b);
    }
    {
        SCOPED_TRACE("a picture longer than the bytes left");
        std::vector<uint8_t> b = good;
        // Proves that the computed offset really hits the length of the 4-byte picture before it
        // is overwritten.
        ASSERT_EQ(b[imageLength], 4);
        // The largest positive 32-bit value, because a negative length would mean no picture
        // instead of a damaged one.
        Set32(b, imageLength, 0x7FFFFFFF);
        expectFormatError(b);
    }
    {
        SCOPED_TRACE("another class");
        std::vector<uint8_t> b = good;
        // Offset 24 is the last letter of the class name, so the name's length stays right and
        // only its text differs.
        b[2 + 6 + 16] = 'X';
        expectFormatError(b);
    }
    {
        SCOPED_TRACE("no new-class tag");
        std::vector<uint8_t> b = good;
        // Puts 0x8001 where the marker 0xFFFF belongs, at the first record, when no class has been
        // introduced yet.
        b[2] = 0x01;
        b[3] = 0x80;
        expectFormatError(b);
    }
    EXPECT_EQ(f.Read(CString(L"/nonexistent/kv.sdb")), CKaveroDataFile::readCannotOpen);
    EXPECT_EQ(f.GetSize(), 1);
}

TEST(KaveroDataRecord, PictureIsFittedAndCentred) {
    struct Case {
        const char* name;
        int bw, bh;
        PictureRect target;
        bool printing;
        PictureRect expected;
    };
    // On screen a picture that fits keeps its size: 100 x 50 in 200 x 200 starts at 10 + 100 / 2 =
    // 60 and 20 + 150 / 2 = 95. Printing enlarges it to 200 x 100. If only the height is too
    // small, 40 gives a width of 80, centred at 35. Halves are cut: (200 - 45) / 2 gives 77. In
    // the last case 3 * 10 / 7 gives a width of 4.
    const Case cases[] = {
        {"fits on screen: 1:1", 100, 50, {10, 20, 210, 220}, false, {60, 95, 160, 145}},
        {"printing: fitted", 100, 50, {10, 20, 210, 220}, true, {10, 70, 210, 170}},
        {"target too low", 100, 50, {0, 0, 150, 40}, false, {35, 0, 115, 40}},
        {"target too narrow", 100, 50, {0, 0, 90, 200}, false, {0, 77, 90, 122}},
        {"exact fit", 100, 50, {0, 0, 100, 50}, false, {0, 0, 100, 50}},
        {"sides cut toward zero", 3, 7, {0, 0, 10, 10}, true, {3, 0, 7, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureRect d;
        ASSERT_TRUE(FitPicture(c.bw, c.bh, c.target, c.printing, d));
        EXPECT_EQ(d.left, c.expected.left);
        EXPECT_EQ(d.top, c.expected.top);
        EXPECT_EQ(d.right, c.expected.right);
        EXPECT_EQ(d.bottom, c.expected.bottom);
    }
    PictureRect d;
    // A target without width, one whose right side lies left of its left side, and a picture
    // without width are refused, not turned into an empty rectangle.
    EXPECT_FALSE(FitPicture(100, 50, {0, 0, 0, 100}, true, d));
    EXPECT_FALSE(FitPicture(100, 50, {10, 10, 5, 50}, false, d));
    EXPECT_FALSE(FitPicture(0, 50, {0, 0, 100, 100}, false, d));
}

TEST(KaveroDataRecord, DecodesOnlyARealPicture) {
    CDib dib;
    CKaveroDataRecord r;
    EXPECT_FALSE(r.DecodeImage(dib));
    // The length is valid here and only the bytes are no picture, so the decoding itself has to
    // fail and leave the bitmap empty.
    r.SetImage({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_FALSE(r.DecodeImage(dib));
    EXPECT_TRUE(dib.IsEmpty());
    r.SetImage(SmallPng(30, 20));
    ASSERT_TRUE(r.DecodeImage(dib));
    EXPECT_EQ(dib.GetWidth(), 30);
    EXPECT_EQ(dib.GetHeight(), 20);
    EXPECT_EQ(dib.GetBitsPerPixel(), 8);
    r.imageLength = 0; // bytes without a length count as no picture
    EXPECT_FALSE(r.DecodeImage(dib));
}

} // namespace
