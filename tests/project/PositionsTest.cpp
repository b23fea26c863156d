/*
 * Tests the position classes in memory: titles and default values after construction, the load set
 * a new position copies, the setters, the type questions, the series lists and cloning. The loops
 * build objects from small factory lambdas or from the runtime classes in PositionClassCases() and
 * compare the answers with tables written out here. HolderOf gives them one way to reach the load
 * holder of different classes. Titles depend on the loaded resource library and load sets on the
 * area in CLastDatManager, both shared by the whole process, so the fixture puts them back.
 */
#include "ProjectTestSupport.h"

#include "database/SerieManager.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatManager.h"
#include "loads/LastDatNone.h"
#include "platform/Resources.h"
#include "project/ArdolitPosition.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/LamellePosition.h"
#include "project/RiegelGlaslastPosition.h"
#include "project/SchraegdachPosition.h"
#include "project/SeriesLists.h"
#include "project/StatischeWertePosition.h"
#include "project/WaermedehnungPosition.h"
#include "project/ZweifeldtraegerLFPosition.h"
#include "project/ZweifeldtraegerPosition.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The holder of a position class that has one, else null.
const la::CLastDat* HolderOf(const CPosition& p) {
    // A dynamic_cast also matches classes derived from its target, so these five casts reach the
    // holder of all fourteen classes listed in NamedPositionsCopyTheDefaultLoadSet. A class that
    // matches none of them ends in null, which EveryClassClonesCompletely takes as having no load
    // data to compare.
    if (auto* e = dynamic_cast<const CEinfeldtraegerPosition*>(&p))
        return &e->m_LastDat;
    if (auto* z = dynamic_cast<const CZweifeldtraegerPosition*>(&p))
        return &z->m_LastDat;
    if (auto* s = dynamic_cast<const CSchraegdachPosition*>(&p))
        return &s->m_LastDat;
    if (auto* z = dynamic_cast<const CZweifeldtraegerLFPosition*>(&p))
        return &z->m_LastDat;
    if (auto* l = dynamic_cast<const CLamellePosition*>(&p))
        return &l->m_LastDat;
    return nullptr;
}

// Keeps shared state from leaking between tests. TitleFollowsTheLanguage loads another resource
// library, and the load set test switches the area to the Netherlands; a later test would
// otherwise see English titles or Dutch load sets.
class PositionsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetResourceModule(); }
    void TearDown() override {
        ResetResourceModule();
        CLastDatManager::Instance().SetArea(la::kCountryDE);
    }
};

TEST_F(PositionsTest, NewPositionsHaveTheirTitleAndBaseDefaults) {
    // One row per class: make returns a raw pointer that the loop takes over in a unique_ptr. The
    // last four rows expect an empty title, so a class without its own title must leave the text
    // empty.
    struct Case {
        std::function<CPosition*()> make;
        const wchar_t* title;
    };
    const Case cases[] = {
        {[] { return new CPfostenFTWindsoganprallPosition(L""); },
         L"Pfosten Fenster/T\u00FCren(Winddruck / Windsog / horz. Nutzlast)"},
        {[] { return new CRiegelFTWindsoganprallPosition(L""); },
         L"Riegel Fenster/T\u00FCren(Winddruck / Windsog / horz. Nutzlast)"},
        {[] { return new CPfostenLFWindsoganprallPosition(L""); },
         L"Pfosten Fassaden(Winddruck / Windsog / horz. Nutzlast)"},
        {[] { return new CRiegelLFWindsoganprallPosition(L""); },
         L"Riegel Fassaden(Winddruck / Windsog / horz. Nutzlast)"},
        {[] { return new CPfostenWinddruckPosition(L""); }, L"Pfosten ( Winddruck )"},
        {[] { return new CRiegelWinddruckPosition(L""); }, L"Riegel ( Winddruck )"},
        {[] { return new CZweifeldtraegerWinddruckPosition(L""); },
         L"Zweifeldtr\u00E4ger ( Winddruck )"},
        {[] { return new CZweifeldtraegerWinsogAnprallPosition(L""); },
         L"Zweifeldtr\u00E4ger (Winddruck/ Windsog + horz. Nutzlast)"},
        {[] { return new CSchraegdachPosition(L""); }, L"Schr\u00E4gdach"},
        {[] { return new CZweifeldtraegerLFPosition(L""); }, L"Zweifeldtr\u00E4ger"},
        {[] { return new CRiegelGlaslastPosition(L""); }, L"Riegel ( Glaslast )"},
        {[] { return new CArdolitPosition(L""); }, L"Ardolit II T\u00FCren (horz. Nutzlast)"},
        {[] { return new CLamellePosition(L""); }, L"Orvela Gro\u00DFlamellensystem Trivon"},
        {[] { return new CWaermedehnungPosition(L""); }, L"W\u00E4rmedehnung"},
        {[] { return new CStatischeWertePosition(L""); }, L"Statische Werte von Profilen"},
        {[] { return new CPosition(L""); }, L""},
        {[] { return new CEinfeldtraegerPosition(L""); }, L""},
        {[] { return new CEinfeldtraegerWindsogAnprallPosition(L""); }, L""},
        {[] { return new CZweifeldtraegerPosition(L""); }, L""},
    };
    // Taken before the first position exists, so each creation time must be this moment or later.
    // The check below is written as "not less", because a position may get the very same clock
    // reading.
    COleDateTime before = COleDateTime::GetCurrentTime();
    for (const Case& c : cases) {
        std::unique_ptr<CPosition> p(c.make());
        const char* cls = p->GetRuntimeClass()->m_lpszClassName;
        EXPECT_EQ(p->m_strProgramm, c.title) << cls;
        // A new position counts as modified from the start. Tests that watch the flag therefore
        // have to clear it first.
        EXPECT_TRUE(p->m_bModified) << cls;
        EXPECT_TRUE(p->m_strName.IsEmpty()) << cls;
        EXPECT_TRUE(p->m_strNummer.IsEmpty()) << cls;
        EXPECT_TRUE(p->m_strWerkstoff.IsEmpty()) << cls;
        EXPECT_EQ(p->m_nIndex, -1) << cls;
        EXPECT_FALSE(p->m_Datum < before) << cls;
        // The default constructor loads the same title.
        std::unique_ptr<CObject> d(p->GetRuntimeClass()->CreateObject());
        EXPECT_EQ(static_cast<CPosition*>(d.get())->m_strProgramm, c.title) << cls;
    }
}

TEST_F(PositionsTest, TitleFollowsTheLanguage) {
    // The title is fetched while the position is constructed, so the library has to be loaded
    // before the object is made. The load is asserted because the comparison says nothing about
    // the language without it.
    ASSERT_TRUE(LoadResourceLibrary(CString(KV_PROGRAM_DIR "/KaveroENU.dll")));
    EXPECT_EQ(CWaermedehnungPosition(L"").m_strProgramm, L"Thermal expansion");
}

TEST_F(PositionsTest, MemberDefaults) {
    CPfostenLFWindsoganprallPosition post(L"P");
    EXPECT_EQ(post.m_strName, L"P");
    EXPECT_EQ(post.m_dFaktor, 200.0);
    EXPECT_EQ(post.m_dDurchbiegungScheibe, 1.5);
    EXPECT_EQ(post.m_dGlasschichten, 8.0);
    EXPECT_EQ(post.m_dReserved1, 8.0);
    EXPECT_EQ(post.m_dReserved2, 0.0);
    EXPECT_EQ(post.m_dReserved3, 0.0);
    EXPECT_EQ(post.m_Nutzlast.m_Kind.m_nKind, 0u);
    EXPECT_EQ(post.m_Nutzlast.GetHeight(), 1.0);
    EXPECT_EQ(post.m_Lastfall.m_nKind, 0u);
    EXPECT_EQ(post.m_nSerie, 0u);
    // Six fields are checked through one sum, which is 0.0 when each of them starts at zero. A
    // failure here does not tell which field was set.
    EXPECT_EQ(post.m_dFeldbreiteLinks + post.m_dFeldbreiteRechts + post.m_dZulFGes +
                  post.m_dLaengeGrScheibe + post.m_dStablaenge + post.m_dAbstandScheibe,
              0.0);

    CZweifeldtraegerWinsogAnprallPosition two(L"");
    EXPECT_EQ(two.m_dReserved1, 8.0);
    EXPECT_EQ(two.m_dFaktor, 200.0);
    EXPECT_EQ(two.m_dDurchbiegungScheibe, 1.5);
    EXPECT_EQ(two.m_dGlasschichten, 8.0);
    EXPECT_EQ(two.m_Nutzlast.GetHeight(), 1.0);

    CSchraegdachPosition roof(L"");
    EXPECT_EQ(roof.m_dFaktor, 200.0);
    EXPECT_EQ(roof.m_dWandhoehe, 0.5);
    EXPECT_EQ(roof.m_dDurchbiegungScheibe, 1.5);
    EXPECT_EQ(roof.m_Schnee.GetZone(), 2);
    EXPECT_EQ(roof.m_nSchneeverwehung, 0u);

    CZweifeldtraegerLFPosition roof2(L"");
    EXPECT_EQ(roof2.m_dFaktor, 200.0);
    EXPECT_EQ(roof2.m_dDurchbiegungScheibe, 1.5);

    CRiegelGlaslastPosition glass(L"");
    EXPECT_EQ(glass.m_dDurchbiegungRiegel, 3.0);
    EXPECT_EQ(glass.m_dKlotzungsabstand, 15.0);
    EXPECT_EQ(glass.m_dEigenlast, 0.02);
    // The constructor without a name leaves this value at 0.0, while the named one sets 3.0. The
    // difference matters when files are read, since GlassLoadOfAnOlderSchemaKeepsItsDefaults
    // expects the 0.0 to survive.
    EXPECT_EQ(CRiegelGlaslastPosition().m_dDurchbiegungRiegel, 0.0);

    CArdolitPosition door(L"");
    EXPECT_EQ(door.m_nSerie, 0u);
    EXPECT_EQ(door.m_dDurchbiegungScheibe, 1.5);
    EXPECT_EQ(door.m_dHoeheElement + door.m_dHoeheRiegelprofil + door.m_dFeldbreite1 +
                  door.m_dFeldbreite2 + door.m_dFeldbreite3,
              0.0);

    CLamellePosition lamella(L"");
    EXPECT_EQ(lamella.m_nAusrichtung, 1u);
    EXPECT_EQ(lamella.m_nLamelle, 0u);
    EXPECT_EQ(lamella.m_nNeigung, 0u);
    EXPECT_EQ(lamella.m_dFaktor, 100.0);
    EXPECT_EQ(lamella.m_dZulVerformungEigenlast, 1.0);

    // The starting value is -1 and not 0, and it reaches the project file unchanged as four 0xFF
    // bytes.
    EXPECT_EQ(CWaermedehnungPosition(L"").m_nMaterial, -1);
    CStatischeWertePosition values(L"");
    EXPECT_EQ(values.m_nAnzahlFlaechen, 0);
    EXPECT_TRUE(values.m_arrB.empty());
}

TEST_F(PositionsTest, NamedPositionsCopyTheDefaultLoadSet) {
    CLastDatManager& m = CLastDatManager::Instance();
    // The Netherlands is chosen because a holder starts with Germany by itself. Only a copy from
    // the manager can therefore give a new position the Dutch country.
    m.SetArea(la::kCountryNL);
    const std::function<CPosition*()> named[] = {
        [] { return new CEinfeldtraegerPosition(L"x"); },
        [] { return new CEinfeldtraegerWindsogAnprallPosition(L"x"); },
        [] { return new CPfostenFTWindsoganprallPosition(L"x"); },
        [] { return new CRiegelFTWindsoganprallPosition(L"x"); },
        [] { return new CPfostenLFWindsoganprallPosition(L"x"); },
        [] { return new CRiegelLFWindsoganprallPosition(L"x"); },
        [] { return new CPfostenWinddruckPosition(L"x"); },
        [] { return new CRiegelWinddruckPosition(L"x"); },
        [] { return new CZweifeldtraegerPosition(L"x"); },
        [] { return new CZweifeldtraegerWinddruckPosition(L"x"); },
        [] { return new CZweifeldtraegerWinsogAnprallPosition(L"x"); },
        [] { return new CSchraegdachPosition(L"x"); },
        [] { return new CZweifeldtraegerLFPosition(L"x"); },
        [] { return new CLamellePosition(L"x"); },
    };
    for (const auto& make : named) {
        std::unique_ptr<CPosition> p(make());
        const char* cls = p->GetRuntimeClass()->m_lpszClassName;
        // Asserted, as the next lines dereference the result; a null here means that HolderOf has
        // no cast for the class.
        ASSERT_NE(HolderOf(*p), nullptr) << cls;
        EXPECT_EQ(HolderOf(*p)->GetCountry(), la::kCountryNL) << cls;
        EXPECT_EQ(HolderOf(*p)->GetType(), la::kTypeNone) << cls;
        // The default constructor (reading files) starts from the holder's own default.
        std::unique_ptr<CObject> d(p->GetRuntimeClass()->CreateObject());
        EXPECT_EQ(HolderOf(*static_cast<CPosition*>(d.get()))->GetCountry(), la::kCountryDE) << cls;
    }

    // A confirmed German set of the stored country is copied, deeply, into new positions.
    m.SetArea(la::kCountryDE);
    // The set is built in two steps: the German data gets wind zone 2, then the holder takes the
    // data and is handed to the manager. The zone makes it a set with content, unlike the one
    // SetArea leaves, whose type is none.
    la::CLastDat set;
    la::CLastDatDE de;
    de.SetWindZone(2);
    set.SetData(de);
    m.Assign(set);
    CPfostenLFWindsoganprallPosition post(L"");
    EXPECT_TRUE(post.m_LastDat.IsEqual(set));
    // Equal content at a different address shows that the position has its own data object. With a
    // shared one, a change made in the position would alter the default set for later positions.
    EXPECT_NE(post.m_LastDat.GetData(), m.GetLastDat()->GetData());
    // Setting the area again drops the assigned set although the country stays Germany: the next
    // new position has type none. The earlier position keeps its country data, because it holds a
    // copy.
    m.SetArea(la::kCountryDE);
    EXPECT_EQ(CLamellePosition(L"").m_LastDat.GetType(), la::kTypeNone);
    EXPECT_EQ(post.m_LastDat.GetType(), la::kTypeCountry);
}

// Each step clears the flag, calls one setter and looks at the flag again, so an earlier change
// cannot hide the result of a later one.
TEST_F(PositionsTest, SettersAndTheModifiedFlag) {
    CWaermedehnungPosition p(L"Pos1");
    p.m_bModified = false;
    p.SetName(L"Pos1");
    EXPECT_FALSE(p.m_bModified);
    // The comparison with the old name respects case: "Pos1" to "pos1" is a change, while setting
    // "Pos1" again is not.
    p.SetName(L"pos1");
    EXPECT_TRUE(p.m_bModified);
    EXPECT_EQ(p.m_strName, L"pos1");

    p.m_bModified = false;
    // The number is the exception among these setters: it goes from empty to "7" and is stored,
    // yet the flag stays clear.
    p.SetNummer(L"7");
    EXPECT_FALSE(p.m_bModified);
    EXPECT_EQ(p.GetNummer(), L"7");

    // The material is still empty after construction, so setting an empty text changes nothing.
    p.SetWerkstoff(L"");
    EXPECT_FALSE(p.m_bModified);
    p.SetWerkstoff(L"Alu");
    EXPECT_TRUE(p.m_bModified);

    p.m_bModified = false;
    // -1 is the index a new position already has, so this call is a repetition and 3 is the first
    // real change.
    p.SetIndex(-1);
    EXPECT_FALSE(p.m_bModified);
    p.SetIndex(3);
    EXPECT_TRUE(p.m_bModified);
    EXPECT_EQ(p.m_nIndex, 3);
}

TEST_F(PositionsTest, EachClassAnswersExactlyItsOwnTypeTest) {
    using Test = bool (CPosition::*)() const;
    // Pairs a class with the one question it must answer with true. A class that is missing here
    // is expected to answer false to all questions in the list below.
    const std::map<std::string, Test> own = {
        {"CPfostenFTWindsoganprallPosition", &CPosition::IsPfostenFT},
        {"CRiegelFTWindsoganprallPosition", &CPosition::IsRiegelFT},
        {"CPfostenLFWindsoganprallPosition", &CPosition::IsPfostenLF},
        {"CRiegelLFWindsoganprallPosition", &CPosition::IsRiegelLF},
        {"CZweifeldtraegerWinddruckPosition", &CPosition::IsZweifeldtraegerWinddruck},
        {"CZweifeldtraegerWinsogAnprallPosition", &CPosition::IsZweifeldtraegerWinsogAnprall},
        {"CSchraegdachPosition", &CPosition::IsSchraegdach},
        {"CZweifeldtraegerLFPosition", &CPosition::IsZweifeldtraegerLF},
        {"CRiegelGlaslastPosition", &CPosition::IsRiegelGlaslast},
        {"CArdolitPosition", &CPosition::IsArdolit},
        {"CLamellePosition", &CPosition::IsLamelle},
        {"CWaermedehnungPosition", &CPosition::IsWaermedehnung},
        {"CStatischeWertePosition", &CPosition::IsStatischeWerte},
    };
    // The same thirteen questions as in the map. A new question has to be added in both places:
    // left out here, it is never asked, and left out of the map, its own class would be expected
    // to deny it.
    const Test all[] = {&CPosition::IsRiegelGlaslast,
                        &CPosition::IsPfostenFT,
                        &CPosition::IsRiegelFT,
                        &CPosition::IsPfostenLF,
                        &CPosition::IsRiegelLF,
                        &CPosition::IsWaermedehnung,
                        &CPosition::IsStatischeWerte,
                        &CPosition::IsZweifeldtraegerWinddruck,
                        &CPosition::IsZweifeldtraegerWinsogAnprall,
                        &CPosition::IsSchraegdach,
                        &CPosition::IsZweifeldtraegerLF,
                        &CPosition::IsLamelle,
                        &CPosition::IsArdolit};
    for (const PositionClassCase& c : PositionClassCases()) {
        std::unique_ptr<CPosition> p(static_cast<CPosition*>(c.cls->CreateObject()));
        auto it = own.find(c.name);
        // Asks each object all questions, not just its own, so a class that wrongly inherits a
        // true answer from its base is caught as well.
        for (Test t : all)
            EXPECT_EQ((p.get()->*t)(), it != own.end() && it->second == t) << c.name;
        // This question covers a group, so it cannot stand in the map with its one class per
        // answer. Exactly these three names count as two-span.
        bool twoSpan = std::string(c.name) == "CZweifeldtraegerWinddruckPosition" ||
                       std::string(c.name) == "CZweifeldtraegerWinsogAnprallPosition" ||
                       std::string(c.name) == "CZweifeldtraegerLFPosition";
        EXPECT_EQ(p->IsZweifeldtraeger(), twoSpan) << c.name;
    }
    // These two classes share one question, which is why they are checked outside the one-to-one
    // table.
    EXPECT_TRUE(CPfostenWinddruckPosition().IsWinddruck());
    EXPECT_TRUE(CRiegelWinddruckPosition().IsWinddruck());
}

TEST_F(PositionsTest, SeriesListsComeFromTheModulesList) {
    const CSerieManager& m = CSerieManager::Instance();
    // The expected lists are fetched from the manager itself, so the test checks which list a
    // class asks for and not what series the list contains.
    const std::map<std::string, std::vector<int>> lists = {
        {"CPfostenFTWindsoganprallPosition", m.GetSeriesPfostenFT()},
        {"CRiegelFTWindsoganprallPosition", m.GetSeriesRiegelFT()},
        {"CPfostenLFWindsoganprallPosition", m.GetSeriesPfostenLF()},
        {"CRiegelLFWindsoganprallPosition", m.GetSeriesRiegelLF()},
        {"CRiegelGlaslastPosition", m.GetSeriesRiegelGlaslast()},
        {"CZweifeldtraegerWinsogAnprallPosition", m.GetSeriesZweifeldtraegerWindsog()},
        {"CZweifeldtraegerLFPosition", m.GetSeriesZweifeldtraegerLF()},
        {"CSchraegdachPosition", m.GetSeriesSchraegdach()},
        {"CArdolitPosition", m.GetSeriesArdolit()},
    };
    // The lists differ, so a position asking the wrong one is caught.
    EXPECT_NE(m.GetSeriesPfostenLF(), m.GetSeriesRiegelLF());
    for (const PositionClassCase& c : PositionClassCases()) {
        std::unique_ptr<CPosition> p(static_cast<CPosition*>(c.cls->CreateObject()));
        auto it = lists.find(c.name);
        // Stays empty for a class without an entry, which must then return no series at all.
        std::vector<int> expected;
        if (it != lists.end())
            expected = it->second;
        EXPECT_EQ(p->GetSerien(), expected) << c.name;
    }
}

TEST_F(PositionsTest, EveryClassClonesCompletely) {
    for (const PositionClassCase& c : PositionClassCases()) {
        std::unique_ptr<CPosition> p = MakeFilled(c, 1);
        // Cleared because a constructor sets the flag. A clone made by constructing a new object
        // without copying the flag would show up as modified.
        p->m_bModified = false;
        std::unique_ptr<CPosition> copy(p->Clone());
        // The exact runtime class is compared, so a derived class that inherits its base's Clone
        // fails here. It is asserted before the field comparison, which expects two objects of the
        // class in question.
        ASSERT_EQ(copy->GetRuntimeClass(), c.cls) << c.name;
        c.expectSameFields(*p, *copy);
        EXPECT_FALSE(copy->m_bModified) << c.name;
        // The stored bytes are compared in addition to the fields, which covers whatever the
        // record contains beyond expectSameFields.
        EXPECT_EQ(RecordOf(*copy), RecordOf(*p)) << c.name;
        if (const la::CLastDat* h = HolderOf(*p)) {
            // The addresses must differ: the clone needs load data of its own, or editing one
            // position would change the other.
            EXPECT_NE(HolderOf(*copy)->GetData(), h->GetData()) << c.name;
        }
    }
}

TEST_F(PositionsTest, CloneOfSectionValuesCopiesTheArrays) {
    CStatischeWertePosition p(L"S");
    p.m_arrB = {1, 2, 3};
    p.m_arrEy = {4, 5, 6};
    std::unique_ptr<CPosition> copy(p.Clone());
    // The source is changed after cloning, once in a single element and once by emptying the whole
    // array. If the clone shared either array, it would lose its 1 or its three values.
    p.m_arrB[0] = 9;
    p.m_arrEy.clear();
    auto& c = static_cast<CStatischeWertePosition&>(*copy);
    EXPECT_EQ(c.m_arrB, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(c.m_arrEy, (std::vector<double>{4, 5, 6}));
}

} // namespace
