#pragma once
// What the user is told when a project file cannot be read.
#include "platform/String.h"

#include <exception>

// The text for a failure of reading the project file at path: another program version
// (61453), a missing file, a file that cannot be opened, or a damaged file.
CString DescribeProjectReadError(const std::exception& error, const CString& path);
// Whether the project file at path can be read whole.
bool IsProjectFileReadable(const CString& path);
