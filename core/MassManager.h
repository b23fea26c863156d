#pragma once
// The display unit of lengths: centimetres or millimetres.
#include "platform/Object.h"
#include "platform/String.h"

class CMassManager : public CObject {
public:
    static CMassManager& Instance();
    // Reads the unit from the settings.
    CMassManager();
    // Writes the unit back to the settings.
    ~CMassManager() override;

    CString GetUnitText() const;
    double FromMetres(double v) const;
    double FromMillimetres(double v) const;
    double FromCentimetres(double v) const;

    int mode = 0; // 0 centimetres, 1 millimetres
};
