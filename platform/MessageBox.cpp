/*
 * Passes message boxes and beeps to installed handlers. Without one, a message goes to stderr with
 * a cautious answer, and a beep does nothing.
 */
#include "platform/MessageBox.h"

#include "platform/Encoding.h"

#include <cstdio>

namespace {
MessageBoxHandler g_handler;
BeepHandler g_beep;
// Made on first use: the application object, itself static, sets it while being made.
CString& AppName() {
    static CString name;
    return name;
}
} // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    MessageBoxHandler old = std::move(g_handler);
    g_handler = std::move(handler);
    return old;
}

int MessageBox(const wchar_t* text, const wchar_t* caption, UINT type) {
    // Null text or caption reaches the handler as an empty string.
    CString t(text ? text : L""), c(caption ? caption : L"");
    if (g_handler)
        return g_handler(t, c, type);
    // Without a user interface: report and take the safe answer.
    std::fprintf(stderr, "[%s] %s\n", WideToUtf8(c.str()).c_str(), WideToUtf8(t.str()).c_str());
    // The mask removes the icon bits: MB_YESNO with MB_ICONWARNING is 0x34, which leaves 0x4 and
    // answers IDNO.
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
        return IDNO;
    case MB_YESNOCANCEL:
    case MB_OKCANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

int AfxMessageBox(const wchar_t* text, UINT type) { return MessageBox(text, AppName(), type); }

void SetAppName(const CString& name) { AppName() = name; }
CString GetAppName() { return AppName(); }

BeepHandler SetBeepHandler(BeepHandler handler) {
    BeepHandler old = std::move(g_beep);
    // Installing an empty handler restores the default behaviour.
    g_beep = std::move(handler);
    return old;
}

void MessageBeep(UINT type) {
    if (g_beep)
        g_beep(type);
}
