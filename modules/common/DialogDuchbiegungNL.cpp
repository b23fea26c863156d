/*
 * Derives the pane limit from each new pane dimension: 2 m gives 1.0 cm, 4 m the capped 1.5 cm.
 */
#include "modules/common/DialogDuchbiegungNL.h"

CDialogDuchbiegungNL::CDialogDuchbiegungNL(CWnd* parent)
    : CDialogDuchbiegung(IDD_DURCHBIEGUNG_NL, parent) {}

void CDialogDuchbiegungNL::SetPaneSpan(double paneDimension) {
    m_limits.paneDimension = paneDimension;
    m_limits.paneLimit = DutchPaneLimit(paneDimension);
    RefreshIfOpen();
}
