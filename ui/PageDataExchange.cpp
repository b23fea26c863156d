/*
 * Moves values between page members and edit controls, in the direction given by
 * m_bSaveAndValidate. Number fields all pass through DDX_Number, which formats on the way out and,
 * on the way in, adapts the separator and parses strictly. The length routines sit on top and
 * scale by the mode of the mass manager. Bad input brings a message and then dx->Fail().
 */
#include "ui/PageDataExchange.h"

#include "core/Helpers.h"
#include "core/MassManager.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/ui/Wnd.h"

#include <cmath>
#include <cwchar>

namespace {

constexpr unsigned IDS_ENTER_NUMBER = 33492;
constexpr unsigned IDS_ENTER_DATE = 40800;

// Characters a field's number is read from, and room for its formatted text.
constexpr int kMaxNumberChars = 29;
constexpr int kMaxTitleCompare = 256;

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

CWnd* Control(CDataExchange* dx, int id) {
    return CWnd::FromHandle(dx->PrepareEditCtrl(id));
}

// A length member exchanged through a field that shows it multiplied by the factor.
void ExchangeScaled(CDataExchange* dx, int id, double& value, double factor) {
    // The scaled copy is what the field shows and, on saving, what it returns: 1.5 with factor 100
    // shows 150.00, and a typed 175 is stored as 1.75.
    double shown = value * factor;
    DDX_Double(dx, id, shown);
    if (dx->m_bSaveAndValidate)
        value = shown / factor;
}

} // namespace

CString ToLocaleSeparator(const CString& text) {
    const wchar_t sep = GetDecimalSeparator();
    const wchar_t other = sep == L',' ? L'.' : L',';
    CString s = text;
    // With a comma as separator "1.5" becomes "1,5". "1.234,5" becomes "1,234,5", which the parser
    // then refuses, so grouped thousands are not accepted.
    int i = s.Find(other);
    if (i >= 0)
        s.SetAt(i, sep);
    return s;
}

bool ParseLocaleDouble(const CString& text, double& value) {
    const std::wstring& s = text.str();
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    // Converted in the C locale: the program's separator becomes '.', the other one ends the
    // number as it would in the locale's own conversion.
    const wchar_t sep = GetDecimalSeparator();
    std::wstring c = s.substr(i);
    for (wchar_t& ch : c) {
        if (ch == sep)
            ch = L'.';
        else if (ch == L'.' || ch == L',')
            ch = L'#';
    }
    size_t k = 0;
    if (k < c.size() && (c[k] == L'+' || c[k] == L'-'))
        ++k;
    // A digit or the separator must follow the optional sign, which keeps out words such as "inf"
    // and "nan" that a C conversion would take.
    if (k >= c.size() || !((c[k] >= L'0' && c[k] <= L'9') || c[k] == L'.'))
        return false;
    if (c[k] == L'0' && k + 1 < c.size() && (c[k + 1] == L'x' || c[k + 1] == L'X'))
        return false;
    wchar_t* end = nullptr;
    double v = StringToDoubleC(c.c_str(), &end);
    if (!std::isfinite(v))
        return false;
    // A zero must be typed with a leading 0: "0" and "0,00" pass, while ",0" and "-0" are refused.
    if (v == 0.0 && c[0] != L'0')
        return false;
    size_t used = size_t(end - c.c_str());
    if (used == 0)
        return false;
    // Blanks may follow the number, but other text may not: "12 " is read as 12 and "12 cm" is
    // refused.
    while (used < c.size() && IsBlank(c[used]))
        ++used;
    if (used != c.size())
        return false;
    value = v;
    return true;
}

void SetWindowTextIfChanged(CWnd* control, const CString& text) {
    if (!control)
        return;
    // The lengths are compared first, so the control's text is fetched only when it could be
    // equal. Longer texts are written without a comparison.
    if (text.GetLength() <= kMaxTitleCompare &&
        control->GetWindowTextLength() == text.GetLength()) {
        CString current;
        control->GetWindowText(current);
        if (current == text)
            return;
    }
    control->SetWindowText(text);
}

CString FormatFieldNumber(double value, const wchar_t* format) {
    // The parser refuses "-", so such a field cannot be saved until a number is typed.
    if (!std::isfinite(value))
        return L"-";
    CString s;
    // With "%.2f" 1e25 takes 29 characters and stays as it is; 1e26 takes 30 and turns into
    // "1.000000e+26".
    s.Format(format, value);
    // Huge values would not fit the field's buffer: they are shown in exponent form.
    if (s.GetLength() > kMaxNumberChars)
        s.Format(L"%.6e", value);
    return s;
}

void DDX_Number(CDataExchange* dx, int id, double& value, const wchar_t* format) {
    CWnd* control = Control(dx, id);
    if (!control)
        return;
    if (!dx->m_bSaveAndValidate) {
        SetWindowTextIfChanged(control, FormatFieldNumber(value, format));
        return;
    }
    wchar_t buf[kMaxNumberChars + 1] = {};
    control->GetWindowText(buf, kMaxNumberChars + 1);
    double v = 0.0;
    if (!ParseLocaleDouble(ToLocaleSeparator(CString(buf)), v)) {
        AfxMessageBox(LoadResString(IDS_ENTER_NUMBER).c_str(), MB_OK);
        // Relies on Fail not returning, as in MFC, where it throws. The member then keeps its old
        // value instead of taking the 0 in v.
        dx->Fail();
    }
    value = v;
}

void DDX_Double(CDataExchange* dx, int id, double& value) {
    DDX_Number(dx, id, value, L"%.2f");
}

void DDX_Double7(CDataExchange* dx, int id, double& value) {
    DDX_Number(dx, id, value, L"%.7f");
}

void DDX_LengthCm(CDataExchange* dx, int id, double& value) {
    // Mode 1 shows millimetres, so 10 cm appears as 100.00; otherwise the field shows centimetres.
    if (CMassManager::Instance().mode == 1)
        ExchangeScaled(dx, id, value, 10.0);
    else
        DDX_Double(dx, id, value);
}

void DDX_LengthMm(CDataExchange* dx, int id, double& value) {
    // The reverse case: 25 mm appears as 25.00 in mode 1 and as 2.50 otherwise.
    if (CMassManager::Instance().mode == 1)
        DDX_Double(dx, id, value);
    else
        ExchangeScaled(dx, id, value, 0.1);
}

void DDX_SmallLength(CDataExchange* dx, int id, double& value) {
    ExchangeScaled(dx, id, value, CMassManager::Instance().mode == 1 ? 1000.0 : 100.0);
}

void DDX_Long(CDataExchange* dx, int id, long& value) {
    DDX_Text(dx, id, value);
}

void DDX_Int(CDataExchange* dx, int id, int& value) {
    DDX_Text(dx, id, value);
}

void DDX_String(CDataExchange* dx, int id, CString& value) {
    DDX_Text(dx, id, value);
}

void DDX_Date(CDataExchange* dx, int id, COleDateTime& value) {
    CWnd* control = Control(dx, id);
    if (!control)
        return;
    if (!dx->m_bSaveAndValidate) {
        CString text;
        if (value.GetStatus() == COleDateTime::valid) {
            text = value.Format(L"%d.%m.%Y");
            if (value.GetHour() || value.GetMinute() || value.GetSecond())
                text += L" " + value.Format(L"%H:%M:%S");
        }
        SetWindowTextIfChanged(control, text);
        return;
    }
    CString text;
    control->GetWindowText(text);
    text.Trim();
    if (text.IsEmpty()) {
        value = COleDateTime();
        value.SetStatus(COleDateTime::null);
        return;
    }
    int d = 0, m = 0, y = 0, h = 0, mi = 0, s = 0, used = 0;
    // %n is not counted in n. It records how far the text was read after the date, the minutes and
    // the seconds, so "1.2.2024 8:30" gives n = 5 and used = 13.
    int n = std::swscanf(text.GetString(), L"%d.%d.%d%n %d:%d%n:%d%n", &d, &m, &y, &used, &h, &mi,
                         &used, &s, &used);
    COleDateTime parsed;
    // Three parts are a date, five add hours and minutes, six the seconds; four would be an hour
    // without minutes. Comparing used with the length refuses trailing text.
    bool ok = n >= 3 && n != 4 && used == text.GetLength() && parsed.SetDateTime(y, m, d, h, mi, s);
    if (!ok) {
        AfxMessageBox(LoadResString(IDS_ENTER_DATE).c_str(), MB_OK);
        dx->Fail();
    }
    value = parsed;
}
