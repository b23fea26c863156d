/*
 * Reads the system clock and formats a stored time by splitting it into local calendar fields for
 * COleDateTime.
 */
#include "platform/Time.h"

#include "platform/DateTime.h"

CTime CTime::GetCurrentTime() {
    return CTime(std::time(nullptr));
}

CString CTime::Format(const wchar_t* format) const {
    std::tm lt{};
    if (!localtime_r(&m_time, &lt))
        return CString();
    // std::tm counts years from 1900 and months from 0.
    COleDateTime d(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec);
    return d.Format(format);
}
