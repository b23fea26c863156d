#pragma once
// The wind-zone maps of Germany and of the Netherlands.
#include "loads/dialogs/ZoneMapDialog.h"

// "Windzonen": mode 0 the German wind zones, mode 2 the Dutch wind areas; mode 1 shows no map.
class CKarte : public CZoneMapDialog {
public:
    static constexpr UINT kTemplateId = 245;
    explicit CKarte(int mode, CWnd* parent = nullptr);

    int GetMode() const { return m_nMode; }

private:
    int m_nMode;
};
