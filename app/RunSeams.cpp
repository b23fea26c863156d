#include "app/RunSeams.h"

RunSeams DefaultRunSeams() {
    RunSeams s;
    s.runModule = [](ModuleBuilder) {};
    s.runProject = [](bool) {};
    s.openProjectDialog = [] { return false; };
    s.profileManagerDialog = [] { return 2; };
    s.contactsDialog = [] {};
    s.splash = [] {};
    s.printPage = [](CEavDialog*, CDC*, CRect&) {};
    s.isThermalExpansionResult = [](CEavDialog*) { return false; };
    return s;
}

RunSeams& GetRunSeams() {
    static RunSeams seams = DefaultRunSeams();
    return seams;
}

RunSeams SetRunSeams(RunSeams seams) {
    RunSeams old = std::move(GetRunSeams());
    GetRunSeams() = std::move(seams);
    return old;
}
