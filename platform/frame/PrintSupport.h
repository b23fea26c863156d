#pragma once
// The printer of one print: chosen in the printer dialog or by the installed handler.
// Internal to the frame layer.
#include "platform/Types.h"

#include <memory>

class CWnd;
class QPrinter;

// A printer set up for the pages; null when the dialog was cancelled.
std::unique_ptr<QPrinter> ChoosePrinter(CWnd* owner, UINT firstPage, UINT lastPage);
