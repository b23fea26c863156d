#pragma once
// Input page of the single-span rafter of a sloped glazed roof.
#include "loads/BerechnungsErgebnis.h"
#include "loads/LastDat.h"
#include "loads/LoadRecord.h"
#include "loads/LoadShareKind.h"
#include "loads/SnowValue.h"
#include "modules/common/DeflectionPages.h"
#include "modules/common/FieldChecks.h"
#include "ui/EavDialog.h"
#include "ui/SerieAuswahlComboBox.h"

#include <vector>

class CErgebnisse_12567;

constexpr UINT IDD_SCHRAEGDACH = 131;

// Takes pitch, rafter lengths, spacings, dead load, snow (with the drift at a higher wall) and
// wind, finds the governing load case and hands it to the shared result page.
class CSchraegdach : public CEavDialog {
public:
    explicit CSchraegdach(CErgebnisse_12567* result, CWnd* parent = nullptr);
    ~CSchraegdach() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void PrintPage(CDC* dc, CRect& rect) override;
    void LoadFromPosition() override;
    void StoreToPosition() override;
    void InitControls() override;
    LRESULT OnKickIdle(WPARAM wParam, LPARAM count) override;

    // False with its message shown.
    bool Validate();
    // The governing case into the result page; false when a load evaluation failed.
    bool Calculate(UINT& reportedCase);
    bool CalculateLoadCase(UINT loadCase, CBerechnungsErgebnis& result, CLoadRecord& loadRecord);

private:
    void UpdateControls();
    void OnKillfocusSparrenDFL();
    void OnKillfocusSparrenGFL();
    void OnKillfocusPitch();
    // The other length follows the one the user gave, at the page's pitch.
    void TakeRafterLength();
    void TakeProjectedLength();
    void OnKillfocusPaneLength();
    // The rules of the fields the rafter's formulas take, with the page's current values.
    std::vector<FieldCheck> FieldChecks() const;
    bool LeaveField(int id);
    void OnSchneelast();
    void OnLastannahmen();
    void OnHelp();
    void OnWeiter();

    CErgebnisse_12567* m_pResult;
    CSerieAuswahlComboBox m_cbSerie;
    CDeflectionPageHolder m_Durchbiegung;
    CString m_strWerkstoff;
    double m_dDachneigung = 0.0;
    double m_dEigengewicht = 0.0;
    double m_dB1 = 0.0, m_dB2 = 0.0;
    double m_dDFL = 0.0, m_dGFL = 0.0;
    double m_dScheibe = 0.0;
    double m_dWandhoehe = 0.0;
    int m_nSchneeverwehung = 0;
    double m_dGebaeudebreite = 0.0;
    double m_dDachneigungGebaeude = 0.0;
    double m_dFaktor = 0.0, m_dFGes = 0.0, m_dFSch = 0.0;
    CSnowValue m_Schnee;
    la::CLastDat m_LastDat;
    CLoadShareKind m_Lastfall;
    // Which length the pitch keeps when it changes.
    bool m_bGFLEditedLast = false;
};
