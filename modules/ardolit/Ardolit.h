#pragma once
// Input page of the fire-protection door construction.
#include "platform/ui/Static.h"
#include "ui/EavDialog.h"
#include "ui/SerieAuswahlComboBox.h"

#include <memory>

class CBitmap;
class CErgebnisseArdolit;
class CErgebnisse_12567;

// Template of the page.
constexpr UINT IDD_ARDOLIT = 278;

// Takes the element height, the transom height, up to three field widths, the pane deflection
// limit and the series; on "Weiter" it designs the upper transom on its result page and the
// post between the first two fields, under the horizontal live load, on the shared one.
class CArdolit : public CEavDialog {
public:
    CArdolit(CErgebnisseArdolit* transomResult, CErgebnisse_12567* postResult);
    ~CArdolit() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void PrintPage(CDC* dc, CRect& rect) override;
    void LoadFromPosition() override;
    void StoreToPosition() override;
    void InitControls() override;

    // False with the message of the first rule the inputs break.
    bool Validate(CString& text) const;

private:
    void OnWeiter();
    void OnKillFocusHoeheRiegel();
    bool CalculatePost();

    CErgebnisseArdolit* m_pTransomResult;
    CErgebnisse_12567* m_pPostResult;

    CString m_strWerkstoff;
    CSerieAuswahlComboBox m_cbSerie;
    double m_dH1 = 0.0; // cm
    double m_dH2 = 0.0;
    double m_dB1 = 0.0;
    double m_dB2 = 0.0;
    double m_dB3 = 0.0;
    double m_dF = 0.0; // pane deflection limit, cm
    CStatic m_Bild;
    std::unique_ptr<CBitmap> m_bmpSystem;
};
