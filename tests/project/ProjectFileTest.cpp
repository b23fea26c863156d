/*
 * Checks the project file format byte by byte and the reader's behaviour on foreign or damaged
 * input. Write and ReadInto run CAuftrag::Serialize in both directions over a byte vector; the
 * tests build expected bytes by hand, or write a project, patch single fields at computed offsets
 * and read it back. HeaderSize and the two Put helpers serve that patching. A rule runs through
 * the failure tests: a read that fails leaves the target project as it was, which is shown by
 * comparing its written bytes before and after.
 */
#include "ProjectTestSupport.h"

#include "loads/LastDatDE.h"
#include "loads/LastDatNL.h"
#include "platform/Encoding.h"
#include "platform/File.h"
#include "platform/Resources.h"
#include "platform/System.h"
#include "project/ArdolitPosition.h"
#include "project/Auftrag.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/ProjectError.h"
#include "project/RiegelGlaslastPosition.h"
#include "project/SchraegdachPosition.h"
#include "project/WaermedehnungPosition.h"
#include "project/ZweifeldtraegerLFPosition.h"
#include "project/ZweifeldtraegerPosition.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The number counts days from 30 December 1899 and the fraction is the time of day, so .5 is noon.
// A fixed date keeps the expected bytes the same on each run.
const COleDateTime kDate(45352.5); // 1 March 2024, noon

// The project is not const because the same Serialize handles storing and loading, depending on
// the archive's mode.
Bytes Write(CAuftrag& a) {
    Bytes b;
    CArchive ar(b, CArchive::store);
    a.Serialize(ar);
    return b;
}

// Reads the bytes into the project; the failure's text, or empty on success.
std::string ReadInto(CAuftrag& a, Bytes b) {
    // The bytes come in by value, so each call reads its own copy from the start and the caller
    // can use the buffer again.
    CArchive ar(b, CArchive::load);
    try {
        a.Serialize(ar);
    } catch (const CProjectError& e) {
        return "project error: " + WideToUtf8(e.GetText().str());
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::string();
}

// A project with header texts and some positions, as a reader's starting state.
void MakeKnownProject(CAuftrag& a) {
    a.m_Datum = COleDateTime(2020, 1, 2, 3, 4, 5);
    a.m_strProjektbezeichnung = L"Vorher";
    a.m_strAuftragsnummer = L"A-1";
    a.m_strFirma = L"Firma";
    a.m_strBearbeiter = L"Bearbeiter";
    // The list takes over the released pointer and deletes it with the project.
    a.m_Positionen.Add(MakeFilled(PositionClassCases()[3], 7).release());
}

// Measures instead of calculating: a project with the same date and texts but no positions is
// written, and the 8 bytes of count and version at its end are taken off. With empty texts that is
// 36 - 8 = 28. The first position's class tag then starts at this size plus 8.
size_t HeaderSize(CAuftrag& a) {
    CAuftrag empty;
    empty.m_Datum = a.m_Datum;
    empty.m_strProjektbezeichnung = a.m_strProjektbezeichnung;
    empty.m_strAuftragsnummer = a.m_strAuftragsnummer;
    empty.m_strFirma = a.m_strFirma;
    empty.m_strBearbeiter = a.m_strBearbeiter;
    return Write(empty).size() - 8;
}

// memcpy is used because the offsets in a file need not be aligned for the type. The value goes in
// with the machine's byte order, which has to be little-endian to match the file.
void PutU32(Bytes& b, size_t off, uint32_t v) {
    std::memcpy(b.data() + off, &v, 4);
}
void PutU16(Bytes& b, size_t off, uint16_t v) {
    std::memcpy(b.data() + off, &v, 2);
}

// Three signature bytes mark 16-bit text, and the fourth is the length in characters, here 0.
const Bytes kEmptyText = {0xFF, 0xFE, 0xFF, 0x00};

// The sum is 12 bytes for the date (four zero bytes and a double), four empty texts of 4 bytes,
// the count and the version: 12 + 16 + 4 + 4 = 36. The version is 0x31, which is 49.
TEST(ProjectFile, EmptyProjectTakes36Bytes) {
    CAuftrag a;
    a.m_Datum = kDate;
    Bytes b = Write(a);
    Bytes expected = ConcatBytes({{0, 0, 0, 0},
                                  F64Bytes(45352.5),
                                  kEmptyText,
                                  kEmptyText,
                                  kEmptyText,
                                  kEmptyText,
                                  {0, 0, 0, 0},
                                  {0x31, 0, 0, 0}});
    EXPECT_EQ(b.size(), 36u);
    EXPECT_EQ(b, expected);
    CAuftrag r;
    EXPECT_EQ(ReadInto(r, b), "");
    EXPECT_EQ(r.m_Datum, kDate);
    EXPECT_EQ(r.m_Positionen.GetSize(), 0);
}

TEST(ProjectFile, OneThermalExpansionPosition) {
    // The title becomes part of the expected bytes, and these tests have no fixture that resets
    // the language, so it is done here.
    ResetResourceModule();
    CAuftrag a;
    a.m_Datum = kDate;
    auto* p = new CWaermedehnungPosition(L"");
    p->m_Datum = COleDateTime(2024, 3, 1, 8, 30, 0);
    p->m_dStablaenge = 250.0;
    p->m_dTemperaturdifferenz = 40.0;
    a.m_Positionen.Add(p);
    Bytes b = Write(a);

    Bytes title = ConcatBytes({{0xFF, 0xFE, 0xFF, 0x0C}, WideToUtf16LE(L"W\u00E4rmedehnung")});
    // The length byte 0x0C counts 12 characters, not bytes; in UTF-16 they take 24 bytes after the
    // 4 bytes of signature and length.
    ASSERT_EQ(title.size(), 4u + 24u);
    Bytes expected = ConcatBytes({{0, 0, 0, 0},
                                  F64Bytes(45352.5),
                                  kEmptyText,
                                  kEmptyText,
                                  kEmptyText,
                                  kEmptyText,
                                  {0x01, 0, 0, 0},
                                  {0x31, 0, 0, 0},
                                  {0xFF, 0xFF, 0x01, 0x00, 0x16, 0x00},
                                  AsciiBytes("CWaermedehnungPosition"),
                                  kEmptyText,
                                  title,
                                  kEmptyText,
                                  DateBytes(p->m_Datum),
                                  kEmptyText,
                                  {0xFF, 0xFF, 0xFF, 0xFF},
                                  F64Bytes(250.0),
                                  F64Bytes(40.0),
                                  {0xFF, 0xFF, 0xFF, 0xFF}});
    // After count and version, 0xFFFF announces a class not yet seen in this file, followed by
    // schema 1, the name length 0x16 = 22 and the name in plain ASCII. Only then comes the record,
    // base fields first and the class's own fields last.
    EXPECT_EQ(b, expected);

    CAuftrag r;
    ASSERT_EQ(ReadInto(r, b), "");
    ASSERT_EQ(r.m_Positionen.GetSize(), 1);
    auto* q = dynamic_cast<CWaermedehnungPosition*>(r.m_Positionen.GetAt(0));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->m_strProgramm, L"W\u00E4rmedehnung");
    EXPECT_EQ(q->m_dStablaenge, 250.0);
    EXPECT_EQ(q->m_nMaterial, -1);
    // Constructing a named position sets the flag, but one that was just read matches its file and
    // must not ask for saving.
    EXPECT_FALSE(q->m_bModified);
}

TEST(ProjectFile, ClassNamesOnceThenClassIndexes) {
    CAuftrag a;
    // Names are set directly because the default constructor takes none. The returned pointers
    // stay valid after Add, as the list keeps the objects themselves and not copies.
    auto add = [&](CPosition* p, const wchar_t* name) {
        p->m_strName = name;
        a.m_Positionen.Add(p);
        return p;
    };
    CPosition* p1 = add(new CWaermedehnungPosition, L"a");
    CPosition* p2 = add(new CWaermedehnungPosition, L"b");
    CPosition* p3 = add(new CArdolitPosition, L"c");
    CPosition* p4 = add(new CWaermedehnungPosition, L"d");
    CPosition* p5 = add(new CArdolitPosition, L"e");
    Bytes b = Write(a);
    // Class 1, objects 2 and 3; the new class takes 4, its object 5; then objects 6 and 7.
    Bytes expected = ConcatBytes({Bytes(b.begin(), b.begin() + HeaderSize(a)),
                                  {5, 0, 0, 0, 0x31, 0, 0, 0},
                                  {0xFF, 0xFF, 0x01, 0x00, 0x16, 0x00},
                                  AsciiBytes("CWaermedehnungPosition"),
                                  RecordOf(*p1),
                                  {0x01, 0x80},
                                  RecordOf(*p2),
                                  {0xFF, 0xFF, 0x01, 0x00, 0x10, 0x00},
                                  AsciiBytes("CArdolitPosition"),
                                  RecordOf(*p3),
                                  {0x01, 0x80},
                                  RecordOf(*p4),
                                  {0x04, 0x80},
                                  RecordOf(*p5)});
    // A repeated class is written as its index with the top bit set, low byte first: 0x8001
    // becomes 01 80. Objects use up numbers from the same sequence as classes, so the second class
    // gets 4 and not 2, and a reader that counts classes alone would pick the wrong one.
    EXPECT_EQ(b, expected);

    CAuftrag r;
    ASSERT_EQ(ReadInto(r, b), "");
    ASSERT_EQ(r.m_Positionen.GetSize(), 5);
    // The letters show that the order is kept, even though the two classes alternate.
    const wchar_t* names[] = {L"a", L"b", L"c", L"d", L"e"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r.m_Positionen.GetAt(i)->m_strName, names[i]);
        EXPECT_EQ(r.m_Positionen.GetAt(i)->GetRuntimeClass(),
                  a.m_Positionen.GetAt(i)->GetRuntimeClass());
    }
}

TEST(ProjectFile, EveryPositionClassReadsBackEqual) {
    CAuftrag a;
    MakeKnownProject(a);
    // Keeps the header texts and drops the one position, so that the list holds just one object
    // per class.
    a.m_Positionen.Clear();
    int seed = 0;
    // The seed goes up with each class, so neighbouring positions are not filled from the same
    // one.
    for (const PositionClassCase& c : PositionClassCases())
        a.m_Positionen.Add(MakeFilled(c, seed++).release());
    Bytes b = Write(a);

    CAuftrag r;
    ASSERT_EQ(ReadInto(r, b), "");
    EXPECT_EQ(r.m_Datum, a.m_Datum);
    EXPECT_EQ(r.m_strProjektbezeichnung, L"Vorher");
    EXPECT_EQ(r.m_strAuftragsnummer, L"A-1");
    EXPECT_EQ(r.m_strFirma, L"Firma");
    EXPECT_EQ(r.m_strBearbeiter, L"Bearbeiter");
    ASSERT_EQ(r.m_Positionen.GetSize(), a.m_Positionen.GetSize());
    for (int i = 0; i < a.m_Positionen.GetSize(); ++i) {
        const CPosition& x = *a.m_Positionen.GetAt(i);
        const CPosition& y = *r.m_Positionen.GetAt(i);
        // Finds the case by runtime class, as the comparison function must fit the object's real
        // type.
        const PositionClassCase* c = nullptr;
        for (const PositionClassCase& k : PositionClassCases())
            if (k.cls == x.GetRuntimeClass())
                c = &k;
        ASSERT_NE(c, nullptr);
        c->expectSameFields(x, y);
        EXPECT_FALSE(y.m_bModified) << c->name;
        // The class's own record has exactly the size of its fields.
        EXPECT_EQ(RecordOf(x).size() - RecordOf(CPosition(x)).size(), c->ownBytes) << c->name;
    }
    // Writing the read project again must give the same bytes, which also catches a field that is
    // stored but not compared above.
    EXPECT_EQ(Write(r), b);
}

TEST(ProjectFile, StoredTitleIsKeptInAnotherLanguage) {
    ResetResourceModule();
    CAuftrag a;
    a.m_Positionen.Add(new CWaermedehnungPosition(L"w"));
    Bytes b = Write(a);
    // Switched only after writing, so the file holds the German title while new positions would
    // get the English one. A reader that kept the constructor's title would fail here.
    ASSERT_TRUE(LoadResourceLibrary(CString(KV_PROGRAM_DIR "/KaveroENU.dll")));
    CAuftrag r;
    ASSERT_EQ(ReadInto(r, b), "");
    EXPECT_EQ(r.m_Positionen.GetAt(0)->m_strProgramm, L"W\u00E4rmedehnung");
    ResetResourceModule();
}

TEST(ProjectFile, SingleSpanPressurePostIsTheSingleSpanRecord) {
    CPfostenWinddruckPosition post(L"p");
    CEinfeldtraegerPosition plain(L"p");
    post.m_dStablaenge = plain.m_dStablaenge = 3.5;
    // Title and date are the two base fields that differ by themselves: the plain class has an
    // empty title, and the objects are created at different moments. Once they are equal, the
    // remaining bytes must match.
    plain.m_strProgramm = post.m_strProgramm;
    plain.m_Datum = post.m_Datum;
    EXPECT_EQ(RecordOf(post), RecordOf(plain));
}

TEST(ProjectFile, LongTextsInAPosition) {
    // The lengths on both sides of a format change. 254 still fits the single length byte as 0xFE,
    // while for 255 that byte is 0xFF and a 16-bit length, FF 00, follows.
    for (int n : {254, 255}) {
        CAuftrag a;
        auto* p = new CWaermedehnungPosition(CString(L'q', n));
        a.m_Positionen.Add(p);
        Bytes rec = RecordOf(*p);
        Bytes head =
            n == 254 ? Bytes{0xFF, 0xFE, 0xFF, 0xFE} : Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00};
        EXPECT_TRUE(std::equal(head.begin(), head.end(), rec.begin())) << n;
        // For 254 characters this looks at byte 4 + 508 = 512, for 255 at 6 + 510 = 516. A wrong
        // length or character width would leave text there.
        EXPECT_EQ(rec[head.size() + 2 * n], 0xFF) << n; // the title's signature follows
        CAuftrag r;
        ASSERT_EQ(ReadInto(r, Write(a)), "");
        EXPECT_EQ(r.m_Positionen.GetAt(0)->m_strName, CString(L'q', n));
    }
}

TEST(ProjectFile, TextWithoutSignatureIsReadAsEightBitText) {
    // Without the signature, the first byte is the length and each character takes one byte: 0xFC
    // becomes U+00FC and 0xDF becomes U+00DF. Both forms are mixed here, so the reader has to
    // decide for each text separately.
    Bytes b = ConcatBytes({DateBytes(kDate),
                           {0x04, 'B', 0xFC, 'r', 'o'},
                           kEmptyText,
                           {0x02, 'G', 0xDF},
                           kEmptyText,
                           {0, 0, 0, 0, 0x31, 0, 0, 0}});
    CAuftrag r;
    ASSERT_EQ(ReadInto(r, b), "");
    EXPECT_EQ(r.m_strProjektbezeichnung, L"B\u00FCro");
    EXPECT_EQ(r.m_strFirma, L"G\u00DF");
}

TEST(ProjectFile, OtherVersionIsRefusedBeforeAnyPosition) {
    CAuftrag known;
    MakeKnownProject(known);
    Bytes before = Write(known);
    // A version of 48, followed by a class the reader would refuse if it got that far.
    Bytes b = ConcatBytes({DateBytes(kDate),
                           kEmptyText,
                           kEmptyText,
                           kEmptyText,
                           kEmptyText,
                           {1, 0, 0, 0, 0x30, 0, 0, 0, 0xFF, 0xFF, 1, 0, 3, 0},
                           AsciiBytes("Bad")});
    // The exact text matters: had the reader gone on to the class named Bad, it would have failed
    // with another message.
    EXPECT_EQ(ReadInto(known, b), "project error: Versional Error");
    EXPECT_EQ(Write(known), before);
}

TEST(ProjectFile, SchemaRules) {
    struct Case {
        const char* what;
        // Handed to the project inside the loop, which deletes it at the end of that round. This
        // is why the second roof case uses a clone, made before the loop starts.
        CPosition* position;
        uint16_t schema;
        bool accepted;
    };
    auto* roof = new CSchraegdachPosition(L"r");
    // Values other than the defaults, so that a record skipped because of its schema would be
    // noticed in the comparison.
    roof->m_dDachneigung = 30;
    roof->m_Schnee.SetZone(3);
    auto* roof2 = new CZweifeldtraegerLFPosition(L"r2");
    roof2->m_dSparrenlaengeL2 = 4.5;
    const Case cases[] = {
        {"sloped roof under schema 3", roof, 3, true},
        {"sloped roof under schema 1", roof->Clone(), 1, true},
        {"two-span roof under schema 7", roof2, 7, true},
        {"fire door under schema 2", new CArdolitPosition(L"d"), 2, false},
        {"thermal expansion under schema 0", new CWaermedehnungPosition(L"w"), 0, false},
    };
    for (const Case& c : cases) {
        CAuftrag a;
        a.m_Positionen.Add(c.position);
        Bytes b = Write(a);
        // The class tag follows the header, the count and the version. With empty header texts it
        // stands at 28 + 8 = 36, and the schema two bytes later at 38.
        size_t tag = HeaderSize(a) + 8;
        // Confirms that the offset really hits a tag before the schema is overwritten; otherwise
        // the test would damage some other field.
        ASSERT_EQ(b[tag], 0xFF);
        PutU16(b, tag + 2, c.schema);
        CAuftrag r;
        std::string err = ReadInto(r, b);
        EXPECT_EQ(err.empty(), c.accepted) << c.what << ": " << err;
        if (c.accepted) {
            ASSERT_EQ(r.m_Positionen.GetSize(), 1) << c.what;
            EXPECT_EQ(RecordOf(*r.m_Positionen.GetAt(0)), RecordOf(*c.position)) << c.what;
        } else {
            // The reason is checked too, so that a failure for some other cause does not pass as a
            // refused schema.
            EXPECT_NE(err.find("schema"), std::string::npos) << c.what << ": " << err;
        }
    }
}

TEST(ProjectFile, GlassLoadOfAnOlderSchemaKeepsItsDefaults) {
    CAuftrag a;
    auto* g = new CRiegelGlaslastPosition(L"g");
    g->m_dDachneigung = 90;
    g->m_dBreite = 1.2;
    g->m_nKreuzglastraeger = 1;
    a.m_Positionen.Add(g);
    Bytes b = Write(a);
    // Under schema 2 only the base record is read: the file ends after it.
    size_t tag = HeaderSize(a) + 8;
    PutU16(b, tag + 2, 2);
    // The last 72 bytes are the class's own record. Removing them proves that the reader does not
    // touch them: any attempt to read a field there would run into the end of the file.
    b.resize(b.size() - 72);
    CAuftrag r;
    ASSERT_EQ(ReadInto(r, b), "");
    auto* q = dynamic_cast<CRiegelGlaslastPosition*>(r.m_Positionen.GetAt(0));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->m_strName, L"g");
    EXPECT_EQ(q->m_dDachneigung, 0.0);
    EXPECT_EQ(q->m_dBreite, 0.0);
    // Zero and not 3.0, because the reader creates the object with the default constructor. The
    // spacing and the dead load below have their defaults from that constructor as well.
    EXPECT_EQ(q->m_dDurchbiegungRiegel, 0.0);
    EXPECT_EQ(q->m_dKlotzungsabstand, 15.0);
    EXPECT_EQ(q->m_dEigenlast, 0.02);
    EXPECT_EQ(q->m_nKreuzglastraeger, 0u);

    // Under schema 3 the file's values are read.
    CAuftrag r3;
    // Written afresh, since b has been patched and shortened by now.
    ASSERT_EQ(ReadInto(r3, Write(a)), "");
    auto* q3 = static_cast<CRiegelGlaslastPosition*>(r3.m_Positionen.GetAt(0));
    EXPECT_EQ(q3->m_dDachneigung, 90.0);
    EXPECT_EQ(q3->m_dDurchbiegungRiegel, 3.0);
    EXPECT_EQ(q3->m_nKreuzglastraeger, 1u);
}

TEST(ProjectFile, ClassesThatAreNoPositionsAreRefused) {
    // A class of the program that is no position, the common base, a name that differs from a real
    // one only in a small p, and an unknown name. The match must therefore be exact, including
    // case.
    for (const char* name : {"CAuftrag", "CObject", "CWaermedehnungposition", "CFooPosition"}) {
        Bytes b = ConcatBytes({DateBytes(kDate),
                               kEmptyText,
                               kEmptyText,
                               kEmptyText,
                               kEmptyText,
                               {1, 0, 0, 0, 0x31, 0, 0, 0, 0xFF, 0xFF, 1, 0},
                               {uint8_t(std::strlen(name)), 0},
                               AsciiBytes(name),
                               Bytes(40, 0)});
        CAuftrag r;
        // The 40 zero bytes after the name give the reader something to go on with, so the failure
        // has to come from the class check and not from the end of the file.
        EXPECT_NE(ReadInto(r, b).find("class"), std::string::npos) << name;
        EXPECT_EQ(r.m_Positionen.GetSize(), 0) << name;
    }
}

TEST(ProjectFile, TruncatedFileOfEachClassFailsAndLeavesTheProject) {
    for (const PositionClassCase& c : PositionClassCases()) {
        CAuftrag a;
        a.m_strProjektbezeichnung = L"Neu";
        a.m_Positionen.Add(MakeFilled(c, 2).release());
        Bytes full = Write(a);
        CAuftrag target;
        MakeKnownProject(target);
        Bytes before = Write(target);
        // Tries each length from 0 to one byte short of the whole. All of these must fail, so no
        // byte of the file may be optional.
        for (size_t cut = 0; cut < full.size(); ++cut) {
            std::string err = ReadInto(target, Bytes(full.begin(), full.begin() + cut));
            ASSERT_FALSE(err.empty()) << c.name << " cut at " << cut << " of " << full.size();
        }
        // Compared once after all the cuts, as a change left by any of them would still be
        // visible. A reader therefore has to collect everything first and replace the project's
        // contents only at the end.
        EXPECT_EQ(Write(target), before) << c.name;
        EXPECT_EQ(ReadInto(target, full), "") << c.name;
        EXPECT_EQ(target.m_strProjektbezeichnung, L"Neu");
    }
}

TEST(ProjectFile, CountBeyondTheFileFailsAtOnce) {
    // The count bytes FF FF FF 7F stand for 2147483647 positions, but the data ends right after
    // the version.
    Bytes b = ConcatBytes({DateBytes(kDate),
                           kEmptyText,
                           kEmptyText,
                           kEmptyText,
                           kEmptyText,
                           {0xFF, 0xFF, 0xFF, 0x7F, 0x31, 0, 0, 0}});
    CAuftrag r;
    EXPECT_NE(ReadInto(r, b), "");
}

TEST(ProjectFile, OutOfRangeCodesFailTheRead) {
    // Offsets inside the records: the single-span holder follows 100 bytes of fields.
    auto post = [] {
        auto* p = new CPfostenLFWindsoganprallPosition(L"p");
        // The country data has to be present, since the wind zone and the terrain are stored
        // behind the holder's country and type.
        la::CLastDatDE de;
        p->m_LastDat.SetData(de);
        return p;
    };
    struct Case {
        const char* what;
        std::function<CPosition*()> make;
        // Counted from the end of the base record. For the post, country, type, wind zone and
        // terrain follow each other at 100, 104, 108 and 112.
        size_t offset; // in the own record
        uint32_t value;
    };
    const Case cases[] = {
        {"country 3", post, 100, 3},
        {"type 3", post, 104, 3},
        {"wind zone 4", post, 108, 4},
        {"terrain 3", post, 112, 3},
        {"snow zone 5", [] { return new CSchraegdachPosition(L"s"); }, 112 + 4, 5},
        {"Dutch wind area 3",
         [] {
             auto* p = new CZweifeldtraegerWinsogAnprallPosition(L"z");
             p->m_LastDat.Reset(la::kCountryNL);
             p->m_LastDat.SetData(la::CLastDatNL());
             return p;
         },
         108 + 8, 3},
    };
    for (const Case& c : cases) {
        CAuftrag a;
        CPosition* p = c.make();
        a.m_Positionen.Add(p);
        Bytes b = Write(a);
        size_t nameLen = std::strlen(p->GetRuntimeClass()->m_lpszClassName);
        // Adds up what lies before the own record: header, 8 bytes of count and version, 6 bytes
        // of tag, schema and name length, the name, and the base record. For the post with its
        // 32-character class name and empty header texts, that is 28 + 8 + 6 + 32 = 74 plus the
        // base record. If the base record grows, this follows by itself.
        size_t own = HeaderSize(a) + 8 + 6 + nameLen + RecordOf(CPosition(*p)).size();
        PutU32(b, own + c.offset, c.value);
        CAuftrag target;
        MakeKnownProject(target);
        Bytes before = Write(target);
        EXPECT_NE(ReadInto(target, b), "") << c.what;
        // The bad code lies deep inside a position, after the header has already been read, so a
        // reader that filled the project step by step would fail here.
        EXPECT_EQ(Write(target), before) << c.what;
    }
}

TEST(ProjectFile, FilesAreWrittenWholeOrNotAtAll) {
    CString dir = TestAuftragDir();
    CString path = dir + L"whole.sjs";
    CAuftrag a;
    MakeKnownProject(a);
    a.WriteToFile(path);
    CAuftrag r;
    r.ReadFromFile(path);
    EXPECT_EQ(Write(r), Write(a));
    // Only the project file stands in the folder: no temporary file is left.
    EXPECT_EQ(FindFiles(dir, L"whole.sjs*").size(), 1u);

    // Writing fails when the folder does not exist, and the attempt must not create it either.
    EXPECT_THROW(a.WriteToFile(dir + L"missing/x.sjs"), CFileException);
    EXPECT_FALSE(PathExists(dir + L"missing"));

    // A damaged file fails through the file reader too and leaves the project.
    Bytes full;
    ASSERT_TRUE(ReadWholeFile(path, full));
    // Three bytes less cut into the last field of the last position, so the failure comes at the
    // very end of the read.
    full.resize(full.size() - 3);
    ASSERT_TRUE(WriteFileAtomically(path, full));
    Bytes before = Write(r);
    EXPECT_ANY_THROW(r.ReadFromFile(path));
    EXPECT_EQ(Write(r), before);
    EXPECT_THROW(r.ReadFromFile(dir + L"none.sjs"), CFileException);
    // Removes the test's own file, so that the next run starts without it.
    DeleteFile(path);
}

} // namespace
