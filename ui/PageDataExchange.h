#pragma once
// Data exchange of the pages: numbers with either decimal separator and lengths shown in the
// display unit.
#include "platform/DateTime.h"
#include "platform/String.h"
#include "platform/ui/DataExchange.h"

class CWnd;

// The engine of the number routines: format into the control, parse from it.
void DDX_Number(CDataExchange* dx, int id, double& value, const wchar_t* format);
// "%.2f".
void DDX_Double(CDataExchange* dx, int id, double& value);
// "%.7f" (coefficients of thermal expansion).
void DDX_Double7(CDataExchange* dx, int id, double& value);
// Members in centimetres, millimetres and metres, shown in the display unit.
void DDX_LengthCm(CDataExchange* dx, int id, double& value);
void DDX_LengthMm(CDataExchange* dx, int id, double& value);
void DDX_SmallLength(CDataExchange* dx, int id, double& value);
void DDX_Long(CDataExchange* dx, int id, long& value);
void DDX_Int(CDataExchange* dx, int id, int& value);
void DDX_String(CDataExchange* dx, int id, CString& value);
// "dd.mm.yyyy" with the time when it is not midnight; an empty field is a null date.
void DDX_Date(CDataExchange* dx, int id, COleDateTime& value);

// A number in the locale's form between blanks and tabs. A result of 0 counts only when the
// text starts with the digit 0; non-finite values and hexadecimal forms are refused.
bool ParseLocaleDouble(const CString& text, double& value);
// Makes the decimal separator the program's: the first occurrence of the other one is
// replaced.
CString ToLocaleSeparator(const CString& text);
// Sets the control's text only when it differs, so typing and the caret are not disturbed.
void SetWindowTextIfChanged(CWnd* control, const CString& text);
// The value in the format, bounded to what a field shows; "-" for a value that is no number.
CString FormatFieldNumber(double value, const wchar_t* format);
