#pragma once
// The result page of the upper transom of a fire-protection door construction.
#include "modules/ardolit/ArdolitFormulas.h"
#include "modules/common/ProfilAuswahlComboBox.h"
#include "ui/EavDialog.h"

class CKaveroDataFile;

// Template and controls of the page.
constexpr UINT IDD_ERGEBNISSE_ARDOLIT = 279;
constexpr int IDC_ARD_PROFILE = 1158;
constexpr int IDC_ARD_PICTURE = 1182;
constexpr int IDC_ARD_DRUCKEN = 1065;
constexpr int IDC_ARD_WEITER = 1096;

// Designs the transom that carries the top reactions of the posts over the total width, lists
// the sufficient profiles of the chosen series by Ix with the values and picture of the
// selected one and prints its part of the sheet. The input page calls SetInputs before it
// ends with "Weiter"; nothing of this page is stored.
class CErgebnisseArdolit : public CEavDialog {
public:
    explicit CErgebnisseArdolit(CWnd* parent = nullptr);
    ~CErgebnisseArdolit() override;

    // Lengths in cm; H1 is not used.
    void SetInputs(double H1, double H2, double B1, double B2, double B3, int serie);
    // The sufficient profiles: W and I of the first, 0 when there is none.
    void SearchProfiles(int serie, double requiredW, double requiredI, double& W, double& I);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void PrintPage(CDC* dc, CRect& rect) override;
    void OnPaint() override;
    void OnBack() override;

    // The profile records whose pictures the page shows (the application's by default).
    void SetProfileRecords(const CKaveroDataFile* records) { m_pProfiles = records; }

    const ArdolitTransom& GetTransom() const { return m_Transom; }
    bool IsFound() const { return m_bFound != 0; }
    int GetProfileCount() const { return m_ProfilCombo.GetSize(); }
    const CString& GetSeriesText() const { return m_strSerie; }
    const CString& GetStressText() const { return m_strSpannung; }
    const CString& GetDeflectionText() const { return m_strDurchbiegung; }
    // The texts of the design values, in the order of the page (1304..1309).
    CString GetResultText(int control) const;

private:
    CString FormatStress(double W) const;
    CString FormatStressLimit() const;
    CString FormatDeflection(double I) const;
    void FormatEntry(const ProfilEntry& e);
    void SetResultTexts();
    void ShowProfileGroup(bool show);
    void OnSelChangeProfil();
    void OnDrucken();
    bool GetSelectedEntry(ProfilEntry& entry) const;
    CRect PictureFrame() const;
    bool DrawEntryPicture(const ProfilEntry& e, CDC* dc, const CRect& area) const;
    void PrintPicture(CDC* dc, const CRect& area) const;

    CProfilAuswahlComboBox<CompareIX> m_ProfilCombo;
    // The line selected last; kept when the window is gone, so the sheet prints it.
    int m_nSelected = -1;
    const CKaveroDataFile* m_pProfiles = nullptr;

    ArdolitTransom m_Transom;
    BYTE m_bFound = 0;
    CString m_strIx, m_strWx, m_strA, m_strSerie, m_strSpannung, m_strDurchbiegung;
    CString m_strArtikelNr, m_strPh;
};
