#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_Line.h"
#include "steel/ItemDoppelTProfil.h"
#include "steel/ItemKastenProfil.h"
#include "steel/ItemTProfil.h"
#include "steel/ItemTRProfil.h"
#include "steel/ItemUProfil.h"
#include "steel/MosItems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

struct ItemDeleter {
    void operator()(mos::IItem* p) const {
        if (p)
            p->Destroy();
    }
};
using ItemPtr = std::unique_ptr<mos::IItem, ItemDeleter>;

ItemPtr Make(int type, int width, double depth, int flange, int web, int bar = 0) {
    ItemPtr item(CreateMosItem(type));
    auto* c = dynamic_cast<mos::CItem*>(item.get());
    c->SetWidthIndex(width);
    c->SetDepth(depth);
    c->SetFlangeIndex(flange);
    c->SetWebIndex(web);
    if (auto* tr = dynamic_cast<mos::CItemTRProfil*>(c))
        tr->SetBarIndex(bar);
    return item;
}

TEST(SteelSectionValues, DefaultBox) {
    // b 50, h 100, t_f = t_w = 10:
    // A  = 2·50·10 + 2·10·80 = 2600 mm² = 26 cm², centroid (25, 50)
    // Ix = 2·(50·10³/12 + 500·45²) + 2·10·80³/12 = 2886666.7 mm⁴ = 288.667 cm⁴
    // Iy = 2·10·50³/12 + 2·(80·10³/12 + 800·20²) = 861666.7 mm⁴ = 86.167 cm⁴
    // Wx = 288.667 / 5.0 = 57.733 cm³, Wy = 86.167 / 2.5 = 34.467 cm³
    mos::CItemKastenProfil box;
    EXPECT_DOUBLE_EQ(box.GetViewWidth(), 50.0);
    EXPECT_DOUBLE_EQ(box.GetDepth(), 100.0);
    EXPECT_DOUBLE_EQ(box.GetFlangeThickness(), 10.0);
    EXPECT_DOUBLE_EQ(box.GetWebThickness(), 10.0);
    EXPECT_NEAR(box.GetArea(), 26.0, 1e-9);
    EXPECT_NEAR(box.GetCentroidX(), 25.0, 1e-9);
    EXPECT_NEAR(box.GetCentroidY(), 50.0, 1e-9);
    EXPECT_NEAR(box.GetIx(), 288.666667, 1e-6);
    EXPECT_NEAR(box.GetIy(), 86.166667, 1e-6);
    EXPECT_NEAR(box.GetWx(), 57.733333, 1e-6);
    EXPECT_NEAR(box.GetWy(), 34.466667, 1e-6);
    // Mass of 1 m: 26 cm² · 1000 mm · 0.00079 = 20.54 kg; slenderness of 300 cm:
    // 300 / sqrt(288.667 / 26) = 90.035.
    EXPECT_NEAR(box.GetMass(1000.0), 20.54, 1e-9);
    EXPECT_NEAR(box.GetSlenderness(300.0), 300.0 / std::sqrt(288.666667 / 26.0), 1e-6);
    EXPECT_EQ(box.GetArticleNumber(), L"411450");
    EXPECT_EQ(box.GetMaterial(), 0);
}

// The other kinds with flange and web of different thickness, worked out by hand from the
// plates (a, y_c, own I about the plate's centre), I = Σ own I + Σ a·(y_s − y_c)².
TEST(SteelSectionValues, KindsAgainstHandWorkedPlates) {
    struct Case {
        const char* what;
        int type, width;
        double depth;
        int flange, web, bar;
        double area, xs, ys, ix, iy, wx, wy;
    } cases[] = {
        // Box 60 x 150, t_f 12, t_w 6: flanges 60·12 at y 6 and 144, walls 6·126 at y 75.
        // A = 2·720 + 2·756 = 2952 mm²; Ix = 2·(60·12³/12 + 720·69²) + 2·6·126³/12
        // = 8873496 mm⁴; Iy = 2·12·60³/12 + 2·(126·6³/12 + 756·27²) = 1538784 mm⁴;
        // Wx = 887.3496 / 7.5, Wy = 153.8784 / 3.0.
        {"box", MOS_KASTEN, 1, 150.0, 4, 1, 0, 29.52, 30.0, 75.0, 887.3496, 153.8784, 118.31328,
         51.2928},
        // U 60 x 90, base t_f 8, legs t_w 12: legs 12·90 at y 45, base 36·8 at y 4.
        // A = 2·1080 + 288 = 2448; y_s = (2160·45 + 288·4) / 2448 = 40.176471;
        // Ix = 2·(12·90³/12 + 1080·4.823529²) + 36·8³/12 + 288·36.176471² = 1886707.8;
        // Iy = 2·(90·12³/12 + 1080·24²) + 8·36³/12 = 1301184; Wx at the leg ends
        // (90 − 40.18 = 49.82 mm), Wy = 130.1184 / 3.0.
        {"U", MOS_U, 1, 90.0, 2, 4, 0, 24.48, 30.0, 40.176471, 188.670776, 130.1184, 37.867806,
         43.3728},
        // T 60 x 80, flange t_f 12, web t_w 8: flange 60·12 at y 6, web 8·68 at y 46.
        // A = 720 + 544 = 1264; y_s = (4320 + 25024) / 1264 = 23.215190, below mid-depth;
        // Ix = 60·12³/12 + 720·17.215190² + 8·68³/12 + 544·22.784810² = 714058.8;
        // Wx at the web's free end (80 − 23.22 = 56.78 mm, the farther fibre) = 12.5748;
        // Iy = 12·60³/12 + 68·8³/12 = 218901.3, Wy = 21.8901 / 3.0.
        {"T", MOS_T, 1, 80.0, 4, 2, 0, 12.64, 30.0, 23.215190, 71.405880, 21.890133, 12.574821,
         7.296711},
        // H 60 x 120, t_f 15, t_w 6: flanges 60·15 at y 7.5 and 112.5, web 6·90 at y 60.
        // Ix = 2·(60·15³/12 + 900·52.5²) + 6·90³/12 = 5359500; Iy = 2·15·60³/12 + 90·6³/12
        // = 541620; Wx = 535.95 / 6.0, Wy = 54.162 / 3.0.
        {"H", MOS_DOPPEL_T, 1, 120.0, 5, 1, 0, 23.4, 30.0, 60.0, 535.95, 54.162, 89.325, 18.054},
        // TR 50 x 100, t_f 10, t_w 6, bar 36: flange 50·10 at y 5, web 6·54 (10..64) at y 37,
        // bar at y 82 with the area of its 100-sided polygon 50·18²·sin(2π/100) = 1017.2064
        // (0.066 % below π·18²) and its own I = 18⁴·π/4 = 82448.0.
        // A = 500 + 324 + 1017.2064 = 1841.2064; y_s = 53.171076;
        // Ix = (50·10³/12 + 500·48.171076²) + (6·54³/12 + 324·16.171076²)
        //    + (82448.0 + 1017.2064·28.828924²) = 2255707.3;
        // Iy = 10·50³/12 + 54·6³/12 + 82448.0 = 187586.6, Wy = 18.7587 / 2.5.
        {"TR", MOS_TR, 0, 100.0, 3, 1, 2, 18.412064, 25.0, 53.171076, 225.570733, 18.758662,
         42.423579, 7.503465},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ItemPtr item = Make(c.type, c.width, c.depth, c.flange, c.web, c.bar);
        EXPECT_NEAR(item->GetArea(), c.area, 1e-6);
        EXPECT_NEAR(item->GetCentroidX(), c.xs, 1e-6);
        EXPECT_NEAR(item->GetCentroidY(), c.ys, 1e-6);
        EXPECT_NEAR(item->GetIx(), c.ix, 1e-5);
        EXPECT_NEAR(item->GetIy(), c.iy, 1e-5);
        EXPECT_NEAR(item->GetWx(), c.wx, 1e-5);
        EXPECT_NEAR(item->GetWy(), c.wy, 1e-5);
        EXPECT_NEAR(item->GetMass(2000.0), item->GetArea() * 2000.0 * 0.00079, 1e-12);
    }
}

// Each plate is a rectangle run counter-clockwise from its lower-left corner; the outlines
// come in the kind's order, and the TR's bar is one full circle touching the web's end.
TEST(SteelSectionValues, OutlinesOfTheKinds) {
    struct Rect {
        double x0, x1, y0, y1;
    };
    auto expectRect = [](const TQ_C_PolyCurve& pc, Rect r) {
        ASSERT_EQ(pc.GetElementCount(), 4u);
        TQ_C_Vec3 corners[4] = {TQ_C_Vec3(r.x0, r.y0, 0), TQ_C_Vec3(r.x1, r.y0, 0),
                                TQ_C_Vec3(r.x1, r.y1, 0), TQ_C_Vec3(r.x0, r.y1, 0)};
        for (unsigned i = 0; i < 4; ++i) {
            const TQ_C_Curve* e = pc.GetElement(i);
            ASSERT_EQ(e->GetType(), TQ_C_Curve::TYPE_LINE);
            EXPECT_LT(e->GetStartPoint().Distance(corners[i]), 1e-9) << i;
            EXPECT_LT(e->GetEndPoint().Distance(corners[(i + 1) % 4]), 1e-9) << i;
        }
    };
    // b 50, h 100, t_f 12, t_w 8.
    {
        ItemPtr box = Make(MOS_KASTEN, 0, 100, 4, 2);
        mos::ContourList c = box->BuildContour();
        ASSERT_EQ(c.size(), 4u);
        expectRect(c[0], {0, 50, 0, 12});
        expectRect(c[1], {0, 50, 88, 100});
        expectRect(c[2], {0, 8, 12, 88});
        expectRect(c[3], {42, 50, 12, 88});
    }
    {
        ItemPtr u = Make(MOS_U, 0, 100, 4, 2);
        mos::ContourList c = u->BuildContour();
        ASSERT_EQ(c.size(), 3u);
        expectRect(c[0], {0, 8, 0, 100});
        expectRect(c[1], {8, 42, 0, 12});
        expectRect(c[2], {42, 50, 0, 100});
    }
    {
        ItemPtr t = Make(MOS_T, 0, 100, 4, 2);
        mos::ContourList c = t->BuildContour();
        ASSERT_EQ(c.size(), 2u);
        expectRect(c[0], {0, 50, 0, 12});
        expectRect(c[1], {21, 29, 12, 100});
    }
    {
        ItemPtr h = Make(MOS_DOPPEL_T, 0, 100, 4, 2);
        mos::ContourList c = h->BuildContour();
        ASSERT_EQ(c.size(), 3u);
        expectRect(c[0], {0, 50, 0, 12});
        expectRect(c[1], {21, 29, 12, 88});
        expectRect(c[2], {0, 50, 88, 100});
    }
    {
        ItemPtr tr = Make(MOS_TR, 0, 100, 4, 1, 2);
        mos::ContourList c = tr->BuildContour();
        ASSERT_EQ(c.size(), 3u);
        expectRect(c[0], {0, 50, 0, 12});
        expectRect(c[1], {22, 28, 12, 64}); // the web ends at h − 36
        ASSERT_EQ(c[2].GetElementCount(), 1u);
        const auto* arc = dynamic_cast<const TQ_C_Arc*>(c[2].GetElement(0));
        ASSERT_NE(arc, nullptr);
        EXPECT_LT(arc->centre.Distance(TQ_C_Vec3(25, 82, 0)), 1e-9);
        EXPECT_DOUBLE_EQ(arc->radius, 18.0);
        EXPECT_DOUBLE_EQ(arc->endAngle - arc->startAngle, 6.283185307178);
        // The bar's polygon area lies about 0.066 % below the circle's.
        EXPECT_NEAR(c[2].GetArea() / (M_PI * 18 * 18), 0.99934216, 1e-8);
    }
}

TEST(SteelSectionValues, DegenerateItemsFollowTheFormulas) {
    // Thickness indexes outside the table give 0 mm plates: no area, slenderness 0.
    ItemPtr box = Make(MOS_KASTEN, 0, 100, 12, -1);
    EXPECT_DOUBLE_EQ(box->GetFlangeThickness(), 0.0);
    EXPECT_DOUBLE_EQ(box->GetWebThickness(), 0.0);
    EXPECT_DOUBLE_EQ(box->GetArea(), 0.0);
    EXPECT_DOUBLE_EQ(box->GetSlenderness(300.0), 0.0);
    EXPECT_DOUBLE_EQ(box->GetWx(), 0.0);
    EXPECT_FALSE(std::isnan(box->GetWy()));
    // A width index other than 0 and 1 gives no view width.
    ItemPtr t = Make(MOS_T, 7, 100, 3, 3);
    EXPECT_DOUBLE_EQ(t->GetViewWidth(), 0.0);
    // A bar index other than 1 and 2 counts as 25 mm.
    mos::CItemTRProfil tr;
    tr.SetBarIndex(5);
    EXPECT_DOUBLE_EQ(tr.GetBarDiameter(), 25.0);
    tr.SetBarIndex(1);
    EXPECT_DOUBLE_EQ(tr.GetBarDiameter(), 30.0);
}

TEST(SteelItems, FactoryNamesLimitsAndClone) {
    EXPECT_EQ(CreateMosItem(5), nullptr);
    EXPECT_EQ(CreateMosItem(-1), nullptr);
    const wchar_t* names[] = {L"Kastenprofil", L"U-Profil", L"T-Profil", L"H-Profil", L"TR-Profil"};
    for (int type = 0; type < 5; ++type) {
        SCOPED_TRACE(type);
        ItemPtr item(CreateMosItem(type));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetType(), type);
        EXPECT_EQ(MosTypeName(*item), names[type]);
        EXPECT_EQ(item->GetDefaultFlangeIndex(), 3);
        EXPECT_EQ(item->GetFlangeIndex(), 3);
        EXPECT_EQ(item->GetWebIndex(), type == MOS_TR ? 1 : 3);
        EXPECT_EQ(item->GetDefaultWebIndex(), type == MOS_TR ? 1 : 3);
        EXPECT_EQ(item->GetMinFlangeIndex(), 0);
        EXPECT_EQ(item->GetMinWebIndex(), 0);
        for (int material = 0; material < 4; ++material) {
            item->SetMaterial(material);
            bool stainless = material >= 2;
            EXPECT_EQ(item->IsStainless(), stainless);
            EXPECT_EQ(item->IsSteel(), !stainless);
            EXPECT_EQ(item->GetMaxFlangeIndex(), stainless ? 9 : 8);
            EXPECT_EQ(item->GetMaxWebIndex(), type == MOS_TR ? 1 : (stainless ? 9 : 8));
        }
        // Clone copies every field, the TR's bar index included.
        auto* c = dynamic_cast<mos::CItem*>(item.get());
        c->SetDepth(133.5);
        c->SetWidthIndex(1);
        c->SetMaterial(3);
        c->SetFlangeIndex(7);
        c->SetWebIndex(0);
        c->SetArticleNumber(L"Prüf-1");
        if (auto* tr = dynamic_cast<mos::CItemTRProfil*>(c))
            tr->SetBarIndex(2);
        ItemPtr copy(item->Clone());
        EXPECT_EQ(copy->GetType(), type);
        EXPECT_DOUBLE_EQ(copy->GetDepth(), 133.5);
        EXPECT_EQ(copy->GetWidthIndex(), 1);
        EXPECT_EQ(copy->GetMaterial(), 3);
        EXPECT_EQ(copy->GetFlangeIndex(), 7);
        EXPECT_EQ(copy->GetWebIndex(), 0);
        EXPECT_EQ(copy->GetArticleNumber(), L"Prüf-1");
        if (type == MOS_TR) {
            EXPECT_EQ(dynamic_cast<mos::CItemTRProfil*>(copy.get())->GetBarIndex(), 2);
        }
        EXPECT_DOUBLE_EQ(copy->GetIx(), item->GetIx());
    }
    mos::CItemKastenProfil box;
    const wchar_t* materials[] = {L"Stahl S 235 JR, Werkst. Nr. 1.0038",
                                  L"Stahl S 355 J2, Werkst. Nr. 1.0577",
                                  L"Edelstahl, Werkstoff Nr. 1.4301 (f,y,k=190) ",
                                  L"Edelstahl, Werkstoff Nr. 1.4401 (f,y,k=200)", L""};
    for (int m = 0; m < 5; ++m) {
        box.SetMaterial(m);
        EXPECT_EQ(MosMaterialName(box), materials[m]) << m;
    }
}

TEST(SteelItems, PlateTableAndNumberTexts) {
    const double mm[] = {5, 6, 8, 10, 12, 15, 18, 20, 25, 30};
    for (int i = 0; i < 10; ++i)
        EXPECT_DOUBLE_EQ(PlateThicknessMm(i), mm[i]) << i;
    EXPECT_DOUBLE_EQ(PlateThicknessMm(10), 0.0);
    EXPECT_DOUBLE_EQ(PlateThicknessMm(-1), 0.0);
    EXPECT_EQ(FormatDouble(50.0), L"50");
    EXPECT_EQ(FormatDouble(120.5), L"120.5");
    EXPECT_EQ(FormatDouble2(288.666667), L"288.67");
    EXPECT_EQ(FormatDouble2(0.0), L"0.00");
}

TEST(SteelItems, PropertyLists) {
    mos::CItemKastenProfil box;
    mos::PropertyList p = box.GetPropertyList();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].first, L"Ansichtsbreite:");
    EXPECT_EQ(p[0].second, L" 50 mm");
    EXPECT_EQ(p[1].first, L"Gurtdicke:");
    EXPECT_EQ(p[1].second, L" 10 mm");
    EXPECT_EQ(p[2].first, L"Stegdicke:");
    EXPECT_EQ(p[2].second, L" 10 mm");

    mos::CItemTRProfil tr;
    tr.SetBarIndex(2);
    p = tr.GetPropertyList();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[2].second, L" 6 mm");
    EXPECT_EQ(p[3].first, L"Stabdurchmesser:");
    EXPECT_EQ(p[3].second, L" 36 mm");
}

} // namespace
