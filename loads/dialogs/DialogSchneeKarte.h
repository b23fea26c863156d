#pragma once
// The snow-load zone map of Germany with the North German lowland.
#include "loads/dialogs/ZoneMapDialog.h"

// "Schneezonen": the snow zone and whether the point lies in the North German lowland.
class CDialogSchneeKarte : public CZoneMapDialog {
public:
    static constexpr UINT kTemplateId = 272;
    explicit CDialogSchneeKarte(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Also notes the lowland flag of the point (inside the map), then tests the zones.
    bool HitTest(int x, int y, DWORD& zone) override;

    BYTE GetTiefebene() const { return m_bTiefebene; }
    const CWinBmpEx& GetLowlandMask() const { return m_Lowland; }

protected:
    CString ZoneText(DWORD zone) const override;

private:
    CWinBmpEx m_Lowland;
    BYTE m_bTiefebene = 0;
};
