// The load-assumption dialog driven by the scripted user: its modes in each country, what
// reaches the holder and the default set, the pages' refusals and the start-up state.
#include "LoadDialogTestSupport.h"

#include "core/Helpers.h"
#include "core/LanguageManager.h"
#include "core/PathManager.h"

#include "loads/dialogs/DialogWindGeschwindigkeit.h"
#include "loads/dialogs/Lastannahmen.h"
#include "loads/LastannahmenAuswahl.h"
#include "loads/LastannahmenBwModell.h"
#include "loads/LastannahmenNLModell.h"
#include "loads/LastannahmenWZModell.h"
#include "loads/LastDat.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatNL.h"
#include "loads/LastDatNone.h"
#include "loads/LastDatSpec.h"
#include "loads/SchneelastModell.h"
#include "loads/WindGeschwindigkeitModell.h"
#include "platform/Encoding.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/testing/ScriptedUser.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// Template id the scripts wait for with In. Checks after a refusal compare it with TemplateId to
// show that the user is back on this dialog and not still on a message box.
constexpr int kDialog = 240;
// The three mode radio buttons exclude each other. The start-up test looks at each of them,
// because a second checked button would leave the mode ambiguous.
constexpr int kModeNone = 1203, kModeCountry = 1198, kModeSpecified = 1202;
constexpr int kOk = 1319;
constexpr int kWindInfo = 1313;
// The German and the Dutch page use the same ids for these rows, so one helper can fill either.
// The altitude field is the exception: the Dutch page has none. The tests also take the visibility
// of kZ as the sign that the country page is showing.
constexpr int kH = 1100, kB = 1101, kT = 1102, kAltitude = 1103, kR = 1104, kZ = 1106;
// Id 1108 occurs again in the wind speed converter, where it is the speed field. The dialog named
// by the last In therefore decides which control a step on 1108 reaches.
constexpr int kQ = 1107, kCp = 1108, kSpeedButton = 1233;
constexpr int kBuiltUp = 1360, kAltitudeOn = 1211;

// The texts are expected literally, umlauts and spacing included, so a change of wording in the
// program has to be repeated here. This one covers text that is no number as well as building
// dimensions out of range.
const wchar_t* const kInvalid = L"Ungültiger Wert!";
// The answer to a wrong r; the next text, without the (b), is the answer to a z that does not fit
// the building height or the element.
const wchar_t* const kOutsideSideB =
    L"Das Element liegt nicht vollständig innerhalb der Seite (b) des Gebäudes!";
const wchar_t* const kOutsideSide =
    L"Das Element liegt nicht vollständig innerhalb der Seite des Gebäudes!";
// Applies to z and is checked ahead of the comparison with the building: 301 on a building of 10 m
// gets this text, not the one about the side.
const wchar_t* const kHeightRange = L"Die Zulässige Einbauhöhe beträgt 1 - 300 m !";
const wchar_t* const kAltitudeRange = L"Eine Berechnung ist nur möglich im Bereich 800 bis 1100 m!";
const wchar_t* const kPressureRange = L"Der Zulässige Druck / Sog beträgt 0.01 .. 5 kN/m² !";
const wchar_t* const kCoefficientRange = L"Der zulässige Beiwert beträgt 0.01 - 5";

// The member handed to the runner.
struct Member {
    // Decides which rows of the country page are taken: a facade element needs the building, a
    // roof element only z.
    uint32_t kind;
    // Length of the member and the widths of the fields on its two sides. At least one width must
    // be positive, or the runner refuses to open the dialog.
    double L, B1, B2;
    // 1 for a post, 0 for a transom. It sets the smallest z of a facade element: the length L for
    // a post, B1 + B2 for a transom.
    uint8_t post;
};
// Gives the limits used below: r may be at most b - 2.4 and z must be at least 3.
const Member kPost{kElementFacade, 3.0, 1.2, 1.2, 1};
const Member kTransom{kElementFacade, 2.0, 1.2, 1.3, 0};
const Member kRafter{kElementRoof, 4.0, 1.0, 1.0, 1};

// Returns true only for a confirmed dialog. A false with an empty err is a cancel, a false with a
// text in err is a refusal before the dialog opened. The call blocks until the dialog closes, so
// the script has to be queued beforehand.
bool RunOn(const Member& m, la::CLastDat& loads, std::wstring& err) {
    return RunLastannahmen(m.kind, &m.L, &m.B1, &m.B2, m.post, loads, err);
}

// Puts data under a country without going through the dialog. Callers pass temporaries that are
// gone at the end of their statement, so the returned holder must not depend on data staying
// alive.
la::CLastDat Holder(UINT country, const la::ILastDat& data) {
    la::CLastDat h;
    h.Reset(country);
    h.SetData(data);
    return h;
}

la::CLastDatSpec Spec(double q, double cp) {
    la::CLastDatSpec s;
    s.SetQ(q);
    s.SetCoefficient(cp);
    return s;
}

// Specified values to compare with; each call keeps its object until the test ends.
const la::ILastDat* SpecPtr(double q, double cp) {
    // Holding the objects through unique_ptr keeps their addresses fixed when the vector grows, so
    // pointers returned earlier stay valid after later calls.
    static std::vector<std::unique_ptr<la::CLastDatSpec>> kept;
    kept.push_back(std::make_unique<la::CLastDatSpec>(Spec(q, cp)));
    return kept.back().get();
}

// Types the building rows of a country page.
void TypeBuilding(ScriptedUser& u, const wchar_t* h, const wchar_t* b, const wchar_t* t,
                  const wchar_t* r, const wchar_t* z) {
    // Only queues the typing and confirms nothing, so a caller can correct single fields before
    // pressing OK. The altitude is left to the caller because only the German page has it.
    u.Type(kH, h).Type(kB, b).Type(kT, t).Type(kR, r).Type(kZ, z);
}

// Runs call while a plain host dialog is open: a dialog the call opened would stand in front
// of the host and fail the script's next step.
void ExpectNoDialog(const std::function<void()>& call) {
    // The converter's template serves as the host because its id differs from that of the
    // load-assumption dialog, so the two cannot be confused in the check.
    CDialog host(CDialogWindGeschwindigkeit::IDD);
    ScriptedUser user;
    // The call runs from within the host's modal loop. The Check after it sees the host in front
    // only if nothing else was left open, and Escape then ends DoModal.
    user.In(CDialogWindGeschwindigkeit::IDD)
        .Do(call)
        .Check([](DialogView& v) { EXPECT_EQ(v.TemplateId(), CDialogWindGeschwindigkeit::IDD); })
        .PressEscape();
    host.DoModal();
    // Shows that the script ran to its end, and with it that the call was really made.
    EXPECT_TRUE(user.Done());
}

class Lastannahmen : public LoadDialogTest {};

// One way through the dialog: the mode, what the user does on its page, and the data the
// holder must hold after a confirmation.
struct ModeCase {
    const char* name;
    UINT country;
    int radio;
    // Queues the steps for the page while the script is being built, before the dialog exists. It
    // must leave out the closing step, which the loop adds as OK or Escape.
    std::function<void(ScriptedUser&)> fill;
    // Called for the confirmed run only; after a cancel the loop compares with the earlier state
    // instead.
    std::function<void(const la::CLastDat&)> expect;
};

// Eight cases, each run twice, once closed with OK and once with Escape. The British rule is not
// among them because OK refuses it; it has a test of its own.
TEST_F(Lastannahmen, EveryModeOfEveryCountryConfirmedAndCancelled) {
    const ModeCase cases[] = {
        {"DE none", la::kCountryDE, kModeNone, [](ScriptedUser&) {},
         [](const la::CLastDat& h) {
             EXPECT_EQ(h.GetType(), la::kTypeNone);
             EXPECT_TRUE(dynamic_cast<const la::CLastDatNone*>(h.GetData()));
         }},
        {"DE rule", la::kCountryDE, kModeCountry,
         [](ScriptedUser& u) {
             // 1196 reads back as wind zone 2 and 1200 as terrain 1, both different from the
             // buttons checked at start-up. The altitude box has to be ticked before the field is
             // typed into, since the field is hidden until then.
             u.Click(1196).Click(1200).Click(kAltitudeOn);
             // Chosen to pass the checks for kPost: r = 2 is below 20 - 2.4 = 17.6, and z = 3 is
             // exactly the length of the post, the lowest height allowed.
             TypeBuilding(u, L"10", L"20", L"15", L"2", L"3");
             u.Type(kAltitude, L"900");
         },
         [](const la::CLastDat& h) {
             EXPECT_EQ(h.GetType(), la::kTypeCountry);
             const auto* de = dynamic_cast<const la::CLastDatDE*>(h.GetData());
             // On failure this leaves only the lambda, so the loop goes on with the next run.
             ASSERT_TRUE(de);
             EXPECT_EQ(de->GetWindZone(), 2u);
             EXPECT_EQ(de->GetTerrain(), 1u);
             // Plan shape 0 is the rectangle, which stays selected because 1209 is not clicked.
             EXPECT_EQ(de->GetPlanShape(), 0u);
             EXPECT_TRUE(de->GetAltitudeOn());
             EXPECT_DOUBLE_EQ(de->GetAltitude(), 900.0);
             EXPECT_DOUBLE_EQ(de->GetH(), 10.0);
             EXPECT_DOUBLE_EQ(de->GetB(), 20.0);
             EXPECT_DOUBLE_EQ(de->GetT(), 15.0);
             EXPECT_DOUBLE_EQ(de->GetR(), 2.0);
             EXPECT_DOUBLE_EQ(de->GetZ(), 3.0);
         }},
        {"DE values", la::kCountryDE, kModeSpecified,
         [](ScriptedUser& u) { u.Type(kQ, L"0.5").Type(kCp, L"1.2"); },
         [](const la::CLastDat& h) {
             EXPECT_EQ(h.GetType(), la::kTypeSpecified);
             EXPECT_TRUE(h.GetData()->IsEqual(SpecPtr(0.5, 1.2)));
         }},
        {"NL none", la::kCountryNL, kModeNone, [](ScriptedUser&) {},
         [](const la::CLastDat& h) { EXPECT_EQ(h.GetType(), la::kTypeNone); }},
        {"NL rule", la::kCountryNL, kModeCountry,
         [](ScriptedUser& u) {
             // With the built-up box ticked, the z typed next has to lie above 4.20 m, or the
             // confirmation is refused for want of a velocity pressure; 8 does.
             u.Click(1196).Click(kBuiltUp);
             TypeBuilding(u, L"12", L"20", L"10", L"1", L"8");
         },
         [](const la::CLastDat& h) {
             EXPECT_EQ(h.GetType(), la::kTypeCountry);
             const auto* nl = dynamic_cast<const la::CLastDatNL*>(h.GetData());
             ASSERT_TRUE(nl);
             EXPECT_EQ(nl->GetArea(), 2u);
             EXPECT_TRUE(nl->GetBuiltUp());
             EXPECT_DOUBLE_EQ(nl->GetH(), 12.0);
             EXPECT_DOUBLE_EQ(nl->GetB(), 20.0);
             EXPECT_DOUBLE_EQ(nl->GetT(), 10.0);
             EXPECT_DOUBLE_EQ(nl->GetR(), 1.0);
             EXPECT_DOUBLE_EQ(nl->GetZ(), 8.0);
         }},
        {"NL values", la::kCountryNL, kModeSpecified,
         [](ScriptedUser& u) { u.Type(kQ, L"5").Type(kCp, L"0.01"); },
         [](const la::CLastDat& h) {
             EXPECT_EQ(h.GetType(), la::kTypeSpecified);
             // These are the upper end of the pressure range and the lower end of the coefficient
             // range, so both limits count as valid.
             EXPECT_TRUE(h.GetData()->IsEqual(SpecPtr(5.0, 0.01)));
         }},
        {"GB none", la::kCountryGB, kModeNone, [](ScriptedUser&) {},
         [](const la::CLastDat& h) { EXPECT_EQ(h.GetType(), la::kTypeNone); }},
        {"GB values", la::kCountryGB, kModeSpecified,
         [](ScriptedUser& u) { u.Type(kQ, L"0,75").Type(kCp, L"1,5"); },
         [](const la::CLastDat& h) {
             EXPECT_EQ(h.GetType(), la::kTypeSpecified);
             // The values were typed with a decimal comma; a reader that stopped at the comma
             // would deliver 0 and 1.
             EXPECT_TRUE(h.GetData()->IsEqual(SpecPtr(0.75, 1.5)));
         }},
    };
    for (const ModeCase& c : cases) {
        for (bool confirm : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (confirm ? " confirmed" : " cancelled"));
            // The default set follows a confirmation only if it belongs to the same country as the
            // position, so the country is set before each run.
            CLastDatManager::Instance().SetArea(c.country);
            // A holder of entered values, so that every mode changes something.
            la::CLastDat loads = Holder(c.country, Spec(0.7, 0.9));
            const la::CLastDat before = loads;
            // Copied by value, because a reference to the live default set would only be compared
            // with itself after the run.
            const la::CLastDat defaultBefore = *CLastDatManager::Instance().GetLastDat();
            ScriptedUser user;
            user.In(kDialog).Click(c.radio);
            // The steps have to be queued in full here: RunOn does not return until the script has
            // closed the dialog.
            c.fill(user);
            if (confirm)
                user.Click(kOk);
            else
                user.PressEscape();
            std::wstring err;
            EXPECT_EQ(RunOn(kPost, loads, err), confirm);
            EXPECT_TRUE(user.Done());
            // A cancel is no error, so the text stays empty in both runs.
            EXPECT_TRUE(err.empty());
            EXPECT_EQ(loads.GetCountry(), c.country) << "the dialog never changes the country";
            const la::CLastDat& def = *CLastDatManager::Instance().GetLastDat();
            if (confirm) {
                c.expect(loads);
                EXPECT_TRUE(def.IsEqual(loads)) << "the default set takes the confirmed data";
            } else {
                EXPECT_TRUE(loads.IsEqual(before));
                EXPECT_TRUE(def.IsEqual(defaultBefore));
            }
        }
    }
}

// The position is Dutch while the default set is German. A confirmation must then change the
// position alone, since values entered for one country are no defaults for another.
TEST_F(Lastannahmen, TheDefaultSetOfAnotherCountryStaysAsItWas) {
    CLastDatManager::Instance().SetArea(la::kCountryDE);
    la::CLastDat loads = Holder(la::kCountryNL, la::CLastDatNone());
    ScriptedUser user;
    user.In(kDialog).Click(kModeSpecified).Type(kQ, L"1").Type(kCp, L"1").Click(kOk);
    std::wstring err;
    EXPECT_TRUE(RunOn(kPost, loads, err));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(loads.GetType(), la::kTypeSpecified);
    const la::CLastDat& def = *CLastDatManager::Instance().GetLastDat();
    // Country and type are both checked: the set must neither switch to the Dutch position's
    // country nor take the entered values under its own.
    EXPECT_EQ(def.GetCountry(), la::kCountryDE);
    EXPECT_EQ(def.GetType(), la::kTypeNone);
}

TEST_F(Lastannahmen, MissingLengthOrWidthsAreRefusedWithoutADialog) {
    // NaN compares false with everything, so a test of the form "L <= 0" would let it through. It
    // has to be refused like zero.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The first three cases spoil the length and keep good widths; the last three keep a good
    // length and have no positive width on either side.
    const struct {
        double L, B1, B2;
    } cases[] = {{0, 1, 1}, {-1, 1, 1}, {nan, 1, 1}, {3, 0, 0}, {3, -1, 0}, {3, nan, nan}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.L << " " << c.B1 << " " << c.B2);
        la::CLastDat loads = Holder(la::kCountryDE, Spec(0.7, 0.9));
        const la::CLastDat before = loads;
        std::wstring err;
        // Starts as true so that the expectation below also fails if the call never ran.
        bool result = true;
        ExpectNoDialog(
            [&] { result = RunLastannahmen(kElementFacade, &c.L, &c.B1, &c.B2, 1, loads, err); });
        EXPECT_FALSE(result);
        EXPECT_EQ(err, L"Die Länge das Stabes und die Feldbreiten müssen definiert sein!");
        // The input pages know the text by its id 61457.
        EXPECT_EQ(err, LoadResString(61457));
        // A refusal must leave the position as it was, just like a cancel.
        EXPECT_TRUE(loads.IsEqual(before));
    }
    // One width is enough.
    const double L = 3, B1 = 0, B2 = 1.2;
    la::CLastDat loads;
    ScriptedUser user;
    // That the dialog opens at all is the point here: the cancel gives false as a refusal would,
    // but the script can only finish if the dialog was there, and err stays empty.
    user.In(kDialog).PressEscape();
    std::wstring err;
    EXPECT_FALSE(RunLastannahmen(kElementFacade, &L, &B1, &B2, 1, loads, err));
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(err.empty());
}

TEST_F(Lastannahmen, AGermanPositionOpensInItsModeAndShowsDefaultDataOnTheRule) {
    la::CLastDat loads; // Germany, no wind load
    ScriptedUser user;
    // The visibility of kZ and kQ stands for the country page and the page of entered values. At
    // most one of the two shows at a time, and with no wind load neither does.
    user.In(kDialog)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Caption(), CString(L"Lastannahmen"));
            EXPECT_TRUE(v.Checked(kModeNone));
            EXPECT_FALSE(v.Checked(kModeCountry));
            EXPECT_FALSE(v.Checked(kModeSpecified));
            EXPECT_EQ(v.Text(kModeCountry), CString(L"Regelverfahren gemäß DIN 1055-4 2005-03"));
            EXPECT_TRUE(v.Visible(kWindInfo));
            EXPECT_FALSE(v.Visible(kZ));
            EXPECT_FALSE(v.Visible(kQ));
        })
        .Click(kModeCountry)
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.Checked(kModeCountry));
            EXPECT_FALSE(v.Checked(kModeNone));
            EXPECT_FALSE(v.Visible(kQ));
            EXPECT_TRUE(v.Checked(1195)) << "wind zone 2";
            EXPECT_TRUE(v.Checked(1199)) << "inland";
            EXPECT_TRUE(v.Checked(1208)) << "rectangular";
            EXPECT_FALSE(v.Checked(kAltitudeOn));
            EXPECT_FALSE(v.Visible(kAltitude));
            // The zeros are only a display of empty data. Confirming them is refused, so the user
            // has to enter the building.
            for (int id : {kH, kB, kT, kR, kZ}) {
                EXPECT_TRUE(v.Visible(id)) << id;
                EXPECT_EQ(v.Text(id), CString(L"0.00")) << id;
            }
        })
        .Click(kModeSpecified)
        .Check([](DialogView& v) {
            EXPECT_FALSE(v.Visible(kZ));
            EXPECT_TRUE(v.Visible(kQ));
            // The pressure starts at 0.00, below the lowest accepted 0.01, while the coefficient
            // starts at a usable 1.00. An untouched page therefore cannot be confirmed.
            EXPECT_EQ(v.Text(kQ), CString(L"0.00"));
            EXPECT_EQ(v.Text(kCp), CString(L"1.00"));
        })
        .PressEscape();
    std::wstring err;
    EXPECT_FALSE(RunOn(kPost, loads, err));
    EXPECT_TRUE(user.Done());
}

// The British rule has no wind data: confirming it is refused, so that it never stands for a
// silent zero wind load, and the user is sent to the entered values.
TEST_F(Lastannahmen, ABritishPositionHasNoRulePageAndItsRuleIsRefused) {
    la::CLastDat loads = Holder(la::kCountryGB, Spec(0.7, 0.9));
    const la::CLastDat before = loads;
    ScriptedUser user;
    // The first OK is answered by a message and leaves the dialog open. The same run then goes on
    // with entered values, which shows that the refusal does not lock the user in.
    user.In(kDialog)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(kModeCountry), CString(L"British Standard Code BS 6262"));
            EXPECT_FALSE(v.Visible(kWindInfo));
        })
        .Click(kModeCountry)
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.Checked(kModeCountry));
            // Exists is stricter than Visible: the control must not be there at all, not merely be
            // hidden.
            EXPECT_FALSE(v.Exists(kZ)) << "no country page exists for Great Britain";
            EXPECT_FALSE(v.Visible(kQ));
        })
        .Click(kOk)
        .Answer(L"Für British Standard liegen keine Winddaten vor. Bitte geben Sie "
                L"Geschwindigkeitsdruck und Beiwert direkt ein!")
        .Check([](DialogView& v) { EXPECT_EQ(v.TemplateId(), UINT(kDialog)); })
        .Click(kModeSpecified)
        .Type(kQ, L"0,75")
        .Type(kCp, L"1,5")
        .Click(kOk);
    std::wstring err;
    EXPECT_TRUE(RunOn(kPost, loads, err));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(loads.GetType(), la::kTypeSpecified);
    EXPECT_TRUE(loads.GetData()->IsEqual(SpecPtr(0.75, 1.5)));

    // Cancelled after the refusal, the position keeps what it had.
    la::CLastDat kept = before;
    // A second run on a fresh copy, because the first one has replaced the values in loads.
    ScriptedUser again;
    again.In(kDialog)
        .Click(kModeCountry)
        .Click(kOk)
        .Answer(L"Für British Standard liegen keine Winddaten vor. Bitte geben Sie "
                L"Geschwindigkeitsdruck und Beiwert direkt ein!")
        .PressEscape();
    EXPECT_FALSE(RunOn(kPost, kept, err));
    EXPECT_TRUE(again.Done());
    EXPECT_TRUE(kept.IsEqual(before));
}

TEST_F(Lastannahmen, ADutchPositionOfEnteredValuesOpensOnThem) {
    la::CLastDat loads = Holder(la::kCountryNL, Spec(0.32, 1.25));
    ScriptedUser user;
    user.In(kDialog)
        .Check([](DialogView& v) {
            // The mode comes from the type of the data in the holder, so entered values open on
            // their own page even though the Dutch rule is available.
            EXPECT_TRUE(v.Checked(kModeSpecified));
            EXPECT_EQ(v.Text(kModeCountry), CString(L"NEN 6702:2001"));
            EXPECT_FALSE(v.Visible(kWindInfo));
            EXPECT_TRUE(v.Visible(kQ));
            EXPECT_EQ(v.Text(kQ), CString(L"0.32"));
            EXPECT_EQ(v.Text(kCp), CString(L"1.25"));
            EXPECT_FALSE(v.Visible(kZ)) << "the Dutch page waits for the rule";
        })
        .Click(kModeCountry)
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.Visible(kZ));
            // Button 1197 belongs to the German page only. The Dutch areas end with 1196, which
            // the mode test reads back as area 2.
            EXPECT_FALSE(v.Exists(1197)) << "the Dutch page has three areas";
            EXPECT_FALSE(v.Exists(kAltitude));
        })
        .PressEscape();
    std::wstring err;
    EXPECT_FALSE(RunOn(kPost, loads, err));
    EXPECT_TRUE(user.Done());
}

TEST_F(Lastannahmen, EnterMovesTheFocusAndOnlyOkConfirms) {
    la::CLastDat loads;
    ScriptedUser user;
    // Enter is tried on an edit field, on a radio button and on the page of entered values. If it
    // reached the OK button on one of them, a half-filled dialog would be confirmed or a refusal
    // would pop up, and the next check would fail.
    user.In(kDialog)
        .Click(kModeCountry)
        .Focus(kH)
        .PressEnter()
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.IsDialog());
            EXPECT_EQ(v.FocusId(), 1314) << "the \"?\" beside h comes next";
        })
        .Focus(kModeCountry)
        .PressEnter()
        .Check([](DialogView& v) {
            EXPECT_EQ(v.TemplateId(), UINT(kDialog));
            // Only says that the focus has left the button, so the test does not depend on which
            // control follows it.
            EXPECT_NE(v.FocusId(), kModeCountry);
        })
        .Click(kModeSpecified)
        .Focus(kQ)
        .PressEnter()
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kSpeedButton); })
        .PressEscape();
    std::wstring err;
    EXPECT_FALSE(RunOn(kPost, loads, err));
    EXPECT_TRUE(user.Done());
    // Changing the mode in the dialog acts on working data; without OK nothing of it reaches the
    // position.
    EXPECT_EQ(loads.GetType(), la::kTypeNone);
}

// German page, a post of length 3 beside fields of 1.2 m: the fields are taken in the order
// h, b, t, r, z, altitude; r against the b and z against the h typed with them.
TEST_F(Lastannahmen, GermanFieldsAreTakenInOrderWithTheirMessageAndFocus) {
    // The stored h and b are larger than the typed ones, so a check made against stored values
    // instead of typed ones would accept entries that are refused below.
    la::CLastDatDE stored;
    stored.SetH(50.0);
    stored.SetB(40.0);
    la::CLastDat loads = Holder(la::kCountryDE, stored);
    ScriptedUser user;
    // Queues one refused OK: the click, the expected message and the check of the focus. The focus
    // id is captured by value because the check runs later, inside RunOn, when the argument no
    // longer exists.
    auto refused = [&user](const wchar_t* text, int focus) {
        user.Click(kOk).Answer(text).Check([focus](DialogView& v) {
            EXPECT_EQ(v.TemplateId(), UINT(kDialog));
            EXPECT_EQ(v.FocusId(), focus);
        });
    };
    user.In(kDialog);
    // Several fields are wrong at once. Only the message for h may come, which proves the order;
    // the next refusals appear one by one as the earlier fields are put right.
    TypeBuilding(user, L"0.99", L"0", L"0", L"0", L"0");
    refused(kInvalid, kH);
    // Just above the upper limit for h. The 1000 typed for t further down is accepted.
    user.Type(kH, L"1000.5");
    refused(kInvalid, kH);
    user.Type(kH, L"abc");
    refused(kInvalid, kH);
    user.Type(kH, L"10");
    refused(kInvalid, kB);
    user.Type(kB, L"5");
    refused(kInvalid, kT);
    user.Type(kT, L"1000");
    // 5 − 2.4 leaves 2.6 for r; the stored b of 40 would have let 4 pass.
    user.Type(kR, L"4");
    refused(kOutsideSideB, kR);
    // A negative distance gets the same text as one that is too large.
    user.Type(kR, L"-0.01");
    refused(kOutsideSideB, kR);
    // Exactly the limit 5 - 2.4, which is still accepted, so the next refusal concerns z.
    user.Type(kR, L"2.6");
    // The h typed is 10; the stored 50 would have let 12 pass.
    user.Type(kZ, L"12");
    refused(kOutsideSide, kZ);
    // Inside 1 to 300 and below h, but less than the 3 m length of the post, so the element would
    // not fit below that height.
    user.Type(kZ, L"2.5");
    refused(kOutsideSide, kZ);
    // This is also above h = 10. That the range text comes shows that the range is checked before
    // the building.
    user.Type(kZ, L"301");
    refused(kHeightRange, kZ);
    // Half a millionth above h and still accepted: the comparison with h has a small tolerance, so
    // rounding does not refuse an element that ends at the top of the building. The altitude is
    // only checked once z has passed.
    user.Type(kZ, L"10.0000005").Click(kAltitudeOn).Type(kAltitude, L"799");
    refused(kAltitudeRange, kAltitude);
    user.Type(kAltitude, L"1100.5");
    refused(kAltitudeRange, kAltitude);
    user.Type(kAltitude, L"1100").Click(kOk);
    std::wstring err;
    EXPECT_TRUE(RunOn(kPost, loads, err));
    EXPECT_TRUE(user.Done());
    const auto* de = dynamic_cast<const la::CLastDatDE*>(loads.GetData());
    ASSERT_TRUE(de);
    EXPECT_DOUBLE_EQ(de->GetH(), 10.0);
    EXPECT_DOUBLE_EQ(de->GetB(), 5.0);
    EXPECT_DOUBLE_EQ(de->GetT(), 1000.0);
    EXPECT_DOUBLE_EQ(de->GetR(), 2.6);
    // The tolerance only lets the value pass; the typed number is stored and not cut back to h.
    EXPECT_DOUBLE_EQ(de->GetZ(), 10.0000005);
    EXPECT_DOUBLE_EQ(de->GetAltitude(), 1100.0);
}

TEST_F(Lastannahmen, ARoundPlanSkipsDepthAndDistanceAndKeepsThem) {
    // Values other than zero, so that keeping them can be told apart from resetting them.
    la::CLastDatDE stored;
    stored.SetT(7.0);
    stored.SetR(1.5);
    la::CLastDat loads = Holder(la::kCountryDE, stored);
    ScriptedUser user;
    // With 1209 the plan is round. Depth and distance are then disabled, and OK must neither check
    // nor overwrite them.
    user.In(kDialog)
        .Click(1209)
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.Checked(1209));
            EXPECT_FALSE(v.Enabled(kT));
            EXPECT_FALSE(v.Enabled(kR));
        })
        .Type(kH, L"10")
        .Type(kB, L"20")
        .Type(kZ, L"5")
        .Click(kOk);
    std::wstring err;
    EXPECT_TRUE(RunOn(kPost, loads, err));
    EXPECT_TRUE(user.Done());
    const auto* de = dynamic_cast<const la::CLastDatDE*>(loads.GetData());
    ASSERT_TRUE(de);
    // The round plan is stored as 1, the rectangle as 0.
    EXPECT_EQ(de->GetPlanShape(), 1u);
    EXPECT_DOUBLE_EQ(de->GetT(), 7.0);
    EXPECT_DOUBLE_EQ(de->GetR(), 1.5);
}

// A roof element: the building rows are hidden on the German page and disabled on the Dutch
// one, never taken; z is held to 1..300 only and a round plan is not offered.
TEST_F(Lastannahmen, ARoofElementOnlyTakesTheInstallationHeight) {
    for (UINT country : {la::kCountryDE, la::kCountryNL}) {
        SCOPED_TRACE(country);
        la::CLastDat loads = Holder(country, la::CLastDatNone());
        ScriptedUser user;
        // The country is captured by value since the check runs later, inside RunOn.
        user.In(kDialog).Click(kModeCountry).Check([country](DialogView& v) {
            for (int id : {kH, kB, kT, kR}) {
                if (country == la::kCountryDE)
                    EXPECT_FALSE(v.Visible(id)) << id;
                else
                    EXPECT_FALSE(v.Enabled(id)) << id;
            }
            EXPECT_TRUE(v.Enabled(kZ));
            if (country == la::kCountryDE) {
                EXPECT_FALSE(v.Enabled(1209));
            }
        });
        // 250 is accepted although h is still 0. The comparison with the building, which would
        // refuse it for a facade element, is thus left out for a roof element.
        user.Type(kZ, L"0.5").Click(kOk).Answer(kHeightRange).Type(kZ, L"250").Click(kOk);
        std::wstring err;
        EXPECT_TRUE(RunOn(kRafter, loads, err));
        EXPECT_TRUE(user.Done());
        EXPECT_EQ(loads.GetType(), la::kTypeCountry);
        EXPECT_DOUBLE_EQ(loads.GetData()->GetZ(), 250.0);
        // The untouched row leaves h at its initial zero.
        EXPECT_DOUBLE_EQ(loads.GetData()->GetH(), 0.0);
    }
}

// The same entries give the same refusals on the Dutch page (a transom: the element's own
// height is B1 + B2 = 2.5).
TEST_F(Lastannahmen, DutchFieldsFollowTheGermanRules) {
    la::CLastDat loads = Holder(la::kCountryNL, la::CLastDatNone());
    ScriptedUser user;
    user.In(kDialog).Click(kModeCountry);
    // Wrong in t (0.5) and in z (2.4, below 2.5). The message for t has to come first, as on the
    // German page.
    TypeBuilding(user, L"10", L"20", L"0.5", L"17.5", L"2.4");
    user.Click(kOk).Answer(kInvalid).Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kT); });
    // The limit for r is 20 - 2.5 = 17.5, so 17.6 is refused and 17.5 passes in the next step,
    // where the z of 2.4 is reached.
    user.Type(kT, L"15").Type(kR, L"17.6").Click(kOk).Answer(kOutsideSideB);
    user.Type(kR, L"17.5").Click(kOk).Answer(kOutsideSide).Check([](DialogView& v) {
        EXPECT_EQ(v.FocusId(), kZ);
    });
    // Clicking the not automatic check box twice leaves the flag as it was.
    user.Click(kBuiltUp)
        .Check([](DialogView& v) { EXPECT_TRUE(v.Checked(kBuiltUp)); })
        .Click(kBuiltUp)
        .Check([](DialogView& v) { EXPECT_FALSE(v.Checked(kBuiltUp)); });
    // Exactly B1 + B2, the lowest height this transom may have.
    user.Type(kZ, L"2.5").Click(kOk);
    std::wstring err;
    EXPECT_TRUE(RunOn(kTransom, loads, err));
    EXPECT_TRUE(user.Done());
    const auto* nl = dynamic_cast<const la::CLastDatNL*>(loads.GetData());
    ASSERT_TRUE(nl);
    EXPECT_FALSE(nl->GetBuiltUp());
    EXPECT_DOUBLE_EQ(nl->GetR(), 17.5);
    EXPECT_DOUBLE_EQ(nl->GetZ(), 2.5);
}

// Data that pass every field but give no velocity pressure keep the dialog open with the
// reason and the focus on the installation height.
TEST_F(Lastannahmen, DataWithoutVelocityPressureKeepTheDialogOpen) {
    {
        la::CLastDat loads = Holder(la::kCountryNL, la::CLastDatNone());
        ScriptedUser user;
        user.In(kDialog).Click(kModeCountry).Click(kBuiltUp);
        // Each field passes by itself: z = 4 is above the post's 3 m and below h = 10. Only the
        // pressure formula, which gives nothing up to 4.20 m in a built-up area, stands in the
        // way.
        TypeBuilding(user, L"10", L"20", L"10", L"1", L"4");
        user.Click(kOk)
            .Answer(L"In bebauter Umgebung ergibt die Formel der NEN 6702 bis zu einer "
                    L"Einbauhöhe von 4,20 m keinen Geschwindigkeitsdruck. Bitte prüfen Sie die "
                    L"Einbauhöhe!")
            .Check([](DialogView& v) {
                EXPECT_EQ(v.TemplateId(), UINT(kDialog));
                EXPECT_EQ(v.FocusId(), kZ);
            })
            .Type(kZ, L"8")
            .Click(kOk);
        std::wstring err;
        EXPECT_TRUE(RunOn(kPost, loads, err));
        EXPECT_TRUE(user.Done());
        EXPECT_DOUBLE_EQ(loads.GetData()->GetZ(), 8.0);
    }
    {
        // A building above the German height profile.
        la::CLastDat loads;
        ScriptedUser user;
        // The second block takes the same path on the German page, but ends with a cancel to show
        // that the refused data never got into the position.
        user.In(kDialog).Click(kModeCountry);
        // Its reference height is h = 310 m once z reaches h − b.
        TypeBuilding(user, L"310", L"20", L"10", L"1", L"295");
        // h - b is 290, so z = 295 is in the part that counts with the full 310 m. That lies above
        // the 300 m the profile covers, although z itself is within its range.
        user.Click(kOk)
            .Answer(L"Für die Höhe des Elements ergibt das Höhenprofil der DIN 1055-4 keinen "
                    L"Geschwindigkeitsdruck (Bereich über 0 bis 300 m)!")
            .PressEscape();
        std::wstring err;
        EXPECT_FALSE(RunOn(kPost, loads, err));
        EXPECT_TRUE(user.Done());
        EXPECT_EQ(loads.GetType(), la::kTypeNone);
    }
}

TEST_F(Lastannahmen, RefusalsAreStopMessages) {
    std::vector<UINT> types;
    // This handler takes the messages in place of the script, so the script below has no Answer
    // steps. Returning IDOK closes each message at once.
    auto old = SetMessageBoxHandler([&](const CString&, const CString&, UINT type) {
        types.push_back(type);
        return IDOK;
    });
    la::CLastDat loads;
    ScriptedUser user;
    // Two refusals are provoked: the empty building on the country page and the pressure of 0.00
    // on the page of entered values. Each OK stops at the first bad field, hence one message per
    // click.
    user.In(kDialog).Click(kModeCountry).Click(kOk).Click(kModeSpecified).Click(kOk).PressEscape();
    std::wstring err;
    EXPECT_FALSE(RunOn(kPost, loads, err));
    EXPECT_TRUE(user.Done());
    // Put back before the ASSERT, which would leave the test early and hand this handler, with its
    // reference to a local vector, to later tests.
    SetMessageBoxHandler(old);
    ASSERT_EQ(types.size(), 2u);
    // The type also carries the buttons, so only the icon bits are compared.
    for (UINT t : types)
        EXPECT_EQ(t & MB_ICONMASK, MB_ICONSTOP);
}

// q and cp each from 0.01 to 5, both ends included, either decimal separator.
TEST_F(Lastannahmen, EnteredValuesAreHeldToTheirRanges) {
    const struct {
        const wchar_t *q, *cp;
        const wchar_t* message; // null: accepted
        // Control that must have the focus after the refusal; not used for accepted values.
        int focus;
        double qTaken, cpTaken;
    } cases[] = {
        {L"0.01", L"5", nullptr, 0, 0.01, 5.0},     {L"5", L"0.01", nullptr, 0, 5.0, 0.01},
        {L"0,5", L"1,5", nullptr, 0, 0.5, 1.5},     {L"0.009", L"1", kPressureRange, kQ, 0, 0},
        {L"5.01", L"1", kPressureRange, kQ, 0, 0},  {L"", L"1", kInvalid, kQ, 0, 0},
        {L"1", L"0", kCoefficientRange, kCp, 0, 0}, {L"1", L"5.01", kCoefficientRange, kCp, 0, 0},
        {L"1", L"x", kInvalid, kCp, 0, 0},
    };
    // Empty or non-numeric text gives the general message, a number outside 0.01 to 5 the message
    // of its own field. Refused cases end with Escape, so the run returns false for them.
    for (const auto& c : cases) {
        // c refers to the array element itself, so the pointer difference is its index.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        la::CLastDat loads;
        ScriptedUser user;
        user.In(kDialog).Click(kModeSpecified).Type(kQ, c.q).Type(kCp, c.cp).Click(kOk);
        if (c.message) {
            user.Answer(c.message)
                .Check([&c](DialogView& v) { EXPECT_EQ(v.FocusId(), c.focus); })
                .PressEscape();
        }
        std::wstring err;
        EXPECT_EQ(RunOn(kPost, loads, err), c.message == nullptr);
        EXPECT_TRUE(user.Done());
        if (!c.message) {
            EXPECT_TRUE(loads.GetData()->IsEqual(SpecPtr(c.qTaken, c.cpTaken)));
        }
    }
}

TEST_F(Lastannahmen, TheConverterSetsTheVelocityPressureFromAWindSpeed) {
    la::CLastDat loads = Holder(la::kCountryDE, Spec(0.32, 1.0));
    ScriptedUser user;
    // The script moves between two nested dialogs. The figures follow q = v² / 1600 with v in m/s:
    // 0.32 gives 22.63 m/s or 81.46 km/h, 100 km/h is 27.78 m/s and gives 0.48, and 0.8 gives
    // 128.80 km/h. Had the refused 12 been taken, the converter would open with about 499.
    user.In(kDialog)
        // A refused q is not taken: the converter starts from the stored 0.32.
        .Type(kQ, L"12")
        .Click(kSpeedButton)
        .In(CDialogWindGeschwindigkeit::IDD)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Caption(), CString(L"Windgeschwindigkeit"));
            EXPECT_EQ(v.Text(1108), CString(L"81.46"));
        })
        .Type(1108, L"0.5")
        .PressEnter()
        .Answer(L"Der angegebenen Wert liegt außerhalb des zulässigen Bereiches von 1 - 300 Km / "
                L"h !")
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), 1108); })
        .Type(1108, L"")
        .PressEnter()
        .Answer(kInvalid)
        .Type(1108, L"100")
        .PressEnter()
        .In(kDialog)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(kQ), CString(L"0.48")); })
        // A q the page accepts is taken before the converter opens; cancelling it keeps the
        // typed text.
        .Type(kQ, L"0.8")
        .Click(kSpeedButton)
        .In(CDialogWindGeschwindigkeit::IDD)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(1108), CString(L"128.80")); })
        .PressEscape()
        .In(kDialog)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(kQ), CString(L"0.8")); })
        .Type(kQ, L"0.48")
        .Click(kOk);
    std::wstring err;
    EXPECT_TRUE(RunOn(kPost, loads, err));
    EXPECT_TRUE(user.Done());
    // The value comes from the text typed last, not from the unrounded result of the converter.
    EXPECT_DOUBLE_EQ(loads.GetData()->GetQRef(), 0.48);
    // The converter's model is a single shared instance, so it must not keep pointing to data of a
    // run that has ended.
    EXPECT_TRUE(CWindGeschwindigkeitModell::Instance().GetData() == nullptr);
}

TEST_F(Lastannahmen, TheModelsLetGoOfTheWorkingDataWhenTheRunEnds) {
    // The models are shared instances that outlive the dialog, while the working data does not. A
    // pointer left behind would dangle, and leftover texts or modes would show up in the next
    // position.
    auto detached = [] {
        EXPECT_TRUE(CLastannahmenBwModell::Instance().GetData() == nullptr);
        EXPECT_TRUE(CLastannahmenWZModell::Instance().GetData() == nullptr);
        EXPECT_TRUE(CLastannahmenNLModell::Instance().GetData() == nullptr);
        EXPECT_EQ(CLastannahmenAuswahl::Instance().GetMode(), 0u);
        EXPECT_EQ(CLastannahmenAuswahl::Instance().GetArea(), 0u);
        EXPECT_EQ(CLastannahmenWZModell::Instance().GetHText(), L"0.00");
    };
    // Both ways out are tried, because each must detach the models.
    for (bool confirm : {true, false}) {
        la::CLastDat loads = Holder(la::kCountryNL, Spec(0.5, 1.0));
        ScriptedUser user;
        // Looks at the models in the middle of the run. Without this, the empty state afterwards
        // would prove nothing, as they might never have been attached.
        user.In(kDialog).Check([](DialogView&) {
            EXPECT_TRUE(CLastannahmenNLModell::Instance().GetData() != nullptr);
            EXPECT_EQ(CLastannahmenAuswahl::Instance().GetArea(), la::kCountryNL);
        });
        if (confirm)
            user.Click(kOk);
        else
            user.PressEscape();
        std::wstring err;
        EXPECT_EQ(RunOn(kPost, loads, err), confirm);
        EXPECT_TRUE(user.Done());
        detached();
    }
}

// "?" of the entered values opens the delivered coefficient document of the program's
// language.
TEST_F(Lastannahmen, TheCoefficientHelpOpensTheDeliveredDocumentOfEachLanguage) {
    const std::string program = KV_PROGRAM_DIR;
    // The program's folder is derived from the module file name, so pointing it to the delivered
    // folder makes the dialog find the real infos documents.
    OverrideModuleFileName(CString((program + "/Kavero").c_str()));
    std::vector<std::wstring> opened;
    // Records the request instead of starting a viewer; true reports that the document was shown,
    // so no message follows.
    auto old = SetShellOpenHandler([&](const CString& url) {
        opened.push_back(url.str());
        return true;
    });
    const struct {
        int language;
        const char* document;
    } cases[] = {{0, "cpWind.pdf"}, {1, "cpWindEN.pdf"}, {3, "cpWindFR.pdf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        // Set before the dialog is created, so that the whole run works in this language.
        CLanguageManager::Instance().SetLanguage(c.language);
        opened.clear();
        la::CLastDat loads;
        ScriptedUser user;
        user.In(kDialog).Click(kModeSpecified).Click(1315).PressEscape();
        std::wstring err;
        EXPECT_FALSE(RunOn(kPost, loads, err));
        EXPECT_TRUE(user.Done());
        ASSERT_EQ(opened.size(), 1u);
        // Only the end of the path is compared, since the beginning depends on where the program
        // folder lies.
        const std::wstring tail = Utf8ToWide("/infos/" + std::string(c.document));
        // Needed before the subtraction below: sizes are unsigned, and a shorter string would wrap
        // around and make substr throw.
        ASSERT_GE(opened[0].size(), tail.size());
        EXPECT_EQ(opened[0].substr(opened[0].size() - tail.size()), tail) << WideToUtf8(opened[0]);
        // Checks that the document is really in the program folder, not just that its name was put
        // together correctly.
        EXPECT_TRUE(FileExists(CString((program + "/infos/" + c.document).c_str())));
    }
    // Language, handler and module name are shared by the whole process and have to be put back
    // for the tests that follow.
    CLanguageManager::Instance().SetLanguage(0);
    SetShellOpenHandler(old);
    OverrideModuleFileName(CString());
}

// Without a coefficient document "?" does nothing; of several it takes the first by name, and
// when no program shows it the message says so and names it.
TEST_F(Lastannahmen, TheCoefficientHelpIsSilentWithoutADocumentAndSaysWhenNoViewerShowsIt) {
    const std::string program = m_home.root + "/Kavero Programm";
    // The folder name contains a space, hence the quotes for the shell.
    ScopedTestHome::Run("mkdir -p '" + program + "/infos'");
    // A document that is present but must not be taken for a coefficient document.
    ScopedTestHome::WriteFile(program + "/infos/other.pdf", "%PDF-1.4\n");
    OverrideModuleFileName(CString((program + "/Kavero").c_str()));
    std::vector<CString> opened;
    // False reports that no program could show the document, which leads to the message.
    auto old = SetShellOpenHandler([&](const CString& url) {
        opened.push_back(url);
        return false;
    });
    // GetInfosDir depends on the module name set above, so the expected text can only be put
    // together after the override.
    const std::wstring notShown =
        L"Konnte die Hilfe nicht öffnen!\nKein Programm konnte das Dokument anzeigen; ist ein "
        L"PDF-Betrachter installiert?\nDokument: " +
        (pm::CPathManager::GetInstance().GetInfosDir() + L"cp_roof.pdf").str();
    la::CLastDat loads;
    ScriptedUser user;
    user.In(kDialog)
        .Click(kModeSpecified)
        .Click(1315)
        .Check([&](DialogView& v) {
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(v.TemplateId(), UINT(kDialog));
        })
        .Do([&] {
            // The files appear while the dialog is open, so the folder has to be searched at each
            // click. cp_wall is written first, yet cp_roof must be chosen, which shows that the
            // name decides and not the order of creation.
            ScopedTestHome::WriteFile(program + "/infos/cp_wall.pdf", "%PDF-1.4\n");
            ScopedTestHome::WriteFile(program + "/infos/cp_roof.pdf", "%PDF-1.4\n");
        })
        .Click(1315)
        .Answer(notShown.c_str())
        .In(kDialog)
        .PressEscape();
    std::wstring err;
    EXPECT_FALSE(RunOn(kPost, loads, err));
    EXPECT_TRUE(user.Done());
    SetShellOpenHandler(old);
    OverrideModuleFileName(CString());
    // One attempt only: after the failure with cp_roof the dialog does not go on to cp_wall. The
    // first click, without a document, must not have asked for anything either.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].Find(L"/infos/cp_roof.pdf"), -1);
}

} // namespace
