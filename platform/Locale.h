#pragma once
// The decimal separator of the program, taken once from the user's locale at start-up.

// ',' or '.'; '.' until set.
wchar_t GetDecimalSeparator();
void SetDecimalSeparator(wchar_t sep);
// Reads the separator of the user's locale (LC_NUMERIC/LC_ALL/LANG) and sets it.
void InitDecimalSeparatorFromEnvironment();

// Locale-independent conversions: the C library in the "C" locale, whatever the process
// locale is.
double StringToDoubleC(const wchar_t* s, wchar_t** end);
