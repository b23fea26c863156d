/*
 * Keeps one material type for all callers, starting at 0; the getters and tests evaluate it
 * afresh.
 */
#pragma once
// The current material of the structural calculations.
#include "platform/String.h"

#include <cstdint>

class CWerkstoff {
public:
    static CWerkstoff& GetInstance();

    int32_t SetTyp(int32_t typ);
    int32_t GetTyp() const { return m_typ; }
    double GetEModul() const;
    double GetWichte() const;
    bool IsStahl() const { return m_typ > 0; }
    // Splits the positive types with IsEdelstahl: 1 and 2 here, 3 and up there.
    bool IsBaustahl() const { return m_typ == 1 || m_typ == 2; }
    bool IsEdelstahl() const { return m_typ > 2; }
    CString GetBezeichnung() const;

private:
    int32_t m_typ = 0;
};
