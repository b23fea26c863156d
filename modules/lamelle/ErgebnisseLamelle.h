#pragma once
// Result page of the large lamella.
#include "loads/LoadRecord.h"
#include "modules/lamelle/LamelleFormulas.h"
#include "platform/ui/DC.h"
#include "platform/ui/Static.h"
#include "ui/EavDialog.h"

#include <string>

namespace la {
class CLastDat;
}

// Computes, shows and prints the spans and support forces of the chosen lamella.
class CErgebnisseLamelle : public CEavDialog {
public:
    explicit CErgebnisseLamelle(CWnd* parent = nullptr);

    // Own weight in kg/m, ice in kN/m², f in cm, the desired span L in cm. Runs the three
    // wind evaluations and computes the results; false when one failed, its reason shown.
    bool SetInputs(bool horizontal, double ownWeight, const LamellaProfile& profile, double ice,
                   double n, double f, const la::CLastDat& lastDat, double L,
                   const TiltSetting& tilt);

    const LamellaSpans& GetSpans() const { return m_Spans; }
    const CLoadRecord& GetGoverningRecord() const { return m_Record; }
    const std::wstring& GetError() const { return m_strError; }
    // The texts of the page: L1, L2, L3, Fmin, Fgeg.
    std::wstring SpanText(int which) const;
    std::wstring GoverningCaseText() const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void PrintPage(CDC* dc, CRect& rect) override;
    void OnPaint() override;

private:
    void UpdateTexts();
    void ChoosePicture();
    RECT PictureArea() const;
    void PrintPicture(CDC* dc, const CRect& rect) const;
    void OnDrucken();

    bool m_bHorizontal = true;
    LamellaSpans m_Spans;
    LamellaProfile m_Profile;
    TiltSetting m_Tilt;
    CLoadRecord m_Record{};
    std::wstring m_strError;
    CStatic m_Picture;
    CBitmap m_bmpHorizontal, m_bmpVertical;
};
