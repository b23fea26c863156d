#pragma once
// What a page asks of the program's shell: the print through the active view, the header and
// pages of the sheet it prints, and the application's profile data. The application installs
// the handlers at start; without them nothing is printed and no profile data is there.
#include "platform/DateTime.h"
#include "platform/String.h"
#include "platform/Types.h"

#include <functional>

class CEavDialog;
class CKaveroDataFile;

// The header of the calculation sheet as the project page hands it on.
struct SheetHeader {
    COleDateTime date{0.0};
    CString projektbezeichnung;
    CString auftragsnummer;
    CString firma;
    CString bearbeiter;
    CString position;
};

// The shell's handlers; an empty one does nothing.
struct ShellSeams {
    // Prints the sheet through the active view: the printer dialog first; second prints the
    // second result page instead of the first.
    std::function<void(BOOL second)> printResult;
    // The run's pages that the active view prints.
    std::function<void(CEavDialog* input, CEavDialog* result, CEavDialog* result2)> viewPages;
    // The module title of the active view's sheet.
    std::function<void(const CString& title)> viewModuleTitle;
    // The header fields of the active view's sheet.
    std::function<void(const SheetHeader& header)> viewHeader;
    // The application's profile data file; null without an application.
    std::function<CKaveroDataFile*()> profileData;
};

// The seams in use.
ShellSeams& GetShellSeams();
// Replaces the seams; returns the previous ones.
ShellSeams SetShellSeams(ShellSeams seams);

// The calls of the pages, each through its seam when one is installed.
void PrintThroughActiveView(BOOL second);
void SetActiveViewPages(CEavDialog* input, CEavDialog* result, CEavDialog* result2);
void SetActiveViewModuleTitle(const CString& title);
void SetActiveViewHeader(const SheetHeader& header);
CKaveroDataFile* ApplicationProfileData();
