/*
 * Moves values between a dialog's controls and program variables, and refuses typed input that
 * does not parse or lies outside its bounds. The flag in CDataExchange chooses the direction:
 * saving reads the controls, loading writes them. The DDX routines record the control they worked
 * on in that shared object and the DDV routines rely on it, so a field's DDV call belongs directly
 * after its DDX call. A refusal shows a message, returns the focus to the recorded control and
 * throws, so later fields of the same run are not reached.
 */
#include "platform/ui/DataExchange.h"

#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Wnd.h"

#include <climits>
#include <cmath>
#include <cwchar>

using namespace kvui;

namespace {

// Framework messages of the exchange (string table).
constexpr unsigned kMsgInt = 40404;
constexpr unsigned kMsgReal = 40405;
constexpr unsigned kMsgIntRange = 40406;
constexpr unsigned kMsgRealRange = 40407;
constexpr unsigned kMsgTooLong = 40408;
constexpr unsigned kMsgUInt = 40409;

// Fills a message from the string table; the range messages pass the lower bound as %1 and the
// upper as %2. A placeholder without an argument is replaced by nothing.
CString Message(unsigned id, const CString& a = CString(), const CString& b = CString()) {
    CString s = LoadStringText(id);
    s.Replace(L"%1", a);
    s.Replace(L"%2", b);
    return s;
}

// Does not return: Fail throws after the message box closes. The callers depend on this, since the
// assignment after a failed parse must not run.
void Refuse(CDataExchange* dx, const CString& text) {
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
}

// Without a window object for the id the text stays empty. The numeric overloads then refuse it as
// unparsable, while the string overload stores the empty text.
CString ControlText(CDataExchange* dx, int id) {
    HWND h = dx->PrepareEditCtrl(id);
    CString s;
    if (CWnd* w = CWnd::FromHandle(h))
        w->GetWindowText(s);
    return s;
}

void SetControlText(CDataExchange* dx, int id, const CString& text) {
    HWND h = dx->PrepareEditCtrl(id);
    if (CWnd* w = CWnd::FromHandle(h))
        w->SetWindowText(text);
}

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

// Sign and decimal digits between blanks; no other character.
bool ParseInteger(const CString& text, bool allowSign, long long lo, long long hi, long long& out) {
    const std::wstring& s = text.str();
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == L'-' || s[i] == L'+')) {
        // Without allowSign only the minus is refused, so "+5" still passes and "-0" does not.
        if (!allowSign && s[i] == L'-')
            return false;
        neg = s[i] == L'-';
        ++i;
    }
    size_t start = i;
    long long v = 0;
    while (i < s.size() && s[i] >= L'0' && s[i] <= L'9') {
        v = v * 10 + (s[i] - L'0');
        // Checked after each digit, so v is at most 2^40 before the next multiplication by ten and
        // cannot overflow. The callers' ranges all fit in 32 bits, so no acceptable number is lost
        // here.
        if (v > (long long)1 << 40)
            return false;
        ++i;
    }
    // Empty text, blanks alone and a lone sign all end here without a digit.
    if (i == start)
        return false;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    if (i != s.size())
        return false;
    // The sign is applied before the range check so that the lowest value passes: "-2147483648" is
    // read as 2147483648, which is above INT_MAX, and becomes INT_MIN only now.
    if (neg)
        v = -v;
    if (v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// A decimal number with the program's separator between blanks.
bool ParseReal(const CString& text, double& out) {
    std::wstring s = text.str();
    const wchar_t sep = GetDecimalSeparator();
    // The conversion expects a point. With a comma as separator "1,5" becomes "1.5", while "1.5"
    // becomes "1#5", where the conversion stops at '#' and the number is refused instead of being
    // misread.
    for (auto& c : s) {
        if (c == sep)
            c = L'.';
        else if (c == L'.' || c == L',')
            c = L'#';
    }
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    size_t k = i;
    if (k < s.size() && (s[k] == L'+' || s[k] == L'-'))
        ++k;
    // Demanding a digit or point after the optional sign keeps out words such as "inf" and "nan",
    // and text that is blank.
    if (k >= s.size() || !((s[k] >= L'0' && s[k] <= L'9') || s[k] == L'.'))
        return false;
    // Hexadecimal notation such as "0x10" is not taken as a number.
    if (s[k] == L'0' && k + 1 < s.size() && (s[k + 1] == L'x' || s[k + 1] == L'X'))
        return false;
    wchar_t* end = nullptr;
    double v = StringToDoubleC(s.c_str() + i, &end);
    if (end == s.c_str() + i || !std::isfinite(v))
        return false;
    // Counted from the start of s, not from i, because end points into the whole string. After
    // trailing blanks nothing may be left over.
    size_t used = size_t(end - s.c_str());
    while (used < s.size() && IsBlank(s[used]))
        ++used;
    if (used != s.size())
        return false;
    out = v;
    return true;
}

CString Num(long long v) {
    CString s;
    s.Format(L"%lld", v);
    return s;
}

// Fifteen significant digits show 0.1 as 0.1 rather than 0.10000000000000001; a double that needs
// more digits comes back slightly rounded when it is saved.
CString Real(double v) {
    CString s;
    s.Format(L"%.15g", v);
    return s;
}

} // namespace

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

// Replaces the remembered control even when the id is not found, so a later Fail cannot focus the
// control of an earlier field.
HWND CDataExchange::PrepareCtrl(int id) {
    CWnd* c = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    m_hWndLastControl = c ? c->m_hWnd : nullptr;
    m_bEditLastControl = FALSE;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    HWND h = PrepareCtrl(id);
    // Set after PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return h;
}

// The focus has to be set before the throw. Without a widget for the last control only the
// exception remains.
void CDataExchange::Fail() {
    if (QWidget* w = FromHwnd(m_hWndLastControl)) {
        if (m_bEditLastControl)
            DialogSetFocus(w);
        else
            w->setFocus(Qt::OtherFocusReason);
    }
    throw CUserException();
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    if (dx->m_bSaveAndValidate)
        value = ControlText(dx, id);
    else
        SetControlText(dx, id, value);
}

// On refusal the variable keeps its old value, because Refuse throws before the assignment.
void DDX_Text(CDataExchange* dx, int id, int& value) {
    if (dx->m_bSaveAndValidate) {
        long long v = 0;
        if (!ParseInteger(ControlText(dx, id), true, INT_MIN, INT_MAX, v))
            Refuse(dx, Message(kMsgInt));
        value = int(v);
    } else {
        SetControlText(dx, id, Num(value));
    }
}

void DDX_Text(CDataExchange* dx, int id, long& value) {
    if (dx->m_bSaveAndValidate) {
        long long v = 0;
        // Limited to 32 bits even where long is wider, so the accepted input is the same on every
        // platform.
        if (!ParseInteger(ControlText(dx, id), true, INT32_MIN, INT32_MAX, v))
            Refuse(dx, Message(kMsgInt));
        value = long(v);
    } else {
        SetControlText(dx, id, Num(value));
    }
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
    if (dx->m_bSaveAndValidate) {
        long long v = 0;
        // Accepts 0 to 4294967295.
        if (!ParseInteger(ControlText(dx, id), false, 0, UINT32_MAX, v))
            Refuse(dx, Message(kMsgUInt));
        value = UINT(v);
    } else {
        SetControlText(dx, id, Num(value));
    }
}

void DDX_Text(CDataExchange* dx, int id, unsigned long& value) {
    if (dx->m_bSaveAndValidate) {
        long long v = 0;
        if (!ParseInteger(ControlText(dx, id), false, 0, UINT32_MAX, v))
            Refuse(dx, Message(kMsgUInt));
        value = (unsigned long)(v);
    } else {
        SetControlText(dx, id, Num((long long)value));
    }
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
    if (dx->m_bSaveAndValidate) {
        double v = 0;
        if (!ParseReal(ControlText(dx, id), v))
            Refuse(dx, Message(kMsgReal));
        value = v;
    } else {
        SetControlText(dx, id, Real(value));
    }
}

// Loading accepts the states 0 to 2 and shows anything else, such as 5, as 0. If the control is
// not a CButton, the value stays untouched in both directions.
void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND h = dx->PrepareCtrl(id);
    auto* b = dynamic_cast<CButton*>(CWnd::FromHandle(h));
    if (!b)
        return;
    if (dx->m_bSaveAndValidate)
        value = b->GetCheck();
    else
        b->SetCheck(value >= 0 && value <= 2 ? value : 0);
}

// The value is the position within the group, counted from 0: with the second of three buttons
// checked, saving gives 1.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
    HWND h = dx->PrepareCtrl(id);
    QWidget* first = FromHwnd(h);
    if (!first)
        return;
    QWidget* window = DialogWidgetOf(first);
    if (!window)
        return;
    const auto& list = ControlsOf(window);
    auto it = std::find(list.begin(), list.end(), first);
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (auto p = it; p != list.end(); ++p) {
        // The first button may carry WS_GROUP itself, so only a later control with that style
        // starts the next group. A control of another kind also ends the walk.
        if (p != it && (ControlStyleOf(*p) & WS_GROUP))
            break;
        if (ControlKindOf(*p) != kKindRadioButton)
            break;
        auto* r = static_cast<QAbstractButton*>(*p);
        if (dx->m_bSaveAndValidate) {
            if (r->isChecked())
                value = index;
        } else {
            r->setChecked(index == value);
        }
        ++index;
    }
}

// Works the same in both directions. An object that already has a window returns before
// PrepareCtrl, so the remembered control does not change.
void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    if (control.m_hWnd)
        return;
    HWND h = dx->PrepareCtrl(id);
    if (h)
        control.SubclassWindow(h);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    auto* c = dynamic_cast<CComboBox*>(CWnd::FromHandle(dx->PrepareCtrl(id)));
    if (!c)
        return;
    if (dx->m_bSaveAndValidate)
        index = c->GetCurSel();
    else
        c->SetCurSel(index);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
    auto* c = dynamic_cast<CComboBox*>(CWnd::FromHandle(dx->PrepareCtrl(id)));
    if (!c)
        return;
    if (dx->m_bSaveAndValidate) {
        // Saving takes the combo box's text, not an index, so typed text that matches no entry is
        // kept too.
        c->GetWindowText(value);
    } else if (c->SelectString(-1, value) == CB_ERR) {
        c->SetWindowText(value);
    }
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) {
    auto* c = dynamic_cast<CComboBox*>(CWnd::FromHandle(dx->PrepareCtrl(id)));
    if (!c)
        return;
    if (dx->m_bSaveAndValidate) {
        c->GetWindowText(value);
        return;
    }
    // Unlike DDX_CBString, this selects an entry only on an exact match; otherwise the value is
    // set as text.
    int i = c->FindStringExact(-1, value);
    if (i == CB_ERR)
        c->SetWindowText(value);
    else
        c->SetCurSel(i);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    auto* l = dynamic_cast<CListBox*>(CWnd::FromHandle(dx->PrepareCtrl(id)));
    if (!l)
        return;
    if (dx->m_bSaveAndValidate)
        index = l->GetCurSel();
    else
        l->SetCurSel(index);
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
    auto* l = dynamic_cast<CListBox*>(CWnd::FromHandle(dx->PrepareCtrl(id)));
    if (!l)
        return;
    if (dx->m_bSaveAndValidate) {
        // Without a selection the result is an empty string, not the previous value.
        int i = l->GetCurSel();
        if (i >= 0)
            l->GetText(i, value);
        else
            value.Empty();
    } else {
        l->SelectString(-1, value);
    }
}

// Exactly maxChars characters still pass. Loading does no check but gives the limit to the last
// prepared control, if that is an edit or a combo box.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
    if (dx->m_bSaveAndValidate) {
        if (value.GetLength() > maxChars)
            Refuse(dx, Message(kMsgTooLong, Num(maxChars)));
        return;
    }
    CWnd* w = CWnd::FromHandle(dx->m_hWndLastControl);
    if (auto* e = dynamic_cast<CEdit*>(w))
        e->SetLimitText(UINT(maxChars));
    else if (auto* c = dynamic_cast<CComboBox*>(w))
        c->LimitText(maxChars);
}

// Both bounds are allowed values. The DDX call has already stored the number, so a refused value
// remains in the variable.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal) {
    if (dx->m_bSaveAndValidate && (value < minVal || value > maxVal))
        Refuse(dx, Message(kMsgIntRange, Num(minVal), Num(maxVal)));
}

void DDV_MinMaxLong(CDataExchange* dx, long value, long minVal, long maxVal) {
    if (dx->m_bSaveAndValidate && (value < minVal || value > maxVal))
        Refuse(dx, Message(kMsgIntRange, Num(minVal), Num(maxVal)));
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minVal, UINT maxVal) {
    if (dx->m_bSaveAndValidate && (value < minVal || value > maxVal))
        Refuse(dx, Message(kMsgIntRange, Num(minVal), Num(maxVal)));
}

void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minVal, double maxVal) {
    // Written as a negated "inside" test so that NaN, which fails every comparison, is refused as
    // well.
    if (dx->m_bSaveAndValidate && !(value >= minVal && value <= maxVal))
        Refuse(dx, Message(kMsgRealRange, Real(minVal), Real(maxVal)));
}
