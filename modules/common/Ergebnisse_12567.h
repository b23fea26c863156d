#pragma once
// The shared result page of the facade, window, door, roof and fire-protection members.
#include "loads/BerechnungsErgebnis.h"
#include "loads/DistributedValue.h"
#include "loads/LoadRecord.h"
#include "modules/common/ProfilAuswahlComboBox.h"
#include "ui/ColorStatic.h"
#include "ui/EavDialog.h"

class CKaveroDataFile;

// Template and buttons of the page.
constexpr UINT IDD_ERGEBNISSE_12567 = 133;
constexpr int IDC_ERG_DRUCKEN = 1065;
constexpr int IDC_ERG_PROFILE = 1158;
constexpr int IDC_ERG_PICTURE = 1182;
constexpr int IDC_ERG_HINTS = 1172;
constexpr int IDC_ERG_SERIES = 1014;
constexpr int IDC_ERG_INFO_LAGER = 1317;
constexpr int IDC_ERG_DEFINE_PROFILE = 1348;

// Lists the sufficient profiles of the chosen series by Ix, shows the results of the input
// page with the values and picture of the chosen profile and prints the result half of the
// calculation sheet. The input page calls SelectProfile, then SetResults (or
// SetResultsDesign) before it ends with "Weiter".
class CErgebnisse_12567 : public CEavDialog {
public:
    explicit CErgebnisse_12567(CWnd* parent = nullptr);
    ~CErgebnisse_12567() override;

    // Searches the series for profiles with we >= requiredW and ie >= requiredI; W and I
    // receive Wx and Ix of the first (smallest) one and stay as passed when none is found.
    void SelectProfile(int serie, double L, double requiredW, double requiredI, double& W,
                       double& I);
    // Takes the results and formats every text; the load case is 1, 2 or 3.
    void SetResults(const CBerechnungsErgebnis& result, const CLoadRecord& loadRecord,
                    const CDistributedValue& liveLoad, UINT loadCase);
    // The same with the design stress limits of the roof modules.
    void SetResultsDesign(const CBerechnungsErgebnis& result, const CLoadRecord& loadRecord,
                          const CDistributedValue& liveLoad, UINT loadCase, bool design);
    // "M(f)zus" := c (kN·cm), "qk / qi" := b / a (kN/m²).
    void SetRoofLoadTexts(double a, double b, double c);
    // Both back to " - ": a calculation without snow sets none.
    void ClearRoofLoadTexts();
    CString GetLoadCaseText() const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void PrintPage(CDC* dc, CRect& rect) override;
    void OnPaint() override;
    void OnBack() override;

    // The profile records whose pictures the page shows (the application's by default).
    void SetProfileRecords(const CKaveroDataFile* records) { m_pProfiles = records; }

    // For the steel branch and the print.
    int GetSerie() const { return m_nSerie; }
    double GetSpan() const { return m_dL; }
    double GetRequiredW() const { return m_dRequiredW; }
    double GetRequiredI() const { return m_dRequiredI; }
    UINT GetLoadCase() const { return m_nLoadCase; }
    const CBerechnungsErgebnis& GetResult() const { return m_Result; }
    bool IsProfileFound() const { return m_nProfileFound != 0; }
    bool IsSteelSeries() const { return m_bSteelSeries != 0; }
    // The selected entry; false when nothing is selected.
    bool GetSelectedEntry(ProfilEntry& entry) const;
    const CString& GetHintText() const { return m_strHinweis; }
    const CString& GetSeriesText() const { return m_strSerie; }
    void SetBucklingTexts(const CString& flexural, COLORREF flexuralColor, const CString& lateral,
                          COLORREF lateralColor);
    void SetSlendernessText(const CString& text) { m_strSchlankheit = text; }
    const CString& GetFlexuralBucklingText() const { return m_strBiegeknicken; }
    const CString& GetLateralBucklingText() const { return m_strBiegedrillknicken; }
    COLORREF GetFlexuralBucklingColor() const { return m_crBiegeknicken; }
    COLORREF GetLateralBucklingColor() const { return m_crBiegedrillknicken; }

private:
    void SearchProfiles(int serie, int catalogueIndex, double L, double requiredW, double requiredI,
                        double& W, double& I);
    void SearchTable(int serie, double requiredW, double requiredI);
    void FormatResults(const CBerechnungsErgebnis& result, const CLoadRecord& loadRecord);
    void FormatProfileTexts(const ProfilEntry& entry);
    // Deflections and stress of the chosen profile; "-" when it has no section values.
    void FormatChosenValues(bool valid);
    void FillCombo();
    void OnSelChangeProfile();
    void ShowResultGroups(bool show);
    void CheckBuckling();
    void OnFinish();
    void OnPrint();
    void OnDefineProfile();
    void StoreChosenProfile();
    CRect PictureFrame() const;
    void InvalidatePicture();
    void DrawPicture(CDC& dc);
    void PrintProfilePicture(CDC* dc, const CRect& area);
    CString LengthText(double cm) const;

    CProfilAuswahlComboBox<CompareIX> m_ProfilCombo;
    // The line selected last; kept when the window is gone, so the sheet prints it.
    int m_nSelected = -1;
    CColorStatic m_Biegeknicken;
    CColorStatic m_Biegedrillknicken;
    const CKaveroDataFile* m_pProfiles = nullptr;

    // Texts of the result controls.
    CString m_strErfW, m_strErfI, m_strMf, m_strMSt, m_strFges, m_strFsch, m_strQ, m_strSchnee,
        m_strWze, m_strBeiwerte, m_strBereiche, m_strBreiten, m_strHw;
    CString m_strMfZus = L" - ", m_strQkQi = L" - ";
    CString m_strSerie, m_strArtikelLabel;
    CString m_strA, m_strPh, m_strIx, m_strWx, m_strProfilFges, m_strProfilFsch, m_strSpannung,
        m_strSchlankheit = L"-";
    CString m_strBiegeknicken = L"-", m_strBiegedrillknicken = L"-";
    COLORREF m_crBiegeknicken = 0, m_crBiegedrillknicken = 0;
    CString m_strHinweis, m_strRecordText;

    double m_dL = 0.0, m_dRequiredW = 0.0, m_dRequiredI = 0.0;
    int m_nSerie = 0;
    BYTE m_bSteelSeries = 0;
    UINT m_nProfileFound = 0;
    UINT m_bShowMf = 1, m_bShowMSt = 1;
    CString m_strArtikelNr;
    double m_dShownKind = -1.0;
    double m_dDeflection = 0.0, m_dPaneDeflection = 0.0, m_dStress = 0.0;
    BYTE m_bDesign = 0;
    CDistributedValue m_LiveLoad;
    UINT m_nLoadCase = 0;
    CBerechnungsErgebnis m_Result;
    CLoadRecord m_LoadRecord{};
};
