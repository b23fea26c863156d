/*
 * Runs the input, checking and live calculation shared by the steel profile dialogs. Control
 * values go through UpdateData and ReadControls into a temporary item, and only when CheckMosInput
 * accepts it into the working item m_pWork. Recalculate then shows the section values of m_pWork
 * and sets m_bValid, which OnPaint uses to decide whether there is a picture. The two minimum
 * searches also work on temporary items and put their result back into the controls before
 * recalculating. The source item is only read, to fill the controls at the start.
 */
#include "steel/dialogs/MontanstahlProfilDialog.h"

#include "core/Helpers.h"
#include "core/Werkstoff.h"
#include "platform/ui/DC.h"
#include "steel/dialogs/SteelDialogSupport.h"
#include "steel/GlaslastParameter.h"
#include "steel/ItemTRProfil.h"
#include "steel/MosItems.h"
#include "steel/ProfilDefinition.h"
#include "steel/SteelLists.h"

#include <cmath>

namespace {

// Lengths up to this value and required Ix values within it of zero count as not given.
constexpr double kTol = 1e-6;

CString Res(unsigned id) {
    return CString(LoadResString(id).c_str());
}

CString Num2(double value) {
    return CString(FormatDouble2(value).c_str());
}

// Null for an item without flange and web plates; callers use that to skip the plate indices.
mos::CItem* Plates(mos::IItem& item) {
    return dynamic_cast<mos::CItem*>(&item);
}

} // namespace

// Plate indices are written only if the target has plates, and the bar index only if both items
// are TR profiles; other combinations keep the target's own values.
void CopyMosDefinition(const mos::IItem& from, mos::IItem& to) {
    to.SetDepth(from.GetDepth());
    to.SetWidthIndex(from.GetWidthIndex());
    to.SetMaterial(from.GetMaterial());
    if (mos::CItem* plates = Plates(to)) {
        plates->SetFlangeIndex(from.GetFlangeIndex());
        plates->SetWebIndex(from.GetWebIndex());
    }
    to.SetArticleNumber(from.GetArticleNumber());
    const auto* trFrom = dynamic_cast<const mos::CItemTRProfil*>(&from);
    if (auto* trTo = dynamic_cast<mos::CItemTRProfil*>(&to); trFrom && trTo)
        trTo->SetBarIndex(trFrom->GetBarIndex());
}

// The working item is created from the type parameter because m_nType is declared after m_pWork
// and is therefore not yet initialised at that point.
CMontanstahlProfilDialog::CMontanstahlProfilDialog(
    UINT templateId, int type, const mos::IItem* source, const double* memberLength,
    const double* required, const GlaslastParameter* glass, bool allMaterials)
    : CEavDialog(templateId, nullptr), m_pSource(source), m_pWork(CreateMosItem(type)),
      m_pRequired(required), m_pGlass(glass), m_pMemberLength(memberLength),
      m_bAllMaterials(allMaterials), m_nType(type) {
    MapCommand(IDOK, [this] { OnOkButton(); });
    MapControl(EN_KILLFOCUS, IDC_MOS_DEPTH, [this] { OnDepthKillFocus(); });
    MapControl(CBN_SELCHANGE, IDC_MOS_FLANGE, [this] { OnInputChanged(); });
    MapControl(CBN_SELCHANGE, IDC_MOS_WEB, [this] { OnInputChanged(); });
    MapControl(CBN_SELCHANGE, IDC_MOS_BAR, [this] { OnInputChanged(); });
    MapControl(CBN_SELCHANGE, IDC_MOS_MATERIAL, [this] { OnSelchangeMaterial(); });
    // For these kinds the choice of webs depends on the view width, so a new width has to refill
    // the web list as well; for the others a recalculation is enough.
    if (GetMosKindRules(type).webList == 1)
        MapControl(CBN_SELCHANGE, IDC_MOS_VIEW_WIDTH, [this] { OnSelchangeAnsichtsbreite(); });
    else
        MapControl(CBN_SELCHANGE, IDC_MOS_VIEW_WIDTH, [this] { OnInputChanged(); });
    MapCommand(IDC_MOS_MIN_DEPTH, [this] { OnMinProfiltiefe(); });
    if (type != MOS_TR)
        MapCommand(IDC_MOS_MIN_PLATES, [this] { OnMinStege(); });
}

// The working item belongs to the dialog; items from GetItem are separate copies and are not
// affected.
CMontanstahlProfilDialog::~CMontanstahlProfilDialog() {
    if (m_pWork)
        m_pWork->Destroy();
}

// Only the TR kind attaches the bar list, which is why other code touches m_Stabdurchmesser only
// for TR items.
void CMontanstahlProfilDialog::DoDataExchange(CDataExchange* dx) {
    if (m_nType == MOS_TR)
        DDX_Control(dx, IDC_MOS_BAR, m_Stabdurchmesser);
    DDX_Control(dx, IDC_MOS_MATERIAL, m_Material);
    DDX_Control(dx, IDC_MOS_FLANGE, m_Gurt);
    DDX_Control(dx, IDC_MOS_WEB, m_Steg);
    DDX_Control(dx, IDC_MOS_VIEW_WIDTH, m_Ansichtsbreite);
    DDX_Int(dx, IDC_MOS_DEPTH, m_nDepth);
    DDX_String(dx, IDC_MOS_ARTICLE, m_strArticle);
    DDX_String(dx, IDC_MOS_IX, m_strIx);
    DDX_String(dx, IDC_MOS_IY, m_strIy);
    DDX_String(dx, IDC_MOS_WX, m_strWx);
    DDX_String(dx, IDC_MOS_IX_REQ, m_strIxReq);
    DDX_String(dx, IDC_MOS_IY_REQ, m_strIyReq);
    DDX_String(dx, IDC_MOS_WX_REQ, m_strWxReq);
    DDX_String(dx, IDC_MOS_SLENDERNESS, m_strSlenderness);
}

// The item supplies stainless or not, the web to select and, for webList 1, the width that limits
// the choice. A web index beyond the new list falls back to its first entry.
void CMontanstahlProfilDialog::FillWebList(const mos::IItem& item) {
    switch (GetMosKindRules(m_nType).webList) {
    case 1:
        FillStegCombo(m_Steg, item.IsStainless(), item.GetWebIndex(), true, item.GetWidthIndex());
        break;
    case 2:
        FillTRStegCombo(m_Steg, item.IsStainless(), item.GetWebIndex());
        break;
    default:
        FillStegCombo(m_Steg, item.IsStainless(), item.GetWebIndex(), false, item.GetWidthIndex());
        break;
    }
}

BOOL CMontanstahlProfilDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_pWork || !m_pSource)
        return TRUE;
    const mos::IItem& src = *m_pSource;
    FillAnsichtsbreiteCombo(m_Ansichtsbreite, src.GetWidthIndex());
    int mode = 0;
    // Without allMaterials the shared CWerkstoff decides: 2 lists the stainless steels, 1 the
    // other steels.
    if (!m_bAllMaterials)
        mode = CWerkstoff::GetInstance().IsEdelstahl() ? 2 : 1;
    FillMaterialCombo(m_Material, mode, src.GetMaterial());
    FillWebList(src);
    FillGurtCombo(m_Gurt, src.IsStainless(), src.GetFlangeIndex());
    if (m_nType == MOS_TR) {
        const auto* tr = dynamic_cast<const mos::CItemTRProfil*>(&src);
        FillStabdurchmesserCombo(m_Stabdurchmesser, tr ? tr->GetBarIndex() : 0);
    }
    // Drops any fraction, as the field holds whole numbers: 120.7 is shown as 120.
    m_nDepth = static_cast<int>(src.GetDepth());
    m_strArticle = src.GetArticleNumber().c_str();
    if (m_pRequired) {
        m_strIxReq = Num2(m_pRequired[0]);
        m_strWxReq = Num2(m_pRequired[1]);
    } else {
        // Both searches need required values, so their buttons disappear when there are none.
        if (CWnd* b = GetDlgItem(IDC_MOS_MIN_DEPTH))
            b->ShowWindow(SW_HIDE);
        if (CWnd* b = GetDlgItem(IDC_MOS_MIN_PLATES))
            b->ShowWindow(SW_HIDE);
    }
    // Must come before Recalculate, which reads the controls back into the members and would
    // otherwise replace the source's depth and article number.
    UpdateData(FALSE);
    Recalculate();
    return TRUE;
}

// Depth and article number come from the members, so UpdateData(TRUE) must have run before; the
// lists are read directly. The material is the entry's item data, whereas width, plates and bar
// are list positions.
void CMontanstahlProfilDialog::ReadControls(mos::IItem& item) const {
    item.SetDepth(m_nDepth);
    item.SetMaterial(GetComboSelData(m_Material));
    item.SetWidthIndex(GetComboSel(m_Ansichtsbreite));
    if (mos::CItem* plates = Plates(item)) {
        plates->SetFlangeIndex(GetComboSel(m_Gurt));
        plates->SetWebIndex(GetComboSel(m_Steg));
    }
    if (auto* tr = dynamic_cast<mos::CItemTRProfil*>(&item))
        tr->SetBarIndex(GetComboSel(m_Stabdurchmesser));
    item.SetArticleNumber(m_strArticle.str());
}

bool CMontanstahlProfilDialog::CheckInput(CString& message) {
    // Checking a temporary item leaves m_pWork with its last accepted values when the input fails.
    mos::IItem* temp = CreateMosItem(m_nType);
    if (!temp)
        return false;
    ReadControls(*temp);
    // Zero means passed; any other value is the string id of the message.
    const unsigned failed = CheckMosInput(*temp);
    temp->Destroy();
    if (failed) {
        message = Res(failed);
        return false;
    }
    ReadControls(*m_pWork);
    return true;
}

void CMontanstahlProfilDialog::ShowFailure(const CString& message) {
    if (!message.IsEmpty())
        AfxMessageBox(message.GetString(), MB_OK);
    // Writes just the result fields. UpdateData(FALSE) would rewrite every exchanged field,
    // including the one the user is still correcting.
    for (int id : {IDC_MOS_IX, IDC_MOS_IY, IDC_MOS_WX, IDC_MOS_SLENDERNESS})
        SetDlgItemText(id, L"-");
    // Keeps the members in step, so that a later UpdateData(FALSE) does not bring old results
    // back.
    m_strIx = m_strIy = m_strWx = m_strSlenderness = L"-";
    RedrawPictureControl(this);
}

void CMontanstahlProfilDialog::Recalculate() {
    // Cleared before anything can fail, so a repaint after a failed check shows no picture of the
    // earlier profile.
    m_bValid = 0;
    if (m_bClosing || m_bRecalculating || !m_pWork)
        return;
    m_bRecalculating = true;
    // Clears the flag on every return path below; left set, it would block all later
    // recalculations.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_bRecalculating};
    if (!UpdateData(TRUE)) {
        ShowFailure(CString());
        return;
    }
    CString message;
    if (!CheckInput(message)) {
        ShowFailure(message);
        return;
    }
    ReadControls(*m_pWork);
    m_strIx = Num2(m_pWork->GetIx());
    m_strIy = Num2(m_pWork->GetIy());
    m_strWx = Num2(m_pWork->GetWx());
    // The profile's own area is part of the load, so the required Iy changes with each input: an
    // area of 50 gives q = 0.395.
    if (m_pGlass) {
        const double q = m_pWork->GetArea() * 0.0079;
        m_strIyReq = Num2(CalcSingleSpanRequiredI(m_pGlass, q) + m_pGlass->PointLoadTerm());
    }
    const double length = m_pMemberLength ? *m_pMemberLength : 0.0;
    m_strSlenderness = length > kTol ? Num2(m_pWork->GetSlenderness(length)) : CString(L"-");
    // Set before the redraw because OnPaint reads it.
    m_bValid = 1;
    UpdateData(FALSE);
    RedrawPictureControl(this);
}

void CMontanstahlProfilDialog::OnDepthKillFocus() {
    // Leaving the field for "Abbrechen" is no input to check.
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (cancel && CWnd::GetFocus() == cancel)
        return;
    Recalculate();
}

void CMontanstahlProfilDialog::OnOkButton() {
    CWnd* ok = GetDlgItem(IDOK);
    // IDOK can also arrive from the Enter key while another control has the focus. That case goes
    // to CEavDialog::OnOK; the check and OnNext below belong to a press of the button itself.
    if (!ok || CWnd::GetFocus() != ok) {
        CEavDialog::OnOK();
        return;
    }
    if (!UpdateData(TRUE))
        return;
    CString message;
    if (!CheckInput(message)) {
        AfxMessageBox(message.GetString(), MB_OK | MB_ICONSTOP);
        GotoDlgCtrl(GetDlgItem(IDC_MOS_DEPTH));
        return;
    }
    CEavDialog::OnNext();
}

void CMontanstahlProfilDialog::OnCancel() {
    // Set before closing, so that a focus change during the close finds Recalculate returning at
    // once instead of showing a message.
    m_bClosing = 1;
    CDialog::OnCancel();
}

// Recalculate comes first because it passes an accepted material to m_pWork, and the plate lists
// are then filled for that item. Refilling can move the selections, so the values are calculated
// again, but only after a silent check, which avoids a second message.
void CMontanstahlProfilDialog::OnSelchangeMaterial() {
    Recalculate();
    FillWebList(*m_pWork);
    FillGurtCombo(m_Gurt, m_pWork->IsStainless(), m_pWork->GetFlangeIndex());
    CString ignored;
    if (CheckInput(ignored))
        Recalculate();
}

// The new width has to reach m_pWork through Recalculate before the web list is filled from that
// item.
void CMontanstahlProfilDialog::OnSelchangeAnsichtsbreite() {
    Recalculate();
    FillWebList(*m_pWork);
}

// A null array and a required Ix of 0.0 both count as not given.
bool CMontanstahlProfilDialog::RequiredIxGiven() const {
    return m_pRequired && std::fabs(m_pRequired[0]) > kTol;
}

void CMontanstahlProfilDialog::OnMinProfiltiefe() {
    if (!UpdateData(TRUE))
        return;
    if (!RequiredIxGiven()) {
        AfxMessageBox(Res(IDS_MOS_NOT_OPTIMISED).GetString(), MB_OK);
        return;
    }
    CString message;
    if (!CheckInput(message)) {
        AfxMessageBox(message.GetString(), MB_OK);
        return;
    }
    // The search changes this item, so a failed search leaves controls and working item as they
    // were.
    mos::IItem* temp = CreateMosItem(m_nType);
    ReadControls(*temp);
    const bool found = FindMinDepth({m_pRequired[0], m_pRequired[1]}, *temp);
    // Read before Destroy, since the item holds the only copy of the result.
    const int depth = static_cast<int>(temp->GetDepth());
    temp->Destroy();
    if (!found) {
        AfxMessageBox(Res(IDS_MOS_NO_DEPTH).GetString(), MB_OK);
        return;
    }
    // The depth goes through the control because Recalculate starts by reading the controls.
    m_nDepth = depth;
    UpdateData(FALSE);
    Recalculate();
    AfxMessageBox(Res(IDS_MOS_DEPTH_FOUND).GetString(), MB_OK);
}

void CMontanstahlProfilDialog::OnMinStege() {
    if (!UpdateData(TRUE))
        return;
    if (!RequiredIxGiven()) {
        AfxMessageBox(Res(IDS_MOS_NOT_OPTIMISED).GetString(), MB_OK);
        return;
    }
    CString message;
    if (!CheckInput(message)) {
        AfxMessageBox(message.GetString(), MB_OK);
        return;
    }
    mos::IItem* temp = CreateMosItem(m_nType);
    ReadControls(*temp);
    const bool found = FindMinStegIndex({m_pRequired[0], m_pRequired[1]}, *temp);
    if (found) {
        // The new selections carry the result: Recalculate reads the plates from these lists, so
        // they must be filled while temp still exists.
        FillWebList(*temp);
        FillGurtCombo(m_Gurt, temp->IsStainless(), temp->GetFlangeIndex());
    }
    temp->Destroy();
    if (!found) {
        AfxMessageBox(Res(IDS_MOS_NO_PLATES).GetString(), MB_OK);
        return;
    }
    UpdateData(FALSE);
    Recalculate();
    AfxMessageBox(Res(IDS_MOS_PLATES_FOUND).GetString(), MB_OK);
}

void CMontanstahlProfilDialog::OnPaint() {
    CPaintDC dc(this);
    // A null item makes the frame show its text in place of a picture.
    PaintSteelPictureFrame(dc, PictureControlRect(this), m_bValid ? m_pWork : nullptr);
}

mos::IItem* CMontanstahlProfilDialog::GetItem() const {
    mos::IItem* item = CreateMosItem(m_nType);
    if (item && m_pWork)
        CopyMosDefinition(*m_pWork, *item);
    return item;
}
