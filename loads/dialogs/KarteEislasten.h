#pragma once
// The ice-load zone map of Germany.
#include "loads/dialogs/ZoneMapDialog.h"

// "Eislastzonen": the ice load zone; its only button, "Abbrechen", is the default button.
class CKarteEislasten : public CZoneMapDialog {
public:
    static constexpr UINT kTemplateId = 319;
    explicit CKarteEislasten(CWnd* parent = nullptr);

protected:
    // The legend, in the program's language: the caption and the names of the four zones.
    void PaintOverMap(CDC& dc) override;
};
