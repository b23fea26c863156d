/*
 * Binds each of the five profile kinds to its dialog template and item type, and runs the matching
 * dialog. The constructors only choose that pair; the behaviour comes from
 * CMontanstahlProfilDialog. Each Run function builds its dialog on the stack and passes it to the
 * shared Run helper, which copies the definition out after OK. RunMontanstahlDefinition picks
 * among them by the type of the source item.
 */
#include "steel/dialogs/MontanstahlDialogs.h"

#include "steel/Item.h"
#include "steel/MosItems.h"

namespace {

// Copies from the dialog's working item, which the dialog destroys in its destructor, so the copy
// has to happen while the caller's dialog is still in scope. Without OK the result stays
// untouched; a null result is allowed and still reports OK.
bool Run(CMontanstahlProfilDialog& dialog, mos::IItem* result) {
    if (dialog.DoModal() != IDOK)
        return false;
    if (result)
        CopyMosDefinition(dialog.WorkingItem(), *result);
    return true;
}

} // namespace

// The source, memberLength, required and glass pointers are kept by the base class as they are, so
// what they point to must outlive the dialog.
CMontanstahlKasten::CMontanstahlKasten(const mos::IItem* source, const double* memberLength,
                                       const double* required, const GlaslastParameter* glass,
                                       bool allMaterials)
    : CMontanstahlProfilDialog(IDD_MOS_KASTEN, MOS_KASTEN, source, memberLength, required, glass,
                               allMaterials) {}

// Template and type must be changed together: the type decides which item is created and which
// controls the base class maps and exchanges.
CDialogMontanStahlUProfile::CDialogMontanStahlUProfile(const mos::IItem* source,
                                                       const double* memberLength,
                                                       const double* required,
                                                       const GlaslastParameter* glass,
                                                       bool allMaterials)
    : CMontanstahlProfilDialog(IDD_MOS_U, MOS_U, source, memberLength, required, glass,
                               allMaterials) {}

CDialogMontanStahlTProfile::CDialogMontanStahlTProfile(const mos::IItem* source,
                                                       const double* memberLength,
                                                       const double* required,
                                                       const GlaslastParameter* glass,
                                                       bool allMaterials)
    : CMontanstahlProfilDialog(IDD_MOS_T, MOS_T, source, memberLength, required, glass,
                               allMaterials) {}

CDialogMontanStahlDoppelTProfile::CDialogMontanStahlDoppelTProfile(const mos::IItem* source,
                                                                   const double* memberLength,
                                                                   const double* required,
                                                                   const GlaslastParameter* glass,
                                                                   bool allMaterials)
    : CMontanstahlProfilDialog(IDD_MOS_DOPPEL_T, MOS_DOPPEL_T, source, memberLength, required,
                               glass, allMaterials) {}

// With MOS_TR the base class also exchanges the bar diameter list, so this template needs that
// control, and it leaves the button for the smallest plates without a handler.
CDialogMontanStahlTRProfile::CDialogMontanStahlTRProfile(const mos::IItem* source,
                                                         const double* memberLength,
                                                         const double* required,
                                                         const GlaslastParameter* glass,
                                                         bool allMaterials)
    : CMontanstahlProfilDialog(IDD_MOS_TR, MOS_TR, source, memberLength, required, glass,
                               allMaterials) {}

// The dialog lives only for this call, so pointers to the caller's local values are sufficient.
bool RunMontanstahlKasten(const mos::IItem* source, const double* memberLength,
                          const double* required, const GlaslastParameter* glass, bool allMaterials,
                          mos::IItem* result) {
    CMontanstahlKasten dialog(source, memberLength, required, glass, allMaterials);
    return Run(dialog, result);
}

bool RunDialogMontanStahlUProfile(const mos::IItem* source, const double* memberLength,
                                  const double* required, const GlaslastParameter* glass,
                                  bool allMaterials, mos::IItem* result) {
    CDialogMontanStahlUProfile dialog(source, memberLength, required, glass, allMaterials);
    return Run(dialog, result);
}

// A result that is also the source is written only after the modal loop has ended, so the dialog
// never sees its source change while it runs.
bool RunDialogMontanStahlTProfile(const mos::IItem* source, const double* memberLength,
                                  const double* required, const GlaslastParameter* glass,
                                  bool allMaterials, mos::IItem* result) {
    CDialogMontanStahlTProfile dialog(source, memberLength, required, glass, allMaterials);
    return Run(dialog, result);
}

bool RunDialogMontanStahlDoppelTProfile(const mos::IItem* source, const double* memberLength,
                                        const double* required, const GlaslastParameter* glass,
                                        bool allMaterials, mos::IItem* result) {
    CDialogMontanStahlDoppelTProfile dialog(source, memberLength, required, glass, allMaterials);
    return Run(dialog, result);
}

bool RunDialogMontanStahlTRProfile(const mos::IItem* source, const double* memberLength,
                                   const double* required, const GlaslastParameter* glass,
                                   bool allMaterials, mos::IItem* result) {
    CDialogMontanStahlTRProfile dialog(source, memberLength, required, glass, allMaterials);
    return Run(dialog, result);
}

// The result should be of the source's kind, because CopyMosDefinition skips plates or bar that
// the target type does not have. A new kind needs its own case here, or its definition cannot be
// opened.
bool RunMontanstahlDefinition(const mos::IItem* source, const double* memberLength,
                              const double* required, const GlaslastParameter* glass,
                              bool allMaterials, mos::IItem* result) {
    // A null source ends here because its type decides the dialog.
    if (!source)
        return false;
    switch (source->GetType()) {
    case MOS_KASTEN:
        return RunMontanstahlKasten(source, memberLength, required, glass, allMaterials, result);
    case MOS_U:
        return RunDialogMontanStahlUProfile(source, memberLength, required, glass, allMaterials,
                                            result);
    case MOS_T:
        return RunDialogMontanStahlTProfile(source, memberLength, required, glass, allMaterials,
                                            result);
    case MOS_DOPPEL_T:
        return RunDialogMontanStahlDoppelTProfile(source, memberLength, required, glass,
                                                  allMaterials, result);
    case MOS_TR:
        return RunDialogMontanStahlTRProfile(source, memberLength, required, glass, allMaterials,
                                             result);
    // An unknown type opens no dialog and looks to the caller like a cancelled one.
    default:
        return false;
    }
}
