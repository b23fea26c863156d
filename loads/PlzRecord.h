#pragma once
// One place of the postal-code table.
#include "platform/String.h"
#include "platform/Types.h"

#include <string>

// A place with its postal code, wind zone, snow zone and lowland flag.
class CPlzRecord {
public:
    CPlzRecord() = default;

    // "1", "1a", "2", "2a" or "3" for the snow zone index 0..4 (empty for another index),
    // followed by "*" when the place lies in the North German lowland.
    CString GetSnowZoneText() const;

    // The postal code as stored (UTF-8).
    std::string m_strPlz;
    CString m_strOrt;
    // 0..3 for the wind zones 1..4.
    DWORD m_nWindZone = 3;
    // 0..4 for the snow zones 1, 1a, 2, 2a, 3.
    DWORD m_nSchneeZone = 4;
    // Non-zero: North German lowland (exceptional snow loads).
    BYTE m_bTiefebene = 1;
};

// The snow zone index of a snow zone text: "1" 0, "1a" 1, "2" 2, "2a" 3, anything else 4.
DWORD SnowZoneIndexFromText(const std::string& text);
