/*
 * Builds a table with one case per position class: a filler, a comparer and the record size to
 * expect. The lists of member pointers drive both filling and comparing, so each case adds only
 * what the lists do not cover, such as load data, snow values or arrays. BuildCases puts the cases
 * together and then wraps each one so that the base class fields are filled and compared as well.
 * Tests take a case from PositionClassCases, create an object with MakeFilled and get its bytes
 * from RecordOf. The byte helpers build expected archive content by hand, independently of
 * CArchive. A global GoogleTest environment puts a temporary home in place before the first test
 * and removes it after the last.
 */
#include "ProjectTestSupport.h"

#include "core/PathManager.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatNL.h"
#include "loads/LastDatSpec.h"
#include "platform/Encoding.h"
#include "platform/Locale.h"
#include "platform/Resources.h"
#include "project/ArdolitPosition.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/LamellePosition.h"
#include "project/PositionClasses.h"
#include "project/RiegelGlaslastPosition.h"
#include "project/SchraegdachPosition.h"
#include "project/StatischeWertePosition.h"
#include "project/WaermedehnungPosition.h"
#include "project/ZweifeldtraegerLFPosition.h"
#include "project/ZweifeldtraegerPosition.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A private home, configuration and data folder for the whole test program.
class PrivateUserFolder : public ::testing::Environment {
public:
    // GoogleTest calls this once before the first test of a run, so code that runs during static
    // initialisation does not yet see the private home.
    void SetUp() override {
        m_home = std::make_unique<ScopedTestHome>();
        ResetResourceModule();
        // Fixes the decimal separator to a point, so number texts in the tests do not follow the
        // locale of the machine.
        SetDecimalSeparator(L'.');
    }
    // Drops the home right after the last test instead of waiting until GoogleTest deletes the
    // environment object.
    void TearDown() override { m_home.reset(); }

private:
    std::unique_ptr<ScopedTestHome> m_home;
};

// The initialiser exists for its side effect: it registers the environment during static
// initialisation, which has to happen before RUN_ALL_TESTS. GoogleTest takes ownership of the
// object, so it must not be deleted here.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new PrivateUserFolder);

// Pointers to the plain double and UINT members of one record class. Each double counts 8 bytes
// and each UINT 4 in the ownBytes of the matching case, so a member added to a list needs its
// bytes added there too. The list order decides the fill value and the index shown in failures; it
// says nothing about the archive order.
template <class T> struct RecordFields {
    std::vector<double T::*> doubles;
    std::vector<UINT T::*> uints;
};

// Gives each listed field its own value, so that two fields read back in the wrong order show up.
// With seed 1 the doubles become 101.25, 101.75, 102.25 and so on, and the UINTs 13, 14, 15. The
// next seed starts 100 or 10 higher, so the short lists used here do not overlap between
// neighbouring seeds.
template <class T> void FillFields(T& p, const RecordFields<T>& f, int seed) {
    for (size_t i = 0; i < f.doubles.size(); ++i)
        p.*f.doubles[i] = seed * 100.0 + 1.25 + 0.5 * double(i);
    for (size_t i = 0; i < f.uints.size(); ++i)
        p.*f.uints[i] = UINT(seed * 10 + 3 + i);
}

// Compares exactly, without a tolerance, because the fill values are multiples of 0.25 and a
// double holds them without rounding. EXPECT_EQ carries on after a failure, so one call reports
// all differing fields. The index in the message counts within the list: "double field 3" of
// kEinfeld is m_dFeldbreiteRechts.
template <class T>
void ExpectSame(const T& a, const T& b, const RecordFields<T>& f, const char* what) {
    for (size_t i = 0; i < f.doubles.size(); ++i)
        EXPECT_EQ(a.*f.doubles[i], b.*f.doubles[i]) << what << " double field " << i;
    for (size_t i = 0; i < f.uints.size(); ++i)
        EXPECT_EQ(a.*f.uints[i], b.*f.uints[i]) << what << " u32 field " << i;
}

void FillBase(CPosition& p, int seed) {
    // The umlaut puts a non-ASCII character into the text, so a conversion that only handles ASCII
    // would be noticed.
    p.m_strName.Format(L"Pos %d \u00E4", seed);
    p.m_strProgramm.Format(L"Titel %d", seed);
    p.m_strWerkstoff.Format(L"Werkstoff %d", seed);
    // The remainders keep the date valid for any seed from 0 up: the day stays within 1 to 28 and
    // the minute within 0 to 59. Seed 30 gives 3 May, 10:30:30.
    p.m_Datum = COleDateTime(2021, 5, 1 + seed % 28, 10, seed % 60, 30);
    p.m_strNummer.Format(L"N-%d", seed);
    p.m_nIndex = 40 + seed;
}

// Checks the runtime class first, then the fields that FillBase sets. A class mismatch is only
// recorded as a failure here; the caller must still avoid casting both objects to one class.
void ExpectSameBase(const CPosition& a, const CPosition& b, const char* what) {
    EXPECT_EQ(a.GetRuntimeClass(), b.GetRuntimeClass()) << what;
    EXPECT_EQ(a.m_strName, b.m_strName) << what;
    EXPECT_EQ(a.m_strProgramm, b.m_strProgramm) << what;
    EXPECT_EQ(a.m_strWerkstoff, b.m_strWerkstoff) << what;
    EXPECT_EQ(a.m_Datum, b.m_Datum) << what;
    EXPECT_EQ(a.m_strNummer, b.m_strNummer) << what;
    EXPECT_EQ(a.m_nIndex, b.m_nIndex) << what;
}

// Holders of the three kinds with data, chosen by the seed.
void FillHolder(la::CLastDat& h, int seed, int kind) {
    // Kind 0 is DE, 1 is NL and anything else takes the last branch. In each branch the holder is
    // reset to the country that belongs to the data type before it receives the data.
    if (kind == 0) {
        la::CLastDatDE d;
        // Keeps the zone within 0 to 3, so seeds 1 and 5 share zone 1. The data still differ
        // through the width below, 21 against 25.
        d.SetWindZone(UINT(seed % 4));
        d.SetTerrain(2);
        d.SetB(20 + seed);
        d.SetH(10);
        d.SetT(15);
        d.SetAltitude(900);
        d.SetAltitudeOn(true);
        d.SetR(3);
        d.SetZ(7);
        d.SetPlanShape(1);
        h.Reset(la::kCountryDE);
        h.SetData(d);
    } else if (kind == 1) {
        la::CLastDatNL d;
        d.SetArea(1);
        d.SetB(30 + seed);
        d.SetH(9);
        d.SetT(8);
        d.SetZ(6);
        d.SetR(2);
        d.SetBuiltUp(true);
        h.Reset(la::kCountryNL);
        h.SetData(d);
    } else {
        la::CLastDatSpec d;
        // The only value of this kind that follows the seed; seed 2 gives 2.5.
        d.SetQ(0.5 + seed);
        d.SetCoefficient(1.2);
        h.Reset(la::kCountryGB);
        h.SetData(d);
    }
}

// Expected archive size of a holder filled by FillHolder with the same kind: 8 bytes plus the
// data, giving 72 for kind 0, 56 for kind 1 and 24 for the rest. The kind numbers must stay in
// step with FillHolder.
size_t HolderBytes(int kind) {
    return 8 + (kind == 0 ? 64 : kind == 1 ? 48 : 16);
}

void ExpectSameHolder(const la::CLastDat& a, const la::CLastDat& b, const char* what) {
    EXPECT_TRUE(a.IsEqual(b)) << what << " load data";
    // Also compares the type of the data objects, so equality does not rest on IsEqual alone. Both
    // holders must have data, since the pointers are dereferenced.
    EXPECT_EQ(typeid(*a.GetData()), typeid(*b.GetData())) << what;
}

// 12 doubles and 1 UINT: 96 + 4 gives the 100 bytes used in Einfeld. Classes derived from this one
// share the list.
const RecordFields<CEinfeldtraegerPosition> kEinfeld = {
    {&CEinfeldtraegerPosition::m_dReserved1, &CEinfeldtraegerPosition::m_dFaktor,
     &CEinfeldtraegerPosition::m_dFeldbreiteLinks, &CEinfeldtraegerPosition::m_dFeldbreiteRechts,
     &CEinfeldtraegerPosition::m_dZulFGes, &CEinfeldtraegerPosition::m_dLaengeGrScheibe,
     &CEinfeldtraegerPosition::m_dStablaenge, &CEinfeldtraegerPosition::m_dReserved2,
     &CEinfeldtraegerPosition::m_dReserved3, &CEinfeldtraegerPosition::m_dDurchbiegungScheibe,
     &CEinfeldtraegerPosition::m_dGlasschichten, &CEinfeldtraegerPosition::m_dAbstandScheibe},
    {&CEinfeldtraegerPosition::m_nSerie}};

// 13 doubles and 1 UINT make the 108 bytes used in Zweifeld.
const RecordFields<CZweifeldtraegerPosition> kZweifeld = {
    {&CZweifeldtraegerPosition::m_dReserved1, &CZweifeldtraegerPosition::m_dFaktor,
     &CZweifeldtraegerPosition::m_dFeldbreiteLinks, &CZweifeldtraegerPosition::m_dFeldbreiteRechts,
     &CZweifeldtraegerPosition::m_dZulFGes, &CZweifeldtraegerPosition::m_dLaengeGrScheibe,
     &CZweifeldtraegerPosition::m_dStablaengeL2, &CZweifeldtraegerPosition::m_dStablaengeL1,
     &CZweifeldtraegerPosition::m_dReserved2, &CZweifeldtraegerPosition::m_dReserved3,
     &CZweifeldtraegerPosition::m_dDurchbiegungScheibe, &CZweifeldtraegerPosition::m_dGlasschichten,
     &CZweifeldtraegerPosition::m_dAbstandScheibe},
    {&CZweifeldtraegerPosition::m_nSerie}};

// 13 doubles and 2 UINTs, 104 + 8 = 112 bytes.
const RecordFields<CSchraegdachPosition> kSchraegdach = {
    {&CSchraegdachPosition::m_dDachneigung, &CSchraegdachPosition::m_dEigengewicht,
     &CSchraegdachPosition::m_dSparrenabstandLinks, &CSchraegdachPosition::m_dSparrenabstandRechts,
     &CSchraegdachPosition::m_dSparrenlaengeL2, &CSchraegdachPosition::m_dSparrenlaengeL1,
     &CSchraegdachPosition::m_dLaengeGrScheibe, &CSchraegdachPosition::m_dFaktor,
     &CSchraegdachPosition::m_dZulFGes, &CSchraegdachPosition::m_dWandhoehe,
     &CSchraegdachPosition::m_dDurchbiegungScheibe, &CSchraegdachPosition::m_dGebaeudebreite,
     &CSchraegdachPosition::m_dDachneigungGebaeude},
    {&CSchraegdachPosition::m_nSerie, &CSchraegdachPosition::m_nSchneeverwehung}};

// 11 doubles and 1 UINT, 88 + 4 = 92 bytes.
const RecordFields<CZweifeldtraegerLFPosition> kZweifeldLF = {
    {&CZweifeldtraegerLFPosition::m_dDachneigung, &CZweifeldtraegerLFPosition::m_dEigengewicht,
     &CZweifeldtraegerLFPosition::m_dLaengeGrScheibe, &CZweifeldtraegerLFPosition::m_dReserved,
     &CZweifeldtraegerLFPosition::m_dSparrenabstandLinks,
     &CZweifeldtraegerLFPosition::m_dSparrenabstandRechts,
     &CZweifeldtraegerLFPosition::m_dSparrenlaengeL1,
     &CZweifeldtraegerLFPosition::m_dSparrenlaengeL2, &CZweifeldtraegerLFPosition::m_dFaktor,
     &CZweifeldtraegerLFPosition::m_dZulFGes, &CZweifeldtraegerLFPosition::m_dDurchbiegungScheibe},
    {&CZweifeldtraegerLFPosition::m_nSerie}};

// 8 doubles and 2 UINTs, 64 + 8 = 72 bytes, which is the whole own record of this class.
const RecordFields<CRiegelGlaslastPosition> kGlaslast = {
    {&CRiegelGlaslastPosition::m_dDachneigung, &CRiegelGlaslastPosition::m_dBreite,
     &CRiegelGlaslastPosition::m_dDurchbiegungRiegel, &CRiegelGlaslastPosition::m_dGlasstaerke,
     &CRiegelGlaslastPosition::m_dHoehe, &CRiegelGlaslastPosition::m_dKlotzungsabstand,
     &CRiegelGlaslastPosition::m_dRiegellaenge, &CRiegelGlaslastPosition::m_dEigenlast},
    {&CRiegelGlaslastPosition::m_nSerie, &CRiegelGlaslastPosition::m_nKreuzglastraeger}};

const RecordFields<CArdolitPosition> kArdolit = {
    {&CArdolitPosition::m_dHoeheElement, &CArdolitPosition::m_dHoeheRiegelprofil,
     &CArdolitPosition::m_dFeldbreite1, &CArdolitPosition::m_dFeldbreite2,
     &CArdolitPosition::m_dFeldbreite3, &CArdolitPosition::m_dDurchbiegungScheibe},
    {&CArdolitPosition::m_nSerie}};

// 4 doubles and 4 UINTs, 32 + 16 = 48 bytes; the holder is added in the case.
const RecordFields<CLamellePosition> kLamelle = {
    {&CLamellePosition::m_dEislast, &CLamellePosition::m_dFaktor,
     &CLamellePosition::m_dZulVerformungEigenlast, &CLamellePosition::m_dSpannweite},
    {&CLamellePosition::m_nAusrichtung, &CLamellePosition::m_nLamelle,
     &CLamellePosition::m_nNeigung, &CLamellePosition::m_nStarr}};

// Covers 16 of the 20 own bytes. m_nMaterial is not listed, so its case fills and compares it
// separately.
const RecordFields<CWaermedehnungPosition> kWaerme = {
    {&CWaermedehnungPosition::m_dStablaenge, &CWaermedehnungPosition::m_dTemperaturdifferenz}, {}};

// Only the four scalar doubles, 32 bytes. The counters, the caption and the arrays are handled in
// the case.
const RecordFields<CStatischeWertePosition> kStatisch = {
    {&CStatischeWertePosition::m_dB, &CStatischeWertePosition::m_dEx,
     &CStatischeWertePosition::m_dEy, &CStatischeWertePosition::m_dH},
    {}};

// Casts a reference, so an object of the wrong class throws std::bad_cast instead of being read
// through a wrong type. An object of a derived class passes, which lets one filler serve a whole
// family of classes.
template <class T> const T& As(const CPosition& p) {
    return dynamic_cast<const T&>(p);
}
template <class T> T& As(CPosition& p) {
    return dynamic_cast<T&>(p);
}

// Cases of the classes sharing the single-span record.
PositionClassCase Einfeld(const char* name, const CRuntimeClass* cls) {
    // 100 bytes of listed fields, 72 for the holder of kind 0, and 16 for the live load (12) and
    // the load case (4): 188 in all.
    return {name, cls, 100 + HolderBytes(0) + 16,
            [](CPosition& p, int seed) {
                auto& e = As<CEinfeldtraegerPosition>(p);
                FillFields(e, kEinfeld, seed);
                FillHolder(e.m_LastDat, seed, 0);
                e.m_Nutzlast.m_Kind.m_nKind = 2;
                e.m_Nutzlast.SetHeight(1.1 + seed);
                e.m_Lastfall.m_nKind = 3;
            },
            [](const CPosition& a, const CPosition& b) {
                auto& x = As<CEinfeldtraegerPosition>(a);
                auto& y = As<CEinfeldtraegerPosition>(b);
                ExpectSame(x, y, kEinfeld, "single span");
                ExpectSameHolder(x.m_LastDat, y.m_LastDat, "single span");
                EXPECT_TRUE(x.m_Nutzlast.IsEqual(y.m_Nutzlast));
                // The height is compared on its own as well, so a lost height fails whatever
                // IsEqual looks at.
                EXPECT_EQ(x.m_Nutzlast.GetHeight(), y.m_Nutzlast.GetHeight());
                EXPECT_TRUE(x.m_Lastfall.IsEqual(y.m_Lastfall));
            }};
}

// Cases of the classes sharing the two-span record. The size is 108 + 56 + 4 = 168 bytes, or 180
// with the live load. Pass liveLoad as true only for CZweifeldtraegerWinsogAnprallPosition or a
// class derived from it, because the cast in the lambdas throws for others.
PositionClassCase Zweifeld(const char* name, const CRuntimeClass* cls, bool liveLoad) {
    return {name, cls, 108 + HolderBytes(1) + 4 + (liveLoad ? 12 : 0),
            [liveLoad](CPosition& p, int seed) {
                auto& z = As<CZweifeldtraegerPosition>(p);
                FillFields(z, kZweifeld, seed);
                FillHolder(z.m_LastDat, seed, 1);
                z.m_Lastfall.m_nKind = 2;
                if (liveLoad) {
                    auto& w = As<CZweifeldtraegerWinsogAnprallPosition>(p);
                    w.m_Nutzlast.m_Kind.m_nKind = 1;
                    w.m_Nutzlast.SetHeight(0.9 + seed);
                }
            },
            [liveLoad](const CPosition& a, const CPosition& b) {
                auto& x = As<CZweifeldtraegerPosition>(a);
                auto& y = As<CZweifeldtraegerPosition>(b);
                ExpectSame(x, y, kZweifeld, "two spans");
                ExpectSameHolder(x.m_LastDat, y.m_LastDat, "two spans");
                EXPECT_TRUE(x.m_Lastfall.IsEqual(y.m_Lastfall));
                if (liveLoad) {
                    auto& v = As<CZweifeldtraegerWinsogAnprallPosition>(a);
                    auto& w = As<CZweifeldtraegerWinsogAnprallPosition>(b);
                    EXPECT_TRUE(v.m_Nutzlast.IsEqual(w.m_Nutzlast));
                    EXPECT_EQ(v.m_Nutzlast.GetHeight(), w.m_Nutzlast.GetHeight());
                }
            }};
}

// Only the altitude follows the seed, 305 for seed 5. The cases using this count 28 bytes for the
// snow value.
void FillSnow(CSnowValue& s, int seed) {
    s.SetMode(1);
    s.SetZone(4);
    s.SetAltitude(300 + seed);
    s.SetTypedLoad(1.75);
    s.SetLowland(true);
}

// The lambdas read the field lists when they are called, not while the table is built. The table
// can therefore be requested during another file's static initialisation, as long as no filler or
// comparer runs that early.
std::vector<PositionClassCase> BuildCases() {
    RegisterPositionClasses();
    std::vector<PositionClassCase> v;
    // The base class has no record of its own, hence the 0 and the empty functions. The loop at
    // the end adds the work on the base fields.
    v.push_back({"CPosition", RUNTIME_CLASS(CPosition), 0, [](CPosition&, int) {},
                 [](const CPosition&, const CPosition&) {}});
    v.push_back(Einfeld("CEinfeldtraegerPosition", RUNTIME_CLASS(CEinfeldtraegerPosition)));
    v.push_back(Einfeld("CEinfeldtraegerWindsogAnprallPosition",
                        RUNTIME_CLASS(CEinfeldtraegerWindsogAnprallPosition)));
    v.push_back(Einfeld("CPfostenFTWindsoganprallPosition",
                        RUNTIME_CLASS(CPfostenFTWindsoganprallPosition)));
    v.push_back(
        Einfeld("CRiegelFTWindsoganprallPosition", RUNTIME_CLASS(CRiegelFTWindsoganprallPosition)));
    v.push_back(Einfeld("CPfostenLFWindsoganprallPosition",
                        RUNTIME_CLASS(CPfostenLFWindsoganprallPosition)));
    v.push_back(
        Einfeld("CRiegelLFWindsoganprallPosition", RUNTIME_CLASS(CRiegelLFWindsoganprallPosition)));
    v.push_back(Einfeld("CPfostenWinddruckPosition", RUNTIME_CLASS(CPfostenWinddruckPosition)));
    v.push_back(Einfeld("CRiegelWinddruckPosition", RUNTIME_CLASS(CRiegelWinddruckPosition)));
    v.push_back(
        Zweifeld("CZweifeldtraegerPosition", RUNTIME_CLASS(CZweifeldtraegerPosition), false));
    v.push_back(Zweifeld("CZweifeldtraegerWinddruckPosition",
                         RUNTIME_CLASS(CZweifeldtraegerWinddruckPosition), false));
    v.push_back(Zweifeld("CZweifeldtraegerWinsogAnprallPosition",
                         RUNTIME_CLASS(CZweifeldtraegerWinsogAnprallPosition), true));
    // The size is 112 for the listed fields, 28 for the snow value, 24 for the holder of kind 2
    // and 4 for the load case, 168 bytes together.
    v.push_back({"CSchraegdachPosition", RUNTIME_CLASS(CSchraegdachPosition),
                 112 + 28 + HolderBytes(2) + 4,
                 [](CPosition& p, int seed) {
                     auto& s = As<CSchraegdachPosition>(p);
                     FillFields(s, kSchraegdach, seed);
                     FillSnow(s.m_Schnee, seed);
                     FillHolder(s.m_LastDat, seed, 2);
                     s.m_Lastfall.m_nKind = 1;
                 },
                 [](const CPosition& a, const CPosition& b) {
                     auto& x = As<CSchraegdachPosition>(a);
                     auto& y = As<CSchraegdachPosition>(b);
                     ExpectSame(x, y, kSchraegdach, "sloped roof");
                     EXPECT_TRUE(x.m_Schnee.IsEqual(y.m_Schnee));
                     ExpectSameHolder(x.m_LastDat, y.m_LastDat, "sloped roof");
                     EXPECT_TRUE(x.m_Lastfall.IsEqual(y.m_Lastfall));
                 }});
    // Same layout as the sloped roof but with a holder of kind 0: 92 + 28 + 72 + 4 = 196 bytes.
    v.push_back({"CZweifeldtraegerLFPosition", RUNTIME_CLASS(CZweifeldtraegerLFPosition),
                 92 + 28 + HolderBytes(0) + 4,
                 [](CPosition& p, int seed) {
                     auto& s = As<CZweifeldtraegerLFPosition>(p);
                     FillFields(s, kZweifeldLF, seed);
                     FillSnow(s.m_Schnee, seed);
                     FillHolder(s.m_LastDat, seed, 0);
                     s.m_Lastfall.m_nKind = 2;
                 },
                 [](const CPosition& a, const CPosition& b) {
                     auto& x = As<CZweifeldtraegerLFPosition>(a);
                     auto& y = As<CZweifeldtraegerLFPosition>(b);
                     ExpectSame(x, y, kZweifeldLF, "two-span roof");
                     EXPECT_TRUE(x.m_Schnee.IsEqual(y.m_Schnee));
                     ExpectSameHolder(x.m_LastDat, y.m_LastDat, "two-span roof");
                     EXPECT_TRUE(x.m_Lastfall.IsEqual(y.m_Lastfall));
                 }});
    v.push_back({"CRiegelGlaslastPosition", RUNTIME_CLASS(CRiegelGlaslastPosition), 72,
                 [](CPosition& p, int seed) {
                     FillFields(As<CRiegelGlaslastPosition>(p), kGlaslast, seed);
                 },
                 [](const CPosition& a, const CPosition& b) {
                     ExpectSame(As<CRiegelGlaslastPosition>(a), As<CRiegelGlaslastPosition>(b),
                                kGlaslast, "glass load");
                 }});
    v.push_back(
        {"CArdolitPosition", RUNTIME_CLASS(CArdolitPosition), 52,
         [](CPosition& p, int seed) { FillFields(As<CArdolitPosition>(p), kArdolit, seed); },
         [](const CPosition& a, const CPosition& b) {
             ExpectSame(As<CArdolitPosition>(a), As<CArdolitPosition>(b), kArdolit, "fire door");
         }});
    // 48 + 24 = 72 bytes, with the holder of kind 2 and no load case.
    v.push_back({"CLamellePosition", RUNTIME_CLASS(CLamellePosition), 48 + HolderBytes(2),
                 [](CPosition& p, int seed) {
                     auto& l = As<CLamellePosition>(p);
                     FillFields(l, kLamelle, seed);
                     FillHolder(l.m_LastDat, seed, 2);
                 },
                 [](const CPosition& a, const CPosition& b) {
                     auto& x = As<CLamellePosition>(a);
                     auto& y = As<CLamellePosition>(b);
                     ExpectSame(x, y, kLamelle, "lamella");
                     ExpectSameHolder(x.m_LastDat, y.m_LastDat, "lamella");
                 }});
    v.push_back({"CWaermedehnungPosition", RUNTIME_CLASS(CWaermedehnungPosition), 20,
                 [](CPosition& p, int seed) {
                     auto& w = As<CWaermedehnungPosition>(p);
                     FillFields(w, kWaerme, seed);
                     // The 4 bytes beyond the two listed doubles.
                     w.m_nMaterial = 2 + seed;
                 },
                 [](const CPosition& a, const CPosition& b) {
                     auto& x = As<CWaermedehnungPosition>(a);
                     auto& y = As<CWaermedehnungPosition>(b);
                     ExpectSame(x, y, kWaerme, "thermal expansion");
                     EXPECT_EQ(x.m_nMaterial, y.m_nMaterial);
                 }});
    // 2 i32, 4 doubles, the caption "F2" (4 + 4 bytes), four arrays of three.
    v.push_back({"CStatischeWertePosition", RUNTIME_CLASS(CStatischeWertePosition),
                 8 + 32 + 8 + 4 * (2 + 24),
                 [](CPosition& p, int seed) {
                     auto& s = As<CStatischeWertePosition>(p);
                     FillFields(s, kStatisch, seed);
                     s.m_nAktuelleFlaeche = 1;
                     // Matches the three elements given to each array below. The size above relies
                     // on that length too: per array a 2-byte count and 3 * 8 bytes, so the record
                     // comes to 152 bytes.
                     s.m_nAnzahlFlaechen = 3;
                     s.m_strTitel = L"F2";
                     // Of the arrays only this first element changes with the seed; the rest are
                     // the same in all objects.
                     s.m_arrB = {10.0 + seed, 11, 12};
                     s.m_arrH = {20, 21.5, 22};
                     s.m_arrEx = {-1, 0, 1};
                     s.m_arrEy = {5, 6, 7.25};
                 },
                 [](const CPosition& a, const CPosition& b) {
                     auto& x = As<CStatischeWertePosition>(a);
                     auto& y = As<CStatischeWertePosition>(b);
                     ExpectSame(x, y, kStatisch, "section values");
                     EXPECT_EQ(x.m_nAktuelleFlaeche, y.m_nAktuelleFlaeche);
                     EXPECT_EQ(x.m_nAnzahlFlaechen, y.m_nAnzahlFlaechen);
                     EXPECT_EQ(x.m_strTitel, y.m_strTitel);
                     EXPECT_EQ(x.m_arrB, y.m_arrB);
                     EXPECT_EQ(x.m_arrH, y.m_arrH);
                     EXPECT_EQ(x.m_arrEx, y.m_arrEx);
                     EXPECT_EQ(x.m_arrEy, y.m_arrEy);
                 }});
    // Wraps the functions of every case in place, so a new case has to be pushed before this loop
    // to get the base fields handled.
    for (PositionClassCase& c : v) {
        // Takes a copy first. A lambda that reached back to c.fill would call itself without end
        // after the assignment below.
        auto fill = c.fill;
        c.fill = [fill](CPosition& p, int seed) {
            FillBase(p, seed);
            fill(p, seed);
        };
        auto same = c.expectSameFields;
        c.expectSameFields = [same](const CPosition& a, const CPosition& b) {
            ExpectSameBase(a, b, a.GetRuntimeClass()->m_lpszClassName);
            // With different classes the mismatch is already reported, and the class comparer
            // could throw std::bad_cast on one of the objects, so it is skipped.
            if (a.GetRuntimeClass() == b.GetRuntimeClass())
                same(a, b);
        };
    }
    return v;
}

} // namespace

// The private home exists only between SetUp and TearDown of the environment, so call this from a
// running test.
CString TestAuftragDir() {
    CString dir = pm::CPathManager::GetInstance().GetAuftragDir();
    pm::CPathManager::GetInstance().CreateDirectories(dir);
    return dir;
}

Bytes ConcatBytes(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The terminating zero is not included: "abc" gives 3 bytes. The pointer must not be null.
Bytes AsciiBytes(const char* s) {
    return Bytes(s, s + std::strlen(s));
}

// Copies the value in the byte order of the machine; on a little-endian one, 1 becomes 01 00 00
// 00.
Bytes U32Bytes(uint32_t v) {
    Bytes b(4);
    std::memcpy(b.data(), &v, 4);
    return b;
}

Bytes F64Bytes(double v) {
    Bytes b(8);
    std::memcpy(b.data(), &v, 8);
    return b;
}

// Writes the marker FF FE FF, then the length, then the text as UTF-16LE without a terminator. The
// length counts 16-bit units, not bytes, so "F2" gives FF FE FF 02 46 00 32 00. An empty text is
// just the marker and a zero.
Bytes TextBytes(const CString& s) {
    Bytes units = WideToUtf16LE(s.str());
    size_t n = units.size() / 2;
    Bytes head = {0xFF, 0xFE, 0xFF};
    if (n < 255) {
        head.push_back(uint8_t(n));
    } else {
        // From 255 units on, the byte FF announces a 16-bit length, low byte first: 300 units give
        // FF 2C 01. The longer form must start at 255 itself, since FF would otherwise be
        // ambiguous.
        head.push_back(0xFF);
        head.push_back(uint8_t(n));
        head.push_back(uint8_t(n >> 8));
    }
    return ConcatBytes({head, units});
}

// 12 bytes: the status as 4 bytes, then the date value as an 8-byte double.
Bytes DateBytes(const COleDateTime& d) {
    return ConcatBytes({U32Bytes(uint32_t(d.m_status)), F64Bytes(d.m_dt)});
}

Bytes RecordOf(const CPosition& p) {
    Bytes b;
    CArchive ar(b, CArchive::store);
    // Serialize is not const because the same function also loads. The cast is needed to pass a
    // const position, and the archive is opened for storing. Calling it directly on the object is
    // what leaves the class tag out.
    const_cast<CPosition&>(p).Serialize(ar);
    return b;
}

const std::vector<PositionClassCase>& PositionClassCases() {
    // Built on the first call and kept until the program ends, so references to the cases stay
    // valid. Later calls return the same table and do not register the classes again.
    static const std::vector<PositionClassCase> cases = BuildCases();
    return cases;
}

std::unique_ptr<CPosition> MakeFilled(const PositionClassCase& c, int seed) {
    // The static_cast is unchecked, so the class of the case must derive from CPosition. The
    // caller owns the new object.
    std::unique_ptr<CPosition> p(static_cast<CPosition*>(c.cls->CreateObject()));
    c.fill(*p, seed);
    return p;
}
