/*
 * Holds the one shared pointer to the steel branch; setting it returns the previous one, which can
 * then be put back.
 */
#include "modules/common/ResultSteelBranch.h"

namespace {

IResultSteelBranch*& Branch() {
    static IResultSteelBranch* branch = nullptr;
    return branch;
}

} // namespace

IResultSteelBranch* GetResultSteelBranch() {
    return Branch();
}

IResultSteelBranch* SetResultSteelBranch(IResultSteelBranch* branch) {
    IResultSteelBranch* old = Branch();
    Branch() = branch;
    return old;
}
