/*
 * Checks the byte format that CArchive writes and reads: text, numbers, counts, double arrays,
 * framed objects and storing through a CFile. Most tests store values into a byte vector or write
 * the bytes out by hand, compare them with a literal layout and load them back, so a change of
 * format shows up as a changed byte. Small CObject classes supply records for the framing, and
 * CauseOf turns a refused load into its cause number. Classes and objects share one running index,
 * so adding or moving an object in a test shifts the tags after it.
 */
#include "platform/Archive.h"
#include "platform/File.h"
#include "platform/System.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Small serializable classes to exercise the object framing.
class CArcItem : public CObject {
    DECLARE_SERIAL(CArcItem)
public:
    // The record is the four bytes of m_value. The schema is asked for only while loading, so
    // m_seenSchema stays 0 in an object that was merely stored.
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_value;
        } else {
            m_seenSchema = ar.GetObjectSchema();
            ar >> m_value;
        }
    }
    DWORD m_value = 0;
    UINT m_seenSchema = 0;
};
IMPLEMENT_SERIAL(CArcItem, CObject, 1)

class CArcItemV : public CArcItem {
    // Inherits Serialize, so its record looks like the base's and only the class frame differs.
    DECLARE_SERIAL(CArcItemV)
};
// The flag lets a load accept a stored schema other than 2. It is not part of the stored number,
// which is written as 02 00.
IMPLEMENT_SERIAL(CArcItemV, CArcItem, VERSIONABLE_SCHEMA | 2)

class CArcOther : public CObject {
    // Registered but unrelated to CArcItem, so refusing it exercises the base check and not the
    // lookup of the name.
    DECLARE_SERIAL(CArcOther)
};
IMPLEMENT_SERIAL(CArcOther, CObject, 1)

namespace {

template <typename F> Bytes Store(F f) {
    Bytes b;
    CArchive ar(b, CArchive::store);
    f(ar);
    return b;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Leaves out the terminating zero, because the class frame stores the name's length instead.
Bytes Ascii(const char* s) {
    return Bytes(s, s + std::strlen(s));
}

CString Repeat(wchar_t c, int n) {
    return CString(c, n);
}

// Gives the cause of a failed load, or none when an object was read after all, which is then
// deleted. Taking the bytes by value hands the archive a modifiable vector although the cases are
// const.
int CauseOf(Bytes bytes, const CRuntimeClass* base) {
    CArchive ar(bytes, CArchive::load);
    try {
        delete ar.ReadObject(base);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

// The prefix widens with the length: one byte up to 254, then FF and a u16, then FF FF FF and a
// u32. The signature itself is FF followed by the u16 0xFFFE, so a text of 0xFFFE characters has
// to take the u32 form already.
struct LengthCase {
    int chars;
    Bytes prefix; // after the signature FF FE FF
};

TEST(ArchiveText, LengthEncodingAndRoundTrip) {
    const LengthCase cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const LengthCase& c : cases) {
        CString text = Repeat(L'x', c.chars);
        Bytes b = Store([&](CArchive& ar) { ar << text; });
        Bytes head = Concat({{0xFF, 0xFE, 0xFF}, c.prefix});
        // Must hold before the comparison below, which reads head.size() bytes of b. For 254
        // characters the head has 4 bytes and the whole 4 + 508 = 512.
        ASSERT_EQ(b.size(), head.size() + 2 * size_t(c.chars)) << c.chars;
        EXPECT_TRUE(std::equal(head.begin(), head.end(), b.begin())) << c.chars;
        if (c.chars) {
            EXPECT_EQ(b[head.size()], 'x');
        }
        CArchive in(b, CArchive::load);
        CString back;
        in >> back;
        EXPECT_EQ(back, text) << c.chars;
        EXPECT_EQ(in.GetBytesLeft(), 0u);
    }
}

TEST(ArchiveText, UnicodeIsWrittenAsUtf16CodeUnits) {
    // Ä, Euro sign and a character outside the basic plane (two code units).
    CString text(L"\u00C4\u20AC\U0001F600");
    Bytes b = Store([&](CArchive& ar) { ar << text; });
    // The count is in code units: three characters give 04. U+1F600 becomes the pair D83D DE00,
    // stored low byte first as 3D D8 00 DE.
    const Bytes expected = {0xFF, 0xFE, 0xFF, 0x04, 0xC4, 0x00, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE};
    EXPECT_EQ(b, expected);
    CArchive in(b, CArchive::load);
    CString back;
    in >> back;
    EXPECT_EQ(back, text);
}

TEST(ArchiveText, WithoutSignatureIsReadAsEightBitText) {
    // "Wärme" in the Windows code page, then a text of 300 characters with a u16 length.
    Bytes b = {0x05, 'W', 0xE4, 'r', 'm', 'e', 0xFF, 0x2C, 0x01};
    b.insert(b.end(), 300, 0x80); // the Euro sign in that code page
    CArchive in(b, CArchive::load);
    CString first, second;
    in >> first >> second;
    EXPECT_EQ(first, L"W\u00E4rme");
    // 0xE4 is the same letter in Latin-1, so these 0x80 bytes are what proves that the Windows
    // code page is used.
    EXPECT_EQ(second, Repeat(L'\u20AC', 300));
    EXPECT_EQ(in.GetBytesLeft(), 0u);
}

TEST(ArchiveText, LengthBeyondTheDataFailsWithEndOfFile) {
    // In the second case the size in bytes, 2 * (2^31-1), no longer fits a signed 32-bit number,
    // so the length has to be checked without overflowing. In the last one the FF asks for a u16
    // of which one byte is left.
    const Bytes cases[] = {
        {0xFF, 0xFE, 0xFF, 0x05, 'a', 0},                             // 5 units, 1 present
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, // 2^31-1 units
        {0x09, 'a', 'b'},                                             // 8-bit text
        {0xFF, 0xFE},                                                 // cut in the signature
    };
    for (Bytes b : cases) {
        CArchive in(b, CArchive::load);
        CString s;
        try {
            in >> s;
            ADD_FAILURE() << "no error for " << b.size() << " bytes";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
}

TEST(ArchiveValues, NumbersAreLittleEndian) {
    Bytes b = Store([](CArchive& ar) {
        ar << BYTE(0x12) << WORD(0x3456) << DWORD(0x789ABCDE) << LONG(-1) << 1.0;
    });
    // The values follow each other without padding or type marks: 1 + 2 + 4 + 4 + 8 = 19 bytes.
    // The double 1.0 is 0x3FF0000000000000, hence F0 3F at the end.
    const Bytes expected = {0x12, 0x56, 0x34, 0xDE, 0xBC, 0x9A, 0x78, 0xFF, 0xFF, 0xFF,
                            0xFF, 0,    0,    0,    0,    0,    0,    0xF0, 0x3F};
    EXPECT_EQ(b, expected);
    CArchive in(b, CArchive::load);
    BYTE u8;
    WORD u16;
    DWORD u32;
    LONG i32;
    double f;
    in >> u8 >> u16 >> u32 >> i32 >> f;
    EXPECT_EQ(u8, 0x12);
    EXPECT_EQ(u16, 0x3456);
    EXPECT_EQ(u32, 0x789ABCDEu);
    EXPECT_EQ(i32, -1);
    EXPECT_EQ(f, 1.0);
    // The 19 bytes are used up, so one more byte must throw and not leave u8 as it was.
    EXPECT_THROW(in >> u8, CArchiveException);
}

TEST(ArchiveValues, CountsAndDoubleArrays) {
    // Here 0xFFFE still fits the short form and 0xFFFF is the first count to need the u32, one
    // later than for text lengths.
    EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFE); }), (Bytes{0xFE, 0xFF}));
    EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFF); }),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));

    std::vector<double> values = {1.5, -2.25, 1e300};
    Bytes b = Store([&](CArchive& ar) { ar.WriteDoubleArray(values); });
    ASSERT_EQ(b.size(), 2u + 24u);
    EXPECT_EQ(b[0], 3);
    CArchive in(b, CArchive::load);
    // The old element shows that reading replaces the contents and does not append.
    std::vector<double> back = {9.0};
    in.ReadDoubleArray(back);
    EXPECT_EQ(back, values);

    // A count that the bytes left cannot hold is refused before anything is allocated.
    Bytes big = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0};
    CArchive bad(big, CArchive::load);
    std::vector<double> none;
    EXPECT_THROW(bad.ReadDoubleArray(none), CArchiveException);
}

TEST(ArchiveObjects, ClassNameOnceThenIndexTags) {
    CArcItem a1, a2;
    CArcItemV v;
    a1.m_value = 7;
    a2.m_value = 8;
    v.m_value = 9;
    Bytes b = Store([&](CArchive& ar) {
        ar.WriteObject(&a1);
        ar.WriteObject(&a2);
        ar.WriteObject(&v);
        ar.WriteObject(&a1); // written before: its index
    });
    // FFFF opens a new class: schema, name length, name, then the record. A known class is written
    // as 0x8000 plus its index, so a2 starts with 0x8001. The closing 0x0002 names a1, which took
    // index 2 after its class.
    Bytes expected = Concat({{0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00},
                             Ascii("CArcItem"),
                             {7, 0, 0, 0},
                             {0x01, 0x80, 8, 0, 0, 0},
                             // class index 1, objects 2 and 3: the new class takes 4
                             {0xFF, 0xFF, 0x02, 0x00, 0x09, 0x00},
                             Ascii("CArcItemV"),
                             {9, 0, 0, 0},
                             {0x02, 0x00}});
    EXPECT_EQ(b, expected);

    // Cuts off the reference to a1, since loading refuses references to objects with badIndex.
    b.resize(b.size() - 2);
    CArchive in(b, CArchive::load);
    std::unique_ptr<CObject> r1(in.ReadObject(RUNTIME_CLASS(CArcItem)));
    std::unique_ptr<CObject> r2(in.ReadObject(RUNTIME_CLASS(CArcItem)));
    // Asking for the base class also accepts an object of a derived one.
    std::unique_ptr<CObject> r3(in.ReadObject(RUNTIME_CLASS(CArcItem)));
    ASSERT_EQ(r1->GetRuntimeClass(), RUNTIME_CLASS(CArcItem));
    ASSERT_EQ(r2->GetRuntimeClass(), RUNTIME_CLASS(CArcItem));
    ASSERT_EQ(r3->GetRuntimeClass(), RUNTIME_CLASS(CArcItemV));
    EXPECT_EQ(static_cast<CArcItem*>(r2.get())->m_value, 8u);
    EXPECT_EQ(static_cast<CArcItem*>(r3.get())->m_value, 9u);
    EXPECT_EQ(static_cast<CArcItem*>(r3.get())->m_seenSchema, 2u);
    EXPECT_EQ(in.GetBytesLeft(), 0u);
}

TEST(ArchiveObjects, VersionableClassHandsTheStoredSchemaToEveryObject) {
    // The schema stands once in the class frame, 7 against the 2 of the code. The second object
    // has just the tag 0x8001, so the archive must remember the schema by class index.
    Bytes b = Concat({{0xFF, 0xFF, 0x07, 0x00, 0x09, 0x00},
                      Ascii("CArcItemV"),
                      {1, 0, 0, 0},
                      {0x01, 0x80, 2, 0, 0, 0}});
    CArchive in(b, CArchive::load);
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<CObject> o(in.ReadObject(RUNTIME_CLASS(CObject)));
        EXPECT_EQ(static_cast<CArcItem*>(o.get())->m_seenSchema, 7u);
    }
}

TEST(ArchiveObjects, LargeIndexesUseTheLongTag) {
    // Fills the indexes up to the limit: the class takes 1 and the items 2 to 0x8000. The items
    // are equal in value, so each needs an index by its address, which stays fixed because the
    // vector never grows.
    std::vector<CArcItem> items(0x7FFF);
    CArcItemV v1, v2;
    Bytes b = Store([&](CArchive& ar) {
        for (CArcItem& it : items)
            ar.WriteObject(&it);
        ar.WriteObject(&v1); // class index 0x8001
        ar.WriteObject(&v2);
    });
    // The last object: 7F FF, then 0x80000000 + 0x8001, then its record.
    const Bytes tail = {0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80, 0, 0, 0, 0};
    ASSERT_GT(b.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), b.end() - tail.size()));
    CArchive in(b, CArchive::load);
    for (size_t i = 0; i < items.size() + 2; ++i)
        delete in.ReadObject(RUNTIME_CLASS(CArcItem));
    EXPECT_EQ(in.GetBytesLeft(), 0u);
}

TEST(ArchiveObjects, DamagedFramesAreRefused) {
    struct Case {
        const char* what;
        Bytes bytes;
        int cause;
    };
    // Each entry damages one spot of a frame. The 64 name bytes are really there, so that case
    // cannot end as endOfFile, and index 5 is refused because nothing has been read before it.
    const Case cases[] = {
        {"unknown class", Concat({{0xFF, 0xFF, 1, 0, 8, 0}, Ascii("CArcItex"), {0, 0, 0, 0}}),
         CArchiveException::badClass},
        {"class name differs in case",
         Concat({{0xFF, 0xFF, 1, 0, 8, 0}, Ascii("carcitem"), {0, 0, 0, 0}}),
         CArchiveException::badClass},
        {"name of 64 characters", Concat({{0xFF, 0xFF, 1, 0, 64, 0}, Bytes(64, 'C')}),
         CArchiveException::badClass},
        {"schema mismatch", Concat({{0xFF, 0xFF, 2, 0, 8, 0}, Ascii("CArcItem"), {0, 0, 0, 0}}),
         CArchiveException::badSchema},
        {"not derived from the base", Concat({{0xFF, 0xFF, 1, 0, 9, 0}, Ascii("CArcOther")}),
         CArchiveException::badClass},
        {"class index 0", {0x00, 0x80, 0, 0, 0, 0}, CArchiveException::badIndex},
        {"class index not read yet", {0x05, 0x80, 0, 0, 0, 0}, CArchiveException::badIndex},
        {"reference to an object", {0x02, 0x00}, CArchiveException::badIndex},
        {"cut in the name", Concat({{0xFF, 0xFF, 1, 0, 8, 0}, Ascii("CArc")}),
         CArchiveException::endOfFile},
        {"cut in the record", Concat({{0xFF, 0xFF, 1, 0, 8, 0}, Ascii("CArcItem"), {0, 0}}),
         CArchiveException::endOfFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CauseOf(c.bytes, RUNTIME_CLASS(CArcItem)), c.cause) << c.what;
}

TEST(ArchiveObjects, IndexOfAnObjectIsNoClass) {
    // Object 2 exists, but 0x8002 names it as a class.
    Bytes b = Concat({{0xFF, 0xFF, 1, 0, 8, 0}, Ascii("CArcItem"), {0, 0, 0, 0}, {0x02, 0x80}});
    CArchive in(b, CArchive::load);
    delete in.ReadObject(RUNTIME_CLASS(CArcItem));
    try {
        delete in.ReadObject(RUNTIME_CLASS(CArcItem));
        ADD_FAILURE();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
}

TEST(ArchiveFile, StoresThroughAFileAndLoadsTheRest) {
    CString path = MakeTempFile(L"kvarc");
    ASSERT_FALSE(path.IsEmpty());
    {
        CFile f(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&f, CArchive::store);
        ar << CString(L"abc") << DWORD(5);
        // Closes the archive while f is still open. The file then holds 4 + 6 bytes of text and 4
        // of number.
        ar.Close();
    }
    {
        CFile f(path, CFile::modeRead);
        CArchive ar(&f, CArchive::load);
        CString s;
        DWORD n;
        ar >> s >> n;
        EXPECT_EQ(s, L"abc");
        EXPECT_EQ(n, 5u);
        EXPECT_EQ(ar.GetBytesLeft(), 0u);
    }
    DeleteFile(path);
}

} // namespace
