#pragma once
// The saved input of one calculation.
#include "platform/DateTime.h"
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"

#include <vector>

// Base of every position: name, number, dates, title, material and the chosen profile.
class CPosition : public CObject {
    DECLARE_SERIAL(CPosition)
public:
    CPosition();
    explicit CPosition(const CString& name);
    CPosition(const CPosition& other) = default;
    CPosition& operator=(const CPosition&) = delete;
    ~CPosition() override = default;

    void Serialize(CArchive& ar) override;

    // The profile series offered for the position's module.
    virtual std::vector<int> GetSerien() const;
    // A full copy of the same class; the caller owns it.
    virtual CPosition* Clone() const;

    virtual bool IsRiegelGlaslast() const { return false; }
    virtual bool IsPfostenFT() const { return false; }
    virtual bool IsRiegelFT() const { return false; }
    virtual bool IsPfostenLF() const { return false; }
    virtual bool IsRiegelLF() const { return false; }
    virtual bool IsWaermedehnung() const { return false; }
    virtual bool IsStatischeWerte() const { return false; }
    virtual bool IsZweifeldtraegerWinddruck() const { return false; }
    virtual bool IsZweifeldtraegerWinsogAnprall() const { return false; }
    virtual bool IsSchraegdach() const { return false; }
    virtual bool IsZweifeldtraegerLF() const { return false; }
    virtual bool IsLamelle() const { return false; }
    virtual bool IsArdolit() const { return false; }
    virtual bool IsZweifeldtraeger() const;

    // These set the modified flag when the value changes.
    void SetName(const CString& name);
    void SetWerkstoff(const CString& werkstoff);
    void SetIndex(int index);
    // Does not set the modified flag.
    void SetNummer(const CString& nummer) { m_strNummer = nummer; }
    CString GetNummer() const { return m_strNummer; }

    COleDateTime m_Datum;   // creation date
    CString m_strName;      // key within the project (case-sensitive)
    CString m_strProgramm;  // the module's title
    CString m_strWerkstoff; // material text
    bool m_bModified = true;
    CString m_strNummer; // the user's position number
    int m_nIndex = -1;   // steel-catalogue profile, -1 none

protected:
    // Throws when an embedded record could not be read or written.
    static void CheckRecord(bool ok);
};
