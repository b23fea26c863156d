#include "core/Werkstoff.h"
#include "steel/GlaslastParameter.h"
#include "steel/SteelLists.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::wstring> Texts(const SteelList& list) {
    std::vector<std::wstring> t;
    for (const auto& e : list)
        t.push_back(e.text);
    return t;
}

using W = std::vector<std::wstring>;

TEST(SteelLists, EntriesOfTheLists) {
    EXPECT_EQ(Texts(AnsichtsbreiteEntries()), (W{L"50", L"60"}));
    EXPECT_EQ(Texts(StabdurchmesserEntries()), (W{L"25", L"30", L"36"}));
    EXPECT_EQ(Texts(TRStegEntries(true)), (W{L"5", L"6"}));
    EXPECT_EQ(Texts(TRStegEntries(false)), (W{L"5", L"6"}));
    W six{L"5", L"6", L"8", L"10", L"12", L"15"};
    W seven = six;
    seven.push_back(L"18");
    EXPECT_EQ(Texts(StegEntries(false, true, 0)), six);
    EXPECT_EQ(Texts(StegEntries(true, true, 0)), six);
    EXPECT_EQ(Texts(StegEntries(true, true, 1)), seven);
    W nine{L"5", L"6", L"8", L"10", L"12", L"15", L"18", L"20", L"25"};
    W ten = nine;
    ten.push_back(L"30");
    EXPECT_EQ(Texts(StegEntries(false, false, 1)), nine);
    EXPECT_EQ(Texts(StegEntries(true, false, 0)), ten);
    EXPECT_EQ(Texts(GurtEntries(false)), nine);
    EXPECT_EQ(Texts(GurtEntries(true)), ten);
    for (const auto& e : GurtEntries(true))
        EXPECT_EQ(e.data, -1);
}

TEST(SteelLists, MaterialModesAndSelection) {
    SteelList all = MaterialEntries(0), steel = MaterialEntries(1), stainless = MaterialEntries(2);
    ASSERT_EQ(all.size(), 4u);
    ASSERT_EQ(steel.size(), 2u);
    ASSERT_EQ(stainless.size(), 2u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(all[i].data, i);
    EXPECT_EQ(steel[1].text, L"Stahl S 355 J2, Werkst. Nr. 1.0577");
    EXPECT_EQ(stainless[0].data, 2);
    EXPECT_EQ(stainless[0].text, L"Edelstahl, Werkstoff Nr. 1.4301 (f,y,k=190) ");
    // Mode 1 with a stainless material selects the first entry, S 235 JR.
    EXPECT_EQ(MaterialListSelection(steel, 2), 0);
    EXPECT_EQ(MaterialListSelection(stainless, 3), 1);
    EXPECT_EQ(MaterialListSelection(all, 3), 3);
    EXPECT_EQ(MaterialListSelection(SteelList(), 0), -1);

    struct {
        int count, index, selected;
    } cases[] = {{6, 7, 0}, {6, 5, 5}, {6, 6, 0}, {6, -1, 0}, {6, 0, 0}, {0, 3, -1}, {2, 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(SteelListSelection(c.count, c.index), c.selected) << c.count << " " << c.index;
}

TEST(SteelLists, BitmapPlaceInFrame) {
    struct {
        RECT frame;
        int w, h;
        bool printer;
        RECT target;
    } cases[] = {
        // Fits on screen: its own size, centred: offset (50, 75).
        {{10, 20, 210, 220}, 100, 50, false, {60, 95, 160, 145}},
        // The frame's own size: the frame itself.
        {{0, 0, 120, 80}, 120, 80, false, {0, 0, 120, 80}},
        // On a printer it is fitted: wider than the frame's ratio keeps the width.
        {{0, 0, 200, 200}, 100, 50, true, {0, 50, 200, 150}},
        // Too tall for the frame: keeps the frame's height, width = 100 · 0.5.
        {{0, 0, 300, 100}, 100, 200, false, {125, 0, 175, 100}},
        // Widths cut toward zero: 200 / (3/2) = 133.33 -> 133, centred by (200 - 133) / 2 = 33.
        {{0, 0, 200, 200}, 300, 200, false, {0, 33, 200, 166}},
    };
    for (const auto& c : cases) {
        RECT r = BitmapTargetInFrame(c.frame, c.w, c.h, c.printer);
        EXPECT_EQ(r.left, c.target.left);
        EXPECT_EQ(r.top, c.target.top);
        EXPECT_EQ(r.right, c.target.right);
        EXPECT_EQ(r.bottom, c.target.bottom);
    }
}

TEST(SteelLists, OwnWeightTermOfTheGlassLoadTransom) {
    CWerkstoff& w = CWerkstoff::GetInstance();
    int old = w.GetTyp();
    // 5/384 · q · l⁴ / (E · f) · 10⁴ · sin alpha, E in kN/cm²:
    // q 1, l 1, f 1, sin 1, E 21000: 0.3125 · 1250 / (3 · 21000) = 0.0062004 cm⁴.
    GlaslastParameter r;
    r.f = 1.0;
    r.l = 1.0;
    r.sinAlpha = 1.0;
    w.SetTyp(1);
    EXPECT_NEAR(CalcSingleSpanRequiredI(&r, 1.0), 0.3125 * 1250.0 / 63000.0, 1e-15);
    // q 0.2 kN/m, l 2.5 m, f 0.004 m, sin 0.5, aluminium E 7000:
    // 5/384 · 0.2 · 39.0625 / (7000 · 0.004) · 10⁴ · 0.5 = 18.1652 cm⁴; a, P and psi do not
    // enter.
    r = GlaslastParameter{0.004, 0.3, 2.5, 1.7, 0.5, 0.8};
    w.SetTyp(0);
    EXPECT_NEAR(CalcSingleSpanRequiredI(&r, 0.2), 18.165225, 1e-6);
    EXPECT_DOUBLE_EQ(CalcSingleSpanRequiredI(nullptr, 0.2), 0.0);
    w.SetTyp(old);
}

} // namespace
