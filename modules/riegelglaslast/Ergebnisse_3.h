#pragma once
// The result page of the transom under glass load.
#include "modules/common/ProfilAuswahlComboBox.h"
#include "steel/GlaslastParameter.h"
#include "ui/EavDialog.h"

class CKaveroDataFile;

// Template and controls of the page.
constexpr UINT IDD_ERGEBNISSE_3 = 136;
constexpr int IDC_GL_PROFILE = 1158;
constexpr int IDC_GL_DEFINE_PROFILE = 1348;
constexpr int IDC_GL_PICTURE = 1182;
constexpr int IDC_GL_HINT = 1175;

// Computes the glass weight, the support force and the required Iy, lists the profiles of the
// chosen series that carry the transom, ordered by Iy, shows the values of the selected one
// with its picture and prints the result half of the sheet. The input page calls SetInputs
// before it ends with "Weiter".
class CErgebnisse_3 : public CEavDialog {
public:
    explicit CErgebnisse_3(CWnd* parent = nullptr);
    ~CErgebnisse_3() override;

    void SetInputs(int serie, double pitch, double paneWidth, double deflectionMm,
                   double glassThickness, double paneHeight, double blockDistanceCm,
                   double transomLength, double ownWeight, bool crossCarrier);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void PrintPage(CDC* dc, CRect& rect) override;
    void OnPaint() override;
    void OnBack() override;

    // The profile records whose pictures the page shows (the application's by default).
    void SetProfileRecords(const CKaveroDataFile* records) { m_pProfiles = records; }

    const GlaslastParameter& GetParameter() const { return m_Parameter; }
    int GetSerie() const { return m_nSerie; }
    bool IsSearched() const { return m_nSearched != 0; }
    int GetProfileCount() const { return m_ProfilCombo.GetSize(); }
    // The selected entry; false when nothing is selected.
    bool GetSelectedEntry(ProfilEntry& entry) const;
    // The shown deflection passes the system maker's 4 mm (hint 1175, also on the sheet).
    bool ExceedsMakerDeflection() const;

private:
    void LoadSeriesProfiles(int serie);
    void CheckSteelProfile(int catalogueIndex);
    void UpdateResults();
    void OnSelChangeProfile();
    void FormatResults(double g, double iy, double a, bool withProfile);
    void FormatNoProfile();
    void ShowProfileGroup(bool show);
    void StoreChosenProfile();
    void OnDrucken();
    void OnBeenden();
    void OnProfilDefinieren();
    bool IsSteelSeries() const;
    CRect PictureFrame() const;
    void InvalidatePicture();
    void DrawPicture(CDC& dc);
    void PrintPicture(CDC* dc, const CRect& area);
    bool DrawEntryPicture(const ProfilEntry& e, CDC* dc, const CRect& area);
    CString LengthText(double metres) const;

    CProfilAuswahlComboBox<CompareIY> m_ProfilCombo;
    // The line selected last; kept when the window is gone, so the sheet prints it.
    int m_nSelected = -1;
    const CKaveroDataFile* m_pProfiles = nullptr;

    int m_nSerie = 0;
    BYTE m_bKreuzglastraeger = 0;
    double m_dGlasgewicht = 0.0; // G = 2 P, kN
    double m_dSinAlpha = 1.0;
    double m_dEigenlast = 0.0; // entered on the input page, kN/m
    int m_nSearched = 0;
    GlaslastParameter m_Parameter;
    // The deflection of the shown profile (of the allowed one without a profile), m.
    double m_dShownDeflection = 0.0;

    CString m_strErfIy, m_strGlasgewicht, m_strRiegelgewicht, m_strAuflagerkraft, m_strFges,
        m_strFgg, m_strFeg, m_strSerie, m_strA, m_strEG, m_strIy, m_strProfilF, m_strAuflagerLabel;
    CString m_strArtikelNr, m_strPh;
};
