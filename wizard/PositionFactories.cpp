/*
 * Builds the table that turns a module title into a way to make a new position. Most entries come
 * from AddFactory and differ only in title and position class; the vertical facade has its own
 * function because it also fixes the pitch. Titles are loaded when the table is made, while the
 * current project is fetched each time create is called.
 */
#include "wizard/PositionFactories.h"

#include "core/Helpers.h"
#include "project/ArdolitPosition.h"
#include "project/Auftrag.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/LamellePosition.h"
#include "project/ProjectStrings.h"
#include "project/RiegelGlaslastPosition.h"
#include "project/SchraegdachPosition.h"
#include "project/StatischeWertePosition.h"
#include "project/WaermedehnungPosition.h"
#include "project/ZweifeldtraegerLFPosition.h"
#include "project/ZweifeldtraegerPosition.h"

#include <cmath>

namespace {

constexpr unsigned IDS_TITLE_RIEGEL_VERTIKALFASSADE = 33658;

template <class T> void AddFactory(PositionFactoryTable& table, unsigned titleId) {
    PositionFactory f;
    // A temporary position is made only to read its program title.
    f.programTitle = T().m_strProgramm.str();
    f.create = [](const CString& name) {
        GetCurrentAuftrag().SetCurrentPosition(new T(name), true);
    };
    table[LoadResString(titleId)] = std::move(f);
}

// The glass-load transom of a vertical facade: pitch 90 degrees.
void CreateRiegelVertikalfassade(const CString& name) {
    CAuftrag& auftrag = GetCurrentAuftrag();
    auftrag.SetCurrentPosition(new CRiegelGlaslastPosition(name), true);
    auto* p = static_cast<CRiegelGlaslastPosition*>(auftrag.GetCurrentPosition());
    // A pitch within 1e-5 of 90 is left alone: 90.000001 stays, 45 becomes 90. Written as a
    // negated less-than, the test also catches NaN. The modified flag is set here only when the
    // pitch is replaced.
    if (!(std::fabs(p->m_dDachneigung - 90.0) < 1e-5)) {
        p->m_dDachneigung = 90.0;
        p->m_bModified = true;
    }
}

} // namespace

PositionFactoryTable MakePositionFactoryTable() {
    PositionFactoryTable table;
    AddFactory<CPfostenFTWindsoganprallPosition>(table, IDS_TITLE_PFOSTEN_FT);
    AddFactory<CRiegelFTWindsoganprallPosition>(table, IDS_TITLE_RIEGEL_FT);
    AddFactory<CPfostenLFWindsoganprallPosition>(table, IDS_TITLE_PFOSTEN_LF);
    AddFactory<CRiegelLFWindsoganprallPosition>(table, IDS_TITLE_RIEGEL_LF);
    AddFactory<CRiegelGlaslastPosition>(table, IDS_TITLE_RIEGEL_GLASLAST);
    PositionFactory vertical;
    // Same class and program title as the entry above, so the table key tells the two apart.
    vertical.programTitle = CRiegelGlaslastPosition().m_strProgramm.str();
    vertical.create = CreateRiegelVertikalfassade;
    table[LoadResString(IDS_TITLE_RIEGEL_VERTIKALFASSADE)] = std::move(vertical);
    AddFactory<CZweifeldtraegerWinsogAnprallPosition>(table, IDS_TITLE_ZWEIFELD_WINSOG_ANPRALL);
    AddFactory<CStatischeWertePosition>(table, IDS_TITLE_STATISCHE_WERTE);
    AddFactory<CZweifeldtraegerLFPosition>(table, IDS_TITLE_ZWEIFELD_LF);
    AddFactory<CSchraegdachPosition>(table, IDS_TITLE_SCHRAEGDACH);
    AddFactory<CWaermedehnungPosition>(table, IDS_TITLE_WAERMEDEHNUNG);
    AddFactory<CLamellePosition>(table, IDS_TITLE_LAMELLE);
    AddFactory<CArdolitPosition>(table, IDS_TITLE_ARDOLIT);
    return table;
}
