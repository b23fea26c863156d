/*
 * Runs the load-assumption dialog and the snow dialog on the caller's data, and checks whether a
 * country rule gives a usable velocity pressure. The dialogs work through program-wide models, so
 * guard objects attach these before DoModal and detach them on every way out. RunLastannahmen
 * fills local copies and puts the one that fits the chosen mode into the caller's holder after OK,
 * while RunSchneelast attaches the caller's value itself.
 */
#include "loads/dialogs/Lastannahmen.h"

#include "core/Helpers.h"
#include "loads/dialogs/DialogLastAnnahmen.h"
#include "loads/dialogs/DialogSchneelast.h"
#include "loads/LastannahmenAuswahl.h"
#include "loads/LastannahmenBwModell.h"
#include "loads/LastannahmenNLModell.h"
#include "loads/LastannahmenWZModell.h"
#include "loads/LastDat.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatManager.h"
#include "loads/LastDatNL.h"
#include "loads/LastDatNone.h"
#include "loads/LastDatSpec.h"
#include "loads/LoadDialogStrings.h"
#include "loads/SchneelastModell.h"
#include "loads/WindLoadContext.h"

namespace {

// Not above 0, a value that is no number included.
bool IsMissing(const double* x) {
    // The negated comparison matters: NaN > 0.0 is false, so NaN counts as missing, whereas a test
    // for *x <= 0.0 would let it through.
    return !x || !(*x > 0.0);
}

// The page models point at the runner's working objects only while the dialog runs.
class AttachedModels {
public:
    AttachedModels(const la::CLastDat& loads, uint32_t elementKind, const double* L,
                   const double* B1, const double* B2, uint8_t post, la::CLastDatSpec& spec,
                   la::CLastDatDE& de, la::CLastDatNL& nl) {
        CLastannahmenAuswahl::Instance().Attach(loads);
        CLastannahmenBwModell::Instance().Attach(&spec);
        CLastannahmenWZModell::Instance().Attach(elementKind, L, B1, B2, post, &de);
        CLastannahmenNLModell::Instance().Attach(elementKind, L, B1, B2, post, &nl);
    }
    ~AttachedModels() {
        CLastannahmenAuswahl::Instance().Detach();
        CLastannahmenBwModell::Instance().Detach();
        CLastannahmenWZModell::Instance().Detach();
        CLastannahmenNLModell::Instance().Detach();
    }
    AttachedModels(const AttachedModels&) = delete;
    AttachedModels& operator=(const AttachedModels&) = delete;
};

// The snow model points at the caller's value only while the dialog runs.
class AttachedSnowModel {
public:
    AttachedSnowModel(CSnowValue& value, uint32_t typedOnly) {
        CSchneelastModell::Instance().Attach(&value, typedOnly);
    }
    // This model is released by attaching null, which keeps it from pointing at the caller's value
    // after the run.
    ~AttachedSnowModel() { CSchneelastModell::Instance().Attach(nullptr, 0); }
    AttachedSnowModel(const AttachedSnowModel&) = delete;
    AttachedSnowModel& operator=(const AttachedSnowModel&) = delete;
};

} // namespace

bool RunLastannahmen(uint32_t elementKind, const double* L, const double* B1, const double* B2,
                     uint8_t post, la::CLastDat& loads, std::wstring& errText) {
    // One usable field width is enough: L = 3, B1 = 0, B2 = 1.2 goes on, while B1 = B2 = 0 is
    // refused.
    if (IsMissing(L) || (IsMissing(B1) && IsMissing(B2))) {
        errText = LoadResString(IDS_LD_MISSING_LENGTHS);
        return false;
    }
    CDialogLastAnnahmen dialog;
    // Working copies: only a confirmation writes into the holder.
    la::CLastDatSpec spec;
    la::CLastDatDE de;
    la::CLastDatNL nl;
    // The type of the current data decides which copy starts with its values; a copy whose cast
    // fails stays as constructed. A null pointer fails all three casts, so a holder without data
    // needs no test of its own.
    const la::ILastDat* current = loads.GetData();
    if (dynamic_cast<const la::CLastDatSpec*>(current))
        spec.CopyFrom(current);
    if (dynamic_cast<const la::CLastDatDE*>(current))
        de.CopyFrom(current);
    if (dynamic_cast<const la::CLastDatNL*>(current))
        nl.CopyFrom(current);

    // Declared after the working copies and therefore destroyed before them, so the models let go
    // of spec, de and nl while these still exist.
    AttachedModels models(loads, elementKind, L, B1, B2, post, spec, de, nl);
    if (dialog.DoModal() != IDOK)
        return false;
    // The mode is read while the models are still attached; the guard detaches them only when the
    // function returns.
    switch (CLastannahmenAuswahl::Instance().GetMode()) {
    case la::kTypeNone:
        loads.SetData(la::CLastDatNone());
        break;
    case la::kTypeCountry:
        // The holder's country decides, never the dialog.
        switch (loads.GetCountry()) {
        case la::kCountryDE:
            loads.SetData(de);
            break;
        case la::kCountryGB:
            // British data hold no wind values and would count as no wind load: the user
            // is sent to the entered values instead, and nothing is taken.
            errText = LoadResString(IDS_LD_BRITISH_NO_DATA);
            return false;
        case la::kCountryNL:
            loads.SetData(nl);
            break;
        // For any other country the holder keeps its data, and the function goes on to Assign and
        // returns true.
        default:
            break;
        }
        break;
    case la::kTypeSpecified:
        loads.SetData(spec);
        break;
    default:
        break;
    }
    // Reached only after OK: cancelling and the British case return earlier and leave the default
    // set alone.
    CLastDatManager::Instance().Assign(loads);
    return true;
}

bool RunSchneelast(CSnowValue& value, const la::CLastDat& loads, std::wstring&) {
    // Declared before the dialog, so the dialog is destroyed first, while the model still points
    // at value.
    AttachedSnowModel model(value, loads.GetCountry() != la::kCountryDE ? 1 : 0);
    CDialogSchneelast dialog;
    return dialog.DoModal() == IDOK;
}

bool CheckCountryRuleEvaluates(uint32_t country, const la::ILastDat& data, uint32_t elementKind,
                               std::wstring& error) {
    // The rule is tried on a temporary holder, so the check changes no position's load data.
    la::CLastDat holder;
    holder.Reset(country);
    holder.SetData(data);
    const CWindLoadContext context(&holder);
    const double q = elementKind == kElementRoof ? context.GetVelocityPressureAtHeight()
                                                 : context.GetVelocityPressureAtReferenceHeight();
    return context.CheckCountryRuleData(q, error);
}
