// The result page's formulas and the order of its profile list, without a window.
#include "core/Locals.h"
#include "modules/common/ProfilAuswahlComboBox.h"
#include "modules/common/ResultFormulas.h"
#include "project/ArdolitPosition.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/SchraegdachPosition.h"
#include "project/ZweifeldtraegerLFPosition.h"
#include "project/ZweifeldtraegerPosition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// Sets just the fields that the sort orders compare; the others keep the defaults of ProfilEntry.
ProfilEntry Entry(const wchar_t* art, double ix, double iy) {
    ProfilEntry e;
    e.artikelNr = art;
    e.ix = ix;
    e.iy = iy;
    return e;
}

// Reads the entries in their present order, so call SortAndGetFirst first to see the sorted one.
template <class C> std::vector<std::wstring> Articles(const CProfilAuswahlComboBox<C>& list) {
    std::vector<std::wstring> out;
    for (const ProfilEntry& e : list.GetEntries())
        out.push_back(e.artikelNr.str());
    return out;
}

TEST(ProfileList, OrdersByIxOrIyWithTheArticleNumberBreakingTies) {
    // Equal values in every order of insertion give the same list.
    const ProfilEntry entries[] = {Entry(L"C-2", 30, 5), Entry(L"A-9", 10, 7), Entry(L"C-1", 30, 5),
                                   Entry(L"B-1", 20, 5), Entry(L"A-1", 30, 1)};
    // Each rotation starts the insertion at another entry: rotation 2 adds C-1, B-1, A-1, C-2,
    // A-9.
    for (int rotation = 0; rotation < 5; ++rotation) {
        CProfilAuswahlComboBox<CompareIX> byIx;
        CProfilAuswahlComboBox<CompareIY> byIy;
        for (int i = 0; i < 5; ++i) {
            byIx.Add(entries[(i + rotation) % 5]);
            byIy.Add(entries[(i + rotation) % 5]);
        }
        // SortAndGetFirst sorts the list itself, which is why it comes before Articles. By Ix the
        // order is 10, 20 and then three times 30, where the article number decides: A-1, C-1,
        // C-2.
        EXPECT_EQ(byIx.SortAndGetFirst().artikelNr, L"A-9");
        EXPECT_EQ(Articles(byIx),
                  (std::vector<std::wstring>{L"A-9", L"B-1", L"A-1", L"C-1", L"C-2"}));
        // By Iy A-1 leads with 1, B-1, C-1 and C-2 share 5 and go by article number, and A-9 with
        // 7 comes last.
        EXPECT_EQ(byIy.SortAndGetFirst().artikelNr, L"A-1");
        EXPECT_EQ(Articles(byIy),
                  (std::vector<std::wstring>{L"A-1", L"B-1", L"C-1", L"C-2", L"A-9"}));
    }
}

TEST(ProfileList, EmptyEntryForMinusOneAndOutOfRangePastTheEnd) {
    CProfilAuswahlComboBox<CompareIX> list;
    // Sorting an empty list must not fail: it gives an empty entry.
    EXPECT_TRUE(list.SortAndGetFirst().artikelNr.IsEmpty());
    list.Add(Entry(L"A", 1, 1));
    // A combo box reports -1 when nothing is selected, so this index has to be answered with an
    // empty entry and not with an exception.
    EXPECT_TRUE(list.GetAt(-1).artikelNr.IsEmpty());
    EXPECT_EQ(list.GetAt(-1).imageIndex, -1);
    EXPECT_EQ(list.GetAt(0).artikelNr, L"A");
    EXPECT_THROW(list.GetAt(1), std::out_of_range);
}

TEST(ResultFormulas, ARowEntersOnlyWhenBothValuesReachTheRequiredOnes) {
    // Every ordered comparison with NaN is false. A profile with an unreadable value must
    // therefore drop out, even where the required value is 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double we, ie, W, I;
        bool in;
    } cases[] = {
        {10, 100, 10, 100, true}, {9.99, 100, 10, 100, false}, {10, 99.99, 10, 100, false},
        {0, 0, 0, 0, true},       {nan, 100, 10, 100, false},  {10, nan, 0, 0, false},
    };
    // The limits are inclusive: 10 and 100 pass against 10 and 100, while 9.99 or 99.99 alone is
    // enough to fail. Required values of 0 let in a profile whose own values are 0.
    for (const Case& c : cases)
        EXPECT_EQ(IsSufficientProfile(c.we, c.ie, c.W, c.I), c.in) << c.we << " " << c.ie;
}

TEST(ResultFormulas, ChosenProfileScalesDeflectionsByRequiredIOverIxAndStressByW) {
    struct Case {
        double wx, ix;
        bool scaled;
        double f, fSch, sigma;
    } cases[] = {
        // Required I 400 cm^4, f 2.0 cm and f Sch 0.5 cm at it, M(f) 250 kN*cm.
        {50, 800, true, 1.0, 0.25, 5.0},
        {25, 400, true, 2.0, 0.5, 10.0},
        {100, 1600, true, 0.5, 0.125, 2.5},
        // A profile without section values leaves the values as they were.
        {0, 800, false, 9, 9, 9},
        {50, 0, false, 9, 9, 9},
        {1e-7, 1e-7, false, 9, 9, 9},
    };
    // First row: the factor is 400 / 800 = 0.5, so f becomes 2.0 * 0.5 = 1.0 and f Sch 0.5 * 0.5 =
    // 0.25. The stress does not use Ix: 250 / 50 = 5.0.
    for (const Case& c : cases) {
        // The nines mark untouched values: when the function returns false, all three must still
        // be there. Values of 1e-7 count as missing too, so nothing is divided by almost zero.
        ProfileValues v{9, 9, 9};
        EXPECT_EQ(RescaleProfileValues(400, 2.0, 0.5, 250, c.wx, c.ix, v), c.scaled);
        EXPECT_DOUBLE_EQ(v.deflection, c.f);
        EXPECT_DOUBLE_EQ(v.paneDeflection, c.fSch);
        EXPECT_DOUBLE_EQ(v.stress, c.sigma);
        EXPECT_TRUE(std::isfinite(v.stress));
    }
}

// The stress is checked with the larger moment: on a two-span member the support moment.
TEST(ResultFormulas, StressTakesTheLargerOfSpanAndSupportMoment) {
    struct Case {
        double mf, mst, governing;
    } cases[] = {
        {250, 0, 250},      // single span: no middle support
        {212.92, 241.95, 241.95}, // two-span roof: the support moment governs
        {180, -320, 320},   // a hogging moment counts by its size
        {-90, 0, 90},
    };
    // Both moments count by their absolute size: for 180 and -320 the result is 320, not 180, and
    // it is positive even when just the span moment is set and negative.
    for (const Case& c : cases) {
        CBerechnungsErgebnis r;
        r.spanMoment = c.mf;
        r.supportMoment = c.mst;
        EXPECT_DOUBLE_EQ(GoverningMoment(r), c.governing) << c.mf << " " << c.mst;
    }
}

TEST(ResultFormulas, PaneEdgeHintAboveOnePointTwoCentimetresExceptOnRoofs) {
    EXPECT_FALSE(NeedsPaneEdgeHint(false, 1.2));
    // This is 1.2 stored as a float and widened to double. It is a little above 1.2, but must
    // still count as 1.2.
    EXPECT_FALSE(NeedsPaneEdgeHint(false, 1.2000000476837158));
    EXPECT_TRUE(NeedsPaneEdgeHint(false, 1.2001));
    // The roof flag wins over the size of the deflection.
    EXPECT_FALSE(NeedsPaneEdgeHint(true, 5.0));
}

TEST(ResultFormulas, HintLinesAreAppendedOnTheirOwnLineAndRemovedWithTheirBreak) {
    const CString line = L"Biegeknicknachweis zusätzlich führen !";
    struct Case {
        const wchar_t* before;
        const wchar_t* with;
        const wchar_t* after;
    } cases[] = {
        {L"", L"Biegeknicknachweis zusätzlich führen !", L""},
        {L"PV", L"PV\nBiegeknicknachweis zusätzlich führen !", L"PV"},
        {L"PV\n", L"PV\nBiegeknicknachweis zusätzlich führen !", L"PV"},
    };
    // A break is put in only when there is text that does not end in one, so "PV" and "PV\n" give
    // the same result. Removing the line takes the break before it as well, so "PV\n" comes back
    // as "PV".
    for (const Case& c : cases) {
        CString hint = c.before;
        AppendHintLine(hint, line);
        EXPECT_EQ(hint, c.with);
        RemoveHintLine(hint, line);
        EXPECT_EQ(hint, c.after);
    }
}

TEST(ResultFormulas, StressLimitsLoadCaseTextsAndTheNoProfileText) {
    // The texts depend on the language of this singleton, and the expected ones below are German.
    locals::CLocals::Instance().SetLanguage(L"DE");
    // The first flag moves the limit from 8.8 to 13.6 or from 14 to 21, the second picks between
    // the two materials. The text starts with the unit because the caller puts the stress value in
    // front.
    EXPECT_EQ(StressLimitText(false, false), L" kN/cm² < 8.8 kN/cm²");
    EXPECT_EQ(StressLimitText(false, true), L" kN/cm² < 14 kN/cm²");
    EXPECT_EQ(StressLimitText(true, false), L" kN/cm² < 13.6 kN/cm²");
    EXPECT_EQ(StressLimitText(true, true), L" kN/cm² < 21 kN/cm²");

    // The number passed last appears only in the facade's load case 3, with one decimal. Load case
    // 0 has no text. The two blanks after "Lastfall 2" belong to the facade's text.
    EXPECT_EQ(LoadCaseText(false, 1, 0.5), L"Lastfall 1 - Winddruck");
    EXPECT_EQ(LoadCaseText(false, 2, 0.5), L"Lastfall 2  - Windsog");
    EXPECT_EQ(LoadCaseText(false, 3, 2.0), L"Lastfall 3 - horz. Nutzlast - 2.0 kN/m");
    EXPECT_EQ(LoadCaseText(false, 0, 0.5), L"");
    EXPECT_EQ(LoadCaseText(true, 1, 0.5), L"Lastfall 1 - Winddruck, Eigengewicht, Schneelast");
    EXPECT_EQ(LoadCaseText(true, 2, 0.5), L"Lastfall 2 - Eigenlast, Windsog");
    // A roof has no text for a live load: 3 gives the same text as 2.
    EXPECT_EQ(LoadCaseText(true, 3, 0.5), L"Lastfall 2 - Eigenlast, Windsog");

    EXPECT_EQ(NoProfileText(14, false, L"FA 50"), L"Kein statisch ausreichendes Profil in FA 50 !");
    EXPECT_EQ(NoProfileText(98, true, L"Stahl"),
              L"Bitte wählen Sie ein ausreichend dimensioniertes Profil!");
    // Series 0 stands for no series here and gives an empty text, although a name is passed.
    EXPECT_EQ(NoProfileText(0, false, L"Universal"), L"");
}

// One row per kind of position, with the flags in the order of the struct's fields. Support forces
// belong to just two of the posts, the LF one and the two-span one; the Ardolit position is a post
// without wind load.
TEST(ResultFormulas, KindsOfPositions) {
    struct Case {
        std::unique_ptr<CPosition> p;
        bool wind, roof, sloped, post, forces, ardolit;
    };
    Case cases[] = {
        {std::make_unique<CPfostenLFWindsoganprallPosition>(L""), 1, 0, 0, 1, 1, 0},
        {std::make_unique<CRiegelLFWindsoganprallPosition>(L""), 1, 0, 0, 0, 0, 0},
        {std::make_unique<CPfostenFTWindsoganprallPosition>(L""), 1, 0, 0, 1, 0, 0},
        {std::make_unique<CRiegelFTWindsoganprallPosition>(L""), 1, 0, 0, 0, 0, 0},
        {std::make_unique<CZweifeldtraegerWinsogAnprallPosition>(L""), 1, 0, 0, 1, 1, 0},
        {std::make_unique<CSchraegdachPosition>(L""), 1, 1, 1, 0, 0, 0},
        {std::make_unique<CZweifeldtraegerLFPosition>(L""), 1, 1, 0, 0, 0, 0},
        {std::make_unique<CArdolitPosition>(L""), 0, 0, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        const ResultPositionKind k = KindOfPosition(c.p.get());
        EXPECT_EQ(k.windLoaded, c.wind);
        EXPECT_EQ(k.roof, c.roof);
        EXPECT_EQ(k.sloped, c.sloped);
        EXPECT_EQ(k.post, c.post);
        EXPECT_EQ(k.supportForces, c.forces);
        EXPECT_EQ(k.ardolit, c.ardolit);
    }
    // Without a position the function must still answer, and not read through the null pointer.
    EXPECT_FALSE(KindOfPosition(nullptr).windLoaded);
}

} // namespace
