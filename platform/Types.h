/*
 * Maps Windows-style type names to fixed widths, so that LONG stays 32 bits even where the
 * platform's long has 64.
 */
#pragma once
// Basic integer types and constants the program's code uses.
#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = unsigned int;
using LONG = int32_t;
using ULONGLONG = uint64_t;
using LONGLONG = int64_t;
using BOOL = int;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
