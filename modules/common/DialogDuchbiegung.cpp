/*
 * Keeps the limits of one member in m_limits and mirrors them in the edits. A setter or a
 * focus-lost handler changes m_limits, derives the dependent value and then refreshes the
 * controls. When the Faktor200 option is on, its rule has the last word on factor and total
 * deflection; otherwise the one follows from the other and the span. The option lives in the
 * registry manager and is read anew each time, so pages share it.
 */
#include "modules/common/DialogDuchbiegung.h"

#include "core/Helpers.h"
#include "core/MassManager.h"
#include "core/RegistryManager.h"
#include "platform/ui/DC.h"

#include <cmath>

namespace {

constexpr unsigned IDS_UNGUELTIGER_WERT = 61447;

} // namespace

CDialogDuchbiegung::CDialogDuchbiegung(UINT templateId, CWnd* parent)
    : CEavDialog(templateId, parent) {
    MapCommand(IDC_DB_FAKTOR200, [this] { OnFaktor200(); });
    MapControl(EN_KILLFOCUS, IDC_DB_FAKTOR, [this] { OnKillFocusFactor(); });
    MapControl(EN_KILLFOCUS, IDC_DB_FGES, [this] { OnKillFocusTotal(); });
    MapControl(EN_KILLFOCUS, IDC_DB_FSCH, [this] { OnKillFocusPane(); });
}

bool CDialogDuchbiegung::Faktor200() {
    return CRegistryManager::Instance().GetFaktor200();
}

BOOL CDialogDuchbiegung::OnInitDialog() {
    CDialog::OnInitDialog();
    CString text;
    GetDlgItemText(IDC_DB_FAKTOR200, text);
    // The template's own text is put back through the wrapping, so that it fits the box as well.
    SetCheckBoxText(text);
    Refresh(false);
    return TRUE;
}

void CDialogDuchbiegung::OnCancel() {
    // The child page does not close itself; the parent gets the command as if its Cancel button
    // had been clicked.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
}

void CDialogDuchbiegung::RefreshIfOpen() {
    if (GetSafeHwnd())
        Refresh(false);
}

void CDialogDuchbiegung::SetInputs(double span, double paneDimension, double factor,
                                   double paneLimit, double totalLimit) {
    m_limits.span = span;
    m_limits.paneDimension = paneDimension;
    m_limits.factor = factor;
    m_limits.paneLimit = paneLimit;
    m_limits.totalLimit = totalLimit;
    // With the option on, the factor and total limit passed in are replaced by those of the rule.
    if (Faktor200())
        ApplyFaktor200Rule(m_limits);
    RefreshIfOpen();
}

void CDialogDuchbiegung::SetSpan(double span) {
    m_limits.span = span;
    if (Faktor200())
        ApplyFaktor200Rule(m_limits);
    else
        m_limits.totalLimit = TotalLimitFromFactor(span, m_limits.factor);
    RefreshIfOpen();
}

void CDialogDuchbiegung::SetPaneSpan(double paneDimension) {
    m_limits.paneDimension = paneDimension;
    RefreshIfOpen();
}

void CDialogDuchbiegung::SetCheckText(const CString&) {}

void CDialogDuchbiegung::SetCheckBoxText(const CString& text) {
    CWnd* box = GetDlgItem(IDC_DB_FAKTOR200);
    if (!box)
        return;
    CRect rc;
    box->GetClientRect(&rc);
    // The box and its gap take about two character heights.
    CClientDC dc(box);
    // The text must be measured in the box's own font, or the line breaks would not match what is
    // shown.
    if (box->GetFont())
        dc.SelectObject(box->GetFont());
    const int width = rc.Width() - 2 * dc.GetTextExtent(CString(L"X")).cy;
    CString wrapped, line;
    CString rest = text;
    // Old breaks are turned into blanks, so a text that was already wrapped can be wrapped again.
    rest.Replace(L"\n", L" ");
    while (!rest.IsEmpty()) {
        int blank = rest.Find(L' ');
        const CString word = blank < 0 ? rest : rest.Left(blank);
        rest = blank < 0 ? CString() : rest.Mid(blank + 1);
        const CString candidate = line.IsEmpty() ? word : line + L" " + word;
        // A word that is too wide on its own still gets a line, since an empty line takes whatever
        // comes; this also keeps a blank first line from appearing.
        if (!line.IsEmpty() && dc.GetTextExtent(candidate).cx > width) {
            wrapped += line + L"\n";
            line = word;
        } else {
            line = candidate;
        }
    }
    box->SetWindowText(wrapped + line);
}

void CDialogDuchbiegung::GetValues(double& paneLimit, double& totalLimit, double& factor) const {
    paneLimit = m_limits.paneLimit;
    totalLimit = m_limits.totalLimit;
    factor = m_limits.factor;
}

bool CDialogDuchbiegung::Validate() {
    const unsigned message = CheckDeflectionLimits(m_limits);
    if (message == 0)
        return true;
    AfxMessageBox(LoadResString(message).c_str());
    return false;
}

void CDialogDuchbiegung::Refresh(bool idle) {
    if (!GetSafeHwnd())
        return;
    const bool on = Faktor200();
    CheckDlgButton(IDC_DB_FAKTOR200, on ? 1 : 0);
    // The pane edit stays enabled, because the rule does not touch the pane limit.
    for (int id : {IDC_DB_FAKTOR, IDC_DB_FGES})
        if (CWnd* edit = GetDlgItem(id))
            edit->EnableWindow(!on);
    const CString unit = CMassManager::Instance().GetUnitText();
    SetDlgItemText(IDC_DB_UNIT_FGES, unit);
    SetDlgItemText(IDC_DB_UNIT_FSCH, unit);
    // An idle refresh must stop here, or it would overwrite a number the user is still typing.
    if (idle)
        return;
    SetDlgItemText(IDC_DB_FAKTOR, DoubleToWString(m_limits.factor).c_str());
    SetDlgItemText(IDC_DB_FGES, LengthToWString(m_limits.totalLimit).c_str());
    SetDlgItemText(IDC_DB_FSCH, LengthToWString(m_limits.paneLimit).c_str());
}

void CDialogDuchbiegung::OnFaktor200() {
    const bool on = IsDlgButtonChecked(IDC_DB_FAKTOR200) != 0;
    CRegistryManager::Instance().SetFaktor200(on ? 1 : 0);
    if (on) {
        ApplyFaktor200Rule(m_limits);
        Refresh(false);
    } else {
        // Switching the option off keeps the current numbers and merely enables the edits again.
        Refresh(true);
    }
}

void CDialogDuchbiegung::Refuse(int id, unsigned message, UINT icon) {
    // The message box takes the focus, which can fire further focus-lost handlers; the flag makes
    // them return at once instead of showing another message.
    m_bInMessage = true;
    AfxMessageBox(LoadResString(message).c_str(), icon);
    m_bInMessage = false;
    if (CWnd* edit = GetDlgItem(id))
        edit->SetFocus();
}

bool CDialogDuchbiegung::ReadEdit(int id, bool length, double& value) {
    CString text;
    GetDlgItemText(id, text);
    const bool ok =
        length ? WStringToLength(text.str(), value) : WStringToDouble(text.str(), value);
    // The parsers may accept infinity or NaN as a number, so finiteness is tested separately.
    if (!ok || !std::isfinite(value)) {
        Refuse(id, IDS_UNGUELTIGER_WERT, MB_ICONSTOP);
        return false;
    }
    return true;
}

void CDialogDuchbiegung::OnKillFocusFactor() {
    double factor = 0.0;
    if (m_bInMessage || !ReadEdit(IDC_DB_FAKTOR, false, factor))
        return;
    if (!(factor > 0.0)) {
        // Restores the last accepted number before the message, so the edit does not go on showing
        // the refused one.
        Refresh(false);
        Refuse(IDC_DB_FAKTOR, IDS_FAKTOR_UNGUELTIG, MB_ICONSTOP);
        return;
    }
    m_limits.factor = factor;
    // The typed factor does not survive when the option is on, as the rule sets it again from the
    // span.
    if (Faktor200())
        ApplyFaktor200Rule(m_limits);
    else
        m_limits.totalLimit = TotalLimitFromFactor(m_limits.span, factor);
    Refresh(false);
}

void CDialogDuchbiegung::OnKillFocusTotal() {
    double total = 0.0;
    if (m_bInMessage || !ReadEdit(IDC_DB_FGES, true, total))
        return;
    if (!(total > 1e-6)) {
        Refresh(false);
        Refuse(IDC_DB_FGES, IDS_STAB_UNGUELTIG, MB_ICONSTOP);
        return;
    }
    m_limits.totalLimit = total;
    if (Faktor200())
        ApplyFaktor200Rule(m_limits);
    else
        m_limits.factor = FactorFromTotalLimit(m_limits.span, total);
    Refresh(false);
}

void CDialogDuchbiegung::OnKillFocusPane() {
    double pane = 0.0;
    if (m_bInMessage || !ReadEdit(IDC_DB_FSCH, true, pane))
        return;
    if (!(pane > 0.0)) {
        Refresh(false);
        Refuse(IDC_DB_FSCH, IDS_SCHEIBE_UNGUELTIG, MB_OK);
        return;
    }
    m_limits.paneLimit = pane;
    // A copy with acceptable values for the other two limits, so that a message id can come from
    // the pane test alone. This is a warning: the typed limit stays in m_limits, and Validate
    // refuses it later.
    DeflectionLimits check = m_limits;
    check.totalLimit = 1.0; // only the pane limit is judged here
    check.factor = 1.0;
    if (CheckDeflectionLimits(check) != 0) {
        m_bInMessage = true;
        AfxMessageBox(LoadResString(IDS_SCHEIBE_UNGUELTIG).c_str());
        m_bInMessage = false;
    }
    Refresh(false);
}
