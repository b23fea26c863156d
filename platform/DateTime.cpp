/*
 * Turns calendar fields into a day number and back. SetDateTime checks the fields, counts the days
 * with DaysFromCivil and stores the result through FromContinuous; ToTm runs the reverse path, and
 * the Get functions and Format take their fields from it. Below zero the stored number is not
 * ordered by time, so splitting and comparing first go through ToContinuous. The month names for
 * "%b" are one table shared by the whole process.
 */
#include "platform/DateTime.h"

#include <cmath>
#include <cwchar>

namespace {

// Days from 1 January of year 1 (proleptic Gregorian) to the given date.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // The year is taken to start in March, so January and February belong to the year before and
    // the leap day comes last. The month lengths then follow one formula: March starts at day 0,
    // April at 31, May at 61.
    y -= m <= 2;
    // Division truncates toward zero, so the shift by 399 makes negative years round down and
    // keeps yoe within 0..399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468; // days since 1970-01-01
}

// The inverse of DaysFromCivil, taking days since 1970-01-01. 146097 is the number of days in 400
// years.
void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. The last term matters only on the final day
    // of the 400 years: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long yy = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// Day 0 of the day number, counted from 1970-01-01.
const long long kEpochOffset = DaysFromCivil(1899, 12, 30);

// Continuous days (time of day as fraction) from the day number and back.
double ToContinuous(double dt) {
    if (dt >= 0)
        return dt;
    double whole = std::ceil(dt); // -1.25 -> day -1, 0.25 of that day
    // The fraction is negative here, so subtracting it adds the time of day: -1.25 becomes -1 +
    // 0.25 = -0.75, whose floor is again day -1.
    return whole - (dt - whole);
}

// Undoes ToContinuous: -0.75 has floor -1 and fraction 0.25, which gives -1.25.
double FromContinuous(double c) {
    if (c >= 0)
        return c;
    double day = std::floor(c);
    return day - (c - day);
}

const wchar_t* const kMonths[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                  L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
// Filled with the English names on the first call. The reference lets SetMonthNames change the
// same strings that Format reads.
std::array<std::wstring, 12>& MonthNames() {
    static std::array<std::wstring, 12> names = [] {
        std::array<std::wstring, 12> n;
        for (size_t i = 0; i < n.size(); ++i)
            n[i] = kMonths[i];
        return n;
    }();
    return names;
}

const wchar_t* const kMonthsLong[] = {L"January",   L"February", L"March",    L"April",
                                      L"May",       L"June",     L"July",     L"August",
                                      L"September", L"October",  L"November", L"December"};
const wchar_t* const kDays[] = {L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"};
const wchar_t* const kDaysLong[] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                    L"Thursday", L"Friday", L"Saturday"};

} // namespace

// A refused date shows only in the status, which SetDateTime sets to invalid.
COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime() {
    std::time_t now = std::time(nullptr);
    std::tm lt{};
    localtime_r(&now, &lt);
    return COleDateTime(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour, lt.tm_min,
                        lt.tm_sec);
}

bool COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    static const int kLen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month is tested before it indexes kLen; the order of the conditions keeps the index
    // within 0..11.
    bool ok = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
              day <= kLen[month - 1] + (month == 2 && leap ? 1 : 0) && hour >= 0 && hour < 24 &&
              minute >= 0 && minute < 60 && second >= 0 && second < 60;
    if (!ok) {
        m_dt = 0.0;
        m_status = invalid;
        return false;
    }
    double days = static_cast<double>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
        kEpochOffset);
    // 29 December 1899 06:00 gives days = -1 and frac = 0.25, a sum of -0.75, which is stored as
    // -1.25.
    double frac = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    m_dt = FromContinuous(days + frac);
    m_status = valid;
    return true;
}

bool COleDateTime::ToTm(std::tm& out) const {
    // The limit also keeps the conversions to integers below in range, since the constructor from
    // a double accepts any value.
    if (m_status != valid || !std::isfinite(m_dt) || std::fabs(m_dt) > 3.0e6)
        return false;
    double c = ToContinuous(m_dt);
    double day = std::floor(c);
    // Round to the nearest second, carrying into the next day.
    long long secs = std::llround((c - day) * 86400.0);
    long long d = static_cast<long long>(day);
    // A time within half a second of midnight rounds to 86400, which would otherwise show as hour
    // 24.
    if (secs >= 86400) {
        secs -= 86400;
        ++d;
    }
    int y, m, dd;
    CivilFromDays(d + kEpochOffset, y, m, dd);
    out = std::tm{};
    out.tm_year = y - 1900;
    out.tm_mon = m - 1;
    out.tm_mday = dd;
    out.tm_hour = static_cast<int>(secs / 3600);
    out.tm_min = static_cast<int>(secs / 60 % 60);
    out.tm_sec = static_cast<int>(secs % 60);
    // Day 0 gives 4, Thursday when Sunday is 0. The remainder is negative for days far enough
    // before 1970, hence the correction by 7.
    long long wd = (d + kEpochOffset + 4) % 7; // 1970-01-01 was a Thursday
    out.tm_wday = static_cast<int>(wd < 0 ? wd + 7 : wd);
    out.tm_yday = static_cast<int>(d + kEpochOffset - DaysFromCivil(y, 1, 1));
    return true;
}

// Like the other field getters, gives -1 when ToTm refuses the value.
int COleDateTime::GetYear() const {
    std::tm t;
    return ToTm(t) ? t.tm_year + 1900 : -1;
}
int COleDateTime::GetMonth() const {
    std::tm t;
    return ToTm(t) ? t.tm_mon + 1 : -1;
}
int COleDateTime::GetDay() const {
    std::tm t;
    return ToTm(t) ? t.tm_mday : -1;
}
int COleDateTime::GetHour() const {
    std::tm t;
    return ToTm(t) ? t.tm_hour : -1;
}
int COleDateTime::GetMinute() const {
    std::tm t;
    return ToTm(t) ? t.tm_min : -1;
}
int COleDateTime::GetSecond() const {
    std::tm t;
    return ToTm(t) ? t.tm_sec : -1;
}
int COleDateTime::GetDayOfWeek() const {
    std::tm t;
    return ToTm(t) ? t.tm_wday + 1 : -1;
}

// With the English names, "%d%b%Y" gives "05Mar2024" for 5 March 2024. The name tables can be
// indexed directly because ToTm yields months 0..11 and weekdays 0..6.
CString COleDateTime::Format(const wchar_t* format) const {
    std::tm t;
    if (!format || !ToTm(t))
        return CString();
    std::wstring out;
    for (const wchar_t* p = format; *p; ++p) {
        // A percent sign at the very end has no letter after it and is copied as text, so p never
        // steps past the terminator.
        if (*p != L'%' || !p[1]) {
            out += *p;
            continue;
        }
        ++p;
        switch (*p) {
        case L'd':
            out += FormatWide(L"%02d", t.tm_mday);
            break;
        case L'm':
            out += FormatWide(L"%02d", t.tm_mon + 1);
            break;
        case L'Y':
            out += FormatWide(L"%04d", t.tm_year + 1900);
            break;
        case L'y':
            out += FormatWide(L"%02d", (t.tm_year + 1900) % 100);
            break;
        case L'H':
            out += FormatWide(L"%02d", t.tm_hour);
            break;
        case L'M':
            out += FormatWide(L"%02d", t.tm_min);
            break;
        case L'S':
            out += FormatWide(L"%02d", t.tm_sec);
            break;
        case L'b':
            out += MonthNames()[static_cast<size_t>(t.tm_mon)];
            break;
        case L'B':
            out += kMonthsLong[t.tm_mon];
            break;
        case L'a':
            out += kDays[t.tm_wday];
            break;
        case L'A':
            out += kDaysLong[t.tm_wday];
            break;
        case L'j':
            out += FormatWide(L"%03d", t.tm_yday + 1);
            break;
        case L'%':
            out += L'%';
            break;
        // An unknown letter is kept together with its percent sign.
        default:
            out += L'%';
            out += *p;
            break;
        }
    }
    return CString(out);
}

// Of -1.25 (06:00) and -1.75 (18:00) on the same day the second is later, though its number is
// smaller; the continuous values -0.75 and -0.25 order them correctly. The status plays no part.
bool operator<(const COleDateTime& a, const COleDateTime& b) {
    return ToContinuous(a.m_dt) < ToContinuous(b.m_dt);
}

// Affects every later Format call. An empty entry puts the English name back even if another one
// was set before.
void SetMonthNames(const std::array<CString, 12>& names) {
    for (size_t i = 0; i < names.size(); ++i)
        MonthNames()[i] = names[i].IsEmpty() ? std::wstring(kMonths[i]) : names[i].str();
}
