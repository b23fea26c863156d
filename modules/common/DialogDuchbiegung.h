#pragma once
// The deflection child page of the input pages; the German and the Dutch page derive from it.
#include "modules/common/DeflectionFormulas.h"
#include "ui/EavDialog.h"

// Controls of the deflection pages.
constexpr int IDC_DB_FAKTOR = 1005;
constexpr int IDC_DB_FGES = 1020;
constexpr int IDC_DB_FSCH = 1022;
constexpr int IDC_DB_FAKTOR200 = 1193;
constexpr int IDC_DB_UNIT_FGES = 1114;
constexpr int IDC_DB_UNIT_FSCH = 1321;

// Edits the factor L/?, the allowed total deflection and the pane deflection limit of a
// member, with the program-wide option "Faktor200"; it stores nothing itself.
class CDialogDuchbiegung : public CEavDialog {
public:
    CDialogDuchbiegung(UINT templateId, CWnd* parent);

    BOOL OnInitDialog() override;
    // Escape goes to the input page.
    void OnCancel() override;

    void SetInputs(double span, double paneDimension, double factor, double paneLimit,
                   double totalLimit);
    void SetSpan(double span);
    virtual void SetPaneSpan(double paneDimension);
    virtual void SetCheckText(const CString& text);
    void GetValues(double& paneLimit, double& totalLimit, double& factor) const;
    // Shows the message of invalid limits; false then.
    bool Validate();
    // The check box, the enabled edits and the units; the numbers only when not idle.
    void Refresh(bool idle);
    const DeflectionLimits& GetLimits() const { return m_limits; }

protected:
    void RefreshIfOpen();
    // Sets the check box's text, broken into lines that fit its width.
    void SetCheckBoxText(const CString& text);
    DeflectionLimits m_limits;

private:
    static bool Faktor200();
    void OnFaktor200();
    void OnKillFocusFactor();
    void OnKillFocusTotal();
    void OnKillFocusPane();
    // The edit's number (a length in the display unit when asked, read in cm); a text that
    // is no number is refused with a message and the focus goes back.
    bool ReadEdit(int id, bool length, double& value);
    void Refuse(int id, unsigned message, UINT icon);

    // A message shown from a focus-lost handler moves the focus itself.
    bool m_bInMessage = false;
};
