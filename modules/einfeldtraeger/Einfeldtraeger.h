#pragma once
// Input page of the single-span posts and transoms of facades, windows and doors.
#include "loads/BerechnungsErgebnis.h"
#include "loads/DistributedValue.h"
#include "loads/LastDat.h"
#include "loads/LoadRecord.h"
#include "loads/LoadShareKind.h"
#include "modules/common/DeflectionPages.h"
#include "modules/common/FieldChecks.h"
#include "platform/ui/DC.h"
#include "platform/ui/Static.h"
#include "ui/EavDialog.h"
#include "ui/SerieAuswahlComboBox.h"

#include <memory>
#include <vector>

class CErgebnisse_12567;

constexpr UINT IDD_EINFELDTRAEGER = 134;

// Takes the member's lengths, load case, load assumptions and deflection limits, computes the
// governing load case through the wind drivers and hands the results to the shared result
// page.
class CEinfeldtraeger : public CEavDialog {
public:
    CEinfeldtraeger(CErgebnisse_12567* result, bool post, bool windowDoor, CWnd* parent = nullptr);
    ~CEinfeldtraeger() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void LoadFromPosition() override;
    void StoreToPosition() override;
    void InitControls() override;
    void PrintPage(CDC* dc, CRect& rect) override;
    LRESULT OnKickIdle(WPARAM wParam, LPARAM count) override;

    // The governing load case into the result page; false when a load case failed (the
    // driver has shown why). reportedCase is 1, 2 or 3.
    bool Calculate(UINT& reportedCase);
    // One load case through the driver of the member: the evaluation with the larger
    // required moment of inertia.
    bool CalculateLoadCase(UINT loadCase, CBerechnungsErgebnis& result, CLoadRecord& loadRecord);

    bool IsPost() const { return m_bPfosten != 0; }
    const la::CLastDat& GetLastDat() const { return m_LastDat; }

private:
    void UpdateControls(bool idle);
    void OnWeiter();
    void OnLastannahmen();
    void OnKillFocusLength();
    void OnKillFocusPane();
    // The rules of the fields the member's formulas take, with the page's current values.
    std::vector<FieldCheck> FieldChecks() const;
    bool LeaveField(int id);
    CDeflectionPageHolder& Deflection() { return m_Durchbiegung; }

    CErgebnisse_12567* m_pResult;
    BYTE m_bPfosten;
    BYTE m_bFensterTuer;

    double m_dStablaenge = 0.0;    // L, m
    double m_dBreite1 = 0.0;       // B1, m
    double m_dBreite2 = 0.0;       // B2, m
    double m_dScheibe = 0.0;       // H1, m
    double m_dNutzlastHoehe = 0.0; // m
    double m_dGlasschichten = 0.0; // mm
    double m_dAbstand = 0.0;       // mm
    double m_dFaktor = 0.0;
    double m_dFGes = 0.0; // cm
    double m_dFSch = 0.0; // cm
    CDistributedValue m_Nutzlast;
    CLoadShareKind m_Lastfall;
    la::CLastDat m_LastDat;
    CString m_strWerkstoff;

    CSerieAuswahlComboBox m_cbSerie;
    CStatic m_Bild1247, m_Bild1246, m_Bild1249, m_Bild1250, m_System;
    std::unique_ptr<CBitmap> m_RiegelBild;
    CDeflectionPageHolder m_Durchbiegung;
};
