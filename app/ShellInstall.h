#pragma once
// What the application puts into the seams of the folders below it: the modules' builders,
// the shell's handlers of the pages and the steel designer's branches.

// Each module's builder into the GUI manager's registry.
void InstallModuleBuilders();
// The print, sheet header and pages through the active view, and the application's profile
// data, for the pages.
void InstallShellSeams();
// The steel designer: its branches on the shared and the glass-load result pages.
void InstallSteelProfileDesigner();
