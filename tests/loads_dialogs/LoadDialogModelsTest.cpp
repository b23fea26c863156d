// The models of the load-assumption pages without a window: the field rules of the German and
// Dutch pages, the entered values, the wind-speed converter and the check that the confirmed
// data give a velocity pressure.
#include "loads/dialogs/Lastannahmen.h"
#include "loads/LastannahmenAuswahl.h"
#include "loads/LastannahmenBwModell.h"
#include "loads/LastannahmenNLModell.h"
#include "loads/LastannahmenWZModell.h"
#include "loads/LastDat.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatNL.h"
#include "loads/LastDatSpec.h"
#include "loads/WindGeschwindigkeitModell.h"
#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A building length outside its range gets this same text as one that cannot be read: "0.99" and
// "abc" in field h are both answered with it.
const std::wstring kInvalid = L"Ungültiger Wert!";
const std::wstring kOutsideSideB =
    L"Das Element liegt nicht vollständig innerhalb der Seite (b) des Gebäudes!";
const std::wstring kOutsideSide =
    L"Das Element liegt nicht vollständig innerhalb der Seite des Gebäudes!";
// This text wins over the side check. With L = 3 and h = 10 a post at z = 0.5 also stands outside
// the side, yet the range message is the one expected.
const std::wstring kHeightRange = L"Die Zulässige Einbauhöhe beträgt 1 - 300 m !";

// One structural element as the dialogs receive it. The tests hand the addresses of L, B1 and B2
// to Attach, so the objects are namespace constants that stay valid while a model is attached.
struct Member {
    const char* name;
    // 0 is a facade element and 1 a roof element; the tests use 2 and 7 as kinds the models do not
    // know.
    uint32_t kind;
    double L, B1, B2;
    // Selects the vertical extent for the height check of a facade element: 1 takes L, 0 takes B1
    // + B2. The post above 3.0 and the transom above 2.5 show the two cases.
    uint8_t post;
};
const Member kPost{"post", 0, 3.0, 1.2, 1.2, 1};
const Member kTransom{"transom", 0, 2.0, 1.2, 1.3, 0};
const Member kRoof{"roof", 1, 4.0, 1.0, 1.0, 1};
const Member kUnknown{"unknown kind", 7, 3.0, 1.2, 1.2, 1};

// One typed field against a building of width b and height h stored before it.
struct FieldCase {
    // A reference, so each row must name an object that outlives the table; the four constants
    // above do.
    const Member& member;
    char field;
    const wchar_t* text;
    // Stored directly in the data and not typed, so they pass by the text rules. A row may
    // therefore start from 0, which the length fields would refuse.
    double b, h;
    // Also decides what is expected of the error text: with null it has to keep its former
    // content.
    const std::wstring* message; // null: accepted
    // Compared only in accepted rows; the 0 in a refused row is a filler.
    double taken;
};

// Each row starts from fresh data, so rows can be added or moved freely; a failure reports the row
// by its index. The side distance r is compared exactly: 17.5 + 2.5 = 20 still fits into b = 20,
// 17.6 + 2.5 = 20.1 does not. The height z has a small tolerance instead: 2.9999995 passes for a
// length of 3 and 10.0000005 for a height of 10, while 2.5 and 10.1 are refused.
const FieldCase kFieldCases[] = {
    // Building lengths, 1 to 1000 m; no range message of their own.
    {kPost, 'h', L"1", 20, 0, nullptr, 1.0},
    {kPost, 'h', L"1000", 20, 0, nullptr, 1000.0},
    {kPost, 'h', L"0.99", 20, 0, &kInvalid, 0},
    {kPost, 'h', L"1000.5", 20, 0, &kInvalid, 0},
    {kPost, 'h', L"abc", 20, 0, &kInvalid, 0},
    {kPost, 'b', L"12,5", 0, 0, nullptr, 12.5},
    {kPost, 't', L"inf", 0, 0, &kInvalid, 0},
    // The element of width B1 + B2 lies within the side b (exact comparisons).
    {kTransom, 'r', L"0", 20, 0, nullptr, 0.0},
    {kTransom, 'r', L"17.5", 20, 0, nullptr, 17.5},
    {kTransom, 'r', L"17.6", 20, 0, &kOutsideSideB, 0},
    {kTransom, 'r', L"-0.01", 20, 0, &kOutsideSideB, 0},
    {kPost, 'r', L"17.6", 20, 0, nullptr, 17.6},
    {kPost, 'r', L"", 20, 0, &kInvalid, 0},
    // A post stands over its length L = 3 up to the building height h = 10.
    {kPost, 'z', L"2.5", 0, 10, &kOutsideSide, 0},
    {kPost, 'z', L"2.9999995", 0, 10, nullptr, 2.9999995},
    {kPost, 'z', L"3", 0, 10, nullptr, 3.0},
    {kPost, 'z', L"10", 0, 10, nullptr, 10.0},
    {kPost, 'z', L"10.0000005", 0, 10, nullptr, 10.0000005},
    {kPost, 'z', L"10.1", 0, 10, &kOutsideSide, 0},
    {kPost, 'z', L"301", 0, 400, &kHeightRange, 0},
    {kPost, 'z', L"0.5", 0, 10, &kHeightRange, 0},
    // A transom stands over its two fields, B1 + B2 = 2.5.
    {kTransom, 'z', L"2.4", 0, 10, &kOutsideSide, 0},
    {kTransom, 'z', L"2.5", 0, 10, nullptr, 2.5},
    // A roof element: z in 1..300 only; the building rows are not taken (stored b, h stay).
    {kRoof, 'z', L"250", 0, 0, nullptr, 250.0},
    {kRoof, 'z', L"300.01", 0, 0, &kHeightRange, 0},
    {kRoof, 'h', L"abc", 0, 7, nullptr, 7.0},
    {kRoof, 'r', L"-5", 0, 0, nullptr, 0.0},
    // An unknown kind takes nothing.
    {kUnknown, 'z', L"abc", 0, 0, nullptr, 0.0},
};

// The German and the Dutch model seen through one interface.
struct PageModel {
    const char* name;
    // Starts a case: replaces the data with default ones, stores b and h and connects the model to
    // them.
    std::function<void(const Member&, double b, double h)> attach;
    // Types a text into the field named by the letter; true means accepted, otherwise the last
    // argument receives the message.
    std::function<bool(char, const std::wstring&, std::wstring&)> set;
    // Reads the stored number and not the model's text, so rounding for display cannot hide a
    // difference.
    std::function<double(char)> get;
    std::function<void()> detach;
};

// Reads through the interface shared by both countries' data. The letters have to match those of
// the setter in MakePageModel, where z is likewise the default branch; a letter unknown to both
// would silently test z.
double Field(const la::ILastDat& d, char field) {
    switch (field) {
    case 'h':
        return d.GetH();
    case 'b':
        return d.GetB();
    case 't':
        return d.GetT();
    case 'r':
        return d.GetR();
    default:
        return d.GetZ();
    }
}

// A template, because the two models are used through methods of equal name and not through a
// common base. The lambdas keep references to m and d, so both must outlive the returned object: m
// is a singleton, d a local declared before the array of models.
template <class Model, class Data> PageModel MakePageModel(const char* name, Model& m, Data& d) {
    PageModel p;
    p.name = name;
    p.attach = [&m, &d](const Member& e, double b, double h) {
        // Without the fresh object an accepted value would leak into the next row; the 1000 taken
        // for h, for example, would still be there when "0.99" is refused.
        d = Data();
        d.SetB(b);
        d.SetH(h);
        // The model writes accepted values into d through this pointer, which is how the getter
        // below sees them.
        m.Attach(e.kind, &e.L, &e.B1, &e.B2, e.post, &d);
    };
    // The return type is deduced, so all five setters must return the same type.
    p.set = [&m](char f, const std::wstring& text, std::wstring& err) {
        switch (f) {
        case 'h':
            return m.SetHText(text, err);
        case 'b':
            return m.SetBText(text, err);
        case 't':
            return m.SetTText(text, err);
        case 'r':
            return m.SetRText(text, err);
        default:
            return m.SetZText(text, err);
        }
    };
    p.get = [&d](char f) { return Field(d, f); };
    p.detach = [&m] { m.Detach(); };
    return p;
}

// The models are singletons and carry their state from test to test. The fixture therefore resets
// what the tests change: the decimal separator and the data each model is attached to.
class LoadDialogModels : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(L'.'); }
    void TearDown() override {
        SetDecimalSeparator(L'.');
        // The tests attach local objects. Without these calls a model would keep a pointer to data
        // that ended with the test body.
        CLastannahmenWZModell::Instance().Detach();
        CLastannahmenNLModell::Instance().Detach();
        CLastannahmenBwModell::Instance().Detach();
        CWindGeschwindigkeitModell::Instance().Detach();
    }
};

// Runs the whole table once per country, so a rule that differs between the German and the Dutch
// page shows up as a failure of one model only.
TEST_F(LoadDialogModels, GermanAndDutchFieldsAcceptAndRefuseAlike) {
    la::CLastDatDE de;
    la::CLastDatNL nl;
    const PageModel models[] = {
        MakePageModel("German", CLastannahmenWZModell::Instance(), de),
        MakePageModel("Dutch", CLastannahmenNLModell::Instance(), nl),
    };
    for (const PageModel& m : models) {
        for (const FieldCase& c : kFieldCases) {
            SCOPED_TRACE(testing::Message() << m.name << ", " << c.member.name << ", field "
                                            << c.field << ", case " << (&c - kFieldCases));
            m.attach(c.member, c.b, c.h);
            // Read after attach, because attach itself changes the stored values.
            const double before = m.get(c.field);
            // A marker text: an accepted entry must not even clear the caller's message.
            std::wstring err = L"untouched";
            const bool ok = m.set(c.field, c.text, err);
            EXPECT_EQ(ok, c.message == nullptr);
            if (c.message) {
                EXPECT_EQ(err, *c.message);
                // Compared exactly, since a refused entry must not write at all.
                EXPECT_EQ(m.get(c.field), before) << "a refused value is not stored";
            } else {
                EXPECT_EQ(err, L"untouched");
                EXPECT_DOUBLE_EQ(m.get(c.field), c.taken);
            }
            m.detach();
        }
    }
}

// The altitude is checked in two stages: the flag decides whether the text is read at all, then
// the number must lie within 800 to 1100 with both ends included.
TEST_F(LoadDialogModels, TheSiteAltitudeIsTakenOnlyWithItsFlag) {
    la::CLastDatDE de;
    CLastannahmenWZModell& m = CLastannahmenWZModell::Instance();
    m.Attach(0, &kPost.L, &kPost.B1, &kPost.B2, 1, &de);
    std::wstring err;
    EXPECT_TRUE(m.SetAltitudeText(L"abc", err)) << "skipped while the flag is clear";
    // 800 is the default of fresh data, so the skipped text has stored nothing.
    EXPECT_DOUBLE_EQ(de.GetAltitude(), 800.0);
    m.SetAltitudeOn(true);
    const struct {
        const wchar_t* text;
        bool ok;
    } cases[] = {{L"799", false}, {L"1100.5", false}, {L"800", true}, {L"1100", true}};
    // The order matters for the check after the loop: 800 is accepted first and 1100 last, so 1100
    // must remain.
    for (const auto& c : cases) {
        err.clear();
        EXPECT_EQ(m.SetAltitudeText(c.text, err), c.ok);
        if (!c.ok) {
            EXPECT_EQ(err, L"Eine Berechnung ist nur möglich im Bereich 800 bis 1100 m!");
        }
    }
    EXPECT_DOUBLE_EQ(de.GetAltitude(), 1100.0);
    // Text that is no number gets the general message and not the range message.
    EXPECT_FALSE(m.SetAltitudeText(L"xyz", err));
    EXPECT_EQ(err, kInvalid);
}

// Takes both models through facade, roof, unknown kind and detached state. Attaching again without
// a Detach in between is allowed and replaces the previous element.
TEST_F(LoadDialogModels, ThePagesOfferWhatTheElementAndPlanAllow) {
    la::CLastDatDE de;
    la::CLastDatNL nl;
    CLastannahmenWZModell& g = CLastannahmenWZModell::Instance();
    CLastannahmenNLModell& d = CLastannahmenNLModell::Instance();
    g.Attach(0, &kPost.L, &kPost.B1, &kPost.B2, 1, &de);
    d.Attach(0, &kPost.L, &kPost.B1, &kPost.B2, 1, &nl);
    EXPECT_TRUE(g.IsFacade());
    EXPECT_TRUE(g.IsRectangular());
    EXPECT_TRUE(d.IsPositionEnabled());
    // Plan shape 1 is not rectangular; the shape is kept in the German data, and the Dutch model
    // is not affected.
    g.SetPlanShape(1);
    EXPECT_FALSE(g.IsRectangular());
    g.Attach(1, &kRoof.L, &kRoof.B1, &kRoof.B2, 1, &de);
    d.Attach(1, &kRoof.L, &kRoof.B1, &kRoof.B2, 1, &nl);
    EXPECT_FALSE(g.IsFacade());
    EXPECT_TRUE(g.IsKnownKind());
    EXPECT_FALSE(d.IsPositionEnabled());
    EXPECT_TRUE(d.IsRectangular());
    // An unknown kind may come without dimensions, so the pointers are null here.
    g.Attach(2, nullptr, nullptr, nullptr, 0, &de);
    EXPECT_FALSE(g.IsKnownKind());
    // Empty models answer without data.
    g.Detach();
    d.Detach();
    // A detached model answers with zero values, and its setter reports success because there is
    // nothing to refuse.
    EXPECT_EQ(g.GetZText(), L"0.00");
    EXPECT_EQ(d.GetArea(), 0u);
    std::wstring err;
    EXPECT_TRUE(g.SetHText(L"10", err));
}

// The data start with values that differ from those typed, so a refused entry that was stored
// after all would be noticed.
TEST_F(LoadDialogModels, EnteredValuesRefusedLeaveTheDataAsTheyWere) {
    la::CLastDatSpec spec;
    spec.SetQ(0.7);
    spec.SetCoefficient(0.9);
    CLastannahmenBwModell& m = CLastannahmenBwModell::Instance();
    m.Attach(&spec);
    // Changed after Attach on purpose: the texts are formatted when asked for, with the separator
    // valid at that moment.
    SetDecimalSeparator(L',');
    EXPECT_EQ(m.GetPressureText(), L"0,70");
    EXPECT_EQ(m.GetCoefficientText(), L"0,90");
    std::wstring err;
    // Only the refusal is checked here. The message compared below comes from the coefficient,
    // because the next call uses the same string.
    EXPECT_FALSE(m.SetPressureText(L"0.009", err));
    EXPECT_FALSE(m.SetCoefficientText(L"nan", err));
    EXPECT_EQ(err, kInvalid);
    EXPECT_DOUBLE_EQ(spec.GetQRef(), 0.7);
    EXPECT_DOUBLE_EQ(spec.GetCoefficient(), 0.9);
    EXPECT_TRUE(m.SetPressureText(L"0,5", err));
    EXPECT_DOUBLE_EQ(spec.GetQRef(), 0.5);
}

// The expected pairs follow q = (v / 3.6)² / 1600 with v in km/h. Example: 14.4 / 3.6 = 4, and 16
// / 1600 = 0.01. The other direction is v = 3.6 · √(1600 · q), which gives 81.46 for q = 0.32.
TEST_F(LoadDialogModels, TheConverterGivesSpeedFromPressureAndPressureFromSpeed) {
    la::CLastDatSpec spec;
    CWindGeschwindigkeitModell& m = CWindGeschwindigkeitModell::Instance();
    m.Attach(&spec);
    // Zero and negative pressures are shown as speed 0.00; a negative one has no real root.
    const struct {
        double q;
        const wchar_t* speed;
    } shown[] = {{0.32, L"81.46"}, {0.56, L"107.76"}, {0.0, L"0.00"}, {-1.0, L"0.00"}};
    for (const auto& c : shown) {
        spec.SetQ(c.q);
        EXPECT_EQ(m.GetSpeedText(), c.speed) << c.q;
    }
    SetDecimalSeparator(L',');
    spec.SetQ(0.32);
    EXPECT_EQ(m.GetSpeedText(), L"81,46");
    // 1 and 300 are the accepted ends of the range. "81,46" is the rounded speed shown for 0.32
    // and must lead back to about the same pressure.
    const struct {
        const wchar_t* speed;
        double q;
    } taken[] = {{L"100", 0.4822530864197531},
                 {L"14.4", 0.01},
                 {L"1", 0.0000482253086419753},
                 {L"300", 4.340277777777778},
                 {L"81,46", 0.32}};
    for (const auto& c : taken) {
        std::wstring err;
        EXPECT_TRUE(m.SetSpeedText(c.speed, err)) << c.q;
        // The tolerance is relative to q because the values span five powers of ten. The rounded
        // 81.46 gives about 0.32001, an error of 3e-5, which still passes.
        EXPECT_NEAR(spec.GetQRef(), c.q, c.q * 1e-4) << c.q;
    }
    // A known pressure before the refusals, so the final check can tell that none of them stored
    // anything.
    spec.SetQ(0.5);
    // The comma is still the separator, yet "0.5" gets the range message: the point is read as a
    // decimal sign too.
    for (const wchar_t* refused : {L"0.5", L"301", L"0.99"}) {
        std::wstring err;
        EXPECT_FALSE(m.SetSpeedText(refused, err));
        EXPECT_EQ(err, L"Der angegebenen Wert liegt außerhalb des zulässigen Bereiches von 1 - 300 "
                       L"Km / h !");
    }
    std::wstring err;
    EXPECT_FALSE(m.SetSpeedText(L"", err));
    EXPECT_EQ(err, kInvalid);
    EXPECT_DOUBLE_EQ(spec.GetQRef(), 0.5) << "a refused speed leaves q";
    // Both ways round.
    for (double v = 1.0; v <= 300.0; v += 37.0)
        EXPECT_NEAR(WindSpeedFromPressure(PressureFromWindSpeed(v)), v, 1e-9);
}

// Each row asks whether the confirmed data can be evaluated for an element at its height. The
// reason is compared by its beginning only, so the rest of the wording may change.
TEST_F(LoadDialogModels, ConfirmedRuleDataMustGiveAVelocityPressure) {
    la::CLastDatNL builtUp;
    builtUp.SetArea(0);
    builtUp.SetBuiltUp(true);
    builtUp.SetH(10);
    builtUp.SetB(20);
    // The element at 295 m is itself within the 300 m limit; the building height of 310 m is what
    // makes this case fail for a facade.
    la::CLastDatDE tall;
    tall.SetH(310);
    tall.SetB(20);
    tall.SetZ(295);
    la::CLastDatDE roof; // no building data
    roof.SetZ(5);
    la::CLastDatDE unknownZone;
    // Zones are stored counting from zero and the page offers four of them, so 7 lies outside.
    unknownZone.SetWindZone(7);
    unknownZone.SetH(10);
    unknownZone.SetB(20);
    unknownZone.SetZ(5);
    const struct {
        const char* name;
        UINT country;
        const la::ILastDat* data;
        uint32_t kind;
        // Written only into Dutch data. For the German rows it repeats the height already set on
        // the object.
        double z;
        bool ok;
        const wchar_t* start; // the beginning of the reason
    } cases[] = {
        {"NL built-up at 4 m", la::kCountryNL, &builtUp, kElementFacade, 4.0, false,
         L"In bebauter Umgebung"},
        {"NL built-up at 4.3 m", la::kCountryNL, &builtUp, kElementFacade, 4.3, true, L""},
        {"NL built-up roof at 4 m", la::kCountryNL, &builtUp, kElementRoof, 4.0, false,
         L"In bebauter Umgebung"},
        {"DE reference height 310 m", la::kCountryDE, &tall, kElementFacade, 295.0, false,
         L"Für die Höhe des Elements"},
        {"DE roof at its own height", la::kCountryDE, &roof, kElementRoof, 5.0, true, L""},
        {"DE unknown wind zone", la::kCountryDE, &unknownZone, kElementFacade, 5.0, false,
         L"Die Lastannahmen enthalten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Three rows share one Dutch object, so its height must be set again before each check.
        // The cast is allowed because the objects themselves are not const.
        if (auto* nl = dynamic_cast<la::CLastDatNL*>(const_cast<la::ILastDat*>(c.data)))
            nl->SetZ(c.z);
        std::wstring err;
        EXPECT_EQ(CheckCountryRuleEvaluates(c.country, *c.data, c.kind, err), c.ok);
        // With position 0 rfind compares the beginning only. The empty start of the accepted rows
        // matches any text, so no statement is made about err there.
        EXPECT_EQ(err.rfind(c.start, 0), 0u) << std::string(err.begin(), err.end());
    }
}

// Each holder first gets its country and then specified data. The model must go on naming the
// standard of the country although the data no longer belong to a country rule.
TEST_F(LoadDialogModels, TheModeModelNamesTheStandardOfTheCountry) {
    CLastannahmenAuswahl& a = CLastannahmenAuswahl::Instance();
    const struct {
        UINT country;
        const wchar_t* text;
    } cases[] = {{0, L"Regelverfahren gemäß DIN 1055-4 2005-03"},
                 {1, L"British Standard Code BS 6262"},
                 {2, L"NEN 6702:2001"},
                 {3, L""}};
    // Country 3 is none of the known ones: it has no standard text, but its number is still
    // returned.
    for (const auto& c : cases) {
        la::CLastDat h;
        h.Reset(c.country);
        la::CLastDatSpec spec;
        // Replaces the data made by Reset, which is why IsSpecified is expected below.
        h.SetData(spec);
        a.Attach(h);
        EXPECT_EQ(a.GetStandardText(), c.text);
        EXPECT_EQ(a.GetArea(), c.country);
        EXPECT_TRUE(a.IsSpecified());
        EXPECT_EQ(a.IsGerman(), c.country == 0);
    }
    // The fixture does not detach this singleton, so the test does it itself; the last holder
    // ended with the loop body.
    a.Detach();
    EXPECT_EQ(a.GetMode(), 0u);
    EXPECT_EQ(a.GetArea(), 0u);
}

} // namespace
