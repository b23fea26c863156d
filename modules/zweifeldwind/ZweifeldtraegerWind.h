#pragma once
// Input page of the two-span facade post under wind and the horizontal live load.
#include "loads/BerechnungsErgebnis.h"
#include "loads/DistributedValue.h"
#include "loads/LastDat.h"
#include "loads/LoadRecord.h"
#include "loads/LoadShareKind.h"
#include "modules/common/DeflectionPages.h"
#include "modules/common/FieldChecks.h"
#include "platform/ui/Static.h"
#include "ui/EavDialog.h"
#include "ui/SerieAuswahlComboBox.h"

#include <vector>

class CErgebnisse_12567;

constexpr UINT IDD_ZWEIFELDTRAEGER_WIND = 139;

// Takes the two spans, the field widths, the load case and the load assumptions of a post
// over two storeys, computes the governing load case and hands it to the shared result page.
class CZweifeldtraeger_Wind : public CEavDialog {
public:
    explicit CZweifeldtraeger_Wind(CErgebnisse_12567* result, CWnd* parent = nullptr);
    ~CZweifeldtraeger_Wind() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void PrintPage(CDC* dc, CRect& rect) override;
    void LoadFromPosition() override;
    void StoreToPosition() override;
    void InitControls() override;
    LRESULT OnKickIdle(WPARAM wParam, LPARAM count) override;

    // Spans, widths, deflection limits and the live-load height; shows the message of the
    // first fault.
    bool Validate();
    // The governing load case into the result page; reportedCase is 1, 2 or 3.
    bool Calculate(UINT& reportedCase);
    bool CalculateLoadCases(UINT loadCase, CBerechnungsErgebnis& result, CLoadRecord& loadRecord);
    bool CalculateWind(UINT loadCase, uint8_t variant, CBerechnungsErgebnis& result,
                       CLoadRecord& loadRecord);
    bool CalculateLiveLoad(CBerechnungsErgebnis& result, CLoadRecord& loadRecord);

private:
    void UpdateControls(bool idle);
    void OnWeiter();
    void OnLastannahmen();
    void OnKillfocusPaneLength();
    void OnKillfocusSpan(int id);
    // The rules of the fields the post's formulas take, with the page's current values.
    std::vector<FieldCheck> FieldChecks();
    bool LeaveField(int id);
    double LongerSpan() const;

    CErgebnisse_12567* m_pResult;
    double m_dL1 = 0.0, m_dL2 = 0.0; // m
    double m_dB1 = 0.0, m_dB2 = 0.0; // m
    double m_dScheibe = 0.0;         // L, m
    double m_dHoehe = 0.0;           // live-load height, m
    double m_dGlasschichten = 0.0;   // mm
    double m_dAbstand = 0.0;         // mm
    double m_dFaktor = 0.0;
    double m_dFGes = 0.0, m_dFSch = 0.0; // cm
    CString m_strWerkstoff;
    la::CLastDat m_LastDat;
    CDistributedValue m_Nutzlast;
    CLoadShareKind m_Lastfall;

    CSerieAuswahlComboBox m_cbSerie;
    CStatic m_Bild1247, m_Bild1246;
    CDeflectionPageHolder m_Durchbiegung;
};
