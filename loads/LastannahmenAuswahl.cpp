/*
 * Mirrors the type and country of a load-assumption holder as plain numbers for the dialog. Attach
 * copies them once, so later changes to the holder do not show until it is attached again.
 */
#include "loads/LastannahmenAuswahl.h"

#include "core/Helpers.h"
#include "loads/LastDat.h"
#include "loads/LoadDialogStrings.h"

CLastannahmenAuswahl& CLastannahmenAuswahl::Instance() {
    static CLastannahmenAuswahl model;
    return model;
}

void CLastannahmenAuswahl::Attach(const la::CLastDat& loads) {
    mode = loads.GetType();
    area = loads.GetCountry();
}

void CLastannahmenAuswahl::Detach() {
    mode = 0;
    // Area 0 also satisfies IsGerman, so a detached model still reads as German.
    area = 0;
}

std::wstring CLastannahmenAuswahl::GetStandardText() const {
    switch (area) {
    case la::kCountryDE:
        return LoadResString(IDS_LD_STANDARD_DE);
    case la::kCountryGB:
        return LoadResString(IDS_LD_STANDARD_GB);
    case la::kCountryNL:
        return LoadResString(IDS_LD_STANDARD_NL);
    default:
        return std::wstring();
    }
}
