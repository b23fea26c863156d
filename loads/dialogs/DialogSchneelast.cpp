/*
 * Lets the user give the snow load either by zone and altitude or as a typed value, and swaps the
 * two groups of controls accordingly. The program-wide model holds the state: buttons write to it
 * directly, UpdateControls draws from it, and the two text fields are taken on OK. The postal code
 * lookup sets mode, zone and lowland flag in one go.
 */
#include "loads/dialogs/DialogSchneelast.h"

#include "loads/dialogs/LoadPageControls.h"
#include "loads/dialogs/Plz.h"
#include "loads/dialogs/ZoneMaps.h"
#include "loads/SchneelastModell.h"
#include "platform/MessageBox.h"

namespace {

// The zone number is added to this id, so the five radios must stay consecutive: zone 2 is 1254.
constexpr int IDC_ZONE_FIRST = 1252; // 1252..1256: zones 0..4
constexpr int kZoneCount = 5;
constexpr int IDC_ALTITUDE = 1257;
constexpr int IDC_CHOOSE_LABEL = 1258;
constexpr int IDC_MAP = 1259;
constexpr int IDC_TYPED_LOAD = 1260;
constexpr int IDC_MODE_ZONES = 1263;
constexpr int IDC_MODE_TYPED = 1264;
constexpr int IDC_ZONE_GROUP = 1265;
constexpr int IDC_TYPED_GROUP = 1266;
constexpr int IDC_TYPED_UNIT = 1267;
constexpr int IDC_TYPED_LABEL = 1268;
constexpr int IDC_ALTITUDE_LABEL = 1269;
constexpr int IDC_ALTITUDE_UNIT = 1270;
constexpr int IDC_EXTRA_GROUP = 1271;
constexpr int IDC_LOWLAND = 1320;
constexpr int IDC_POSTAL_CODE = 1156;

// Shown in zone mode and hidden in typed mode (the zone radios come on top).
constexpr int kZoneControls[] = {IDC_ZONE_GROUP, IDC_CHOOSE_LABEL,   IDC_MAP,
                                 IDC_ALTITUDE,   IDC_ALTITUDE_LABEL, IDC_ALTITUDE_UNIT,
                                 IDC_LOWLAND,    IDC_EXTRA_GROUP};
// Shown in typed mode only.
constexpr int kTypedControls[] = {IDC_TYPED_GROUP, IDC_TYPED_LABEL, IDC_TYPED_LOAD, IDC_TYPED_UNIT};

} // namespace

// The handlers only store the choice; the idle refresh then shows it, including the switch between
// the two groups of controls.
CDialogSchneelast::CDialogSchneelast() : CDialog(IDD), m_pModel(&CSchneelastModell::Instance()) {
    for (int i = 0; i < kZoneCount; ++i)
        MapCommand(IDC_ZONE_FIRST + i, [this, i] { m_pModel->SetZone(i); });
    MapCommand(IDC_MODE_ZONES, [this] { m_pModel->SetMode(0); });
    MapCommand(IDC_MODE_TYPED, [this] { m_pModel->SetMode(1); });
    MapCommand(IDC_LOWLAND, [this] { m_pModel->SetLowland(IsDlgButtonChecked(IDC_LOWLAND) != 0); });
    MapCommand(IDC_MAP, [this] { OnMap(); });
    MapCommand(IDC_POSTAL_CODE, [this] { OnPostalCode(); });
}

BOOL CDialogSchneelast::OnInitDialog() {
    CDialog::OnInitDialog();
    // The one full refresh on opening: it fills both text fields from the model, which idle passes
    // leave alone.
    UpdateControls(false);
    return TRUE;
}

void CDialogSchneelast::UpdateControls(bool fromIdle) {
    EnablePageControl(*this, IDC_MODE_ZONES, m_pModel->IsZoneChoiceAllowed());
    // A place gives zones: offered only where the zone mode is.
    EnablePageControl(*this, IDC_POSTAL_CODE, m_pModel->IsZoneChoiceAllowed());
    // The model decides this, and it may depend on more than the stored mode, so all visibility
    // hangs on this one value.
    const bool zoneMode = m_pModel->IsZoneMode();
    for (int id : kZoneControls)
        ShowPageControl(*this, id, zoneMode);
    for (int i = 0; i < kZoneCount; ++i)
        ShowPageControl(*this, IDC_ZONE_FIRST + i, zoneMode);
    for (int id : kTypedControls)
        ShowPageControl(*this, id, !zoneMode);
    CheckPageControl(*this, IDC_MODE_ZONES, zoneMode);
    CheckPageControl(*this, IDC_MODE_TYPED, m_pModel->GetMode() == 1);
    const int32_t zone = m_pModel->GetZone();
    // A zone outside 0 to 4 leaves the radios unchanged. The test on both sides is needed because
    // the zone is signed.
    if (zone >= 0 && zone < kZoneCount)
        for (int i = 0; i < kZoneCount; ++i)
            CheckPageControl(*this, IDC_ZONE_FIRST + i, i == zone);
    CheckPageControl(*this, IDC_LOWLAND, m_pModel->GetLowland());
    // Past this point the texts are rewritten, which must not happen while the user is typing.
    if (fromIdle)
        return;
    SetPageControlText(*this, IDC_ALTITUDE, m_pModel->GetAltitudeText());
    SetPageControlText(*this, IDC_TYPED_LOAD, m_pModel->GetTypedLoadText());
}

// Hands both texts to the model whatever the mode, altitude first. A refused typed load therefore
// leaves the altitude already stored, and the focus goes to the field that was refused.
bool CDialogSchneelast::ValidateInput() {
    std::wstring error;
    if (!m_pModel->SetAltitudeText(PageControlText(*this, IDC_ALTITUDE), error)) {
        RefusePageField(*this, IDC_ALTITUDE, error);
        return false;
    }
    if (!m_pModel->SetTypedLoadText(PageControlText(*this, IDC_TYPED_LOAD), error)) {
        RefusePageField(*this, IDC_TYPED_LOAD, error);
        return false;
    }
    return true;
}

// A refusal keeps the dialog open with its message shown; the base handling is not called, so this
// is the only way OK ends it.
void CDialogSchneelast::OnOK() {
    if (ValidateInput())
        EndDialog(IDOK);
}

LRESULT CDialogSchneelast::OnKickIdle(WPARAM, LPARAM) {
    // Passing true limits the pass to visibility, enabling and check marks.
    UpdateControls(true);
    return 0;
}

void CDialogSchneelast::OnMap() {
    DWORD zone = 0;
    BYTE lowland = 0;
    // Without a result neither zone nor lowland flag is touched.
    if (!RunSchneeKarte(zone, lowland))
        return;
    m_pModel->SetZone(int32_t(zone));
    m_pModel->SetLowland(lowland != 0);
    ShowChosenZone();
}

void CDialogSchneelast::OnPostalCode() {
    // Repeats the condition that enables the button, so the mode cannot be switched to zones where
    // that choice is not allowed, even if the command arrives by another route.
    if (!m_pModel->IsZoneChoiceAllowed())
        return;
    // Only the snow zone and the lowland flag of the place are taken; the user asked for the
    // place's zone, so the dialog goes to the zone mode.
    CPlzRecord record;
    // Leaving the lookup without a place keeps the mode as well, which is why the mode is set only
    // after this check.
    if (!RunPlz(record))
        return;
    m_pModel->SetMode(0);
    // The number is taken over without conversion, so the place data must count snow zones as the
    // model does, from 0.
    m_pModel->SetZone(int32_t(record.m_nSchneeZone));
    m_pModel->SetLowland(record.m_bTiefebene != 0);
    ShowChosenZone();
}

// Shared ending of both choosers: shows the new mode, zone and lowland flag at once instead of
// waiting for the next idle pass.
void CDialogSchneelast::ShowChosenZone() {
    // The idle form is used although this is no idle pass, because the full form would also
    // rewrite the typed load.
    UpdateControls(true);
    // The typed load keeps what the user typed; it is taken only in typed mode.
    SetPageControlText(*this, IDC_ALTITUDE, m_pModel->GetAltitudeText());
}
