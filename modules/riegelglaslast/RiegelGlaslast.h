#pragma once
// Input page of the transom under glass load.
#include "platform/ui/Static.h"
#include "ui/EavDialog.h"
#include "ui/SerieAuswahlComboBox.h"

#include <cstdint>
#include <memory>

class CBitmap;
class CErgebnisse_3;

// Template of the page.
constexpr UINT IDD_RIEGEL_GLASLAST = 135;

// Takes the pitch, the transom, the setting blocks, the allowed deflection, the pane and the
// profile series and hands them to its result page.
class CRiegelGlaslast : public CEavDialog {
public:
    explicit CRiegelGlaslast(CErgebnisse_3* result, CWnd* parent = nullptr);
    ~CRiegelGlaslast() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void PrintPage(CDC* dc, CRect& rect) override;
    void LoadFromPosition() override;
    void StoreToPosition() override;
    void InitControls() override;
    LRESULT OnKickIdle(WPARAM wParam, LPARAM count) override;

    // The own weight comes from each profile (a series other than the first is chosen).
    bool IsOwnWeightLocked() const { return m_bLocked; }

private:
    static void OnSerieChangedCallback(int32_t key);
    void OnSerieChanged();
    void UpdateCrossCarrierCheck();
    void ShowSystemPicture(bool facade);
    void OnWeiter();
    bool PassInputs();
    void OnKillFocusBreite();
    void OnKillFocusKlotzung();
    void OnKillFocusNeigung();
    void OnKillFocusRiegellaenge();
    void OnKreuzglastraeger();
    void OnHilfe();

    CErgebnisse_3* m_pResult;
    int32_t m_nCallbackKey = 0;
    bool m_bLocked = false;

    CString m_strWerkstoff;
    double m_dDachneigung = 0.0;
    CSerieAuswahlComboBox m_cbSerie;
    double m_dBreite = 0.0;       // B1, m
    double m_dDurchbiegung = 0.0; // mm
    double m_dGlasstaerke = 0.0;  // mm
    double m_dHoehe = 0.0;        // L, m
    double m_dKlotzung = 0.0;     // B2, cm
    double m_dRiegellaenge = 0.0; // B3, m
    CStatic m_Bild;
    double m_dEigenlast = 0.0; // kN/m
    int m_nKreuzglastraeger = 0;

    // The system pictures, roof and facade.
    std::unique_ptr<CBitmap> m_bmpDach, m_bmpFassade;
};
