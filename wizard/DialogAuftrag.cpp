/*
 * Runs the page that edits a project's header and decides which position the wizard works on. The
 * handlers for a new and an existing position record the choice in m_nNeuePosition,
 * m_nVorhandenePosition and the name fields; the position itself is made or reopened later, when
 * OnWeiter calls ApplyPosition. OnWeiter fills empty fields, checks the project name, applies the
 * position, hands the header to the view and has StoreToPosition write the project file. Fields
 * and controls meet only in UpdateData, so typed text has to be read before fields are shown
 * again.
 */
#include "wizard/DialogAuftrag.h"

#include "core/Helpers.h"
#include "core/PathManager.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "project/Auftrag.h"
#include "project/dialogs/AuftragErstellenDialog.h"
#include "project/dialogs/PositionOeffnenDialog.h"
#include "project/Position.h"
#include "project/ProjectError.h"
#include "ui/ShellSeams.h"
#include "wizard/GUIManager.h"

namespace {
constexpr UINT IDD_AUFTRAG = 130;
constexpr int IDC_PROJEKTBEZEICHNUNG = 1000;
constexpr int IDC_AUFTRAGSNUMMER = 1001;
constexpr int IDC_FIRMA = 1002;
constexpr int IDC_DATUM = 1003;
constexpr int IDC_BEARBEITER = 1076;
constexpr int IDC_POSITIONSNAME = 1080;
constexpr int IDC_POSITIONSNUMMER = 1081;
constexpr int IDC_NEUE_POSITION = 1093;
constexpr int IDC_VORHANDENE_POSITION = 1094;
constexpr int IDC_PROGRAMMTEIL = 1157;

constexpr unsigned IDS_POSITION = 33464;
constexpr unsigned IDS_INCOMPLETE = 33480;
constexpr unsigned IDS_BEARBEITER_UNBENANNT = 33485;
constexpr unsigned IDS_FIRMA_UNBENANNT = 33486;
constexpr unsigned IDS_BEZEICHNUNG_UNBENANNT = 33487;
constexpr unsigned IDS_POSITION_EXISTS = 33488;
constexpr unsigned IDS_UNKNOWN_TITLE = 33491;
constexpr unsigned IDS_REPLACE_AUFTRAG = 61647;

// Sets modified but never clears it, so one flag can run through several fields: a changed Firma
// stays noted when the fields after it are equal.
template <class T> void CopyIfChanged(T& target, const T& value, bool& modified) {
    if (target != value) {
        target = value;
        modified = true;
    }
}

CString Now(const wchar_t* format) {
    return COleDateTime::GetCurrentTime().Format(format);
}
} // namespace

CDialogAuftrag::CDialogAuftrag(bool newProject, CWnd* parent)
    : CEavDialog(IDD_AUFTRAG, parent), m_Factories(MakePositionFactoryTable()),
      m_bNewProject(newProject) {
    MapCommand(IDC_WEITER, [this] { OnWeiter(); });
    MapCommand(IDC_VORHANDENE_POSITION, [this] { OnVorhandenePosition(); });
    MapCommand(IDC_NEUE_POSITION, [this] { OnNeuePosition(); });
}

void CDialogAuftrag::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PROGRAMMTEIL, m_ProgrammTree);
    DDX_Text(dx, IDC_AUFTRAGSNUMMER, m_strAuftragsnummer);
    // Each length check directly follows the exchange of its own field, because a failed DDV check
    // puts the focus on the control exchanged last.
    DDV_MaxChars(dx, m_strAuftragsnummer, 100);
    DDX_Date(dx, IDC_DATUM, m_Datum);
    DDX_Text(dx, IDC_FIRMA, m_strFirma);
    DDV_MaxChars(dx, m_strFirma, 100);
    DDX_Text(dx, IDC_PROJEKTBEZEICHNUNG, m_strProjektbezeichnung);
    DDV_MaxChars(dx, m_strProjektbezeichnung, 100);
    DDX_Check(dx, IDC_NEUE_POSITION, m_nNeuePosition);
    DDX_Check(dx, IDC_VORHANDENE_POSITION, m_nVorhandenePosition);
    DDX_Text(dx, IDC_POSITIONSNAME, m_strPositionsname);
    DDX_Text(dx, IDC_BEARBEITER, m_strBearbeiter);
    DDX_Text(dx, IDC_POSITIONSNUMMER, m_strPositionsnummer);
    DDV_MaxChars(dx, m_strPositionsnummer, 30);
}

CString CDialogAuftrag::DefaultPositionsnummer() const {
    // Counts from the stored positions: with 3 of them the proposal is "Pos. 4".
    return CString(L"Pos. ") + IntToWString(GetCurrentAuftrag().m_Positionen.GetSize() + 1);
}

void CDialogAuftrag::EnablePositionFields(bool enable) {
    for (int id : {IDC_POSITIONSNAME, IDC_POSITIONSNUMMER, IDC_PROGRAMMTEIL})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

void CDialogAuftrag::TakeTexts() {
    // The click that led here may already have switched the buttons, and UpdateData would take
    // that into the fields. Putting the old values back lets a cancelled choice return to the
    // previous one.
    const int neu = m_nNeuePosition, vorhanden = m_nVorhandenePosition;
    UpdateData(TRUE);
    m_nNeuePosition = neu;
    m_nVorhandenePosition = vorhanden;
}

void CDialogAuftrag::LoadFromPosition() {
    // Everything but the position number comes from the project, not from a position. The date is
    // display only on this page.
    const CAuftrag& auftrag = GetCurrentAuftrag();
    m_strAuftragsnummer = auftrag.m_strAuftragsnummer;
    m_Datum = auftrag.m_Datum;
    m_strFirma = auftrag.m_strFirma;
    m_strProjektbezeichnung = auftrag.m_strProjektbezeichnung;
    m_strBearbeiter = auftrag.m_strBearbeiter;
    if (CWnd* datum = GetDlgItem(IDC_DATUM))
        datum->EnableWindow(FALSE);
    // An opened project keeps its name.
    if (CWnd* nummer = GetDlgItem(IDC_AUFTRAGSNUMMER))
        nummer->EnableWindow(m_strAuftragsnummer.IsEmpty());
    // Replaces any number the field held with the proposal for the next position.
    m_strPositionsnummer = DefaultPositionsnummer();
    UpdateData(FALSE);
}

BOOL CDialogAuftrag::OnInitDialog() {
    CEavDialog::OnInitDialog();
    m_ProgrammTree.BuildTree();
    m_nNeuePosition = 0;
    m_nVorhandenePosition = 0;
    const CAuftrag& auftrag = GetCurrentAuftrag();
    // A project without positions leaves only the new one to choose, so it is preset and
    // ApplyPosition will take its create branch. Otherwise neither choice is set and the position
    // fields stay locked until a handler runs.
    if (auftrag.m_Positionen.GetSize() == 0) {
        if (CWnd* button = GetDlgItem(IDC_VORHANDENE_POSITION))
            button->EnableWindow(FALSE);
        m_nNeuePosition = 1;
    } else {
        EnablePositionFields(false);
    }
    if (!auftrag.GetCurrentPosition()) {
        m_strPositionsname.Empty();
        m_ProgrammTree.SelectByName(CString());
        // A project with positions waits for the choice between a new and a stored one.
        if (auftrag.m_Positionen.GetSize() == 0)
            EnablePositionFields(true);
    } else {
        // Back on page 0 with "Zurück": the position stays as chosen.
        EnablePositionFields(false);
    }
    UpdateData(FALSE);
    return TRUE;
}

void CDialogAuftrag::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    // Focus goes to the project title when there is none, when it lies outside this page or when
    // it rests on the existing-position button; in other controls it stays where the user left it.
    CWnd* focus = GetFocus();
    if (!focus || focus == GetDlgItem(IDC_VORHANDENE_POSITION) || !IsChild(focus))
        if (CWnd* bezeichnung = GetDlgItem(IDC_PROJEKTBEZEICHNUNG))
            bezeichnung->SetFocus();
    CEavDialog::OnActivate(state, other, minimized);
}

void CDialogAuftrag::OnVorhandenePosition() {
    // Read before the dialog opens, so that the UpdateData(FALSE) at the end shows the typed
    // header texts again instead of older field values.
    TakeTexts();
    CPositionOeffnenDialog dialog(nullptr);
    if (dialog.DoModal() == IDOK) {
        EnablePositionFields(false);
        m_strPositionsnummer = dialog.GetSelectedNummer();
        m_strPositionsname = dialog.GetSelectedName();
        m_ProgrammTree.SelectByName(dialog.GetSelectedProgramm());
        // With no current position, ApplyPosition cannot take its early return, so the chosen
        // position is fetched and its pages are built even if it has the name and program of the
        // one just closed.
        GetCurrentAuftrag().CloseCurrentPosition();
        m_nVorhandenePosition = 1;
        m_nNeuePosition = 0;
    }
    // A cancelled choice shows the previous one again.
    UpdateData(FALSE);
}

void CDialogAuftrag::OnNeuePosition() {
    TakeTexts();
    EnablePositionFields(true);
    // Name and program start empty: OnWeiter generates a missing name but refuses a missing
    // program.
    m_strPositionsname.Empty();
    m_ProgrammTree.SelectByName(CString());
    m_nNeuePosition = 1;
    m_nVorhandenePosition = 0;
    GetCurrentAuftrag().CloseCurrentPosition();
    m_strPositionsnummer = DefaultPositionsnummer();
    UpdateData(FALSE);
}

bool CDialogAuftrag::ApplyPosition() {
    CAuftrag& auftrag = GetCurrentAuftrag();
    const CPosition* current = auftrag.GetCurrentPosition();
    const CString title = m_ProgrammTree.GetSelectedName();
    // The end iterator is kept as a result: an unknown title is compared as it stands and is
    // refused only when a new position is to be made.
    auto factory = m_Factories.find(title.str());
    // A title stands for the program title its positions carry (the vertical-facade glass
    // load makes glass-load transoms).
    const CString programTitle =
        factory != m_Factories.end() ? CString(factory->second.programTitle) : title;
    // Same name and program as the current position: it stays, along with the pages already built
    // for it.
    if (current && m_strPositionsname == current->m_strName &&
        programTitle == current->m_strProgramm)
        return true;
    CGUIManager& gui = CGUIManager::GetInstance();
    if (m_nNeuePosition) {
        CString refusal;
        // A name already in use is reported before an unknown title, so only one message appears.
        // Both checks come before the factory runs, and a refusal leaves the current position and
        // the pages as they were.
        if (auftrag.m_Positionen.Contains(m_strPositionsname))
            refusal = CString(LoadResString(IDS_POSITION)) + L" '" + m_strPositionsname + L"' " +
                      LoadResString(IDS_POSITION_EXISTS);
        else if (factory == m_Factories.end())
            refusal = LoadResString(IDS_UNKNOWN_TITLE);
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal, MB_OK | MB_ICONSTOP);
            return false;
        }
        // The position is created first because the pages are built for it and the number is set
        // on the current position afterwards.
        factory->second.create(m_strPositionsname);
        gui.DeleteAllButFirst();
        gui.CreatePagesForPosition();
        if (CPosition* made = auftrag.GetCurrentPosition())
            made->SetNummer(m_strPositionsnummer);
    } else if (m_nVorhandenePosition) {
        // The chosen position may have been deleted since (position dialog, then cancel).
        CPosition* chosen = nullptr;
        try {
            chosen = auftrag.m_Positionen.Find(m_strPositionsname);
        } catch (const CProjectError& e) {
            AfxMessageBox(e.GetText(), MB_OK | MB_ICONSTOP);
            return false;
        }
        // The wizard gets a clone, not the object held in m_Positionen. The old pages are dropped
        // only after Find has succeeded, so an error above leaves them standing.
        auftrag.SetCurrentPosition(chosen->Clone(), true);
        gui.DeleteAllButFirst();
        gui.CreatePagesForPosition();
    }
    return true;
}

void CDialogAuftrag::HandHeaderToView() {
    SheetHeader header;
    header.date = m_Datum;
    header.projektbezeichnung = m_strProjektbezeichnung;
    header.auftragsnummer = m_strAuftragsnummer;
    header.firma = m_strFirma;
    header.bearbeiter = m_strBearbeiter;
    // The sheet gets the position's name here, not its number.
    header.position = m_strPositionsname;
    SetActiveViewHeader(header);
}

void CDialogAuftrag::OnWeiter() {
    // A field that fails its length check ends the step here, before anything is changed.
    if (!UpdateData(TRUE))
        return;
    if (m_ProgrammTree.GetSelectedName().IsEmpty()) {
        AfxMessageBox(LoadResString(IDS_INCOMPLETE).c_str(), MB_OK | MB_ICONSTOP);
        return;
    }
    if (m_strBearbeiter.IsEmpty())
        m_strBearbeiter = LoadResString(IDS_BEARBEITER_UNBENANNT);
    // Built from the current time, e.g. "Auf_05Mar2024_140709" for 5 March 2024, 14:07:09 with
    // English month names.
    if (m_strAuftragsnummer.IsEmpty())
        m_strAuftragsnummer = Now(L"Auf_%d%b%Y_%H%M%S");
    if (m_strFirma.IsEmpty())
        m_strFirma = LoadResString(IDS_FIRMA_UNBENANNT);
    if (m_strProjektbezeichnung.IsEmpty())
        m_strProjektbezeichnung = LoadResString(IDS_BEZEICHNUNG_UNBENANNT);
    if (m_strPositionsname.IsEmpty())
        m_strPositionsname = Now(L"Pos_%d%b%Y_%H%M%S");
    // Shows the filled-in defaults. This is also needed for the UpdateData(TRUE) further down,
    // which would otherwise read the empty controls back over them.
    UpdateData(FALSE);
    // The name becomes a file name inside the project folder.
    if (!CheckAuftragsnummer(m_strAuftragsnummer))
        return;
    if (m_bNewProject) {
        if (FileExists(CAuftrag::GetProjectFilePath(m_strAuftragsnummer)) &&
            AfxMessageBox(
                LoadResStringFormat(IDS_REPLACE_AUFTRAG, m_strAuftragsnummer.str()).c_str(),
                MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        // Cleared so that coming back to this page does not ask about replacing the file the page
        // itself has written.
        m_bNewProject = false;
    }
    if (!ApplyPosition())
        return;
    HandHeaderToView();
    // As the page base's "Weiter", but a project file that cannot be written keeps the page.
    UpdateData(TRUE);
    // Returns nothing, so the outcome is read from m_bWriteFailed.
    StoreToPosition();
    if (m_bWriteFailed)
        return;
    CDialog::OnOK();
}

void CDialogAuftrag::StoreToPosition() {
    CAuftrag& auftrag = GetCurrentAuftrag();
    // Starts from the project's own flag, so a change noted earlier is not lost when the header is
    // the same.
    bool modified = auftrag.m_bModified;
    CopyIfChanged(auftrag.m_strAuftragsnummer, m_strAuftragsnummer, modified);
    CopyIfChanged(auftrag.m_Datum, m_Datum, modified);
    CopyIfChanged(auftrag.m_strFirma, m_strFirma, modified);
    CopyIfChanged(auftrag.m_strProjektbezeichnung, m_strProjektbezeichnung, modified);
    CopyIfChanged(auftrag.m_strBearbeiter, m_strBearbeiter, modified);
    auftrag.m_bModified = modified;
    m_bWriteFailed = false;
    // Checked here as well, since this override can be called without OnWeiter. The name becomes
    // part of the file path, so an invalid one counts as a failed write and no file is touched.
    if (!IsValidAuftragsnummer(auftrag.m_strAuftragsnummer)) {
        m_bWriteFailed = true;
        return;
    }
    const pm::CPathManager& paths = pm::CPathManager::GetInstance();
    // The project folder has to exist before the file can be written into it.
    paths.CreateDirectories(paths.GetAuftragDir());
    m_bWriteFailed =
        !WriteCurrentAuftrag(CAuftrag::GetProjectFilePath(auftrag.m_strAuftragsnummer));
}
