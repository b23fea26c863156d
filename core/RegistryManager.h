#pragma once
// Every registry value of the program, under the edition's key of the current user.
#include "platform/String.h"
#include "platform/Types.h"

class CRegistryManager {
public:
    static CRegistryManager& Instance();
    explicit CRegistryManager(bool brevan);

    int GetLanguage() const;
    LONG SetLanguage(int language);
    int GetArea() const;
    LONG SetArea(int area);
    bool GetUseCm() const;
    LONG SetUseCm(bool useCm);
    CString GetDataRoot() const;
    LONG SetDataRoot(const CString& root);
    bool GetFaktor200() const;
    LONG SetFaktor200(int on);
    bool GetShowOrvelaProfiles() const;

    const CString& GetKeyPath() const { return m_key; }

private:
    // Reads at most 4 bytes; false when the key or value is missing or larger.
    bool ReadNumber(bool machine, const wchar_t* name, DWORD& value, DWORD& size) const;
    // A failed write is reported to the user once a run, unless report is false.
    LONG WriteValue(const wchar_t* name, DWORD type, const void* data, DWORD size,
                    bool report = true);

    bool m_brevan;
    CString m_key;
    bool m_bWriteFailureReported = false;
};
