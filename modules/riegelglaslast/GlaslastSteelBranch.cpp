/*
 * Holds the one installed branch in a function-local static, null until set; setting returns the
 * previous pointer, so a caller can restore it.
 */
#include "modules/riegelglaslast/GlaslastSteelBranch.h"

namespace {

IGlaslastSteelBranch*& Branch() {
    static IGlaslastSteelBranch* branch = nullptr;
    return branch;
}

} // namespace

IGlaslastSteelBranch* GetGlaslastSteelBranch() {
    return Branch();
}

IGlaslastSteelBranch* SetGlaslastSteelBranch(IGlaslastSteelBranch* branch) {
    IGlaslastSteelBranch* old = Branch();
    Branch() = branch;
    return old;
}
