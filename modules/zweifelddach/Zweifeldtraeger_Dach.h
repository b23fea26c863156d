#pragma once
// Input page of the two-span rafter of a sloped glazed roof.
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

constexpr UINT IDD_ZWEIFELDTRAEGER_DACH = 140;

// Takes pitch, the two spans along the roof, spacings, dead load, snow and wind, finds the
// governing load case of the continuous rafter and hands it to the shared result page.
class CZweifeldtraeger_Dach : public CEavDialog {
public:
    explicit CZweifeldtraeger_Dach(CErgebnisse_12567* result, CWnd* parent = nullptr);
    ~CZweifeldtraeger_Dach() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void PrintPage(CDC* dc, CRect& rect) override;
    void LoadFromPosition() override;
    void StoreToPosition() override;
    void InitControls() override;
    LRESULT OnKickIdle(WPARAM wParam, LPARAM count) override;

    // False with its message shown.
    bool Validate();
    // The governing case into the result page; false when a load case failed.
    bool Calculate(UINT& reportedCase);
    // Makes L1 the longer span first (in the page, shown and stored).
    bool CalculateLoadCase(UINT loadCase, CBerechnungsErgebnis& result, CLoadRecord& loadRecord);

private:
    void UpdateControls();
    void OnKillfocusPaneLength();
    void OnSpanKillFocus(int id);
    // The rules of the fields the rafter's formulas take, with the page's current values.
    std::vector<FieldCheck> FieldChecks() const;
    bool LeaveField(int id);
    void OnSchneelast();
    void OnLastannahmen();
    void OnWeiter();

    CErgebnisse_12567* m_pResult;
    CSerieAuswahlComboBox m_cbSerie;
    CDeflectionPageHolder m_Durchbiegung;
    CString m_strWerkstoff;
    double m_dDachneigung = 0.0;
    double m_dEigengewicht = 0.0;
    double m_dScheibe = 0.0;
    double m_dB1 = 0.0, m_dB2 = 0.0;
    double m_dL1 = 0.0, m_dL2 = 0.0;
    double m_dFaktor = 0.0, m_dFGes = 0.0, m_dFSch = 0.0;
    CSnowValue m_Schnee;
    la::CLastDat m_LastDat;
    CLoadShareKind m_Lastfall;
};
