/*
 * Checks the wind data holder CLastDat and the ILastDat variants it can own: record bytes, texts,
 * values, comparison, copying, creation and refusal of bad records. Most tests build a holder with
 * Holder, turn it into bytes with StoreHolder, and then either check fixed offsets or read the
 * bytes back with LoadHolder. A record starts with country and type, four bytes each, and the
 * fields of the variant follow from offset 8. The decimal separator and the CLastDatManager
 * instance outlive a test, so they are set back after use.
 */
#include "loads/LastDat.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatManager.h"
#include "loads/LastDatNL.h"
#include "loads/LastDatNone.h"
#include "loads/LastDatSpec.h"
#include "platform/Archive.h"
#include "platform/Locale.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>

using namespace la;
using Bytes = std::vector<uint8_t>;

namespace {

// The separator is shared by the whole program and decides how numbers are printed. It is set
// before and after a test, so the comma used in one test can't change the texts expected in
// another, even if that test stops early.
class LastDatTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetResourceModule();
        SetDecimalSeparator(L'.');
    }
    void TearDown() override { SetDecimalSeparator(L'.'); }
};

Bytes StoreHolder(const CLastDat& h) {
    Bytes b;
    CArchive ar(b, CArchive::store);
    EXPECT_TRUE(h.Store(ar));
    return b;
}

// The bytes are taken by value, so a test can pass a literal list or load the same record again
// unchanged.
bool LoadHolder(CLastDat& h, Bytes b) {
    CArchive ar(b, CArchive::load);
    return h.Load(ar);
}

// Copies the bytes instead of casting the pointer, because fields are packed and may not be
// aligned. The offset is not checked against the size, so tests assert the record size first.
uint32_t U32At(const Bytes& b, size_t off) {
    uint32_t v;
    std::memcpy(&v, b.data() + off, 4);
    return v;
}

double F64At(const Bytes& b, size_t off) {
    double v;
    std::memcpy(&v, b.data() + off, 8);
    return v;
}

// Overwrites four bytes in place and never grows the record. Tests use it to plant a code in an
// otherwise valid record.
void PutU32(Bytes& b, size_t off, uint32_t v) {
    std::memcpy(b.data() + off, &v, 4);
}

// The lengths and the altitude all differ, so two swapped fields show up in the layout test. Zone
// 3 and terrain 2 sit just below the codes 4 and 3 that a load refuses.
CLastDatDE SampleDE() {
    CLastDatDE d;
    d.SetWindZone(3);
    d.SetTerrain(2);
    d.SetB(20);
    d.SetH(10);
    d.SetT(15);
    d.SetAltitude(950);
    d.SetAltitudeOn(true);
    d.SetR(4.5);
    d.SetZ(7.25);
    d.SetPlanShape(1);
    return d;
}

// Again no two lengths are equal, which is what lets the layout test tell r from z. Area 2 is one
// below the refused 3.
CLastDatNL SampleNL() {
    CLastDatNL d;
    d.SetArea(2);
    d.SetB(30);
    d.SetH(12);
    d.SetT(9);
    d.SetZ(11.5);
    d.SetR(3.25);
    d.SetBuiltUp(true);
    return d;
}

// Reset comes first because it sets the country and empties the data. SetData then takes the type
// from the class of the data and leaves the country alone.
CLastDat Holder(UINT country, const ILastDat& data) {
    CLastDat h;
    h.Reset(country);
    h.SetData(data);
    return h;
}

TEST_F(LastDatTest, NewHolderIsGermanEmptyAndArchivesAsEightBytes) {
    CLastDat h;
    EXPECT_EQ(h.GetCountry(), kCountryDE);
    EXPECT_EQ(h.GetType(), kTypeNone);
    EXPECT_EQ(typeid(*h.GetData()), typeid(CLastDatNone));
    // Country 0 and type 0 make the eight zero bytes; empty data adds nothing after them.
    EXPECT_EQ(StoreHolder(h), Bytes(8, 0));
}

TEST_F(LastDatTest, GermanRecordLayout) {
    Bytes b = StoreHolder(Holder(kCountryDE, SampleDE()));
    // Two codes (8), four doubles (32), a flag (4), two doubles (16) and the plan shape (4) make
    // 64 bytes after the header.
    ASSERT_EQ(b.size(), 8u + 64u);
    EXPECT_EQ(U32At(b, 0), 0u); // country
    EXPECT_EQ(U32At(b, 4), 1u); // type
    const size_t o = 8;
    EXPECT_EQ(U32At(b, o + 0), 3u);
    EXPECT_EQ(U32At(b, o + 4), 2u);
    EXPECT_EQ(F64At(b, o + 8), 20.0);
    EXPECT_EQ(F64At(b, o + 16), 10.0);
    EXPECT_EQ(F64At(b, o + 24), 15.0);
    EXPECT_EQ(F64At(b, o + 32), 950.0);
    EXPECT_EQ(U32At(b, o + 40), 1u);
    // The flag before it takes four bytes, so this double starts at 44 with no padding. Padding to
    // 48 would break the format.
    EXPECT_EQ(F64At(b, o + 44), 4.5);
    EXPECT_EQ(F64At(b, o + 52), 7.25);
    EXPECT_EQ(U32At(b, o + 60), 1u);
}

TEST_F(LastDatTest, DutchRecordHasRBeforeZ) {
    Bytes b = StoreHolder(Holder(kCountryNL, SampleNL()));
    // One code (4), five doubles (40) and one flag (4) make the 48 bytes.
    ASSERT_EQ(b.size(), 8u + 48u);
    EXPECT_EQ(U32At(b, 0), 2u);
    EXPECT_EQ(U32At(b, 4), 1u);
    const size_t o = 8;
    EXPECT_EQ(U32At(b, o + 0), 2u);
    EXPECT_EQ(F64At(b, o + 4), 30.0);
    EXPECT_EQ(F64At(b, o + 12), 12.0);
    EXPECT_EQ(F64At(b, o + 20), 9.0);
    EXPECT_EQ(F64At(b, o + 28), 3.25); // r
    EXPECT_EQ(F64At(b, o + 36), 11.5); // z
    EXPECT_EQ(U32At(b, o + 44), 1u);
}

TEST_F(LastDatTest, SpecifiedRecordLayout) {
    CLastDatSpec s;
    s.SetQ(0.85);
    s.SetCoefficient(1.3);
    Bytes b = StoreHolder(Holder(kCountryGB, s));
    // Country 1 has no fields of its own, yet with type 2 its record carries the two doubles of
    // CLastDatSpec.
    ASSERT_EQ(b.size(), 8u + 16u);
    EXPECT_EQ(U32At(b, 0), 1u);
    EXPECT_EQ(U32At(b, 4), 2u);
    EXPECT_EQ(F64At(b, 8), 0.85);
    EXPECT_EQ(F64At(b, 16), 1.3);
}

TEST_F(LastDatTest, EveryVariantReadsBackEqual) {
    CLastDatSpec spec;
    spec.SetQ(0.5);
    spec.SetCoefficient(0.8);
    CLastDatNone none;
    CLastDatDE de = SampleDE();
    CLastDatNL nl = SampleNL();
    // The last two cases pair specified and empty data with a country, as these types are not
    // bound to one.
    const std::pair<UINT, const ILastDat*> cases[] = {
        {kCountryDE, &de}, {kCountryNL, &nl}, {kCountryDE, &spec}, {kCountryNL, &none}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        CLastDat h = Holder(cases[i].first, *cases[i].second);
        // Starts as an empty German holder, so country, type and class must all come from the
        // record.
        CLastDat back;
        ASSERT_TRUE(LoadHolder(back, StoreHolder(h))) << i;
        EXPECT_TRUE(back.IsEqual(h)) << i;
        EXPECT_EQ(typeid(*back.GetData()), typeid(*h.GetData())) << i;
        EXPECT_EQ(back.GetCountry(), h.GetCountry());
        EXPECT_EQ(back.GetType(), h.GetType());
    }
}

TEST_F(LastDatTest, BritishRecordReadsAsBritishDataWithoutRecord) {
    // Country 1 with type 1 and nothing behind it: this variant has no fields to read, so eight
    // bytes are a full record.
    Bytes b = {1, 0, 0, 0, 1, 0, 0, 0};
    CLastDat h;
    ASSERT_TRUE(LoadHolder(h, b));
    EXPECT_EQ(typeid(*h.GetData()), typeid(CLastDatGB));
    const ILastDat& d = *h.GetData();
    for (const std::wstring& t : {d.GetDimensionsText(), d.GetHeightText(), d.GetPositionText(),
                                  d.GetWindZoneText(), d.GetTerrainText()})
        EXPECT_EQ(t, L"-");
    EXPECT_EQ(d.GetQRef(), 0.0);
    EXPECT_EQ(d.GetR() + d.GetZ() + d.GetH() + d.GetB() + d.GetT(), 0.0);
    EXPECT_EQ(d.GetCoefficient(), 1.0);
    // Type 1 must survive the round trip although there is no data to write.
    EXPECT_EQ(StoreHolder(h), b);
    // A copy of the holder keeps type 1 but holds empty data.
    CLastDat copy(h);
    EXPECT_EQ(copy.GetType(), kTypeCountry);
    EXPECT_EQ(typeid(*copy.GetData()), typeid(CLastDatNone));
    // Equal despite the different classes, because empty and British data compare as the same.
    EXPECT_TRUE(copy.IsEqual(h));
}

TEST_F(LastDatTest, TextsOfGermanData) {
    CLastDatDE d;
    d.SetH(10);
    d.SetB(20);
    d.SetT(15);
    d.SetR(2.5);
    d.SetZ(8);
    // The order is height, width, depth, so H = 10 stands before B = 20.
    EXPECT_EQ(d.GetDimensionsText(), L"10.00/20.00/15.00 m");
    EXPECT_EQ(d.GetPositionText(), L"2.50 m");
    EXPECT_EQ(d.GetHeightText(), L"8.00 m");
    // Plan shape 1 takes the depth and the position out of the texts, though T and R still hold 15
    // and 2.5.
    d.SetPlanShape(1);
    EXPECT_EQ(d.GetDimensionsText(), L"10.00/20.00/- m");
    EXPECT_EQ(d.GetPositionText(), L"-");
    // The same object gives another text at once, so the separator is looked up on each call and
    // not stored.
    SetDecimalSeparator(L',');
    EXPECT_EQ(d.GetHeightText(), L"8,00 m");

    // A zone above 3 gets the text of the last zone: 7 reads "WZ 4".
    const std::pair<UINT, const wchar_t*> zones[] = {
        {0, L"WZ 1"}, {1, L"WZ 2"}, {2, L"WZ 3"}, {3, L"WZ 4"}, {7, L"WZ 4"}};
    for (auto [zone, text] : zones) {
        d.SetWindZone(zone);
        EXPECT_EQ(d.GetWindZoneText(), text) << zone;
    }
    // Unlike a zone, a terrain outside the table gives a dash.
    const std::pair<UINT, const wchar_t*> terrains[] = {{0, L"Binnenland GK 2/3"},
                                                        {1, L"K\u00FCste GK 1/2"},
                                                        {2, L"Inseln der Nordsee GK 1"},
                                                        {3, L"-"}};
    for (auto [terrain, text] : terrains) {
        d.SetTerrain(terrain);
        EXPECT_EQ(d.GetTerrainText(), text) << terrain;
    }
}

TEST_F(LastDatTest, TextsOfDutchData) {
    CLastDatNL d = SampleNL();
    EXPECT_EQ(d.GetDimensionsText(), L"12.00/30.00/9.00 m");
    EXPECT_EQ(d.GetPositionText(), L"3.25 m");
    EXPECT_EQ(d.GetHeightText(), L"11.50 m");
    EXPECT_EQ(d.GetTerrainText(), L"-");
    // Area 5 is past the table and falls back to the last text, as with German zones.
    const std::pair<UINT, const wchar_t*> areas[] = {
        {0, L"WZ 1"}, {1, L"WZ 2"}, {2, L"WZ 3"}, {5, L"WZ 3"}};
    for (auto [area, text] : areas) {
        d.SetArea(area);
        EXPECT_EQ(d.GetWindZoneText(), text) << area;
    }
}

TEST_F(LastDatTest, ValuesOfTheVariants) {
    // Zone 7 gives 0.0 here although its text is that of zone 4, so text and value treat a zone
    // outside the table differently.
    const std::pair<UINT, double> qref[] = {{0, 0.32}, {1, 0.39}, {2, 0.47}, {3, 0.56}, {7, 0.0}};
    CLastDatDE de;
    for (auto [zone, q] : qref) {
        de.SetWindZone(zone);
        EXPECT_DOUBLE_EQ(de.GetQRef(), q) << zone;
    }
    EXPECT_EQ(de.GetCoefficient(), 1.0);
    CLastDatNL nl = SampleNL();
    EXPECT_EQ(nl.GetQRef(), 0.0);
    EXPECT_EQ(nl.GetPlanShape(), 0u);
    EXPECT_EQ(nl.GetR(), 3.25);
    EXPECT_EQ(nl.GetZ(), 11.5);
    CLastDatSpec s;
    EXPECT_EQ(s.GetCoefficient(), 1.0);
    s.SetQ(0.7);
    s.SetCoefficient(1.2);
    EXPECT_EQ(s.GetQRef(), 0.7);
    EXPECT_EQ(s.GetCoefficient(), 1.2);
    EXPECT_EQ(s.GetDimensionsText(), L"-");
    EXPECT_EQ(s.GetH() + s.GetB() + s.GetT() + s.GetR() + s.GetZ(), 0.0);
}

TEST_F(LastDatTest, GermanComparisonToleranceAndEveryField) {
    CLastDatDE a = SampleDE(), b = SampleDE();
    // Off by 0.0000005, which still counts as equal; the 0.000002 below does not. The tolerance
    // lies between the two.
    b.SetB(20.0000005);
    EXPECT_TRUE(a.IsEqual(&b));
    b.SetB(20.000002);
    EXPECT_FALSE(a.IsEqual(&b));

    // One change per field. A field added to the class needs its line here, or a comparison that
    // forgets it goes unnoticed.
    const std::function<void(CLastDatDE&)> changes[] = {
        [](CLastDatDE& d) { d.SetWindZone(0); },
        [](CLastDatDE& d) { d.SetTerrain(0); },
        [](CLastDatDE& d) { d.SetB(21); },
        [](CLastDatDE& d) { d.SetH(11); },
        [](CLastDatDE& d) { d.SetT(16); },
        [](CLastDatDE& d) { d.SetAltitude(951); },
        [](CLastDatDE& d) { d.SetAltitudeOn(false); },
        [](CLastDatDE& d) { d.SetR(4.6); },
        [](CLastDatDE& d) { d.SetZ(7.3); },
        [](CLastDatDE& d) { d.SetPlanShape(0); }};
    for (size_t i = 0; i < std::size(changes); ++i) {
        // A fresh sample each time, so exactly one field differs. Both directions are compared, as
        // IsEqual is a method of one side.
        CLastDatDE c = SampleDE();
        changes[i](c);
        EXPECT_FALSE(a.IsEqual(&c)) << "field " << i;
        EXPECT_FALSE(c.IsEqual(&a)) << "field " << i;
    }
}

TEST_F(LastDatTest, DutchAndSpecifiedComparisonEveryField) {
    CLastDatNL a = SampleNL();
    const std::function<void(CLastDatNL&)> changes[] = {
        [](CLastDatNL& d) { d.SetArea(0); },       [](CLastDatNL& d) { d.SetB(31); },
        [](CLastDatNL& d) { d.SetH(13); },         [](CLastDatNL& d) { d.SetT(10); },
        [](CLastDatNL& d) { d.SetR(3.3); },        [](CLastDatNL& d) { d.SetZ(11.6); },
        [](CLastDatNL& d) { d.SetBuiltUp(false); }};
    for (size_t i = 0; i < std::size(changes); ++i) {
        CLastDatNL c = SampleNL();
        changes[i](c);
        EXPECT_FALSE(a.IsEqual(&c)) << "field " << i;
    }
    CLastDatSpec s1, s2;
    EXPECT_TRUE(s1.IsEqual(&s2));
    // Stays within the tolerance, so the later mismatch comes from Q alone.
    s2.SetCoefficient(1.0000005);
    EXPECT_TRUE(s1.IsEqual(&s2));
    s2.SetQ(0.01);
    EXPECT_FALSE(s1.IsEqual(&s2));
}

TEST_F(LastDatTest, VariantsDoNotMixButEmptyAndBritishDo) {
    CLastDatDE de = SampleDE();
    CLastDatNL nl = SampleNL();
    CLastDatSpec spec;
    CLastDatNone none;
    CLastDatGB gb;
    const ILastDat* all[] = {&de, &nl, &spec, &none, &gb};
    for (const ILastDat* a : all)
        for (const ILastDat* b : all) {
            // Unlike typeid, dynamic_cast also accepts a derived class, which lets the pair of
            // CLastDatNone and CLastDatGB count as equal.
            bool empty =
                dynamic_cast<const CLastDatNone*>(a) && dynamic_cast<const CLastDatNone*>(b);
            bool same = typeid(*a) == typeid(*b) || empty;
            EXPECT_EQ(a->IsEqual(b), same) << typeid(*a).name() << " " << typeid(*b).name();
        }

    CLastDatDE target;
    EXPECT_FALSE(target.CopyFrom(&nl));
    // A refused copy must leave the target at its defaults. Clone hands over a new object, so the
    // unique_ptr frees it at the end of the statement.
    EXPECT_TRUE(target.IsEqual(std::unique_ptr<ILastDat>(CLastDatDE().Clone()).get()));
    EXPECT_TRUE(target.CopyFrom(&de));
    EXPECT_TRUE(target.IsEqual(&de));
    CLastDatNL nlTarget;
    EXPECT_FALSE(nlTarget.CopyFrom(&spec));
    EXPECT_TRUE(nlTarget.CopyFrom(&nl));
    EXPECT_TRUE(nlTarget.IsEqual(&nl));
    CLastDatSpec specTarget;
    EXPECT_FALSE(specTarget.CopyFrom(&none));
    // Copying between empty and British data succeeds both ways, matching their comparison.
    EXPECT_TRUE(none.CopyFrom(&gb));
    EXPECT_TRUE(gb.CopyFrom(&none));
    EXPECT_FALSE(none.CopyFrom(&de));
}

TEST_F(LastDatTest, CloneIsADeepCopyOfTheSameVariant) {
    CLastDatDE de = SampleDE();
    std::unique_ptr<ILastDat> c(de.Clone());
    EXPECT_EQ(typeid(*c), typeid(CLastDatDE));
    EXPECT_TRUE(c->IsEqual(&de));
    // Changes the source after cloning; a clone that shared its fields would change too and still
    // be equal.
    de.SetZ(99);
    EXPECT_FALSE(c->IsEqual(&de));
    std::unique_ptr<ILastDat> g(CLastDatGB().Clone());
    // Cloning British data gives plain empty data, which is why a copied holder keeps type 1 but
    // loses the class.
    EXPECT_EQ(typeid(*g), typeid(CLastDatNone));

    CLastDat h = Holder(kCountryNL, SampleNL());
    CLastDat copy(h);
    EXPECT_NE(copy.GetData(), h.GetData());
    // The cast holds because the holder was filled with Dutch data. Only the original changes,
    // which shows the copy owns its own.
    static_cast<CLastDatNL*>(h.GetData())->SetZ(1);
    EXPECT_FALSE(copy.IsEqual(h));
    copy = h;
    EXPECT_TRUE(copy.IsEqual(h));
    EXPECT_NE(copy.GetData(), h.GetData());
}

TEST_F(LastDatTest, SelfAssignmentKeepsTheData) {
    CLastDat h = Holder(kCountryDE, SampleDE());
    const ILastDat* before = h.GetData();
    CLastDat& self = h;
    h = self;
    // The pointer must not change: an assignment that deleted its data before cloning the other
    // side would read freed memory here.
    EXPECT_EQ(h.GetData(), before);
    EXPECT_TRUE(h.GetData()->IsEqual(std::unique_ptr<ILastDat>(SampleDE().Clone()).get()));
}

TEST_F(LastDatTest, SetDataTakesTheTypeFromTheClass) {
    CLastDatSpec spec;
    // British data gives kTypeNone here, while a British record that is loaded keeps type 1.
    const std::pair<const ILastDat*, UINT> cases[] = {{new CLastDatGB, kTypeNone},
                                                      {new CLastDatNone, kTypeNone},
                                                      {new CLastDatDE, kTypeCountry},
                                                      {new CLastDatNL, kTypeCountry},
                                                      {new CLastDatSpec, kTypeSpecified}};
    for (auto [data, type] : cases) {
        CLastDat h;
        h.Reset(kCountryNL);
        h.SetData(CLastDatSpec()); // start from another type
        h.SetData(*data);
        EXPECT_EQ(h.GetType(), type) << typeid(*data).name();
        EXPECT_EQ(h.GetCountry(), kCountryNL);
        if (type == kTypeNone) {
            EXPECT_EQ(typeid(*h.GetData()), typeid(CLastDatNone));
        }
        // The cases own their objects through plain pointers. Only EXPECT checks are used above,
        // so a failure can't leave the loop before this.
        delete data;
    }
}

TEST_F(LastDatTest, ResetGivesEmptyDataOfTheCountry) {
    CLastDat h = Holder(kCountryDE, SampleDE());
    // The German data is dropped, and the type goes back to none even though the new country
    // differs.
    h.Reset(kCountryGB);
    EXPECT_EQ(h.GetCountry(), kCountryGB);
    EXPECT_EQ(h.GetType(), kTypeNone);
    EXPECT_EQ(typeid(*h.GetData()), typeid(CLastDatNone));
}

TEST_F(LastDatTest, FlagsReadAsSetForAnyNonZeroValueAndWriteAsOne) {
    Bytes de = StoreHolder(Holder(kCountryDE, SampleDE()));
    // Offset 40 of the German fields holds the altitude flag. 5 reads as true and is written back
    // as 1, so such a record does not keep its bytes.
    PutU32(de, 8 + 40, 5);
    CLastDat h;
    ASSERT_TRUE(LoadHolder(h, de));
    EXPECT_TRUE(static_cast<CLastDatDE*>(h.GetData())->GetAltitudeOn());
    EXPECT_EQ(U32At(StoreHolder(h), 8 + 40), 1u);

    Bytes nl = StoreHolder(Holder(kCountryNL, SampleNL()));
    // The lowest byte of 0x100 is zero, so a read that looked at one byte only would miss the
    // flag.
    PutU32(nl, 8 + 44, 0x100);
    ASSERT_TRUE(LoadHolder(h, nl));
    EXPECT_TRUE(static_cast<CLastDatNL*>(h.GetData())->GetBuiltUp());
    EXPECT_EQ(U32At(StoreHolder(h), 8 + 44), 1u);
}

TEST_F(LastDatTest, FactoryTable) {
    for (UINT country = 0; country < 5; ++country)
        for (UINT type = 0; type < 5; ++type) {
            std::unique_ptr<ILastDat> d(CreateLastDat(country, type));
            // Stays null for a pair that names no variant. Of the 25 pairs tried, the nine with
            // country and type both in 0 to 2 give an object.
            const char* expected = nullptr;
            if (country <= 2 && type == 0)
                expected = typeid(CLastDatNone).name();
            else if (country <= 2 && type == 2)
                expected = typeid(CLastDatSpec).name();
            else if (type == 1 && country == 0)
                expected = typeid(CLastDatDE).name();
            else if (type == 1 && country == 1)
                expected = typeid(CLastDatGB).name();
            else if (type == 1 && country == 2)
                expected = typeid(CLastDatNL).name();
            if (!expected) {
                EXPECT_EQ(d, nullptr) << country << "," << type;
                continue;
            }
            ASSERT_NE(d, nullptr) << country << "," << type;
            EXPECT_STREQ(typeid(*d).name(), expected);
        }
    std::unique_ptr<ILastDat> de(CreateLastDat(0, 1));
    EXPECT_TRUE(de->IsEqual(std::unique_ptr<ILastDat>(CLastDatDE().Clone()).get()));
    // A new German object starts with zone code 1 and altitude 800, not with zeros.
    EXPECT_EQ(static_cast<CLastDatDE*>(de.get())->GetWindZone(), 1u);
    EXPECT_EQ(static_cast<CLastDatDE*>(de.get())->GetAltitude(), 800.0);
}

TEST_F(LastDatTest, RecordsThatNameNoVariantOrHoldBadCodesAreRefused) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes badZone = StoreHolder(Holder(kCountryDE, SampleDE()));
    // Offset 8 is the first field after the header, the wind zone or the Dutch area; 12 is the
    // German terrain.
    PutU32(badZone, 8, 4);
    Bytes badTerrain = StoreHolder(Holder(kCountryDE, SampleDE()));
    PutU32(badTerrain, 12, 3);
    Bytes badArea = StoreHolder(Holder(kCountryNL, SampleNL()));
    PutU32(badArea, 8, 3);
    const Case cases[] = {
        {"country 3", {3, 0, 0, 0, 1, 0, 0, 0}}, {"type 3", {0, 0, 0, 0, 3, 0, 0, 0}},
        {"German wind zone 4", badZone},         {"German terrain 3", badTerrain},
        {"Dutch wind area 3", badArea},
    };
    for (const Case& c : cases) {
        // Filled beforehand, so a failed load has old data to deal with.
        CLastDat h = Holder(kCountryDE, SampleDE());
        EXPECT_FALSE(LoadHolder(h, c.bytes)) << c.what;
        // An ASSERT, because the copy below would work on missing data if this were null.
        ASSERT_NE(h.GetData(), nullptr) << c.what;
        // The holder stays usable.
        CLastDat copy(h);
        EXPECT_TRUE(copy.IsEqual(h)) << c.what;
    }
    CLastDat h;
    LoadHolder(h, {3, 0, 0, 0, 1, 0, 0, 0});
    // Country and type keep what the record said even though the load failed, while the data is
    // empty. A caller must go by the result of Load, not by these codes.
    EXPECT_EQ(h.GetCountry(), 3u);
    EXPECT_EQ(h.GetType(), 1u);
    EXPECT_EQ(typeid(*h.GetData()), typeid(CLastDatNone));
}

TEST_F(LastDatTest, TruncatedRecordsFail) {
    CLastDatSpec spec;
    const Bytes full[] = {StoreHolder(Holder(kCountryDE, SampleDE())),
                          StoreHolder(Holder(kCountryNL, SampleNL())),
                          StoreHolder(Holder(kCountryDE, spec))};
    for (const Bytes& b : full)
        for (size_t cut : {size_t(0), size_t(3), size_t(7), b.size() - 1}) {
            CLastDat h;
            EXPECT_FALSE(LoadHolder(h, Bytes(b.begin(), b.begin() + cut)))
                << b.size() << " cut to " << cut;
        }
}

TEST_F(LastDatTest, DefaultSetFollowsTheCountry) {
    CLastDatManager& m = CLastDatManager::Instance();
    m.SetArea(kCountryNL);
    CLastDat nl = Holder(kCountryNL, SampleNL());
    CLastDat de = Holder(kCountryDE, SampleDE());
    // Data of another country is ignored without an error: the set stays Dutch and empty.
    m.Assign(de);
    EXPECT_EQ(m.GetLastDat()->GetCountry(), kCountryNL);
    EXPECT_EQ(m.GetLastDat()->GetType(), kTypeNone);
    m.Assign(nl);
    EXPECT_TRUE(m.GetLastDat()->IsEqual(nl));
    // The manager keeps its own copy, so later changes to nl can't reach it.
    EXPECT_NE(m.GetLastDat()->GetData(), nl.GetData());
    // Setting the same country again still empties the set.
    m.SetArea(kCountryNL);
    EXPECT_EQ(m.GetLastDat()->GetType(), kTypeNone);
    EXPECT_EQ(typeid(*m.GetLastDat()->GetData()), typeid(CLastDatNone));
    // The instance is shared by the whole program, so it is not left on the Dutch country for
    // later tests.
    m.SetArea(kCountryDE);
}

} // namespace
