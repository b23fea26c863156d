#pragma once
// The chooser of a new steel profile's kind.
#include "platform/ui/Dialog.h"

// Asks for one of the five kinds (0 box, 1 U, 2 T, 3 H, 4 TR).
class CMontanStahlType : public CDialog {
public:
    CMontanStahlType();
    BOOL OnInitDialog() override;
    int GetKind() const { return m_nKind; }

private:
    int m_nKind = 0;
};

constexpr UINT IDD_MONTANSTAHL_TYP = 332;

// Runs the chooser; with OK the chosen kind goes into kind and the result is true.
bool RunMontanStahlType(int* kind);
