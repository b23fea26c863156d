/*
 * Keeps the user's materials, each a name with a coefficient, in memory between one load and one
 * save. The constructor copies the program's list to the user folder if the user has none, then
 * reads it; the destructor writes it back unless reading failed. The file is a four-byte count
 * followed by the entries, and Save() writes what the constructor reads. Callers edit a copy from
 * GetEntries() and hand it back through SetEntries().
 */
#include "database/MaterialList.h"

#include "core/Helpers.h"
#include "core/PathManager.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/SafeWrite.h"
#include "platform/System.h"

#include <cstring>

namespace {
constexpr unsigned kIdMaterialListReadOnly = 74002;
constexpr unsigned kIdMaterialListNotWritten = 74003;
constexpr unsigned IDS_MATERIAL_FILE_NOT_CREATED = 77002;
constexpr unsigned IDS_NO_MATERIAL_FILE = 77003;

// The names of the delivered list (data/materials.txt) and their texts in the program's
// language.
struct DeliveredName {
    const wchar_t* german;
    unsigned text;
};
// The German text is compared exactly with the name in the file, so a changed spelling there
// leaves that entry untranslated.
const DeliveredName kDeliveredNames[] = {{L"Aluminium", 75041},
                                         {L"Stahl S 235", 75042},
                                         {L"Stahl S 355", 75043},
                                         {L"Edelstahl 1.4301", 75044},
                                         {L"Edelstahl 1.4401", 75045},
                                         {L"Kupfer", 75046},
                                         {L"Titanzink", 75047},
                                         {L"Glas", 75048},
                                         {L"PVC-U", 75049}};

// A new list gets the delivered materials under the names of the program's language.
void NameDeliveredMaterials(std::vector<std::unique_ptr<CMaterialEntry>>& entries) {
    for (auto& e : entries)
        for (const DeliveredName& d : kDeliveredNames)
            if (e->name == d.german) {
                const std::wstring text = LoadResString(d.text);
                // Without a text in the program's language the German name stays.
                if (!text.empty())
                    e->name = text;
                // Each entry is renamed once at most, so a translated name is not looked up again.
                break;
            }
}

} // namespace

void CMaterialEntry::Read(CFile& file) {
    ReadWString(file, name);
    uint8_t b[8];
    // A short read means a truncated file; the exception ends the whole load.
    if (file.Read(b, 8) != 8)
        throw CFileException(CFileException::endOfFile, 0, file.GetFilePath());
    std::memcpy(&coefficient, b, 8);
}

// Must mirror Read(): the name first, then the eight bytes of the double as they lie in memory.
void CMaterialEntry::Write(CFile& file) const {
    WriteWString(file, name);
    uint8_t b[8];
    std::memcpy(b, &coefficient, 8);
    file.Write(b, 8);
}

CMaterialList& CMaterialList::GetInstance() {
    // The paths are worked out on the first call only. The list is destroyed, and thereby saved,
    // at program exit.
    static CMaterialList inst(GetUserMaterialDataPath(), GetProgramMaterialDataPath());
    return inst;
}

CMaterialList::CMaterialList(const CString& userPath, const CString& programPath)
    : m_path(userPath) {
    bool delivered = false;
    if (!FileExists(userPath)) {
        // Everything up to and including the last slash: "/a/b/materialdata.dat" gives "/a/b/".
        CString dir = userPath.Left(userPath.ReverseFind(L'/') + 1);
        pm::CPathManager::GetInstance().CreateDirectories(dir);
        // True only for a list copied just now, which later decides whether its names are
        // translated.
        delivered = CopyFileNoOverwrite(programPath, userPath);
    }
    if (!PathExists(userPath)) {
        // Nothing to lose, but the user learns why the list is empty.
        m_fileMissing = true;
        // Tells the two causes apart: there is no list to copy, or there is one but the copy did
        // not arrive.
        const bool noDefault = !PathExists(programPath);
        AfxMessageBox(FormatWide(LoadResString(noDefault ? IDS_NO_MATERIAL_FILE
                                                         : IDS_MATERIAL_FILE_NOT_CREATED)
                                     .c_str(),
                                 userPath.str().c_str(), programPath.str().c_str())
                          .c_str(),
                      MB_OK | MB_ICONSTOP);
        return;
    }
    CFile f;
    std::vector<std::unique_ptr<CMaterialEntry>> read;
    try {
        // Thrown so that a file that cannot be opened takes the same way out as a damaged one.
        if (!f.Open(userPath, CFile::modeRead))
            throw CFileException(CFileException::accessDenied, 0, userPath);
        uint8_t head[4];
        if (f.Read(head, 4) != 4)
            throw CFileException(CFileException::endOfFile, 0, userPath);
        // Lowest byte first: 0x2C 0x01 0x00 0x00 gives 300. The last byte is widened before its
        // shift, as a set top bit would not fit a signed int.
        uint32_t count = head[0] | (head[1] << 8) | (head[2] << 16) | (uint32_t(head[3]) << 24);
        // Each entry takes at least 12 bytes.
        if (count > (f.GetLength() - 4) / 12)
            throw CFileException(CFileException::endOfFile, 0, userPath);
        for (uint32_t i = 0; i < count; ++i) {
            auto e = std::make_unique<CMaterialEntry>();
            e->Read(f);
            read.push_back(std::move(e));
        }
    } catch (const CFileException&) {
        // Keeps the destructor from replacing the unreadable file with an empty list. The entries
        // read so far are dropped with the local vector.
        m_loadFailed = true;
        AfxMessageBox(LoadResStringFormat(40001, userPath.str()).c_str(), MB_OK | MB_ICONSTOP);
        return;
    }
    // Names in a list the user already had are left alone. The new names are in memory only until
    // the next save.
    if (delivered)
        NameDeliveredMaterials(read);
    entries = std::move(read);
}

CMaterialList::~CMaterialList() {
    if (!m_loadFailed)
        Save();
}

// Returns values, so changes to them do not reach the list before SetEntries().
std::vector<CMaterialEntry> CMaterialList::GetEntries() const {
    std::vector<CMaterialEntry> copy;
    copy.reserve(entries.size());
    for (const auto& e : entries)
        copy.push_back(*e);
    return copy;
}

void CMaterialList::SetEntries(const std::vector<CMaterialEntry>& list) {
    std::vector<std::unique_ptr<CMaterialEntry>> replaced;
    replaced.reserve(list.size());
    for (const CMaterialEntry& e : list)
        replaced.push_back(std::make_unique<CMaterialEntry>(e));
    // The new entries are complete before the old ones go. Pointers to former entries are invalid
    // from here on.
    entries = std::move(replaced);
}

bool CMaterialList::Save(CString* error) const {
    const SafeWriteResult r = WriteFileSafely(m_path, [this](CFile& f) {
        uint32_t n = static_cast<uint32_t>(entries.size());
        // Lowest byte first, whatever the machine's byte order, as the constructor expects it.
        uint8_t head[4] = {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
        f.Write(head, 4);
        for (const auto& e : entries)
            e->Write(f);
    });
    // The text is set only on failure and only if the caller asked for it; the destructor does
    // not, so a failed save at exit gives no message.
    if (r != SafeWriteResult::kOk && error)
        *error = LoadResStringFormat(r == SafeWriteResult::kReadOnly ? kIdMaterialListReadOnly
                                                                     : kIdMaterialListNotWritten,
                                     m_path.str());
    return r == SafeWriteResult::kOk;
}

CString GetUserMaterialDataPath() {
    return pm::CPathManager::GetInstance().GetUserDataDir() + L"materialdata.dat";
}

// The same file name as the user's list, but in the program folder; it serves only as the source
// of the first copy.
CString GetProgramMaterialDataPath() {
    return pm::CPathManager::GetInstance().GetProgramDir() + L"materialdata.dat";
}
