#pragma once
// The desktop shell: documents and web pages opened by their URL, never a command line.
#include "platform/String.h"

#include <functional>

// Opens a local file with the desktop's application for it; true when a program took it
// (false when xdg-open finds none, e.g. no PDF viewer is installed).
bool ShellOpenDocument(const CString& path);
// Opens a web page (http or https) in the default browser.
bool ShellOpenWebPage(const CString& url);

// Tests: receives the URL instead of the desktop and answers for it; returns the previous
// handler (empty = the desktop).
using ShellOpenHandler = std::function<bool(const CString& url)>;
ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler);
