/*
 * Forwards the pages' calls to handlers kept in one shared ShellSeams object and skips a call
 * whose handler is empty.
 */
#include "ui/ShellSeams.h"

#include <utility>

ShellSeams& GetShellSeams() {
    // Made on the first call, so it also exists for code that runs during static initialization.
    static ShellSeams seams;
    return seams;
}

ShellSeams SetShellSeams(ShellSeams seams) {
    // The old handlers are moved out before the new ones go in, so the caller can put them back
    // later.
    ShellSeams old = std::move(GetShellSeams());
    GetShellSeams() = std::move(seams);
    return old;
}

void PrintThroughActiveView(BOOL second) {
    if (const auto& print = GetShellSeams().printResult)
        print(second);
}

void SetActiveViewPages(CEavDialog* input, CEavDialog* result, CEavDialog* result2) {
    if (const auto& pages = GetShellSeams().viewPages)
        pages(input, result, result2);
}

void SetActiveViewModuleTitle(const CString& title) {
    if (const auto& set = GetShellSeams().viewModuleTitle)
        set(title);
}

void SetActiveViewHeader(const SheetHeader& header) {
    if (const auto& set = GetShellSeams().viewHeader)
        set(header);
}

CKaveroDataFile* ApplicationProfileData() {
    const auto& data = GetShellSeams().profileData;
    return data ? data() : nullptr;
}
