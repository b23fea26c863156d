#pragma once
// Message boxes and the beep. The user-interface layer installs the real dialog; tests
// install a handler that checks the text and answers.
#include "platform/String.h"
#include "platform/Types.h"

#include <functional>

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_ICONHAND = 0x10;
constexpr UINT MB_ICONSTOP = 0x10;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_ICONASTERISK = 0x40;
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONMASK = 0xF0;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

using MessageBoxHandler =
    std::function<int(const CString& text, const CString& caption, UINT type)>;

// Installs a handler and returns the previous one (empty = default).
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Shows a message box with the given caption; returns the button pressed.
int MessageBox(const wchar_t* text, const wchar_t* caption, UINT type = MB_OK);
// Shows a message box captioned with the application name.
int AfxMessageBox(const wchar_t* text, UINT type = MB_OK);

void SetAppName(const CString& name);
CString GetAppName();

using BeepHandler = std::function<void(UINT)>;
BeepHandler SetBeepHandler(BeepHandler handler);
void MessageBeep(UINT type = 0);
