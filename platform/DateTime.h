#pragma once
// Date and time as a day number: days since 30 December 1899 00:00, the fraction being the
// time of day (for days before that date the fraction still counts forward from midnight).
#include "platform/String.h"
#include "platform/Types.h"

#include <array>
#include <ctime>

// A date and time of the class library's day-number kind.
class COleDateTime {
public:
    enum DateTimeStatus : LONG { valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    explicit COleDateTime(double dayNumber) : m_dt(dayNumber), m_status(valid) {}
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // The current local date and time, to the second.
    static COleDateTime GetCurrentTime();

    // false (and status invalid) for a date out of the years 100..9999 or a bad field.
    bool SetDateTime(int year, int month, int day, int hour, int minute, int second);
    bool SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // 1 = Sunday .. 7 = Saturday.
    int GetDayOfWeek() const;

    // strftime-like ("%d.%m.%Y", "%H:%M:%S", "%d%b%Y"); "%b" gives the month names of
    // SetMonthNames, the other names are English.
    // Empty for a date that is not valid.
    CString Format(const wchar_t* format) const;

    friend bool operator==(const COleDateTime& a, const COleDateTime& b) {
        return a.m_status == b.m_status && a.m_dt == b.m_dt;
    }
    friend bool operator!=(const COleDateTime& a, const COleDateTime& b) { return !(a == b); }
    // Compares the points in time (the day number does not grow monotonically before 1900).
    friend bool operator<(const COleDateTime& a, const COleDateTime& b);

    double m_dt = 0.0;
    DateTimeStatus m_status = valid;

private:
    bool ToTm(std::tm& out) const;
};

// The abbreviated month names of "%b", January first (English until this is called); an
// empty name keeps the English one.
void SetMonthNames(const std::array<CString, 12>& names);
