/*
 * Creates a new project file from the header typed into the dialog. OnOKAction takes over the
 * fields, settles the project number, refuses a name that is already taken, and fills empty texts
 * with defaults. Only then does it empty the current project, copy the header into it and write it
 * through WriteCurrentAuftrag, because that function saves the current project object and not the
 * dialog's fields. Each failed step returns early and leaves the dialog open for another try.
 */
#include "project/dialogs/AuftragErstellenDialog.h"

#include "core/Helpers.h"
#include "core/PathManager.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "platform/ui/DataExchange.h"
#include "project/Auftrag.h"

#include <exception>

namespace {
constexpr UINT IDD_AUFTRAG_ERSTELLEN = 190;
constexpr unsigned IDS_FIRMA_UNBENANNT = 33486;
constexpr unsigned IDS_BEZEICHNUNG_UNBENANNT = 33487;
constexpr unsigned IDS_AUFTRAG_EXISTS = 61652;
constexpr unsigned IDS_AUFTRAG_NOT_WRITTEN = 40602;

// Sets the flag on a difference but never clears it, so one flag can be passed through several
// calls and a project already marked as modified stays so.
template <class T> void CopyIfChanged(T& target, const T& value, bool& modified) {
    if (target != value) {
        target = value;
        modified = true;
    }
}
} // namespace

bool WriteCurrentAuftrag(const CString& path) {
    CAuftrag& auftrag = GetCurrentAuftrag();
    try {
        auftrag.WriteToFile(path);
    } catch (const std::exception&) {
        AfxMessageBox(LoadResStringFormat(IDS_AUFTRAG_NOT_WRITTEN, path.str()).c_str(),
                      MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}

CAuftragErstellenDialog::CAuftragErstellenDialog(const CString& auftragsnummer, CWnd* parent)
    : CEavDialog(IDD_AUFTRAG_ERSTELLEN, parent), m_strAuftragsnummer(auftragsnummer),
      m_Datum(COleDateTime::GetCurrentTime()) {
    MapCommand(1043, [this] { OnOKAction(); });
}

void CAuftragErstellenDialog::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    DDX_Text(dx, 1001, m_strAuftragsnummer);
    DDX_Text(dx, 1076, m_strBearbeiter);
    DDX_Text(dx, 1002, m_strFirma);
    DDX_Text(dx, 1000, m_strProjektbezeichnung);
    DDX_Date(dx, 1003, m_Datum);
}

void CAuftragErstellenDialog::OnOKAction() {
    if (!UpdateData(TRUE))
        return;
    // An empty number is replaced by a time stamp, for example Auf_05Mar2024_143007 with English
    // month names. The UpdateData(FALSE) below shows it to the user before the checks run.
    if (m_strAuftragsnummer.IsEmpty())
        m_strAuftragsnummer = COleDateTime::GetCurrentTime().Format(L"Auf_%d%b%Y_%H%M%S");
    UpdateData(FALSE);
    // The name becomes a file name inside the project folder.
    if (!CheckAuftragsnummer(m_strAuftragsnummer))
        return;
    const pm::CPathManager& paths = pm::CPathManager::GetInstance();
    paths.CreateDirectories(paths.GetAuftragDir());
    const CString path = CAuftrag::GetProjectFilePath(m_strAuftragsnummer);
    // This check has to come before the current project is changed: a taken number then costs
    // neither the existing file nor the positions in memory.
    if (FileExists(path)) {
        AfxMessageBox(LoadResString(IDS_AUFTRAG_EXISTS).c_str(), MB_OK | MB_ICONSTOP);
        return;
    }
    if (m_strFirma.IsEmpty())
        m_strFirma = LoadResString(IDS_FIRMA_UNBENANNT);
    if (m_strProjektbezeichnung.IsEmpty())
        m_strProjektbezeichnung = LoadResString(IDS_BEZEICHNUNG_UNBENANNT);
    UpdateData(FALSE);

    CAuftrag& auftrag = GetCurrentAuftrag();
    auftrag.m_Positionen.Clear();
    bool modified = auftrag.m_bModified;
    CopyIfChanged(auftrag.m_strAuftragsnummer, m_strAuftragsnummer, modified);
    CopyIfChanged(auftrag.m_strFirma, m_strFirma, modified);
    CopyIfChanged(auftrag.m_strProjektbezeichnung, m_strProjektbezeichnung, modified);
    CopyIfChanged(auftrag.m_strBearbeiter, m_strBearbeiter, modified);
    CopyIfChanged(auftrag.m_Datum, m_Datum, modified);
    auftrag.m_bModified = modified;
    // On failure the message has already been shown by WriteCurrentAuftrag, so a plain return is
    // enough.
    if (!WriteCurrentAuftrag(path))
        return;
    OnNext();
}
