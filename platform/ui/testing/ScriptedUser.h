#pragma once
// A scripted user for window tests: inside whatever modal loop runs, it performs one step
// whenever the loop has nothing else to do (typing, clicking, keys, choosing items, answering
// message boxes after checking their text) and reads what the controls show.
#include "platform/String.h"
#include "platform/ui/UiTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CWnd;
class CDialog;

namespace kvtest {

// What the active window shows; controls are found by id (also inside child pages).
class DialogView {
public:
    explicit DialogView(void* window);
    bool IsDialog() const;
    bool IsMessageBox() const;
    UINT TemplateId() const;
    CString Caption() const;
    // The message box's text.
    CString MessageText() const;
    bool Exists(int id) const;
    CString Text(int id) const;
    bool Enabled(int id) const;
    bool Visible(int id) const;
    bool Checked(int id) const;
    bool ReadOnly(int id) const;
    int MaxLength(int id) const;
    // The id of the control with the focus (0 when none of this window's).
    int FocusId() const;
    // Combo boxes and list boxes: selection (-1 none), count, item text.
    int Selection(int id) const;
    int Count(int id) const;
    CString Item(int id, int index) const;
    // Report lists: rows and cells.
    CString Cell(int id, int row, int column) const;
    // Trees: the text of the selected item (empty when none).
    CString TreeSelection(int id) const;
    // The interval of the window's running timer of that id (0 when none runs).
    int TimerInterval(UINT_PTR id) const;
    CDialog* Dialog() const;
    CWnd* Control(int id) const;
    bool SaveScreenshot(const std::string& path) const;

private:
    void* m_window;
};

// Saves a picture of a window (also a child page) as PNG.
bool SaveScreenshot(CWnd* wnd, const std::string& path);
// The primary screen's area for windows, and a top-level window's frame, in screen pixels.
RECT ScreenWorkArea();
RECT WindowFrame(CWnd* wnd);

// The steps of one test; the destructor reports the steps that were never performed.
class ScriptedUser {
public:
    ScriptedUser();
    ~ScriptedUser();
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // The following dialog steps expect a dialog of this template.
    ScriptedUser& In(UINT templateId);
    // Clicks into the field, selects all and types the text.
    ScriptedUser& Type(int id, const wchar_t* text);
    // Moves the focus to the control as a click would, without clicking anything else.
    ScriptedUser& Focus(int id);
    ScriptedUser& Click(int id);
    ScriptedUser& PressEnter();
    ScriptedUser& PressEscape();
    ScriptedUser& PressTab();
    ScriptedUser& PressKey(UINT virtualKey, bool alt = false);
    // The window's close button.
    ScriptedUser& CloseBox();
    // Combo box, list box or report list: the item at the index, or the item with the text.
    ScriptedUser& Choose(int id, int index);
    ScriptedUser& Choose(int id, const wchar_t* text);
    // Tree: the item reached by the texts from a top-level item down.
    ScriptedUser& ChooseTreeItem(int id, std::vector<std::wstring> path);
    ScriptedUser& DoubleClickRow(int id, int row);
    ScriptedUser& ClickColumn(int id, int column);
    ScriptedUser& Spin(int id, bool up);
    // Mouse on the window's client area (button 1 left, 2 right, 3 middle).
    ScriptedUser& MouseMove(int x, int y);
    ScriptedUser& MouseDown(int button, int x, int y);
    // The next window must be a message box with exactly this text; answers with the button.
    ScriptedUser& Answer(const wchar_t* text, int button = 1);
    // Reads the window; the function uses the test framework's checks.
    ScriptedUser& Check(std::function<void(DialogView&)> check);
    ScriptedUser& Screenshot(const std::string& path);
    // Lets the time pass before the next step (timers run meanwhile).
    ScriptedUser& Wait(int milliseconds);
    // The window's running timer of that id fires now, as if its interval had passed.
    ScriptedUser& ElapseTimer(UINT_PTR id);
    // Runs any action at the point of the script.
    ScriptedUser& Do(std::function<void()> action);

    // Every step was performed.
    bool Done() const;
    // The texts of the message boxes answered, in order.
    const std::vector<std::wstring>& MessageTexts() const;
    // Longest wait for a step's window before the script fails (default 20 s).
    void SetTimeout(int milliseconds);

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace kvtest
