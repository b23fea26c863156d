/*
 * Checks the rules a drawing keeps for its tables and handles: what a new drawing holds, how
 * records are found by name and handle, and when an added record or entity is refused. Most tests
 * build a fresh drawing, fill a record through Init with a handle from NextHandle, and pass it to
 * AddTableRecord or AddLayer, where a null result means refusal. Others ask IsValid directly,
 * which takes the drawing because a record can depend on what the drawing lists. The remaining
 * tests check small value types without a drawing: handles, extended data and dimension variables.
 */
#include "DrawingFixture.h"

#include "KERN/drawing/TQ_ObjGroup.h"
#include "KERN/drawing/TQ_TabAppId.h"
#include "KERN/drawing/TQ_TabBlockDef.h"
#include "KERN/drawing/TQ_TabDimStyle.h"
#include "KERN/drawing/TQ_TabTextStyle.h"
#include "KERN/drawing/TQ_TabUcs.h"
#include "KERN/drawing/TQ_TabVport.h"
#include "KERN/drawing/TQ_TableName.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

using namespace draw_test;

// Passed to Init wherever a record carries no extended data.
const TQ_C_XDataList kNoXData;

// A handle is a 64-bit number kept as eight bytes, so Increment has to carry from byte to byte:
// 0xFF becomes 0x100, and seven full bytes carry into the topmost one.
TEST(TQHandle, OrderAndIncrement) {
    struct Case {
        std::uint64_t before, after;
    } cases[] = {
        {0, 1},
        {0xFF, 0x100},
        {0x00FFFFFFFFFFFFFFull, 0x0100000000000000ull},
        {~0ull, 0}, // the invalid handle wraps to no handle
    };
    for (const Case& c : cases) {
        TQ_C_Handle h(c.before);
        h.Increment();
        // The starting value is printed in hexadecimal on failure, since the cases sit at byte
        // borders that decimal would hide.
        EXPECT_EQ(h.Value(), c.after) << std::hex << c.before;
    }
    // Byte 0 is the most significant and bytes compare unsigned.
    EXPECT_LT(TQ_C_Handle(0x7F00000000000000ull), TQ_C_Handle(0x8000000000000000ull));
    // The two differ in the last two bytes, 00 FF against 01 00. A comparison that began at the
    // last byte would order them the wrong way round.
    EXPECT_LT(TQ_C_Handle(0xFF), TQ_C_Handle(0x100));
    EXPECT_TRUE(TQ_C_Handle().IsZero());
    EXPECT_TRUE(TQ_C_Handle::Invalid().IsInvalid());
    // Each byte holds its own position plus one, so a reversed byte order shows up at once in
    // bytes[0] and bytes[7].
    TQ_C_Handle h(0x0102030405060708ull);
    EXPECT_EQ(h.bytes[0], 1);
    EXPECT_EQ(h.bytes[7], 8);
}

TEST(TQDrawing, NewDrawingHoldsTheDefaultTablesWithTheirHandles) {
    TQ_C_Drawing d;
    // These are assertions that stop the test, because element 0 of each of these tables is read
    // further down and must exist.
    ASSERT_EQ(d.LineTypes().size(), 1u);
    ASSERT_EQ(d.Layers().size(), 1u);
    ASSERT_EQ(d.Vports().size(), 1u);
    ASSERT_EQ(d.AppIds().size(), 1u);
    ASSERT_EQ(d.TextStyles().size(), 1u);
    ASSERT_EQ(d.DimStyles().size(), 1u);
    EXPECT_TRUE(d.Views().empty());
    EXPECT_TRUE(d.Ucss().empty());
    EXPECT_TRUE(d.BlockDefs().empty());
    EXPECT_TRUE(d.Entities().empty());
    EXPECT_TRUE(d.Groups().empty());

    // The eight default records carry the handles 1 to 8 without a gap, which is why the next free
    // handle is 9. The two built-in line types have handles as well, but LineTypes() lists only
    // CONTINUOUS.
    struct Case {
        const TQ_C_TOType* record;
        const char* name;
        std::uint64_t handle;
    } cases[] = {
        {&d.ByLayer(), "BYLAYER", 1},        {&d.ByBlock(), "BYBLOCK", 2},
        {d.LineTypes()[0], "CONTINUOUS", 3}, {d.Layers()[0], "0", 4},
        {d.Vports()[0], "*ACTIVE", 5},       {d.AppIds()[0], "ACAD", 6},
        {d.TextStyles()[0], "STANDARD", 7},  {d.DimStyles()[0], "STANDARD", 8},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.record->Name().c_str(), c.name);
        EXPECT_EQ(c.record->handle.Value(), c.handle) << c.name;
        // Compares addresses, not contents: the lookup by handle must lead to the very record the
        // table holds.
        EXPECT_EQ(d.FindRecord(TQ_C_Handle(c.handle)), c.record) << c.name;
    }
    EXPECT_EQ(d.NextHandle().Value(), 9u);

    const TQ_C_TabLayer* layer0 = d.Layers()[0];
    EXPECT_EQ(layer0->color, 7);
    // A layer refers to its line type by pointer into the same drawing, so this too is a
    // comparison of identity.
    EXPECT_EQ(layer0->lineType, d.LineTypes()[0]);
    EXPECT_EQ(d.CurrentLayer(), layer0);
    EXPECT_EQ(d.CurrentLineType(), &d.ByLayer());
    EXPECT_EQ(d.CurrentTextStyle(), d.TextStyles()[0]);
    EXPECT_EQ(d.CurrentDimStyle(), d.DimStyles()[0]);
    // The dimension style names its text style by handle and not by pointer; 7 is the handle of
    // the STANDARD text style in the table above.
    EXPECT_EQ(d.DimStyles()[0]->vars.textStyle.Value(), 7u);
    EXPECT_STREQ(d.LineTypes()[0]->description.c_str(), "Solid Line");
    EXPECT_EQ(d.LineTypes()[0]->alignment, 65);

    // No txt.shx lies beside the test program: the default style keeps no font, which is no
    // failure.
    const TQ_C_TabTextStyle* standard = d.TextStyles()[0];
    EXPECT_STREQ(standard->fontFileName.c_str(), "txt");
    EXPECT_EQ(standard->font, nullptr);
    EXPECT_DOUBLE_EQ(standard->lastHeight, 0.2);
    EXPECT_TRUE(d.Fonts().empty());
    EXPECT_DOUBLE_EQ(d.Header().lineTypeScale, 1.0);
    EXPECT_STREQ(d.Header().drawingName.c_str(), "NONAME");
}

// Init drops the whole content before building anew. Its last argument chooses whether the default
// tables are created again or the drawing stays bare.
TEST(TQDrawing, InitRebuildsFromScratch) {
    TQ_C_Drawing d;
    // An entity goes in first so that there is something for Init to remove.
    d.AddEntity(MakeLine(d, {0, 0, 0}, {1, 1, 0}));
    ASSERT_EQ(d.Entities().size(), 1u);
    ASSERT_TRUE(d.Init(nullptr, nullptr, true));
    EXPECT_TRUE(d.Entities().empty());
    // Layer 0 gets handle 4 again and the next handle is 9 again: numbering starts over instead of
    // continuing after the handles used before.
    EXPECT_EQ(d.Layers()[0]->handle.Value(), 4u);
    EXPECT_EQ(d.NextHandle().Value(), 9u);

    ASSERT_TRUE(d.Init(nullptr, nullptr, false));
    EXPECT_TRUE(d.Layers().empty());
    EXPECT_TRUE(d.LineTypes().empty());
    // The built-in line types do not belong to the table, so they can be found even when it is
    // empty. They keep the handles 1 and 2, which makes 3 the next one.
    EXPECT_EQ(d.FindLineType("BYLAYER"), &d.ByLayer());
    EXPECT_EQ(d.NextHandle().Value(), 3u);
}

TEST(TQDrawing, FindsLineTypesAndLayersByName) {
    TQ_C_Drawing d;
    EXPECT_EQ(d.FindLineType("BYLAYER"), &d.ByLayer());
    EXPECT_EQ(d.FindLineType("BYBLOCK"), &d.ByBlock());
    // The built-ins answer only their exact upper-case names.
    EXPECT_EQ(d.FindLineType("bylayer"), nullptr);
    // Line types in the table are compared without regard to case, unlike the built-ins, so the
    // lower-case name finds CONTINUOUS.
    EXPECT_EQ(d.FindLineType("continuous"), d.LineTypes()[0]);
    EXPECT_EQ(d.FindLineType("DASHED"), nullptr);
    EXPECT_EQ(d.FindLayer("0"), d.Layers()[0]);
    EXPECT_EQ(d.FindLayer("1"), nullptr);
    EXPECT_TRUE(d.IsByLayer(&d.ByLayer()));
    EXPECT_FALSE(d.IsByLayer(nullptr));
    EXPECT_FALSE(d.IsByBlock(&d.ByLayer()));
    // BYBLOCK counts as contained although LineTypes() does not list it.
    EXPECT_TRUE(d.ContainsLineType(&d.ByBlock()));
    // Never added to the drawing, so the drawing must not take it for one of its own.
    TQ_C_TabLineType foreign;
    EXPECT_FALSE(d.ContainsLineType(&foreign));
}

TQ_C_TabLayer LayerRecord(TQ_C_Drawing& d, const char* name, TQ_C_TabLineType* type,
                          std::int16_t colour = 3) {
    // The record is only filled here, not added. Nothing checks the line type at this point, so a
    // test may pass a null or foreign one and watch the later add refuse it.
    TQ_C_TabLayer layer;
    layer.Init(name, d.NextHandle(), TQ_C_Handle(), kNoXData, 0, -1);
    layer.SetLayer(type, TQ_C_Handle(), colour);
    return layer;
}

TEST(TQDrawing, LayerNamesAreStoredUpperCaseAndClashIgnoringCase) {
    TQ_C_Drawing d;
    TQ_C_TabLineType* continuous = d.FindLineType("CONTINUOUS");
    // AddTableRecord answers the stored record through the common base type, hence the cast. The
    // record passed in is a temporary, so later checks must use the pointer returned.
    auto* stored = static_cast<TQ_C_TabLayer*>(
        d.AddTableRecord(LayerRecord(d, "Profil-Kontur", continuous), false, false));
    ASSERT_NE(stored, nullptr);
    EXPECT_STREQ(stored->Name().c_str(), "PROFIL-KONTUR");
    EXPECT_EQ(d.FindLayer("profil-kontur"), stored);
    EXPECT_EQ(d.FindRecord(stored->handle), stored);

    // The same name in other letters clashes. With both flags false the answer is null; with
    // either one true it is the record already stored. No variant adds a second layer, so the
    // count stays at two: "0" and this one.
    EXPECT_EQ(d.AddTableRecord(LayerRecord(d, "PROFIL-kontur", continuous), false, false), nullptr);
    EXPECT_EQ(d.AddTableRecord(LayerRecord(d, "PROFIL-kontur", continuous), true, false), stored);
    EXPECT_EQ(d.AddTableRecord(LayerRecord(d, "PROFIL-kontur", continuous), false, true), stored);
    EXPECT_EQ(d.Layers().size(), 2u);
}

TEST(TQDrawing, LayerNeedsAListedLineTypeThatIsNotBuiltIn) {
    TQ_C_Drawing d;
    // Given a proper name and handle, so that its absence from the drawing is what speaks against
    // it.
    TQ_C_TabLineType foreign;
    foreign.Init("FOREIGN", TQ_C_Handle(99), TQ_C_Handle(), kNoXData, 0, -1);
    struct Case {
        const char* what;
        TQ_C_TabLineType* type;
    } cases[] = {
        {"no line type", nullptr},
        {"by layer", &d.ByLayer()},
        {"by block", &d.ByBlock()},
        {"not of this drawing", &foreign},
    };
    // None of these layers is stored, so the name A stays free throughout and a name clash cannot
    // be what causes the null.
    for (const Case& c : cases)
        EXPECT_EQ(d.AddLayer(LayerRecord(d, "A", c.type), true, true), nullptr) << c.what;
    // Colours beyond +-255 make the layer invalid.
    EXPECT_EQ(d.AddLayer(LayerRecord(d, "A", d.FindLineType("CONTINUOUS"), 256), true, true),
              nullptr);
    // The limit applies to the magnitude: -255 is accepted, while 256 just above is refused.
    EXPECT_NE(d.AddLayer(LayerRecord(d, "A", d.FindLineType("CONTINUOUS"), -255), true, true),
              nullptr);
}

// A line type named BYLAYER, in any mix of case, is not appended to the table. Its values
// overwrite the built-in record in place, so pointers to ByLayer() stay good and the table keeps
// its one entry.
TEST(TQDrawing, AddingByLayerTakesOverTheBuiltInRecord) {
    TQ_C_Drawing d;
    TQ_C_TabLineType type;
    const TQ_C_Handle h = d.NextHandle();
    type.Init("ByLayer", h, TQ_C_Handle(), kNoXData, 0, -1);
    type.description = "taken over";
    TQ_C_TOType* stored = d.AddTableRecord(type, false, false);
    EXPECT_EQ(stored, &d.ByLayer());
    EXPECT_EQ(d.ByLayer().handle, h);
    EXPECT_STREQ(d.ByLayer().Name().c_str(), "BYLAYER");
    EXPECT_STREQ(d.ByLayer().description.c_str(), "taken over");
    EXPECT_EQ(d.FindRecord(h), &d.ByLayer());
    // Handle 1 belonged to the built-in record before. The handle index has to forget it when the
    // record takes the new handle, or an outdated handle would still find something.
    EXPECT_EQ(d.FindRecord(TQ_C_Handle(1)), nullptr);
    EXPECT_EQ(d.LineTypes().size(), 1u);
}

// Entities and table records share one set of handles, so a handle used by either kind is closed
// to both.
TEST(TQDrawing, DuplicateHandlesAreRefused) {
    TQ_C_Drawing d;
    TQ_C_EntLine line = MakeLine(d, {0, 0, 0}, {10, 0, 0});
    ASSERT_NE(d.AddEntity(line), nullptr);
    // The object is unchanged, so its handle is now held by the copy stored a moment ago.
    EXPECT_EQ(d.AddEntity(line), nullptr);

    // An entity may not take a record's handle, nor a record an entity's or another record's.
    TQ_C_EntLine onRecordHandle = line;
    onRecordHandle.handle = d.Layers()[0]->handle;
    EXPECT_EQ(d.AddEntity(onRecordHandle), nullptr);

    // The name is new to the table, so the two refusals below come from the handle: first the
    // stored line's, then that of a line type. The first flag is true, yet a handle clash still
    // gives null and not the existing record.
    TQ_C_TabAppId app;
    app.Init("KAVERO", line.handle, TQ_C_Handle(), kNoXData, 0, -1);
    EXPECT_EQ(d.AddTableRecord(app, true, false), nullptr);
    app.handle = d.LineTypes()[0]->handle;
    EXPECT_EQ(d.AddTableRecord(app, true, false), nullptr);
    // The same record with a fresh handle is accepted, which shows that nothing else about it was
    // wrong.
    app.handle = d.NextHandle();
    EXPECT_NE(d.AddTableRecord(app, false, false), nullptr);
    EXPECT_EQ(d.AppIds().size(), 2u);
    EXPECT_EQ(d.Entities().size(), 1u);

    // This is the value with all bits set. It is refused although no other object uses it.
    TQ_C_EntLine invalidHandle = line;
    invalidHandle.handle = TQ_C_Handle::Invalid();
    EXPECT_EQ(d.AddEntity(invalidHandle), nullptr);
}

TEST(TQDrawing, KindCodeOutsideTheTablesIsRefused) {
    // A record whose kind answers a code outside 1 to 10.
    class Odd : public TQ_C_TabAppId {
    public:
        // One above the last table code. Everything else is inherited from an ordinary application
        // record, so the code is what leads to the refusal, even with both flags true.
        int GetType() const override { return 11; }
    };
    TQ_C_Drawing d;
    Odd odd;
    odd.Init("ODD", d.NextHandle(), TQ_C_Handle(), kNoXData, 0, -1);
    EXPECT_EQ(d.AddTableRecord(odd, true, true), nullptr);
}

TEST(TQNames, RulesOfTableRecordNames) {
    // Lengths on both sides of the two limits: 255 characters pass and 256 fail by the ordinary
    // rule, 31 pass and 32 fail by the strict one.
    const std::string s255(255, 'A'), s256(256, 'A'), s31(31, 'B'), s32(32, 'B');
    // The asterisk flag concerns a leading asterisk: "*U2" passes only with it, while "A*" passes
    // without. An empty name fails, and so do names with a colon, quote, equals sign, bar or
    // backslash. Bytes above 127, such as \xc4, are allowed.
    struct Case {
        std::string name;
        bool strict, asterisk, valid;
    } cases[] = {
        {"LAYER 1-_$", false, false, true}, {"", false, false, false},
        {s255, false, false, true},         {s256, false, false, false},
        {s31, true, false, true},           {s32, true, false, false},
        {"A:B", false, false, false},       {"A<B", false, false, false},
        {"A'B", false, false, false},       {"A=B", false, false, false},
        {"A|B", false, false, false},       {"A\\B", false, false, false},
        {"*U2", false, false, false},       {"*U2", false, true, true},
        {"A*", false, false, true},         {"\xc4nderung", false, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TQ_IsValidTableName(c.name.c_str(), c.strict, c.asterisk), c.valid) << c.name;
}

// Whether a name may begin with an asterisk depends on the kind of record: a layer may not, a
// block definition may, and for a group the anonymous flag matters.
TEST(TQNames, LeadingAsteriskByRecordKind) {
    TQ_C_Drawing d;
    TQ_C_TabLayer layer = LayerRecord(d, "*L", d.FindLineType("CONTINUOUS"));
    EXPECT_FALSE(layer.IsValid(d));
    TQ_C_TabBlockDef block;
    block.Init("*U1", d.NextHandle(), TQ_C_Handle(), kNoXData, 0, -1);
    EXPECT_TRUE(block.IsValid(d));
    EXPECT_NE(d.AddTableRecord(block, false, false), nullptr);
    // Block definitions clash by name whatever returnExisting says.
    block.handle = d.NextHandle();
    // The handle was renewed just before, so the null stems from the name *U1 alone.
    EXPECT_EQ(d.AddTableRecord(block, true, false), nullptr);

    TQ_C_ObjGroup group;
    group.SetIdentity("*A1", d.NextHandle(), TQ_C_Handle(), kNoXData);
    // While the flag is set, *A1 is valid and *B1 is not. Once it is cleared, *B1 is valid too, so
    // the stricter rule on what follows the asterisk belongs to anonymous groups.
    group.anonymous = 1;
    EXPECT_TRUE(group.IsValid(d));
    group.SetName("*B1");
    EXPECT_FALSE(group.IsValid(d));
    group.SetName("*B1");
    group.anonymous = 0;
    EXPECT_TRUE(group.IsValid(d));

    // Viewports of one name may coexist.
    TQ_C_TabVport vport;
    // Takes the name of the default viewport on purpose. Both flags are false, which for a layer
    // of the same name would give null, yet here the table grows to two.
    vport.Init("*ACTIVE", d.NextHandle(), TQ_C_Handle(), kNoXData, 0, -1);
    EXPECT_NE(d.AddTableRecord(vport, false, false), nullptr);
    EXPECT_EQ(d.Vports().size(), 2u);
}

TEST(TQNames, UpperCasingIgnoresTheLocale) {
    // Whatever locale the process runs in, only a to z change; other bytes stay.
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied into a string before the locale changes, because a later setlocale call may overwrite
    // the text the returned pointer refers to.
    const std::string saved = old ? old : "C";
    // The empty name selects the locale of the user's environment, so the test runs under whatever
    // the machine is set to.
    std::setlocale(LC_ALL, "");
    TQ_C_Drawing d;
    // The i is a letter some locales upper-case differently, and \xe4 and \xdf are letters in
    // Latin-1 that a locale-aware conversion might alter. The layer is never added, so the result
    // is seen on the record itself.
    TQ_C_TabLayer layer = LayerRecord(d, "schnitt-i\xe4\xdf", d.FindLineType("CONTINUOUS"));
    EXPECT_STREQ(layer.Name().c_str(), "SCHNITT-I\xe4\xdf");
    // The locale belongs to the whole process; without this, later tests would run under the
    // changed one.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(TQXData, ValidationOfApplicationsAndBraces) {
    // Validate gets no drawing, so these need not name existing applications. It matters only that
    // they are nonzero and differ.
    const TQ_C_Handle app(6), other(7);
    // Adds the items unchecked, so that faulty lists can be built as well; judging them is left to
    // Validate.
    auto list = [](std::initializer_list<TQ_C_XData> items) {
        TQ_C_XDataList l;
        for (const TQ_C_XData& x : items)
            l.Add(x);
        return l;
    };
    // Braces are balanced by number, not by order: a closing brace before an opening one passes, a
    // lone opening brace fails. An application handle, code 1001, may occur once per list and must
    // not be zero.
    struct Case {
        const char* what;
        TQ_C_XDataList list;
        bool valid;
    } cases[] = {
        {"empty", list({}), true},
        {"braces and one application",
         list({TQ_C_XData::Handle(1001, app), TQ_C_XData::Control('{'), TQ_C_XData::Control('}')}),
         true},
        {"two applications", list({TQ_C_XData::Handle(1001, app), TQ_C_XData::Handle(1001, other)}),
         true},
        {"one application twice",
         list({TQ_C_XData::Handle(1001, app), TQ_C_XData::Handle(1001, app)}), false},
        {"lone opening brace", list({TQ_C_XData::Control('{')}), false},
        {"closing before opening", list({TQ_C_XData::Control('}'), TQ_C_XData::Control('{')}),
         true},
        {"zero application handle", list({TQ_C_XData::Handle(1001, TQ_C_Handle())}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.list.Validate(), c.valid) << c.what;

    // An invalid list leaves the object's own list as it was.
    TQ_C_TabAppId record;
    // A good list has to be in place first, otherwise the refused one would have nothing to leave
    // untouched.
    ASSERT_TRUE(record.SetXData(list({TQ_C_XData::Text("kept")})));
    EXPECT_FALSE(record.SetXData(list({TQ_C_XData::Control('{')})));
    ASSERT_EQ(record.XData().GetCount(), 1u);
    EXPECT_STREQ(record.XData().GetAt(0).GetString().c_str(), "kept");
}

// Each factory function is read back through the getter that matches its kind of value.
TEST(TQXData, ValuesByGroupCode) {
    const unsigned char bytes[3] = {1, 2, 3};
    TQ_C_XData chunk = TQ_C_XData::Chunk(bytes, 3);
    EXPECT_EQ(chunk.Code(), 1004);
    EXPECT_EQ(chunk.GetChunkLength(), 3);
    EXPECT_EQ(chunk.GetChunk()[2], 3);
    EXPECT_EQ(TQ_C_XData::Point(1011, TQ_C_Vec3(1, 2, 3)).GetPoint().y, 2);
    EXPECT_EQ(TQ_C_XData::Real(1040, 2.5).GetReal(), 2.5);
    EXPECT_EQ(TQ_C_XData::Short(-3).GetShort(), -3);
    // 1 << 25 is 33554432, far too large for 16 bits, so a value cut down to a short would be
    // noticed.
    EXPECT_EQ(TQ_C_XData::Long(1 << 25).GetLong(), 1 << 25);
    EXPECT_EQ(TQ_C_XData::Handle(1005, TQ_C_Handle(42)).GetHandle().Value(), 42u);
}

// A text style needs a font file name or a big font file name. Here neither is set at first, and
// the big font name alone then makes the style valid.
TEST(TQTextStyle, ValidityAndFontFlags) {
    TQ_C_Drawing d;
    TQ_C_TabTextStyle style;
    style.Init("NOFILE", d.NextHandle(), TQ_C_Handle(), kNoXData, 0, -1);
    EXPECT_FALSE(style.IsValid(d));
    EXPECT_EQ(d.AddTableRecord(style, false, false), nullptr);
    style.bigFontFileName = "big.shx";
    EXPECT_TRUE(style.IsValid(d));

    // Without extended data the style answers fallback values: 0 for the font and 1 for the
    // charset.
    EXPECT_EQ(style.FontValue(), 0);
    EXPECT_EQ(style.CharsetValue(), 1);
    TQ_C_XDataList flags;
    // Italic and bold are read from this number in the extended data. Of 0x03000022, CharsetValue
    // keeps the top byte 03 but ends in 01 in place of 22, giving 0x03000001.
    flags.Add(TQ_C_XData::Long(0x03000022));
    ASSERT_TRUE(style.SetXData(flags));
    EXPECT_TRUE(style.IsItalic());
    EXPECT_TRUE(style.IsBold());
    EXPECT_EQ(style.CharsetValue(), 0x03000001);
}

TEST(TQUcs, AxesMustBePerpendicular) {
    TQ_C_Drawing d;
    TQ_C_TabUcs ucs;
    ucs.Init("U", d.NextHandle(), TQ_C_Handle(), kNoXData, 0, -1);
    EXPECT_TRUE(ucs.IsValid(d));
    // Tips the y axis by nearly six degrees while the x axis stays as it was, so the right angle
    // between them is lost.
    ucs.yAxis.Set(0.1, 1, 0);
    EXPECT_FALSE(ucs.IsValid(d));
}

// The values are checked by position, so an entry inserted or removed further up would shift them
// and show here. Neighbours such as 25.4 at 12 and 1.0 at 13 differ for that reason alone to be
// told apart.
TEST(TQDimVars, Defaults) {
    TQ_C_DimVars v;
    EXPECT_DOUBLE_EQ(v.reals[9], 0.18);
    EXPECT_DOUBLE_EQ(v.reals[12], 25.4);
    EXPECT_DOUBLE_EQ(v.reals[13], 1.0);
    EXPECT_DOUBLE_EQ(v.reals[15], 1.0);
    EXPECT_DOUBLE_EQ(v.reals[0], 0.0);
    EXPECT_EQ(v.shorts[19], 2);
    EXPECT_EQ(v.shorts[22], 4);
    EXPECT_EQ(v.shorts[27], 4);
    EXPECT_EQ(v.shorts[0], 0);
    EXPECT_EQ(v.last[0], 2);
    EXPECT_EQ(v.last[1], 0);
}

} // namespace
