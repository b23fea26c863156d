#pragma once
// The checks and folders of the program's start-up.
#include "platform/String.h"

// True on the Windows 9x family (platform id 1, major version 4); false also when the
// version cannot be read.
bool IsWindows9x();
// "Brevan Kavero" in the Brevan edition, else "Orvela Kavero"; reads the edition file.
CString GetInstanceMutexName();
// True when another instance of this edition runs. Otherwise this process now holds the
// edition's instance marker until it ends.
bool CheckSingleInstance();
// The program folder with a trailing separator.
CString GetProgramDirectory();
