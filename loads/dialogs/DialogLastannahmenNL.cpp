/*
 * Connects the Dutch wind page to its model. Radios and the check box write to the model at once
 * and are redrawn from it by the next UpdateControls, whereas the typed fields reach it only
 * through Validate. The owning dialog calls both, refreshing on idle without touching the texts.
 */
#include "loads/dialogs/DialogLastannahmenNL.h"

#include "loads/dialogs/LoadPageControls.h"
#include "loads/dialogs/ZoneMaps.h"
#include "loads/LastannahmenNLModell.h"

namespace {

constexpr int IDC_H = 1100;
constexpr int IDC_B = 1101;
constexpr int IDC_T = 1102;
constexpr int IDC_R = 1104;
constexpr int IDC_MAP = 1105;
constexpr int IDC_Z = 1106;
// The ids must stay consecutive, since handlers and checks add the area number: area 2 is 1196.
constexpr int IDC_AREA_FIRST = 1194; // 1194..1196: wind areas 0..2
constexpr int IDC_BUILT_UP = 1360;

} // namespace

CDialogLastannahmenNL::CDialogLastannahmenNL(CLastannahmenNLModell* model)
    : CEavDialog(IDD), m_pModel(model) {
    // Each handler keeps its own copy of i; a reference would point to a loop variable that no
    // longer exists when the button is clicked.
    for (int i = 0; i < 3; ++i)
        MapCommand(IDC_AREA_FIRST + i, [this, i] { m_pModel->SetArea(uint32_t(i)); });
    // The check box is not automatic: the next refresh shows the new state.
    MapCommand(IDC_BUILT_UP, [this] { m_pModel->SetBuiltUp(!m_pModel->GetBuiltUp()); });
    MapCommand(IDC_MAP, [this] { OnMap(); });
}

void CDialogLastannahmenNL::UpdateControls(bool idle) {
    const uint32_t area = m_pModel->GetArea();
    // An area outside 0 to 2 changes no radio, so the previous check marks remain.
    if (area < 3)
        for (int i = 0; i < 3; ++i)
            CheckPageControl(*this, IDC_AREA_FIRST + i, uint32_t(i) == area);
    CheckPageControl(*this, IDC_BUILT_UP, m_pModel->GetBuiltUp());
    // Enabling follows the model on every pass, idle ones included, so a change of the model shows
    // without a separate notification.
    const bool facade = m_pModel->IsFacade();
    EnablePageControl(*this, IDC_R, m_pModel->IsPositionEnabled());
    EnablePageControl(*this, IDC_T, facade);
    EnablePageControl(*this, IDC_B, facade);
    EnablePageControl(*this, IDC_H, facade);
    // From here on the edit fields would be overwritten, which on an idle pass would destroy what
    // is being typed.
    if (idle)
        return;
    SetPageControlText(*this, IDC_H, m_pModel->GetHText());
    SetPageControlText(*this, IDC_B, m_pModel->GetBText());
    SetPageControlText(*this, IDC_T, m_pModel->GetTText());
    SetPageControlText(*this, IDC_R, m_pModel->GetRText());
    SetPageControlText(*this, IDC_Z, m_pModel->GetZText());
}

bool CDialogLastannahmenNL::Validate() {
    using Setter = bool (CLastannahmenNLModell::*)(const std::wstring&, std::wstring&);
    // Pairs a control with the model setter that parses and checks its text. A positionOnly row is
    // skipped while the model has the position disabled, so leftover text there cannot block the
    // confirmation.
    struct Field {
        int id;
        Setter set;
        bool positionOnly;
    };
    // r is held against the b, and z against the h, taken just before.
    static const Field kFields[] = {
        {IDC_H, &CLastannahmenNLModell::SetHText, false},
        {IDC_B, &CLastannahmenNLModell::SetBText, false},
        {IDC_T, &CLastannahmenNLModell::SetTText, true},
        {IDC_R, &CLastannahmenNLModell::SetRText, true},
        {IDC_Z, &CLastannahmenNLModell::SetZText, false},
    };
    for (const Field& f : kFields) {
        if (f.positionOnly && !m_pModel->IsPositionEnabled())
            continue;
        std::wstring error;
        // Calls the setter through the member pointer; the setter supplies the error text shown at
        // the field. Rows accepted before a refusal stay in the model.
        if (!(m_pModel->*f.set)(PageControlText(*this, f.id), error)) {
            RefusePageField(*this, f.id, error);
            return false;
        }
    }
    return true;
}

// Passes cancel on as a button click, so the parent dialog closes rather than just this page.
void CDialogLastannahmenNL::OnCancel() {
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
}

void CDialogLastannahmenNL::OnMap() {
    DWORD area = 0;
    // The model changes only on a true result; otherwise the area stays as it was.
    if (RunKarteWindNL(area))
        m_pModel->SetArea(area);
}
