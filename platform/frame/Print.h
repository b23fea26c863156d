#pragma once
// The printer dialog of the print path: a printer or a PDF file.
#include "platform/String.h"

#include <functional>

// Where one print goes.
struct PrintTarget {
    CString printerName; // empty: the default printer
    CString outputFile;  // not empty: a PDF file of that path
};

// Answers the printer dialog instead of the user (tests, scripted runs): true prints to the
// target, false cancels. Returns the previous handler; empty restores the dialog.
using PrintDialogHandler = std::function<bool(PrintTarget& target)>;
PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler);

// The printer-setup command: the printer dialog without printing.
void RunPrinterSetup();
