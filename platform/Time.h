#pragma once
// Points in time to the second, as the file system and the clock give them.
#include "platform/String.h"

#include <ctime>

// A point in time in whole seconds, shown in local time.
class CTime {
public:
    CTime() = default;
    explicit CTime(time_t t) : m_time(t) {}

    static CTime GetCurrentTime();
    time_t GetTime() const { return m_time; }
    // The formats of COleDateTime::Format, in local time.
    CString Format(const wchar_t* format) const;

    friend bool operator==(const CTime& a, const CTime& b) { return a.m_time == b.m_time; }
    friend bool operator!=(const CTime& a, const CTime& b) { return a.m_time != b.m_time; }
    friend bool operator<(const CTime& a, const CTime& b) { return a.m_time < b.m_time; }

private:
    time_t m_time = 0;
};
