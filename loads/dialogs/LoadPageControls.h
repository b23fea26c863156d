#pragma once
// Small control helpers of the load-assumption pages.
#include <string>

class CWnd;

// Shows or hides, enables or disables a control of the page (nothing when it is missing).
void ShowPageControl(CWnd& page, int id, bool show);
void EnablePageControl(CWnd& page, int id, bool enable);
// Checks a radio button or check box.
void CheckPageControl(CWnd& page, int id, bool check);
std::wstring PageControlText(const CWnd& page, int id);
void SetPageControlText(CWnd& page, int id, const std::wstring& text);
// A refused field: the message with the stop icon, then the focus back into the field.
void RefusePageField(CWnd& page, int id, const std::wstring& message);
