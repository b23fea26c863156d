/*
 * Runs the choice between no wind load, the country's rule and directly entered values, and shows
 * the matching child page in one shared place. The mode and the country live in the program-wide
 * selection object, and each page works on its own program-wide model, so the dialog itself holds
 * no input. Every refresh goes through UpdateControls, which derives the radios and the visible
 * page from the selection. Confirming first lets the active page store its fields and then
 * test-evaluates the stored data; only when both succeed does the dialog end.
 */
#include "loads/dialogs/DialogLastAnnahmen.h"

#include "core/Helpers.h"
#include "loads/dialogs/InfoPictures.h"
#include "loads/dialogs/Lastannahmen.h"
#include "loads/dialogs/LoadPageControls.h"
#include "loads/LastannahmenAuswahl.h"
#include "loads/LastannahmenBwModell.h"
#include "loads/LastannahmenNLModell.h"
#include "loads/LastannahmenWZModell.h"
#include "loads/LastDat.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatNL.h"
#include "loads/LoadDialogStrings.h"
#include "platform/ui/Rect.h"

namespace {

constexpr int IDC_MODE_NONE = 1203;
constexpr int IDC_MODE_COUNTRY = 1198;
constexpr int IDC_MODE_SPECIFIED = 1202;
constexpr int IDC_WIND_INFO = 1313;
constexpr int IDC_PLACEHOLDER = 1359;
constexpr int IDC_CONFIRM = 1319;
// Belongs to the country pages, not to this dialog: both the German and the Dutch page use 1106
// for their z field.
constexpr int IDC_Z = 1106;

// Indexed by the mode number, so the order must match it: mode 1 checks IDC_MODE_COUNTRY. The ids
// themselves are not consecutive.
constexpr int kModeRadios[] = {IDC_MODE_NONE, IDC_MODE_COUNTRY, IDC_MODE_SPECIFIED};

void ShowPage(CWnd& page, bool show) {
    // Only the page of the current country is created, and creation can fail, so a page without a
    // window is skipped.
    if (!page.IsWindow())
        return;
    // A hidden page is disabled too, so its controls cannot take input while another mode is
    // active.
    page.EnableWindow(show ? TRUE : FALSE);
    page.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Creates the child page and moves it to the place, keeping its size and z-order.
void PlacePage(CDialog& page, UINT templateId, CWnd* parent, const CPoint& at) {
    if (!page.Create(templateId, parent))
        return;
    // The two zeros are no size: SWP_NOSIZE makes the call ignore them.
    page.SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
}

} // namespace

// The pages receive their models here, but their windows are created only in OnInitDialog. The
// handlers capture this, so the dialog must stay at its address while they can run.
CDialogLastAnnahmen::CDialogLastAnnahmen()
    : CEavDialog(IDD), m_pageBw(&CLastannahmenBwModell::Instance()),
      m_pageWZ(&CLastannahmenWZModell::Instance()), m_pageNL(&CLastannahmenNLModell::Instance()),
      m_pAuswahl(&CLastannahmenAuswahl::Instance()) {
    MapCommand(IDC_MODE_NONE, [this] { OnMode(la::kTypeNone); });
    MapCommand(IDC_MODE_COUNTRY, [this] { OnMode(la::kTypeCountry); });
    MapCommand(IDC_MODE_SPECIFIED, [this] { OnMode(la::kTypeSpecified); });
    MapCommand(IDC_CONFIRM, [this] { OnConfirm(); });
    MapCommand(IDC_WIND_INFO, [this] { OnWindInfo(); });
}

BOOL CDialogLastAnnahmen::OnInitDialog() {
    // The plain dialog initialisation: the caption stays "Lastannahmen".
    CDialog::OnInitDialog();
    CPoint at(0, 0);
    if (CWnd* placeholder = GetDlgItem(IDC_PLACEHOLDER)) {
        CRect r;
        placeholder->GetWindowRect(&r);
        // A child window is positioned in its parent's client coordinates, while GetWindowRect
        // gives screen coordinates. Without a placeholder the pages go to the client origin.
        ScreenToClient(&r);
        at = r.TopLeft();
    }
    // The page for entered values is needed in every country; of the country pages at most one is
    // created, and an area other than the two leaves none.
    PlacePage(m_pageBw, DialogLastannahmenBw::IDD, this, at);
    const uint32_t area = m_pAuswahl->GetArea();
    if (area == la::kCountryDE)
        PlacePage(m_pageWZ, CDialogLastannahmenWZ::IDD, this, at);
    else if (area == la::kCountryNL)
        PlacePage(m_pageNL, CDialogLastannahmenNL::IDD, this, at);
    SetPageControlText(*this, IDC_MODE_COUNTRY, m_pAuswahl->GetStandardText());
    ShowPageControl(*this, IDC_WIND_INFO, m_pAuswahl->IsGerman());
    // Must follow the creation of the pages, since it shows the active one and fills its fields.
    UpdateControls(false);
    return TRUE;
}

// Decides by area alone, so the returned page may still have no window; ShowPage checks that.
CEavDialog* CDialogLastAnnahmen::CountryPage() {
    switch (m_pAuswahl->GetArea()) {
    case la::kCountryDE:
        return &m_pageWZ;
    case la::kCountryNL:
        return &m_pageNL;
    default:
        return nullptr;
    }
}

void CDialogLastAnnahmen::UpdateControls(bool idle) {
    const uint32_t mode = m_pAuswahl->GetMode();
    // A mode outside 0 to 2 leaves the radios as they are.
    if (mode < 3)
        for (uint32_t i = 0; i < 3; ++i)
            CheckPageControl(*this, kModeRadios[i], i == mode);
    ShowPage(m_pageBw, m_pAuswahl->IsSpecified());
    if (CEavDialog* page = CountryPage())
        ShowPage(*page, m_pAuswahl->IsCountryRule());
    // Only the page in use is refreshed. The others catch up when their mode is chosen, because
    // OnMode refreshes with the field texts included.
    if (m_pAuswahl->IsCountryRule()) {
        if (m_pAuswahl->GetArea() == la::kCountryDE && m_pageWZ.IsWindow())
            m_pageWZ.UpdateControls(idle);
        else if (m_pAuswahl->GetArea() == la::kCountryNL && m_pageNL.IsWindow())
            m_pageNL.UpdateControls(idle);
    } else if (m_pAuswahl->IsSpecified() && m_pageBw.IsWindow()) {
        m_pageBw.UpdateControls(idle);
    }
}

// Only the page of the active mode is asked, so unfinished text on a hidden page cannot hold up
// the confirmation. Mode none, or a country without a page, has nothing to take and passes.
bool CDialogLastAnnahmen::Validate() {
    if (m_pAuswahl->IsSpecified())
        return m_pageBw.Validate();
    if (m_pAuswahl->IsCountryRule()) {
        if (m_pAuswahl->GetArea() == la::kCountryDE)
            return m_pageWZ.Validate();
        if (m_pAuswahl->GetArea() == la::kCountryNL)
            return m_pageNL.Validate();
    }
    return true;
}

// Reads the models rather than the fields, so it has to run after Validate has stored the input.
bool CDialogLastAnnahmen::CheckEvaluation() {
    if (!m_pAuswahl->IsCountryRule())
        return true;
    if (m_pAuswahl->GetArea() == la::kCountryGB) {
        // The British rule holds no wind values: taken, it would mean no wind load at all.
        RefusePageField(*this, IDC_MODE_SPECIFIED, LoadResString(IDS_LD_BRITISH_NO_DATA));
        return false;
    }
    const la::ILastDat* data = nullptr;
    // Just a start value; both countries with a page replace it with the element kind of their
    // model.
    uint32_t kind = kElementFacade;
    CEavDialog* page = CountryPage();
    if (m_pAuswahl->GetArea() == la::kCountryDE) {
        data = m_pageWZ.GetModel()->GetData();
        kind = m_pageWZ.GetModel()->GetElementKind();
    } else if (m_pAuswahl->GetArea() == la::kCountryNL) {
        data = m_pageNL.GetModel()->GetData();
        kind = m_pageNL.GetModel()->GetElementKind();
    }
    // A country with neither data nor a page has nothing to evaluate here and is accepted.
    if (!data || !page)
        return true;
    std::wstring error;
    if (CheckCountryRuleEvaluates(m_pAuswahl->GetArea(), *data, kind, error))
        return true;
    // The reason is reported at the z field of the country page, whichever input led to it.
    RefusePageField(*page, IDC_Z, error);
    return false;
}

void CDialogLastAnnahmen::OnMode(uint32_t mode) {
    m_pAuswahl->SetMode(mode);
    UpdateControls(false);
}

void CDialogLastAnnahmen::OnConfirm() {
    // The order matters: a refused field stops the chain before the evaluation sees data that is
    // only partly updated, and the dialog stays open.
    if (Validate() && CheckEvaluation())
        EndDialog(IDOK);
}

void CDialogLastAnnahmen::OnWindInfo() {
    RunDialogInfo();
}

LRESULT CDialogLastAnnahmen::OnKickIdle(WPARAM, LPARAM) {
    // Runs while the dialog is idle, so model changes made by the page handlers become visible
    // without each handler refreshing the page.
    UpdateControls(true);
    return 0;
}
