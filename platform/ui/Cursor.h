#pragma once
// Mouse cursors of windows, and the mouse moves a window follows without a pressed button.
#include "platform/ui/UiTypes.h"

class CWnd;

struct KvCursorHandle;
using HCURSOR = KvCursorHandle*;

// The program's cursor picture of that id, its hot spot in the middle; null when the program
// has no such picture. The handle lives as long as the program.
HCURSOR LoadResCursor(UINT id);
// The standard arrow.
HCURSOR LoadArrowCursor();
// The cursor the window (and those of its children that have none of their own) shows.
void SetWindowCursor(CWnd* wnd, HCURSOR cursor);
// The window's own cursor; the arrow when it has none.
HCURSOR GetWindowCursor(const CWnd* wnd);
// The window and its children report mouse moves without a pressed button; the moves over a
// child that does not take them reach the window.
void TrackMouseMoves(CWnd* wnd);
