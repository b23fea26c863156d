#pragma once
// Text, number and string helpers used all over the program.
#include "platform/String.h"

#include <string>

class CFile;

bool IsZeroEps(double x, double eps);
// True below 1e-5 in absolute value, and for a value that is not a number.
bool IsZero(double x);
// String-table text of the current resource module; empty when unknown.
std::wstring LoadResString(unsigned id);
// The string-table text with its single "%s" replaced by arg.
std::wstring LoadResStringFormat(unsigned id, const std::wstring& arg);
std::wstring IntToWString(int value);
// "%.2f" with the program's decimal separator.
std::wstring DoubleToWString(double value);
// A length held in centimetres, shown in the display unit.
std::wstring LengthToWString(double lengthCm);
// Shortest form for digits < 0, else the given number of decimals.
std::wstring DoubleToWStringTrimmed(double value, short digits);
// Either decimal separator; false for a text that is no (finite, decimal) number.
bool WStringToDouble(std::wstring text, double& value);
// As WStringToDouble; the value is turned into centimetres from the display unit.
bool WStringToLength(const std::wstring& text, double& value);
std::wstring CStringToWString(const CString& s);
std::wstring MultiByteToWString(const std::string& s, unsigned codePage);
std::string WStringToMultiByte(const std::wstring& s, unsigned codePage);
// Wide-string record: u32 byte count, then UTF-16LE units without terminator.
void ReadWString(CFile& file, std::wstring& text);
void WriteWString(CFile& file, const std::wstring& text);
