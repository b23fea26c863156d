/*
 * Declares one dialog class for each profile kind and a function that runs it modally. The classes
 * add no state or handlers of their own; they differ in the template and item type their
 * constructors pass to CMontanstahlProfilDialog. Callers that hold an item of any kind use
 * RunMontanstahlDefinition, while the other functions suit callers that already know the kind.
 */
#pragma once
// The definition dialogs of the five kinds and their entry points.
#include "steel/dialogs/MontanstahlProfilDialog.h"

// These ids go to the base constructor as templateId; each belongs to exactly one class below and
// has to match the dialog resource of that number.
constexpr UINT IDD_MOS_KASTEN = 333;
constexpr UINT IDD_MOS_U = 335;
constexpr UINT IDD_MOS_T = 336;
constexpr UINT IDD_MOS_DOPPEL_T = 337;
constexpr UINT IDD_MOS_TR = 338;

// Box section.
class CMontanstahlKasten : public CMontanstahlProfilDialog {
public:
    // All five constructors take the same arguments, so the entry points can forward theirs
    // unchanged. allMaterials false limits the material list to the group set in CWerkstoff.
    CMontanstahlKasten(const mos::IItem* source, const double* memberLength, const double* required,
                       const GlaslastParameter* glass, bool allMaterials);
};

// U section.
class CDialogMontanStahlUProfile : public CMontanstahlProfilDialog {
public:
    CDialogMontanStahlUProfile(const mos::IItem* source, const double* memberLength,
                               const double* required, const GlaslastParameter* glass,
                               bool allMaterials);
};

// T section.
class CDialogMontanStahlTProfile : public CMontanstahlProfilDialog {
public:
    CDialogMontanStahlTProfile(const mos::IItem* source, const double* memberLength,
                               const double* required, const GlaslastParameter* glass,
                               bool allMaterials);
};

// H section.
class CDialogMontanStahlDoppelTProfile : public CMontanstahlProfilDialog {
public:
    CDialogMontanStahlDoppelTProfile(const mos::IItem* source, const double* memberLength,
                                     const double* required, const GlaslastParameter* glass,
                                     bool allMaterials);
};

// T section with a round bar.
class CDialogMontanStahlTRProfile : public CMontanstahlProfilDialog {
public:
    // A source that is not a TR item is tolerated when the lists are filled: the bar selection
    // then starts at index 0.
    CDialogMontanStahlTRProfile(const mos::IItem* source, const double* memberLength,
                                const double* required, const GlaslastParameter* glass,
                                bool allMaterials);
};

// Each runs its dialog on the source; with OK the result item (of the same kind; it may be
// the source) takes the definition and the result is true.
bool RunMontanstahlKasten(const mos::IItem* source, const double* memberLength,
                          const double* required, const GlaslastParameter* glass, bool allMaterials,
                          mos::IItem* result);
bool RunDialogMontanStahlUProfile(const mos::IItem* source, const double* memberLength,
                                  const double* required, const GlaslastParameter* glass,
                                  bool allMaterials, mos::IItem* result);
bool RunDialogMontanStahlTProfile(const mos::IItem* source, const double* memberLength,
                                  const double* required, const GlaslastParameter* glass,
                                  bool allMaterials, mos::IItem* result);
bool RunDialogMontanStahlDoppelTProfile(const mos::IItem* source, const double* memberLength,
                                        const double* required, const GlaslastParameter* glass,
                                        bool allMaterials, mos::IItem* result);
// A false result means that the dialog ended without OK, and result is then unchanged.
bool RunDialogMontanStahlTRProfile(const mos::IItem* source, const double* memberLength,
                                   const double* required, const GlaslastParameter* glass,
                                   bool allMaterials, mos::IItem* result);
// The dialog of the source's kind.
bool RunMontanstahlDefinition(const mos::IItem* source, const double* memberLength,
                              const double* required, const GlaslastParameter* glass,
                              bool allMaterials, mos::IItem* result);
