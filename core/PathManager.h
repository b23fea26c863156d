#pragma once
// The program folder, the user-data folder and their fixed subfolders.
#include "platform/Object.h"
#include "platform/String.h"

namespace pm {

class CPathManager : public CObject {
public:
    static CPathManager& GetInstance();
    explicit CPathManager(bool brevan);

    CString GetProgramDir() const;
    CString GetInfosDir() const;
    CString GetDataDir() const;
    CString GetAppDataBase() const;
    CString GetAppDataDir() const;
    // Computed anew at every call from the "data_root" setting.
    CString GetUserDataDir() const;
    void SetUserDataDir(const CString& dir);
    CString GetAuftragDir() const;
    // Creates the folder and every missing folder above it.
    void CreateDirectories(const CString& path) const;

private:
    CString m_editionSubfolder;
};

} // namespace pm

// Removes trailing separators, turns "\" into "/" and appends one "/" unless empty.
void NormalizeDirectory(CString& dir);
// The folder of the running program file, with a trailing separator.
CString GetModuleDirectory();
void SplitPath(const CString& path, CString* drive, CString* dir, CString* name, CString* ext);
CString MakePath(const CString& drive, const CString& dir, const CString& name,
                 const CString& ext);
// A new, unique, empty file in the temporary folder; empty when none can be made.
CString MakeTempFileName(const CString& prefix);
// Never true on this system.
bool IsWindowsNT4();
