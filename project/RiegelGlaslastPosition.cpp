/*
 * Stores, loads and copies the input of the transom under glass load, and supplies its title and
 * profile series. Its records may carry different schemas, but the full field list is read for
 * kSchema alone.
 */
#include "project/RiegelGlaslastPosition.h"

#include "core/Helpers.h"
#include "platform/Archive.h"
#include "project/ProjectStrings.h"
#include "project/SeriesLists.h"

// VERSIONABLE_SCHEMA lets Serialize receive records of another schema instead of having the
// archive reject them. The 3 must agree with kSchema, which Serialize compares against.
IMPLEMENT_SERIAL(CRiegelGlaslastPosition, CPosition, VERSIONABLE_SCHEMA | 3)

CRiegelGlaslastPosition::CRiegelGlaslastPosition() {
    m_strProgramm = LoadResString(IDS_TITLE_RIEGEL_GLASLAST);
}

CRiegelGlaslastPosition::CRiegelGlaslastPosition(const CString& name) : CPosition(name) {
    m_strProgramm = LoadResString(IDS_TITLE_RIEGEL_GLASLAST);
    // Applies only to positions made by name; the default constructor leaves 0.0, which also
    // remains after loading an older record.
    m_dDurchbiegungRiegel = 3.0;
}

void CRiegelGlaslastPosition::Serialize(CArchive& ar) {
    CPosition::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dDachneigung << m_nSerie << m_dBreite << m_dDurchbiegungRiegel << m_dGlasstaerke
           << m_dHoehe << m_dKlotzungsabstand << m_dRiegellaenge << m_dEigenlast
           << m_nKreuzglastraeger;
    } else if (ar.GetObjectSchema() == kSchema) {
        // Records of older schemas carry other layouts: only their base record is read.
        ar >> m_dDachneigung >> m_nSerie >> m_dBreite >> m_dDurchbiegungRiegel >> m_dGlasstaerke >>
            m_dHoehe >> m_dKlotzungsabstand >> m_dRiegellaenge >> m_dEigenlast >>
            m_nKreuzglastraeger;
    }
}

CPosition* CRiegelGlaslastPosition::Clone() const {
    return new CRiegelGlaslastPosition(*this);
}

std::vector<int> CRiegelGlaslastPosition::GetSerien() const {
    return GetSeriesList(ESeriesList::RiegelGlaslast);
}
