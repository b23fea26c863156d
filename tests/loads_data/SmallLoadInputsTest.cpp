/*
 * Checks three small load inputs, CLoadShareKind, CDistributedValue and CSnowValue, for their
 * record bytes, comparison, defaults and handling of bad or short records. StoreOf and LoadOf run
 * a value through a CArchive in memory, and F64At and U32At read single fields at fixed offsets.
 * The tests share no state.
 */
#include "loads/DistributedValue.h"
#include "loads/LoadShareKind.h"
#include "loads/SnowValue.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstring>

using Bytes = std::vector<uint8_t>;

namespace {

// Works for any type with a matching Store, so the three classes need no common base.
template <typename T> Bytes StoreOf(const T& v) {
    Bytes b;
    CArchive ar(b, CArchive::store);
    EXPECT_TRUE(v.Store(ar));
    return b;
}

template <typename T> bool LoadOf(T& v, Bytes b) {
    CArchive ar(b, CArchive::load);
    return v.Load(ar);
}

double F64At(const Bytes& b, size_t off) {
    double v;
    std::memcpy(&v, b.data() + off, 8);
    return v;
}

uint32_t U32At(const Bytes& b, size_t off) {
    uint32_t v;
    std::memcpy(&v, b.data() + off, 4);
    return v;
}

TEST(LoadShareKind, LineLoadByCategory) {
    // Kinds 3 and 99 give 0.5 like kind 0, so an unknown kind has a usable factor and no error.
    const std::pair<UINT, double> cases[] = {{0, 0.5}, {1, 1.0}, {2, 2.0}, {3, 0.5}, {99, 0.5}};
    for (auto [kind, load] : cases)
        EXPECT_EQ(CLoadShareKind(kind).GetFactor(), load) << kind;
    CLoadShareKind a(2), b;
    b = a;
    EXPECT_TRUE(b.IsEqual(a));
    EXPECT_FALSE(b.IsEqual(CLoadShareKind(1)));
    EXPECT_EQ(StoreOf(CLoadShareKind(3)), (Bytes{3, 0, 0, 0}));
    CLoadShareKind r;
    EXPECT_TRUE(LoadOf(r, {2, 0, 0, 0}));
    EXPECT_EQ(r.m_nKind, 2u);
    EXPECT_FALSE(LoadOf(r, {2, 0}));
}

TEST(DistributedValue, DefaultRecordAndRoundTrip) {
    CDistributedValue v;
    Bytes b = StoreOf(v);
    // The kind takes four bytes and the height eight, with no padding between them.
    ASSERT_EQ(b.size(), 12u);
    EXPECT_EQ(U32At(b, 0), 0u);
    EXPECT_EQ(F64At(b, 4), 1.0);

    v.m_Kind.m_nKind = 2;
    v.SetHeight(1.35);
    CDistributedValue r;
    ASSERT_TRUE(LoadOf(r, StoreOf(v)));
    EXPECT_TRUE(r.IsEqual(v));
    EXPECT_EQ(r.m_Kind.m_nKind, 2u);
    EXPECT_EQ(r.GetHeight(), 1.35);
}

TEST(DistributedValue, Comparison) {
    CDistributedValue a, b;
    // Off by 0.0000009 and still equal; 0.000002 is too much.
    b.SetHeight(1.0000009);
    EXPECT_TRUE(a.IsEqual(b));
    b.SetHeight(1.000002);
    EXPECT_FALSE(a.IsEqual(b));
    // Brings the height back in line, so only the kind can differ next.
    b = a;
    b.m_Kind.m_nKind = 1;
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(DistributedValue, TruncatedRecordKeepsWhatWasRead) {
    CDistributedValue r;
    // Six bytes hold the whole kind but only two of the eight for the height, which therefore
    // keeps its default 1.0.
    EXPECT_FALSE(LoadOf(r, {1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.m_Kind.m_nKind, 1u);
    EXPECT_EQ(r.GetHeight(), 1.0);
}

TEST(SnowValue, DefaultRecordHasModeBeforeZone) {
    Bytes b = StoreOf(CSnowValue());
    // Mode and zone (8), altitude and typed load (16) and the lowland flag (4) make 28 bytes.
    ASSERT_EQ(b.size(), 28u);
    EXPECT_EQ(U32At(b, 0), 0u); // mode
    EXPECT_EQ(U32At(b, 4), 2u); // zone
    EXPECT_EQ(F64At(b, 8), 0.0);
    EXPECT_EQ(F64At(b, 16), 0.0);
    EXPECT_EQ(U32At(b, 24), 0u);
}

TEST(SnowValue, RoundTripAndLowlandFlag) {
    CSnowValue v;
    v.SetMode(1);
    v.SetZone(4);
    v.SetAltitude(640);
    v.SetTypedLoad(1.85);
    v.SetLowland(true);
    Bytes b = StoreOf(v);
    EXPECT_EQ(U32At(b, 0), 1u);
    EXPECT_EQ(U32At(b, 4), 4u);
    EXPECT_EQ(F64At(b, 8), 640.0);
    EXPECT_EQ(F64At(b, 16), 1.85);
    EXPECT_EQ(U32At(b, 24), 1u);
    CSnowValue r;
    ASSERT_TRUE(LoadOf(r, b));
    EXPECT_TRUE(r.IsEqual(v));

    // Any non-zero flag reads as true, and storing it again writes 1.
    b[24] = 7;
    CSnowValue s;
    ASSERT_TRUE(LoadOf(s, b));
    EXPECT_TRUE(s.GetLowland());
    EXPECT_EQ(U32At(StoreOf(s), 24), 1u);
}

TEST(SnowValue, ComparisonOfEveryField) {
    CSnowValue a;
    a.SetAltitude(500);
    CSnowValue b = a;
    b.SetAltitude(500.0000005);
    EXPECT_TRUE(a.IsEqual(b));
    b.SetAltitude(500.000002);
    EXPECT_FALSE(a.IsEqual(b));

    void (*changes[])(CSnowValue&) = {
        [](CSnowValue& s) { s.SetZone(3); }, [](CSnowValue& s) { s.SetTypedLoad(0.1); },
        [](CSnowValue& s) { s.SetMode(1); }, [](CSnowValue& s) { s.SetLowland(true); },
        [](CSnowValue& s) { s.SetAltitude(501); }};
    for (auto change : changes) {
        CSnowValue c = a;
        change(c);
        EXPECT_FALSE(a.IsEqual(c));
    }
}

TEST(SnowValue, ZoneOutsideTheTableAndTruncationAreRefused) {
    // Zone 4 loads in the round trip above, so 5 is the first one refused. 0xFFFFFFFF would be -1
    // in a signed check and slip under an upper limit.
    for (uint32_t zone : {5u, 0xFFFFFFFFu}) {
        Bytes b = StoreOf(CSnowValue());
        std::memcpy(b.data() + 4, &zone, 4);
        CSnowValue r;
        EXPECT_FALSE(LoadOf(r, b)) << zone;
    }
    Bytes b = StoreOf(CSnowValue());
    b[0] = 1;
    // Ends inside the typed load, which runs from 16 to 24, so the load fails after the mode was
    // taken over.
    b.resize(20);
    CSnowValue r;
    EXPECT_FALSE(LoadOf(r, b));
    EXPECT_EQ(r.GetMode(), 1); // read before the end
}

} // namespace
