/*
 * Checks how COleDateTime turns calendar fields into a day number and back, rejects impossible
 * dates, formats, compares and archives itself. Day 0 is 30 December 1899 and the fraction is the
 * time of day.
 */
#include "platform/Archive.h"
#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace {

struct DayCase {
    int y, mo, d, h, mi, s;
    double day;
};

TEST(DateTime, DayNumberOfKnownDates) {
    const DayCase cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},
        {1900, 1, 1, 0, 0, 0, 2.0},
        {2024, 3, 1, 12, 0, 0, 45352.5},
        {2000, 2, 29, 18, 30, 15, 36585.771006944444},
        // Before day 0 the whole part counts back, the fraction still forward.
        {1899, 12, 29, 6, 0, 0, -1.25},
    };
    for (const DayCase& c : cases) {
        COleDateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        ASSERT_EQ(t.GetStatus(), COleDateTime::valid);
        // The tolerance of 1e-9 days is below a tenth of a millisecond.
        EXPECT_NEAR(t.m_dt, c.day, 1e-9) << c.y << "-" << c.mo << "-" << c.d;
        COleDateTime back(c.day);
        EXPECT_EQ(back.GetYear(), c.y);
        EXPECT_EQ(back.GetMonth(), c.mo);
        EXPECT_EQ(back.GetDay(), c.d);
        EXPECT_EQ(back.GetHour(), c.h);
        EXPECT_EQ(back.GetMinute(), c.mi);
        EXPECT_EQ(back.GetSecond(), c.s);
    }
}

TEST(DateTime, InvalidFieldsGiveInvalidStatus) {
    // 2023 is no leap year and 2024 is, so the same day is refused and accepted.
    EXPECT_FALSE(COleDateTime().SetDateTime(2023, 2, 29, 0, 0, 0));
    EXPECT_TRUE(COleDateTime().SetDateTime(2024, 2, 29, 0, 0, 0));
    COleDateTime t(2024, 13, 1, 0, 0, 0);
    EXPECT_EQ(t.GetStatus(), COleDateTime::invalid);
    EXPECT_TRUE(t.Format(L"%d.%m.%Y").IsEmpty());
}

TEST(DateTime, FormatsAndOrdering) {
    COleDateTime t(2024, 3, 5, 7, 8, 9);
    EXPECT_EQ(t.Format(L"%d.%m.%Y"), L"05.03.2024");
    EXPECT_EQ(t.Format(L"%H:%M:%S"), L"07:08:09");
    EXPECT_EQ(t.Format(L"Pos_%d%b%Y_%H%M%S"), L"Pos_05Mar2024_070809");
    // The raw numbers are -1.25 and -1.75, so comparing them directly would put 18:00 before 6:00.
    EXPECT_TRUE(COleDateTime(1899, 12, 29, 6, 0, 0) < COleDateTime(1899, 12, 29, 18, 0, 0));
    EXPECT_TRUE(COleDateTime(1899, 12, 29, 18, 0, 0) < COleDateTime(1899, 12, 30, 0, 0, 0));
    EXPECT_FALSE(t < t);
}

TEST(DateTime, ArchivesStatusThenDayNumber) {
    COleDateTime t(1900, 1, 1, 0, 0, 0);
    std::vector<uint8_t> bytes;
    {
        CArchive ar(bytes, CArchive::store);
        ar << t;
    }
    // Four bytes of status, 0 for valid, then the double 2.0, whose only nonzero byte is the last,
    // 0x40.
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40};
    EXPECT_EQ(bytes, expected);
    bytes[0] = 2; // null
    CArchive in(bytes, CArchive::load);
    COleDateTime r;
    in >> r;
    EXPECT_EQ(r.GetStatus(), COleDateTime::null);
    // A null status does not wipe the day number that was stored with it.
    EXPECT_EQ(r.m_dt, 2.0);
}

} // namespace
