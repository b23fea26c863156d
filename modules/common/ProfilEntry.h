#pragma once
// One sufficient profile of a result page's profile list.
#include "platform/String.h"

#include <cstdint>

// A profile that satisfies the required values: from a row of the profile table or from a
// steel catalogue item.
struct ProfilEntry {
    CString artikelNr;
    double profilart = 0.0;
    double a = 0.0;  // cm²
    double iy = 0.0; // cm⁴
    double ix = 0.0; // cm⁴
    CString ph;      // depth in mm, as text
    double wx = 0.0; // cm³
    int32_t catalogueIndex = 0;
    int32_t imageIndex = -1;
};
