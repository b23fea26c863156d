/*
 * Holds the program's decimal separator in one global and parses numbers independently of the
 * locale.
 */
#include "platform/Locale.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <locale.h>
#include <string>

namespace {
wchar_t g_sep = L'.';
}

wchar_t GetDecimalSeparator() { return g_sep; }
void SetDecimalSeparator(wchar_t sep) { g_sep = sep == L',' ? L',' : L'.'; }

void InitDecimalSeparatorFromEnvironment() {
    // Ask the C library for the user's numeric locale without changing the process locale.
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (!loc) {
        SetDecimalSeparator(L'.');
        return;
    }
    // uselocale switches the calling thread only; the old locale must be back in place before loc
    // is freed.
    locale_t old = uselocale(loc);
    const char* dp = localeconv()->decimal_point;
    SetDecimalSeparator(dp && dp[0] == ',' ? L',' : L'.');
    uselocale(old);
    freelocale(loc);
}

double StringToDoubleC(const wchar_t* s, wchar_t** end) {
    // Made on the first call and kept for later ones.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return wcstod_l(s, end, c);
}
