// The steel catalogue's profiles under the glass-load record: the required Iy with the
// profile's own weight, the candidate and its material.
#include "tests/modules_common/ResultTestSupport.h"

#include "core/Werkstoff.h"
#include "modules/riegelglaslast/GlassLoadSteel.h"
#include "steel/GlaslastParameter.h"
#include "steel/Item.h"
#include "steel/MontanCatalogue.h"
#include "steel/MosItems.h"
#include "steel/SteelLists.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class GlassLoadSteel : public testing::Test {
protected:
    // The tests address the profiles by position: 0 is the steel H, 1 the U and 2 the stainless H,
    // which makes 3 the first index past the end.
    void SetUp() override {
        CWerkstoff::GetInstance().SetTyp(1);
        Clear();
        mos::IItem* h = CreateMosItem(MOS_DOPPEL_T);
        h->SetDepth(200);
        h->SetMaterial(1);
        mos::IItem* u = CreateMosItem(MOS_U);
        mos::IItem* stainless = CreateMosItem(MOS_DOPPEL_T);
        stainless->SetDepth(200);
        stainless->SetMaterial(3);
        GetMontanCatalogue() = {h, u, stainless};
        record.f = 0.003;
        record.a = 0.2;
        record.l = 2.5;
        record.P = 6.0;
        record.sinAlpha = 1.0;
        record.psi = 0.8;
    }
    void TearDown() override {
        Clear();
        CWerkstoff::GetInstance().SetTyp(1);
    }
    // The catalogue holds raw pointers: clear() alone would leak the items, and Destroy() alone
    // would leave dangling pointers in a list that outlives the test.
    static void Clear() {
        for (mos::IItem* item : GetMontanCatalogue())
            item->Destroy();
        GetMontanCatalogue().clear();
    }
    GlaslastParameter record;
};

TEST_F(GlassLoadSteel, TheRequiredIyHoldsThePointLoadsAndTheOwnWeight) {
    const mos::IItem& h = *GetMontanCatalogue()[0];
    // E = 21000 kN/cm² for steel.
    const double k = 125.0 / (21000.0 * 0.003 * 3.0) * 10.0;
    // The profile's own area enters its requirement, so a heavier profile needs more Iy and the
    // value cannot be shared between profiles.
    const double g = h.GetArea() * 0.0079;
    // With these inputs k is about 6.614 and the point loads give 0.96 · 18.59 · k, about 118.0;
    // the second term adds the own weight over the span.
    const double expected =
        0.8 * 6.0 * 0.2 * (3 * 2.5 * 2.5 - 4 * 0.2 * 0.2) * k + 0.3125 * std::pow(2.5, 4) * g * k;
    EXPECT_NEAR(GlassLoadRequiredIy(h, record), expected, 1e-9);
}

TEST_F(GlassLoadSteel, OnlyASufficientProfileOfTheCalculationsSteelIsACandidate) {
    ProfilEntry e;
    // The copy must be taken before the two changes below. A tenth of the load and f raised from
    // 0.003 to 0.01 cut the point load term to 3 %, from about 118.0 to 3.54.
    const GlaslastParameter heavy = record;
    record.P = 0.6;
    record.f = 0.01;
    // Guards the premise: if the H were too weak even for the light load, the check after it would
    // fail for another reason.
    ASSERT_LT(GlassLoadRequiredIy(*GetMontanCatalogue()[0], record),
              GetMontanCatalogue()[0]->GetIy());
    ASSERT_TRUE(CheckGlassLoadSteelProfile(0, record, e));
    EXPECT_EQ(e.catalogueIndex, 0);
    EXPECT_EQ(e.imageIndex, -1);
    EXPECT_EQ(e.ph, L"200");
    EXPECT_DOUBLE_EQ(e.iy, GetMontanCatalogue()[0]->GetIy());
    // The S 355 profile makes the material S 355.
    EXPECT_EQ(CWerkstoff::GetInstance().GetTyp(), 2);

    EXPECT_GT(GlassLoadRequiredIy(*GetMontanCatalogue()[0], heavy),
              GetMontanCatalogue()[0]->GetIy());
    EXPECT_FALSE(CheckGlassLoadSteelProfile(0, heavy, e));  // too weak
    EXPECT_FALSE(CheckGlassLoadSteelProfile(2, record, e)); // stainless in a steel calculation
    EXPECT_FALSE(CheckGlassLoadSteelProfile(-1, record, e));
    EXPECT_FALSE(CheckGlassLoadSteelProfile(3, record, e));
    // The refused calls leave the material as the accepted profile set it.
    EXPECT_EQ(CWerkstoff::GetInstance().GetTyp(), 2);
}

} // namespace
