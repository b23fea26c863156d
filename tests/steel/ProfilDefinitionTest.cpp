// The definition checks of the five kinds and the least-depth and least-plate searches.
#include "steel/ItemTRProfil.h"
#include "steel/MosItems.h"
#include "steel/ProfilDefinition.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Destroy {
    void operator()(mos::IItem* item) const { item->Destroy(); }
};
using ItemPtr = std::unique_ptr<mos::IItem, Destroy>;

// An item of the kind with the depth (mm), view-width index, flange and web index and
// material; TR also the bar index.
ItemPtr Make(int type, double depth, int width, int flange, int web, int material = 0,
             int bar = 0) {
    ItemPtr item(CreateMosItem(type));
    item->SetDepth(depth);
    item->SetWidthIndex(width);
    item->SetMaterial(material);
    auto* plates = dynamic_cast<mos::CItem*>(item.get());
    plates->SetFlangeIndex(flange);
    plates->SetWebIndex(web);
    if (auto* tr = dynamic_cast<mos::CItemTRProfil*>(item.get()))
        tr->SetBarIndex(bar);
    return item;
}

TEST(MosInputCheck, NamesTheFirstFailedCheckInTheKindsOrder) {
    struct Case {
        const char* what;
        int type;
        double depth;
        int width, flange, web, material, bar;
        unsigned expected;
    };
    // Thickness indexes: 3 → 10 mm, 7 → 20, 8 → 25, 9 → 30.
    const Case cases[] = {
        {"depth 1000 passes", MOS_KASTEN, 1000, 0, 3, 3, 0, 0, 0},
        {"depth 1001 first, whatever else", MOS_U, 1001, 0, 8, 8, 0, 0, 61586},
        {"box 2x25 flanges at 50: plates first", MOS_KASTEN, 50, 1, 8, 3, 0, 0, 61581},
        {"H 2x25 flanges at 50", MOS_DOPPEL_T, 50, 0, 8, 3, 0, 0, 61581},
        {"H 2x25 flanges at 51", MOS_DOPPEL_T, 51, 0, 8, 3, 0, 0, 0},
        {"T 10 + 10 at 20", MOS_T, 20, 0, 3, 3, 0, 0, 61581},
        {"T at 21 is below 30", MOS_T, 21, 0, 3, 3, 0, 0, 61590},
        {"U webs 2x25 in 50", MOS_U, 100, 0, 3, 8, 0, 0, 61588},
        {"U width before least depth", MOS_U, 35, 0, 3, 8, 0, 0, 61588},
        {"box least depth before width", MOS_KASTEN, 35, 0, 3, 8, 0, 0, 61589},
        {"box stainless 2x30 in 60", MOS_KASTEN, 100, 1, 3, 9, 2, 0, 61588},
        {"TR bar 36 + 25 at 60", MOS_TR, 60, 0, 8, 1, 0, 2, 61581},
        {"TR at 59 with small plates", MOS_TR, 59, 0, 0, 0, 0, 0, 61592},
        {"U at 39", MOS_U, 39, 0, 0, 0, 0, 0, 61591},
        {"U at 40", MOS_U, 40, 0, 0, 0, 0, 0, 0},
        // Beyond the kind's checks: a plate of no thickness or a view width of none.
        {"H web index outside the table", MOS_DOPPEL_T, 100, 0, 3, -1, 0, 0, 73001},
        {"T view width index 2", MOS_T, 100, 2, 3, 3, 0, 0, 73001},
    };
    for (const Case& c : cases) {
        ItemPtr item = Make(c.type, c.depth, c.width, c.flange, c.web, c.material, c.bar);
        EXPECT_EQ(CheckMosInput(*item), c.expected) << c.what;
    }
}

TEST(MosGeometry, EveryPlateMustHaveASize) {
    struct Case {
        const char* what;
        int type;
        double depth;
        int width, flange, web, bar;
        bool possible;
    };
    // Thickness indexes: 0 → 5 mm, 3 → 10, 8 → 25, 9 → 30; bar index 2 → 36 mm.
    const Case cases[] = {
        {"H of depth 15 with 10 mm flanges", MOS_DOPPEL_T, 15, 0, 3, 3, 0, false},
        {"H whose flanges fill the depth", MOS_DOPPEL_T, 20, 0, 3, 3, 0, false},
        {"H with 0.1 mm of web", MOS_DOPPEL_T, 20.1, 0, 3, 3, 0, true},
        {"box whose flanges fill the depth", MOS_KASTEN, 20, 0, 3, 3, 0, false},
        {"box whose walls fill the width", MOS_KASTEN, 100, 1, 3, 9, 0, false},
        {"box with room between its walls", MOS_KASTEN, 100, 1, 3, 8, 0, true},
        {"U whose base fills the depth", MOS_U, 10, 0, 3, 3, 0, false},
        {"U whose legs fill the width", MOS_U, 100, 0, 3, 8, 0, false},
        {"T whose flange fills the depth", MOS_T, 10, 0, 3, 3, 0, false},
        {"T with a web", MOS_T, 10.5, 0, 3, 3, 0, true},
        {"T with a 30 mm web in a 50 mm view", MOS_T, 100, 0, 3, 9, 0, true},
        {"TR whose bar is larger than the section", MOS_TR, 40, 0, 3, 1, 2, false},
        {"TR whose bar and flange fill the depth", MOS_TR, 46, 0, 3, 1, 2, false},
        {"TR with a web under its bar", MOS_TR, 47, 0, 3, 1, 2, true},
        {"no web thickness", MOS_DOPPEL_T, 100, 0, 3, 10, 0, false},
        {"no view width", MOS_DOPPEL_T, 100, 2, 3, 3, 0, false},
    };
    for (const Case& c : cases) {
        ItemPtr item = Make(c.type, c.depth, c.width, c.flange, c.web, 2, c.bar);
        EXPECT_EQ(MosGeometryPossible(*item), c.possible) << c.what;
    }
}

TEST(MosMinDepth, FindsTheLeastAdmissibleDepthInStepsOfFive) {
    // The requirement of an H at 120 mm is first reached at 120.
    ItemPtr at120 = Make(MOS_DOPPEL_T, 120, 0, 3, 3);
    ItemPtr item = Make(MOS_DOPPEL_T, 200, 0, 3, 3);
    ASSERT_TRUE(FindMinDepth({at120->GetIx() - 0.001, at120->GetWx() - 0.001}, *item));
    EXPECT_DOUBLE_EQ(item->GetDepth(), 120);

    // Already met at the least depth: 50, even when the item stood at 200.
    item->SetDepth(200);
    ASSERT_TRUE(FindMinDepth({0.5, 0.0}, *item));
    EXPECT_DOUBLE_EQ(item->GetDepth(), 50);

    // A required Wx of 0 leaves Ix alone to decide.
    ItemPtr at300 = Make(MOS_DOPPEL_T, 300, 0, 3, 3);
    ASSERT_TRUE(FindMinDepth({at300->GetIx(), 0.0}, *item));
    EXPECT_DOUBLE_EQ(item->GetDepth(), 300);

    // TR starts at 60 with its bar.
    ItemPtr tr = Make(MOS_TR, 200, 0, 0, 0, 0, 1);
    ASSERT_TRUE(FindMinDepth({0.1, 0.1}, *tr));
    EXPECT_DOUBLE_EQ(tr->GetDepth(), 60);
}

TEST(MosMinDepth, SkipsDepthsTheChecksRefuseAndFailsBeyond1000) {
    // 2 x 25 mm flanges: 50 is refused by the plate check, 55 is the first admissible depth.
    ItemPtr box = Make(MOS_KASTEN, 300, 1, 8, 3);
    ASSERT_TRUE(FindMinDepth({0.1, 0.1}, *box));
    EXPECT_DOUBLE_EQ(box->GetDepth(), 55);

    ItemPtr item = Make(MOS_T, 200, 0, 0, 0);
    EXPECT_FALSE(FindMinDepth({1e9, 1e9}, *item));
    EXPECT_DOUBLE_EQ(item->GetDepth(), 200);
}

TEST(MosMinPlates, FindsTheLeastCommonIndexWithinTheKindsLists) {
    // The box at 200 mm: the requirement of its 12 mm plates is first met at index 4.
    ItemPtr ref = Make(MOS_KASTEN, 200, 1, 4, 4);
    ItemPtr box = Make(MOS_KASTEN, 200, 1, 0, 7);
    ASSERT_TRUE(FindMinStegIndex({ref->GetIx() - 0.001, ref->GetWx() - 0.001}, *box));
    EXPECT_EQ(box->GetFlangeIndex(), 4);
    EXPECT_EQ(box->GetWebIndex(), 4);

    // Stainless 25 mm plates are found; 30 mm webs would fill the 60 mm view width, so a
    // requirement only they reach fails and leaves the plates as they were.
    ItemPtr ref8 = Make(MOS_KASTEN, 300, 1, 8, 8, 2);
    ItemPtr stainless = Make(MOS_KASTEN, 300, 1, 0, 0, 2);
    ASSERT_TRUE(FindMinStegIndex({ref8->GetIx() - 0.001, 0.0}, *stainless));
    EXPECT_EQ(stainless->GetWebIndex(), 8);
    ItemPtr ref9 = Make(MOS_KASTEN, 300, 1, 9, 9, 2);
    ItemPtr thick = Make(MOS_KASTEN, 300, 1, 2, 5, 2);
    EXPECT_FALSE(FindMinStegIndex({ref9->GetIx() - 0.001, 0.0}, *thick));
    EXPECT_EQ(thick->GetFlangeIndex(), 2);
    EXPECT_EQ(thick->GetWebIndex(), 5);
}

TEST(MosMinPlates, TriesOnlyPlatesTheListsOfferAndTheChecksAdmit) {
    // The H's web list ends at 15 mm (index 5) at view width 50: 18 mm plates are not tried
    // even though they would reach the requirement.
    ItemPtr ref50 = Make(MOS_DOPPEL_T, 200, 0, 6, 6);
    ItemPtr h = Make(MOS_DOPPEL_T, 200, 0, 0, 0);
    EXPECT_FALSE(FindMinStegIndex({ref50->GetIx() - 0.001, 0.0}, *h));
    ItemPtr ref = Make(MOS_DOPPEL_T, 200, 1, 6, 6);
    ItemPtr h60 = Make(MOS_DOPPEL_T, 200, 1, 0, 0);
    ASSERT_TRUE(FindMinStegIndex({ref->GetIx() - 0.001, 0.0}, *h60));
    EXPECT_EQ(h60->GetWebIndex(), 6);

    // A box with view width 50 admits webs up to 20 mm (2 x 25 = 50 is refused); at a depth
    // of 45 mm flanges of 25 mm would break the plate check as well.
    ItemPtr ref7 = Make(MOS_KASTEN, 100, 0, 7, 7);
    ItemPtr box = Make(MOS_KASTEN, 100, 0, 0, 0);
    ASSERT_TRUE(FindMinStegIndex({ref7->GetIx() - 0.001, 0.0}, *box));
    EXPECT_EQ(box->GetWebIndex(), 7);
    ItemPtr wide8 = Make(MOS_KASTEN, 100, 1, 8, 8);
    ItemPtr narrow = Make(MOS_KASTEN, 100, 0, 0, 0);
    EXPECT_FALSE(FindMinStegIndex({wide8->GetIx() - 0.001, 0.0}, *narrow));
}

} // namespace
