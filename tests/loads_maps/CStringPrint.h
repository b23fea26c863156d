#pragma once
// Wide texts in failure messages of the tests, as UTF-8.
#include "platform/Encoding.h"
#include "platform/String.h"

#include <ostream>

inline void PrintTo(const CString& s, std::ostream* os) {
    *os << '"' << WideToUtf8(s.str()) << '"';
}
