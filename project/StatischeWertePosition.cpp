/*
 * Holds the rectangle being edited and, in four arrays, the stored ones, and moves them to and
 * from the archive. Clone goes through the hand-written copy constructor, while Serialize writes
 * and reads the same members in a fixed order after the base part. A new member therefore needs an
 * entry in three places: the copy constructor, the store branch and the load branch.
 */
#include "project/StatischeWertePosition.h"

#include "core/DoubleArray.h"
#include "core/Helpers.h"
#include "platform/Archive.h"
#include "project/ProjectStrings.h"

IMPLEMENT_SERIAL(CStatischeWertePosition, CPosition, 1)

CStatischeWertePosition::CStatischeWertePosition() {
    m_strProgramm = LoadResString(IDS_TITLE_STATISCHE_WERTE);
}

CStatischeWertePosition::CStatischeWertePosition(const CString& name) : CPosition(name) {
    m_strProgramm = LoadResString(IDS_TITLE_STATISCHE_WERTE);
}

CStatischeWertePosition::CStatischeWertePosition(const CStatischeWertePosition& other)
    : CPosition(other), m_nAktuelleFlaeche(other.m_nAktuelleFlaeche),
      m_nAnzahlFlaechen(other.m_nAnzahlFlaechen), m_dB(other.m_dB), m_dEx(other.m_dEx),
      m_dEy(other.m_dEy), m_dH(other.m_dH), m_strTitel(other.m_strTitel) {
    CopyDoubleArray(m_arrB, other.m_arrB);
    CopyDoubleArray(m_arrH, other.m_arrH);
    CopyDoubleArray(m_arrEx, other.m_arrEx);
    CopyDoubleArray(m_arrEy, other.m_arrEy);
}

void CStatischeWertePosition::Serialize(CArchive& ar) {
    CPosition::Serialize(ar);
    if (ar.IsStoring()) {
        // Index and count are int in memory but LONG in the archive; the load branch reads them
        // into LONG variables before assigning them back, so both directions use the same stored
        // type.
        ar << static_cast<LONG>(m_nAktuelleFlaeche) << static_cast<LONG>(m_nAnzahlFlaechen) << m_dB
           << m_dEx << m_dEy << m_dH << m_strTitel;
        ar.WriteDoubleArray(m_arrB);
        ar.WriteDoubleArray(m_arrH);
        ar.WriteDoubleArray(m_arrEx);
        ar.WriteDoubleArray(m_arrEy);
    } else {
        LONG current, count;
        ar >> current >> count >> m_dB >> m_dEx >> m_dEy >> m_dH >> m_strTitel;
        m_nAktuelleFlaeche = current;
        m_nAnzahlFlaechen = count;
        ar.ReadDoubleArray(m_arrB);
        ar.ReadDoubleArray(m_arrH);
        ar.ReadDoubleArray(m_arrEx);
        ar.ReadDoubleArray(m_arrEy);
    }
}

CPosition* CStatischeWertePosition::Clone() const {
    return new CStatischeWertePosition(*this);
}
