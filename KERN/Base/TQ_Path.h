#pragma once

#include "KERN/Base/TQ_String.h"

// Splits a path into drive (with its colon), directory (with its trailing separator), file
// name and extension (with its dot); a part the path lacks is assigned empty.
void TQ_SplitPath(const TQ_C_String& path, TQ_C_String& drive, TQ_C_String& dir, TQ_C_String& name,
                  TQ_C_String& ext);

// Joins drive, directory, file name and extension into out.
void TQ_MakePath(TQ_C_String& out, const TQ_C_String& drive, const TQ_C_String& dir,
                 const TQ_C_String& name, const TQ_C_String& ext);

// The folder of the running program's file, ending with a separator.
TQ_C_String TQ_ProgramFolder();

// True when the access test of the path with that mode succeeds (4: readable).
bool TQ_FileExists(const TQ_C_String& path, int mode);
