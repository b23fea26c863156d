/*
 * Derives stiffness, weight and name from the one current material type at each call, so SetTyp
 * affects all later queries.
 */
#include "core/Werkstoff.h"

#include "core/Helpers.h"

CWerkstoff& CWerkstoff::GetInstance() {
    static CWerkstoff inst;
    return inst;
}

int32_t CWerkstoff::SetTyp(int32_t typ) {
    m_typ = typ;
    return m_typ;
}

double CWerkstoff::GetEModul() const {
    switch (m_typ) {
    case 1:
    case 2:
        return 21000.0;
    case 3:
    case 4:
        return 17000.0;
    default:
        return 7000.0;
    }
}

double CWerkstoff::GetWichte() const { return m_typ == 0 ? 26.5 : 78.5; }

CString CWerkstoff::GetBezeichnung() const {
    // Indexed by the type, so the order must follow types 0 to 4; the check below guards the
    // index.
    static const unsigned ids[] = {33468, 61577, 61578, 61579, 61580};
    if (m_typ < 0 || m_typ > 4)
        return CString();
    return CString(LoadResString(ids[m_typ]));
}
