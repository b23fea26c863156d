// The page protocol and the number exchange of the pages, on real dialogs driven by the
// scripted user.
#include "TestPages.h"

#include "core/MassManager.h"
#include "platform/Locale.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/Auftrag.h"
#include "project/EinfeldtraegerPosition.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <string>

using kvtest::DialogView;
using kvtest::ScriptedUser;
using namespace wt;

namespace {

const wchar_t* const kNoNumber = L"Bitte geben Sie eine Zahl ein.";

// Separator and display unit of one test, restored afterwards.
class PageTest : public ::testing::Test {
protected:
    // Separator and unit are global to the program, so each test starts from a point and mode 0,
    // whatever ran before. The unit is remembered before it is overwritten.
    void SetUp() override {
        RegisterTestTemplates();
        m_unit = CMassManager::Instance().mode;
        SetDecimalSeparator(L'.');
        CMassManager::Instance().mode = 0;
    }
    void TearDown() override {
        SetDecimalSeparator(L'.');
        CMassManager::Instance().mode = m_unit;
        // The current project is global as well; the test of the title fills it, and closing it
        // here keeps its number and position out of the next test's caption.
        GetCurrentAuftrag().Close(false);
    }
    ScopedTestHome m_home;
    int m_unit = 0;
};

// One typed text and its outcome; value is looked at only when accepted is true. Either separator
// may stand for the decimal one, but a text with both, such as "1.234,5", is refused under both
// settings instead of being read as thousands. An exponent is allowed, so "-2,5e2" gives -250,
// while "1e999" is too large for a double and is refused.
struct NumberCase {
    wchar_t sep;
    const wchar_t* typed;
    bool accepted;
    double value;
};

// Only the typed text decides; the separator changes which one is the locale's.
const NumberCase kNumberCases[] = {
    {L',', L"12,5", true, 12.5},     {L',', L"12.5", true, 12.5},     {L'.', L"12,5", true, 12.5},
    {L'.', L"12.5", true, 12.5},     {L',', L"1.234,5", false, 0},    {L'.', L"1.234,5", false, 0},
    {L',', L",5", true, 0.5},        {L'.', L",5", true, 0.5},        {L',', L" 0 ", true, 0.0},
    {L',', L"0,00", true, 0.0},      {L',', L"-0", false, 0},         {L'.', L"-0", false, 0},
    {L',', L"12abc", false, 0},      {L',', L"12  ", true, 12.0},     {L',', L"", false, 0},
    {L',', L"abc", false, 0},        {L',', L"-2,5e2", true, -250.0}, {L'.', L"inf", false, 0},
    {L'.', L"nan", false, 0},        {L'.', L"0x10", false, 0},       {L'.', L"1e999", false, 0},
    {L',', L"\t7,25\t", true, 7.25},
};

// Runs each row on a page of its own: type, press "Weiter", then look at the end code, the page's
// member and the record.
TEST_F(PageTest, NumbersTypedIntoAFieldUnderCommaAndPoint) {
    for (const NumberCase& tc : kNumberCases) {
        SCOPED_TRACE(testing::Message()
                     << "separator '" << char(tc.sep) << "', typed \""
                     << std::string(tc.typed, tc.typed + wcslen(tc.typed)) << "\"");
        SetDecimalSeparator(tc.sep);
        Record record;
        // None of the cases types 99, so finding it afterwards proves that the member was not
        // written.
        record.a = 99.0;
        NumberPage page(record);
        ScriptedUser user;
        user.In(kNumberPage).Type(kFieldA, tc.typed).Click(IDC_WEITER);
        if (!tc.accepted) {
            // "Weiter" exchanges twice, so the refusal is shown twice; the page stays open
            // with the focus back on the field.
            user.Answer(kNoNumber).Answer(kNoNumber).Check([](DialogView& v) {
                EXPECT_TRUE(v.IsDialog());
                EXPECT_EQ(v.FocusId(), kFieldA);
            });
            // The page is still open after a refusal, so the script has to leave it, or DoModal
            // would not return.
            user.PressEscape();
        }
        INT_PTR end = page.DoModal();
        EXPECT_TRUE(user.Done());
        if (tc.accepted) {
            EXPECT_EQ(end, kPageNext);
            EXPECT_DOUBLE_EQ(record.a, tc.value);
        } else {
            EXPECT_EQ(end, kPageCancel);
            EXPECT_EQ(page.a, 99.0) << "a refused text leaves the member";
            EXPECT_EQ(record.a, 99.0);
        }
    }
}

// The bare parser is stricter than the fields: it takes the current separator and no other.
// ToLocaleSeparator does the translating.
TEST_F(PageTest, ParseLocaleDoubleReadsOnlyTheLocaleSeparator) {
    double v = -1;
    SetDecimalSeparator(L',');
    EXPECT_TRUE(ParseLocaleDouble(L"3,75", v));
    EXPECT_DOUBLE_EQ(v, 3.75);
    EXPECT_FALSE(ParseLocaleDouble(L"3.75", v));
    // Just the first foreign separator is exchanged: the second point of "1.234.5" stays, and so
    // the text does not become a valid number by accident.
    EXPECT_EQ(ToLocaleSeparator(L"1.234.5"), CString(L"1,234.5"));
    SetDecimalSeparator(L'.');
    EXPECT_FALSE(ParseLocaleDouble(L"3,75", v));
    EXPECT_EQ(ToLocaleSeparator(L"1,234,5"), CString(L"1.234,5"));
    // The value is still the one from the first call, after two refused texts.
    EXPECT_EQ(v, 3.75) << "a refused text leaves the value";
}

TEST_F(PageTest, FieldsShowTwoDecimalsWithTheLocaleSeparatorAndHugeValuesStayReadable) {
    SetDecimalSeparator(L',');
    EXPECT_EQ(FormatFieldNumber(12.5, L"%.2f"), CString(L"12,50"));
    EXPECT_EQ(FormatFieldNumber(0.0000117, L"%.7f"), CString(L"0,0000117"));
    EXPECT_EQ(FormatFieldNumber(NAN, L"%.2f"), CString(L"-"));
    // Written out with two decimals, 1e40 would need 41 digits before the separator. The result
    // has to stay below 30 characters and still be readable by the parser, under the comma set
    // above.
    CString huge = FormatFieldNumber(1e40, L"%.2f");
    EXPECT_LE(huge.GetLength(), 29);
    double back = 0;
    EXPECT_TRUE(ParseLocaleDouble(huge, back));
    // The tolerance of 1e34 is a millionth of the value, so a shortened form with about six good
    // digits is enough.
    EXPECT_NEAR(back, 1e40, 1e34);
}

// One display unit and separator, with the texts expected on opening, the texts typed and the
// values expected in the record.
struct LengthCase {
    int unit; // 0 cm, 1 mm
    wchar_t sep;
    const wchar_t *shownB, *shownC; // member b = 12.5 cm, c = 1.5 m
    const wchar_t *typedB, *typedC;
    double storedB, storedC;
};

const LengthCase kLengthCases[] = {
    {0, L',', L"12,50", L"150,00", L"80", L"250", 80.0, 2.5},
    {1, L',', L"125,00", L"1500,00", L"80", L"2500", 8.0, 2.5},
    {1, L'.', L"125.00", L"1500.00", L"80,5", L"2500.5", 8.05, 2.5005},
};

TEST_F(PageTest, LengthsAreShownInTheDisplayUnitAndStoredInTheMembersUnit) {
    for (const LengthCase& tc : kLengthCases) {
        SCOPED_TRACE(testing::Message() << "case " << (&tc - kLengthCases));
        // Unit and separator are set before the page opens, as the fields are filled from them at
        // that moment.
        CMassManager::Instance().mode = tc.unit;
        SetDecimalSeparator(tc.sep);
        Record record;
        record.b = 12.5;
        record.c = 1.5;
        NumberPage page(record);
        ScriptedUser user;
        user.In(kNumberPage)
            .Check([&](DialogView& v) {
                EXPECT_EQ(v.Text(kFieldB), CString(tc.shownB));
                EXPECT_EQ(v.Text(kFieldC), CString(tc.shownC));
            })
            .Type(kFieldB, tc.typedB)
            .Type(kFieldC, tc.typedC)
            .Click(IDC_WEITER);
        EXPECT_EQ(page.DoModal(), kPageNext);
        EXPECT_TRUE(user.Done());
        // Compared with a small tolerance, because the conversion between units may leave rounding
        // in the last digits.
        EXPECT_NEAR(record.b, tc.storedB, 1e-9);
        EXPECT_NEAR(record.c, tc.storedC, 1e-9);
    }
}

// In millimetres the member is shown as 1500. If a refused text still led to the conversion back,
// 1.5 would turn into 0.0015; the test catches that.
TEST_F(PageTest, ALengthThatIsNoNumberKeepsTheMemberUnscaled) {
    CMassManager::Instance().mode = 1;
    Record record;
    record.c = 1.5;
    NumberPage page(record);
    ScriptedUser user;
    user.In(kNumberPage).Type(kFieldC, L"zwei").Click(IDC_ZURUECK).Answer(kNoNumber);
    EXPECT_EQ(page.DoModal(), kPageBack);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(record.c, 1.5);
}

// On this template Enter works like a move to the next field: from kFieldB to kFieldC and from
// there round to kFieldA.
TEST_F(PageTest, EnterWithoutADefaultButtonWalksTheFieldsAndThePageStaysOpen) {
    Record record;
    NumberPage page(record);
    ScriptedUser user;
    user.In(kNumberPage)
        .Focus(kFieldB)
        .PressEnter()
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kFieldC); })
        .PressEnter()
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.IsDialog());
            EXPECT_EQ(v.FocusId(), kFieldA);
        })
        .Screenshot("/tmp/wizard_number_page.png")
        .PressEscape();
    EXPECT_EQ(page.DoModal(), kPageCancel);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(record.stores, 0) << "cancel stores nothing";
}

// The second constructor argument selects the template with a default button. There Enter ends the
// page as "Weiter" does, and the number just typed is exchanged and stored once.
TEST_F(PageTest, EnterPressesTheDefaultPushButton) {
    SetDecimalSeparator(L',');
    Record record;
    NumberPage page(record, kNumberPageDefault);
    ScriptedUser user;
    user.In(kNumberPageDefault).Type(kFieldA, L"3,5").PressEnter();
    EXPECT_EQ(page.DoModal(), kPageNext);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(record.a, 3.5);
    EXPECT_EQ(record.stores, 1);
}

// "Zurück" exchanges once, so one message appears, against two for "Weiter", and the page ends in
// spite of it. The three fields show where the exchange stopped: kFieldA is taken, kFieldB
// refused, and the 9 in kFieldC is never read.
TEST_F(PageTest, BackWithABadFieldStoresWhatWasExchangedAndLeavesWith1041) {
    Record record;
    NumberPage page(record);
    ScriptedUser user;
    user.In(kNumberPage)
        .Type(kFieldA, L"7")
        .Type(kFieldB, L"x")
        .Type(kFieldC, L"9")
        .Click(IDC_ZURUECK)
        .Answer(kNoNumber);
    EXPECT_EQ(page.DoModal(), kPageBack);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(record.stores, 1);
    EXPECT_EQ(record.a, 7.0);
    EXPECT_EQ(record.b, 10.0) << "the bad field keeps its member";
    EXPECT_EQ(record.c, 1.5) << "the exchange stops at the bad field";
}

// "Weiter" stores even when it then refuses to go on. The check inside the script sees this in the
// record while the page is still open. With "1234,5" in the field, the second click leads on.
TEST_F(PageTest, NextWithABadFieldStoresTheFieldsBeforeItAndStaysUntilItIsMended) {
    SetDecimalSeparator(L',');
    Record record;
    NumberPage page(record);
    ScriptedUser user;
    user.In(kNumberPage)
        .Type(kFieldA, L"4")
        .Type(kFieldB, L"1.234,5")
        .Click(IDC_WEITER)
        .Answer(kNoNumber)
        .Answer(kNoNumber)
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.FocusId(), kFieldB);
            EXPECT_EQ(record.a, 4.0) << "stored before the page may end";
        })
        .Type(kFieldB, L"1234,5")
        .Click(IDC_WEITER);
    EXPECT_EQ(page.DoModal(), kPageNext);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(record.b, 1234.5);
}

// Runs one page object twice. The second run has to show the 5,25 that the first one stored, which
// works only if the page loads from the record each time.
TEST_F(PageTest, EveryRunPreparesLoadsAndShowsThePositionAgain) {
    SetDecimalSeparator(L',');
    Record record;
    record.a = 2.0;
    NumberPage page(record);
    for (int run = 0; run < 2; ++run) {
        ScriptedUser user;
        user.In(kNumberPage)
            .Check([&](DialogView& v) {
                EXPECT_EQ(v.Text(kFieldA), CString(run == 0 ? L"2,00" : L"5,25"));
            })
            .Type(kFieldA, L"5,25")
            .Click(IDC_WEITER);
        EXPECT_EQ(page.DoModal(), kPageNext);
        EXPECT_TRUE(user.Done());
    }
    // The record notes each call by name, so this list fixes the order within a run as well as the
    // number of calls.
    std::vector<std::string> expected = {"init", "load", "store", "init", "load", "store"};
    EXPECT_EQ(record.order, expected);
}

TEST_F(PageTest, TheTitleNamesProjectPositionAndProgramUpToTheBracket) {
    Record record;
    {
        NumberPage page(record);
        ScriptedUser user;
        user.In(kNumberPage)
            .Check([](DialogView& v) { EXPECT_EQ(v.Caption(), CString(L"Zahlenseite")); })
            .PressEscape();
        page.DoModal();
        EXPECT_TRUE(user.Done());
    }
    CAuftrag& auftrag = GetCurrentAuftrag();
    auftrag.m_strAuftragsnummer = L"A-17";
    auto* position = new CPfostenLFWindsoganprallPosition(L"Pos 1");
    // The title takes the program name up to the opening bracket, so "Pfosten Fassaden" remains
    // and the list of loads is left out.
    position->m_strProgramm = L"Pfosten Fassaden(Winddruck / Windsog / horz. Nutzlast)";
    auftrag.SetCurrentPosition(position, false);
    NumberPage page(record);
    ScriptedUser user;
    user.In(kNumberPage)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Caption(),
                      CString(L"Auftrag: 'A-17'   Position: 'Pos 1'   Pfosten Fassaden"));
        })
        .Screenshot("/tmp/wizard_number_page_title.png")
        .PressEscape();
    page.DoModal();
    EXPECT_TRUE(user.Done());
}

} // namespace

namespace {

// One date field.
class DatePage : public CEavDialog {
public:
    DatePage() : CEavDialog(kRunPage) {}
    // One call serves both directions: it fills the field when the page opens and reads it when a
    // button is pressed.
    void DoDataExchange(CDataExchange* dx) override { DDX_Date(dx, kFieldA, date); }
    COleDateTime date;
};

// A typed date and the parts expected from it; the zeros in the refused rows are not looked at.
struct DateCase {
    const wchar_t* typed;
    bool accepted;
    int y, m, d, h, mi;
};

// Besides plain dates, the cases cover blanks around the text, a day the month does not have, an
// hour without minutes and a stray letter at the end.
TEST_F(PageTest, DatesAreShownAndReadAsDayMonthYearWithAnOptionalTime) {
    const DateCase cases[] = {
        {L"3.4.2021", true, 2021, 4, 3, 0, 0}, {L" 03.04.2021 07:05 ", true, 2021, 4, 3, 7, 5},
        {L"31.2.2021", false, 0, 0, 0, 0, 0},  {L"3.4.2021 7", false, 0, 0, 0, 0, 0},
        {L"3.4.2021x", false, 0, 0, 0, 0, 0},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed, c.typed + wcslen(c.typed)));
        DatePage page;
        page.date = COleDateTime(2026, 12, 19, 0, 0, 0);
        ScriptedUser user;
        // A date at midnight is shown without a time; the page further down has one and shows it
        // with seconds.
        user.In(kRunPage)
            .Check([](DialogView& v) { EXPECT_EQ(v.Text(kFieldA), CString(L"19.12.2026")); })
            .Type(kFieldA, c.typed)
            .Click(IDC_WEITER);
        if (!c.accepted) {
            const wchar_t* msg = L"Bitte geben Sie ein Datum (TT.MM.JJJJ) ein.";
            // Two messages, as "Weiter" exchanges twice, then Escape, because the page stays open.
            user.Answer(msg).Answer(msg).PressEscape();
        }
        INT_PTR end = page.DoModal();
        EXPECT_TRUE(user.Done());
        if (c.accepted) {
            EXPECT_EQ(end, kPageNext);
            EXPECT_EQ(page.date, COleDateTime(c.y, c.m, c.d, c.h, c.mi, 0));
        } else {
            // A refused text must leave the date the page started with.
            EXPECT_EQ(page.date, COleDateTime(2026, 12, 19, 0, 0, 0));
        }
    }
    DatePage empty;
    empty.date = COleDateTime(2026, 12, 19, 8, 15, 30);
    ScriptedUser user;
    user.In(kRunPage)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(kFieldA), CString(L"19.12.2026 08:15:30")); })
        .Type(kFieldA, L"")
        .Click(IDC_WEITER);
    EXPECT_EQ(empty.DoModal(), kPageNext);
    EXPECT_TRUE(user.Done());
    // An emptied field is not an error here: the page goes on, and the date ends up with the null
    // status, "no date", and not with the old value.
    EXPECT_EQ(empty.date.GetStatus(), COleDateTime::null);
}

} // namespace
