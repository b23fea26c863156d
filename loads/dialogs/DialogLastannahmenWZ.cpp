/*
 * Connects the German wind page to its model. Buttons store their choice at once, and the next
 * UpdateControls derives check marks, enabling and visibility from the model, so handlers need not
 * refresh anything themselves. Typed fields move the other way only when Validate runs, in an
 * order that lets later setters rely on earlier values. The postal code lookup is a second way to
 * set the wind zone.
 */
#include "loads/dialogs/DialogLastannahmenWZ.h"

#include "loads/dialogs/InfoPictures.h"
#include "loads/dialogs/LoadPageControls.h"
#include "loads/dialogs/Plz.h"
#include "loads/dialogs/ZoneMaps.h"
#include "loads/LastannahmenWZModell.h"

namespace {

constexpr int IDC_H = 1100;
constexpr int IDC_B = 1101;
constexpr int IDC_T = 1102;
constexpr int IDC_ALTITUDE = 1103;
constexpr int IDC_R = 1104;
constexpr int IDC_MAP = 1105;
constexpr int IDC_Z = 1106;
constexpr int IDC_POSTAL_CODE = 1156;
// Zone and terrain ids must each stay consecutive, because the number is added to the first id:
// zone 3 is 1197 and terrain 2 is 1201.
constexpr int IDC_ZONE_FIRST = 1194;    // 1194..1197: wind zones 0..3
constexpr int IDC_TERRAIN_FIRST = 1199; // 1199..1201: terrains 0..2
// These two are also used as a run of radios, with shape 0 for rectangular and 1 for round.
constexpr int IDC_PLAN_RECTANGULAR = 1208;
constexpr int IDC_PLAN_ROUND = 1209;
constexpr int IDC_ALTITUDE_ON = 1211;
constexpr int IDC_ALTITUDE_UNIT = 1216;
constexpr int IDC_DEFINITIONS = 1314;

// Labels, units and edits of the building rows, shown for a facade element only.
constexpr int kFacadeRows[] = {1217, 1218, 1219,  1220,  1261,  1222, 1223,
                               1224, 1225, IDC_H, IDC_B, IDC_T, IDC_R};

// Checks the radio of value among count radios from first; another value changes nothing.
void CheckRadioOf(CWnd& page, int first, int count, uint32_t value) {
    // Zone 2 of 4 from 1194 checks 1196 and clears 1194, 1195 and 1197. A value of 4 or more
    // returns here and leaves the old marks.
    if (value >= uint32_t(count))
        return;
    for (int i = 0; i < count; ++i)
        CheckPageControl(page, first + i, uint32_t(i) == value);
}

} // namespace

CDialogLastannahmenWZ::CDialogLastannahmenWZ(CLastannahmenWZModell* model)
    : CEavDialog(IDD), m_pModel(model) {
    // The handlers capture i by value, as they run long after the loop has ended.
    for (int i = 0; i < 4; ++i)
        MapCommand(IDC_ZONE_FIRST + i, [this, i] { m_pModel->SetWindZone(uint32_t(i)); });
    for (int i = 0; i < 3; ++i)
        MapCommand(IDC_TERRAIN_FIRST + i, [this, i] { m_pModel->SetTerrain(uint32_t(i)); });
    MapCommand(IDC_PLAN_RECTANGULAR, [this] { m_pModel->SetPlanShape(0); });
    MapCommand(IDC_PLAN_ROUND, [this] { m_pModel->SetPlanShape(1); });
    // Takes the state from the check box itself, so the box must already show the new state when
    // the command arrives.
    MapCommand(IDC_ALTITUDE_ON,
               [this] { m_pModel->SetAltitudeOn(IsDlgButtonChecked(IDC_ALTITUDE_ON) != 0); });
    MapCommand(IDC_MAP, [this] { OnMap(); });
    MapCommand(IDC_POSTAL_CODE, [this] { OnPostalCode(); });
    MapCommand(IDC_DEFINITIONS, [this] { OnDefinitions(); });
}

// Besides drawing, this can change the model: without a facade the plan shape is reset.
void CDialogLastannahmenWZ::UpdateControls(bool idle) {
    const bool facade = m_pModel->IsFacade();
    for (int id : kFacadeRows)
        ShowPageControl(*this, id, facade);
    const bool altitudeOn = m_pModel->GetAltitudeOn();
    // The altitude field and its unit appear together, and only while the altitude option is on.
    ShowPageControl(*this, IDC_ALTITUDE, altitudeOn);
    ShowPageControl(*this, IDC_ALTITUDE_UNIT, altitudeOn);
    const bool rectangular = m_pModel->IsRectangular();
    EnablePageControl(*this, IDC_T, rectangular);
    EnablePageControl(*this, IDC_R, rectangular);
    EnablePageControl(*this, IDC_PLAN_ROUND, facade);
    // The round plan is not available without a facade, so a stored round shape goes back to 0
    // before the radios are checked from it.
    if (!facade)
        m_pModel->SetPlanShape(0);
    CheckRadioOf(*this, IDC_PLAN_RECTANGULAR, 2, m_pModel->GetPlanShape());
    CheckRadioOf(*this, IDC_ZONE_FIRST, 4, m_pModel->GetWindZone());
    CheckRadioOf(*this, IDC_TERRAIN_FIRST, 3, m_pModel->GetTerrain());
    CheckPageControl(*this, IDC_ALTITUDE_ON, altitudeOn);
    // Idle passes stop here; the texts below would replace what the user is typing.
    if (idle)
        return;
    SetPageControlText(*this, IDC_ALTITUDE, m_pModel->GetAltitudeText());
    SetPageControlText(*this, IDC_H, m_pModel->GetHText());
    SetPageControlText(*this, IDC_B, m_pModel->GetBText());
    SetPageControlText(*this, IDC_T, m_pModel->GetTText());
    SetPageControlText(*this, IDC_R, m_pModel->GetRText());
    SetPageControlText(*this, IDC_Z, m_pModel->GetZText());
}

bool CDialogLastannahmenWZ::Validate() {
    using Setter = bool (CLastannahmenWZModell::*)(const std::wstring&, std::wstring&);
    // Pairs each control with the model setter for its text. The array order is the order of
    // taking, so moving a row changes which values the later checks see.
    struct Field {
        int id;
        Setter set;
        bool rectangularOnly;
    };
    // r is held against the b, and z against the h, taken just before.
    static const Field kFields[] = {
        {IDC_H, &CLastannahmenWZModell::SetHText, false},
        {IDC_B, &CLastannahmenWZModell::SetBText, false},
        {IDC_T, &CLastannahmenWZModell::SetTText, true},
        {IDC_R, &CLastannahmenWZModell::SetRText, true},
        {IDC_Z, &CLastannahmenWZModell::SetZText, false},
        {IDC_ALTITUDE, &CLastannahmenWZModell::SetAltitudeText, false},
    };
    for (const Field& f : kFields) {
        // Depth and position are left out for a round plan, where their fields are disabled. The
        // other rows are read whether or not their controls are visible.
        if (f.rectangularOnly && !m_pModel->IsRectangular())
            continue;
        std::wstring error;
        // The first refused field ends the pass with its message. Values accepted before it remain
        // in the model, and the next attempt takes every row again.
        if (!(m_pModel->*f.set)(PageControlText(*this, f.id), error)) {
            RefusePageField(*this, f.id, error);
            return false;
        }
    }
    return true;
}

// The page cannot close the dialog itself, so it sends the parent the command of a clicked cancel
// button.
void CDialogLastannahmenWZ::OnCancel() {
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
}

void CDialogLastannahmenWZ::OnMap() {
    DWORD zone = 0;
    // A false result leaves the stored zone alone.
    if (RunKarteWindDE(zone))
        m_pModel->SetWindZone(zone);
}

void CDialogLastannahmenWZ::OnPostalCode() {
    CPlzRecord record;
    // Only the wind zone of the chosen place is used; altitude and terrain stay as entered. The
    // number is passed on unchanged, so place data and model must count zones alike, and the radio
    // follows with the next refresh.
    if (RunPlz(record))
        m_pModel->SetWindZone(record.m_nWindZone);
}

void CDialogLastannahmenWZ::OnDefinitions() {
    RunDialogInfo2();
}
