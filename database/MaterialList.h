#pragma once
// The user's materials with their coefficients of thermal expansion ("materialdata.dat").
#include "platform/String.h"

#include <memory>
#include <string>
#include <vector>

class CFile;

// One material of the thermal-expansion list.
class CMaterialEntry {
public:
    void Read(CFile& file);
    void Write(CFile& file) const;

    std::wstring name;
    double coefficient = 0.0;
};

// The list, read on first use and written back at program end.
class CMaterialList {
public:
    static CMaterialList& GetInstance();
    // Reads the user's file, copying the delivered default there first when it is missing.
    CMaterialList(const CString& userPath, const CString& programPath);
    // Writes the list back unless its file could not be read whole.
    ~CMaterialList();
    CMaterialList(const CMaterialList&) = delete;
    CMaterialList& operator=(const CMaterialList&) = delete;

    // Writes the list through a temporary file; false when it could not be written, with the
    // reason for the user in *error (when given). A write-protected file is left as it is.
    bool Save(CString* error = nullptr) const;
    // True when the user's file was damaged: it is then never overwritten.
    bool LoadFailed() const { return m_loadFailed; }
    // True when the user's file was missing and could not be made from the delivered list.
    bool FileMissing() const { return m_fileMissing; }
    // The user's file.
    const CString& GetPath() const { return m_path; }
    // A copy of every entry, in list order.
    std::vector<CMaterialEntry> GetEntries() const;
    // Replaces every entry by the given ones, in their order.
    void SetEntries(const std::vector<CMaterialEntry>& entries);

    std::vector<std::unique_ptr<CMaterialEntry>> entries;

private:
    CString m_path;
    bool m_loadFailed = false;
    bool m_fileMissing = false;
};

CString GetUserMaterialDataPath();
CString GetProgramMaterialDataPath();
