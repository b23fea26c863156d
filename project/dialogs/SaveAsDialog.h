#pragma once
// The dialog that chooses where the current position is saved.
#include "project/dialogs/AuftragListCtrl.h"
#include "project/dialogs/PositionListCtrl.h"
#include "ui/EavDialog.h"

#include <functional>

// "Speichern der aktuellen Position als...": project, position name and position number.
class CSaveAsDialog : public CEavDialog {
public:
    // Saves the current position into the chosen project; false when it was not saved (the
    // action has told the user why).
    using SaveAction =
        std::function<bool(const CString& auftrag, const CString& position, const CString& nummer)>;

    explicit CSaveAsDialog(CWnd* parent = nullptr);

    // Run by OK before the dialog ends; when it fails the dialog stays open.
    void SetSaveAction(SaveAction action) { m_saveAction = std::move(action); }

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    // Command 1043: ends the dialog once the project exists.
    virtual void OnOKAction();

    // Read by the caller after OK.
    const CString& GetAuftragName() const { return m_strAuftragName; }
    const CString& GetPositionName() const { return m_strPositionName; }
    const CString& GetPositionNummer() const { return m_strPositionNummer; }

    CPositionListCtrl m_PositionList;
    CAuftragListCtrl m_AuftragList;
    CString m_strPositionName;
    CString m_strAuftragName;
    CString m_strPositionNummer;

private:
    void OnAuftragChanged(NMHDR* hdr);
    void OnPositionChanged(NMHDR* hdr);
    void OnNewAuftrag();
    // Runs the create dialog with the name; on OK the lists show the new project.
    void CreateAuftrag(const CString& name);
    // The row of the project list that carries the name, ignoring case; -1 when none.
    int FindAuftragRow(const CString& name) const;
    CString DefaultPositionNummer() const;
    // The last row whose project file can be read; -1 when none.
    int LastReadableAuftragRow() const;

    SaveAction m_saveAction;
};
