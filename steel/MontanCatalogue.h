#pragma once
// The user's steel catalogue, "vededuzera.dat" in the user-data folder.
#include "platform/SafeWrite.h"
#include "platform/String.h"

#include <cstdint>
#include <vector>

class CFile;
namespace mos {
class IItem;
}

// The items in file order; a list position is an item's identity for the pages. The list
// owns its items: whoever removes one destroys it (IItem::Destroy).
using MontanCatalogue = std::vector<mos::IItem*>;

// A catalogue bound to its file: loaded when made, saved once (at the latest when it ends),
// and never written over a file that failed to load.
class CMontanCatalogue {
public:
    explicit CMontanCatalogue(const CString& path);
    ~CMontanCatalogue();
    CMontanCatalogue(const CMontanCatalogue&) = delete;
    CMontanCatalogue& operator=(const CMontanCatalogue&) = delete;

    MontanCatalogue& Items() { return m_items; }
    const CString& GetPath() const { return m_path; }
    bool LoadFailed() const { return m_loadFailed; }
    // Writes the items (unless the file failed to load) and destroys them; later calls do
    // nothing. True when the file was written.
    bool SaveOnce();
    // SaveOnce, and a message box when the profiles could not be written.
    void SaveOnceReporting();
    // How the one save went (kFailed also before it and after a failed load).
    SafeWriteResult GetSaveResult() const { return m_saveResult; }

private:
    CString m_path;
    MontanCatalogue m_items;
    bool m_loadFailed = false;
    bool m_saved = false;
    SafeWriteResult m_saveResult = SafeWriteResult::kFailed;
};

// The one catalogue, loaded on the first call and written back at program end.
MontanCatalogue& GetMontanCatalogue();
// True when the catalogue's file exists but could not be read: it is then never overwritten.
bool MontanCatalogueLoadFailed();
CString GetMontanCatalogueFileName();

// A new list read from the file; empty for a missing, newer or damaged file (failed tells
// the last two apart from a missing file).
MontanCatalogue LoadMontanCatalogue();
MontanCatalogue LoadMontanCatalogue(const CString& path, bool* failed);
// Writes the list through a temporary file and a rename, then destroys the items and empties
// the list. False when nothing was written (the old file, if any, stays whole).
bool SaveMontanCatalogue(MontanCatalogue& list);
bool SaveMontanCatalogue(MontanCatalogue& list, const CString& path);
// The same, telling a write-protected file (left as it is) from other failures.
SafeWriteResult WriteMontanCatalogue(MontanCatalogue& list, const CString& path);
// Saves the one catalogue once, unless its file failed to load; later calls do nothing. A
// catalogue that cannot be written is reported in a message box.
void SaveMontanCatalogueAtExit();
// Reads count bytes; throws the text "failed" when the file yields fewer.
void ReadExactOrThrow(CFile& file, void* buffer, uint32_t count);
