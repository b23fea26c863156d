#include "core/WinBmpEx.h"
#include "data/tools/PngWriter.h"
#include "steel/ItemTRProfil.h"
#include "steel/MosItems.h"
#include "steel/MosPicture.h"

#include "KERN/drawing/TQ_Drawing.h"
#include "KERN/hatch/TQ_EntHatch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

struct ItemDeleter {
    void operator()(mos::IItem* p) const { p->Destroy(); }
};
using ItemPtr = std::unique_ptr<mos::IItem, ItemDeleter>;

bool Dark(COLORREF c) {
    return GetRValue(c) < 64 && GetGValue(c) < 64 && GetBValue(c) < 64;
}
bool White(COLORREF c) {
    return c == RGB(255, 255, 255);
}

void SavePng(const CWinBmpEx& bmp, const std::string& name) {
    PngImage img;
    img.width = bmp.GetWidth();
    img.height = bmp.GetHeight();
    img.colorType = 2;
    for (int y = 0; y < img.height; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < img.width; ++x) {
            COLORREF c = bmp.GetPixelRGB(x, y);
            row.push_back(uint8_t(GetRValue(c)));
            row.push_back(uint8_t(GetGValue(c)));
            row.push_back(uint8_t(GetBValue(c)));
        }
        img.rows.push_back(row);
    }
    std::vector<uint8_t> png = EncodePng(img);
    std::string dir = KV_STEEL_PICTURES;
    std::system(("mkdir -p '" + dir + "'").c_str());
    std::ofstream(dir + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// The black pixels' bounding box.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
Box DarkBox(const CWinBmpEx& bmp) {
    Box b;
    for (int y = 0; y < bmp.GetHeight(); ++y)
        for (int x = 0; x < bmp.GetWidth(); ++x)
            if (Dark(bmp.GetPixelRGB(x, y))) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

TEST(SectionPicture, EveryKindIsDrawnFilledOnWhite) {
    // 240 x 160 pixels. The view's window is the section's extent grown by 1/0.9 with the
    // section's own proportions, anchored at the bitmap's lower-left corner: the 50 x 100
    // sections fill 90 % of the height (1.44 px/mm) and lie in the middle of the left
    // 0.5·160 = 80 pixels, the rest stays white. At the section's centre (b/2, h/2) lies the
    // box's and the U's hollow, the T's, H's and TR's web.
    struct {
        int type;
        const char* file;
        bool centreFilled;
    } cases[] = {{MOS_KASTEN, "steel_box.png", false},
                 {MOS_U, "steel_u.png", false},
                 {MOS_T, "steel_t.png", true},
                 {MOS_DOPPEL_T, "steel_h.png", true},
                 {MOS_TR, "steel_tr.png", true}};
    const int w = 240, h = 160;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ItemPtr item(CreateMosItem(c.type));
        if (auto* tr = dynamic_cast<mos::CItemTRProfil*>(item.get()))
            tr->SetBarIndex(2);
        std::unique_ptr<CWinBmpEx> bmp(item->RenderPicture(w, h));
        ASSERT_NE(bmp, nullptr);
        ASSERT_EQ(bmp->GetWidth(), w);
        ASSERT_EQ(bmp->GetHeight(), h);
        SavePng(*bmp, c.file);
        EXPECT_TRUE(White(bmp->GetPixelRGB(2, 2)));
        EXPECT_TRUE(White(bmp->GetPixelRGB(w - 3, h - 3)));
        const int cx = h / 4; // the middle of the section's 80 pixels
        EXPECT_EQ(Dark(bmp->GetPixelRGB(cx, h / 2)), c.centreFilled);
        EXPECT_TRUE(White(bmp->GetPixelRGB(w - 60, h / 2)));
        // The section spans 90 % of the height and half that across (b/h = 0.5); a pixel or
        // two more for the outline's pen.
        Box b = DarkBox(*bmp);
        EXPECT_NEAR(b.y1 - b.y0 + 1, 0.9 * h, 3.0);
        EXPECT_NEAR(b.x1 - b.x0 + 1, 0.45 * h, 3.0);
        EXPECT_NEAR((b.x0 + b.x1) / 2.0, cx, 1.5);
        EXPECT_NEAR((b.y0 + b.y1) / 2.0, h / 2.0, 1.5);
        // The flange at the lower edge (y 0..10 mm) is filled across its middle.
        EXPECT_TRUE(Dark(bmp->GetPixelRGB(cx, b.y1 - 5)));

        // The same item gives the same pixels.
        std::unique_ptr<CWinBmpEx> again(item->RenderPicture(w, h));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->GetPackedDIB(), bmp->GetPackedDIB());
    }
}

TEST(SectionPicture, NoPictureForAnEmptyFrame) {
    ItemPtr item(CreateMosItem(MOS_DOPPEL_T));
    EXPECT_EQ(item->RenderPicture(0, 100), nullptr);
    EXPECT_EQ(item->RenderPicture(100, -5), nullptr);
}

TEST(SectionPicture, EntitiesOfTheOutline) {
    // A box gives four filled rectangles: 16 lines and 4 hatches; a TR two rectangles and a
    // circle: 8 lines, one arc and 3 hatches, the last with one loop of one arc path.
    struct {
        int type;
        int lines, arcs, hatches;
    } cases[] = {{MOS_KASTEN, 16, 0, 4}, {MOS_TR, 8, 1, 3}};
    for (const auto& c : cases) {
        ItemPtr item(CreateMosItem(c.type));
        TQ_C_Drawing d(nullptr, nullptr);
        for (const TQ_C_PolyCurve& pc : item->BuildContour()) {
            for (unsigned i = 0; i < pc.GetElementCount(); ++i)
                EXPECT_NE(AddContourCurveEntity(d, d.FindLayer("0"), 7,
                                                d.FindLineType("CONTINUOUS"), *pc.GetElement(i)),
                          nullptr);
            EXPECT_NE(AddContourHatch(d, pc), nullptr);
        }
        int lines = 0, arcs = 0, hatches = 0;
        const TQ_C_EntHatch* last = nullptr;
        for (const TQ_C_Entity* e : d.Entities()) {
            EXPECT_EQ(e->color, 7);
            lines += e->GetType() == 1;
            arcs += e->GetType() == 8;
            if (e->GetType() == 30) {
                ++hatches;
                last = static_cast<const TQ_C_EntHatch*>(e);
                EXPECT_TRUE(last->IsSolid());
            }
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(arcs, c.arcs);
        EXPECT_EQ(hatches, c.hatches);
        ASSERT_NE(last, nullptr);
        ASSERT_EQ(last->loops.GetCount(), 1u);
        EXPECT_EQ(last->loops.GetAt(0).Paths().size(), c.type == MOS_TR ? 1u : 4u);
    }
}

} // namespace
