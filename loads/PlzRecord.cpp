/*
 * Converts between snow zone texts and indexes, whose order must agree in both functions. A text
 * with the lowland star, such as "2*", parses as 4.
 */
#include "loads/PlzRecord.h"

DWORD SnowZoneIndexFromText(const std::string& text) {
    if (text == "1")
        return 0;
    if (text == "1a")
        return 1;
    if (text == "2")
        return 2;
    if (text == "2a")
        return 3;
    return 4;
}

CString CPlzRecord::GetSnowZoneText() const {
    static const wchar_t* const kTexts[] = {L"1", L"1a", L"2", L"2a", L"3"};
    CString text = m_nSchneeZone < 5 ? kTexts[m_nSchneeZone] : L"";
    if (m_bTiefebene)
        text += L"*";
    return text;
}
