#pragma once
// Start of the user interface and the services of its event loop.
#include "platform/String.h"

#include <functional>

// Starts the user interface once (later calls do nothing): the application object, fonts,
// style, and the message box and beep of platform/MessageBox.h.
void InitUserInterface();
bool IsUserInterfaceStarted();
// Handles the events that are waiting, without blocking.
void PumpWaitingMessages();
// Runs the main event loop until QuitMessageLoop.
int RunMessageLoop();
void QuitMessageLoop(int code);

// Called whenever a modal loop has handled what was waiting (after the pages' idle refresh).
using IdleHook = std::function<void()>;
int AddIdleHook(IdleHook hook);
void RemoveIdleHook(int handle);

// The language of the toolkit's own dialogs (file, folder and print choosers): "DE" or "FR"
// loads the toolkit's translations of the system, anything else leaves them English. False
// when the translations are not installed.
bool SetToolkitLanguage(const CString& code);

// Button texts of the message boxes in the current language.
CString MessageBoxButtonText(int button);
