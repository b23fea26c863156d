/*
 * Loads the user's profiles from a binary file, keeps them in one shared list and writes them back
 * once. The file holds a version, a count and then a type id before each item's own record;
 * loading uses the id to create the right kind, which reads the rest. Any error while reading
 * discards the whole list and marks the load as failed, which blocks the later save. Writing
 * always ends by destroying the items, so the list can't be used as a source again.
 */
#include "steel/MontanCatalogue.h"

#include "core/Helpers.h"
#include "core/PathManager.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "steel/Item.h"
#include "steel/MosItems.h"
#include "steel/ProfilDefinition.h"

namespace {

constexpr int32_t kVersion = 27;
constexpr unsigned kIdCatalogueReadOnly = 74000;
constexpr unsigned kIdCatalogueNotSaved = 74001;
// Type id, article length, depth and four indexes: the smallest item entry.
constexpr uint32_t kSmallestEntry = 4 + 4 + 8 + 4 * 4;

int32_t ReadInt32(CFile& f) {
    uint8_t b[4];
    ReadExactOrThrow(f, b, 4);
    return static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t(b[3]) << 24));
}

void WriteInt32(CFile& f, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
    f.Write(b, 4);
}

void DestroyAll(MontanCatalogue& list) {
    for (mos::IItem* item : list)
        if (item)
            item->Destroy();
    list.clear();
    list.shrink_to_fit();
}

// Lets the exit save find the catalogue without creating it; the pointer is null until
// TheCatalogue first runs.
CMontanCatalogue*& Instance() {
    static CMontanCatalogue* p = nullptr;
    return p;
}

CMontanCatalogue& TheCatalogue() {
    static CMontanCatalogue catalogue(GetMontanCatalogueFileName());
    Instance() = &catalogue;
    return catalogue;
}

} // namespace

void ReadExactOrThrow(CFile& file, void* buffer, uint32_t count) {
    // The thrown text is no std::exception, so it takes a catch (...) such as the loader's to stop
    // it.
    if (file.Read(buffer, count) != count)
        throw "failed";
}

CString GetMontanCatalogueFileName() {
    return pm::CPathManager::GetInstance().GetUserDataDir() + L"vededuzera.dat";
}

CMontanCatalogue::CMontanCatalogue(const CString& path) : m_path(path) {
    m_items = LoadMontanCatalogue(path, &m_loadFailed);
}

CMontanCatalogue::~CMontanCatalogue() {
    // Covers an end without an earlier save; a failure here shows no message box.
    SaveOnce();
    if (Instance() == this)
        Instance() = nullptr;
}

bool CMontanCatalogue::SaveOnce() {
    if (m_saved)
        return false;
    // Set before writing, because the items are destroyed even if the write fails and a second try
    // would store an empty list.
    m_saved = true;
    if (m_loadFailed) {
        DestroyAll(m_items);
        return false;
    }
    m_saveResult = WriteMontanCatalogue(m_items, m_path);
    return m_saveResult == SafeWriteResult::kOk;
}

void CMontanCatalogue::SaveOnceReporting() {
    // m_saved is tested first since SaveOnce also returns false on a repeat, which would otherwise
    // report an old result again.
    if (m_saved || SaveOnce() || m_loadFailed)
        return;
    const unsigned id =
        m_saveResult == SafeWriteResult::kReadOnly ? kIdCatalogueReadOnly : kIdCatalogueNotSaved;
    AfxMessageBox(LoadResStringFormat(id, m_path.str()).c_str(), MB_OK | MB_ICONSTOP);
}

MontanCatalogue& GetMontanCatalogue() {
    return TheCatalogue().Items();
}

bool MontanCatalogueLoadFailed() {
    return TheCatalogue().LoadFailed();
}

MontanCatalogue LoadMontanCatalogue() {
    return LoadMontanCatalogue(GetMontanCatalogueFileName(), nullptr);
}

MontanCatalogue LoadMontanCatalogue(const CString& path, bool* failed) {
    if (failed)
        *failed = false;
    MontanCatalogue list;
    CFile f;
    if (!f.Open(path, CFile::modeRead)) {
        // No file yet is the first run; a file that is there but cannot be opened is kept.
        if (failed)
            *failed = FileExists(path);
        return list;
    }
    try {
        int32_t version = ReadInt32(f);
        if (version > kVersion)
            throw "newer";
        uint32_t count = static_cast<uint32_t>(ReadInt32(f));
        // Checked before reserve, so a damaged count can't demand huge memory: with 320 bytes
        // left, at most 320 / 32 = 10 entries pass. A negative count turns into a very large one.
        if (count > (f.GetLength() - f.GetPosition()) / kSmallestEntry)
            throw "count";
        list.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            int32_t type = ReadInt32(f);
            mos::IItem* item = CreateMosItem(type);
            if (!item)
                throw "type";
            try {
                item->Read(f);
                // A section that cannot exist (no web left, a bar beyond the depth) is never
                // checked: the file is refused as damaged.
                if (!MosGeometryPossible(*item))
                    throw "geometry";
            } catch (...) {
                // The item isn't in the list yet, so DestroyAll in the outer handler would not
                // reach it.
                item->Destroy();
                throw;
            }
            list.push_back(item);
        }
    } catch (...) {
        DestroyAll(list);
        f.Abort();
        if (failed)
            *failed = true;
        return list;
    }
    f.Abort();
    return list;
}

bool SaveMontanCatalogue(MontanCatalogue& list) {
    return SaveMontanCatalogue(list, GetMontanCatalogueFileName());
}

bool SaveMontanCatalogue(MontanCatalogue& list, const CString& path) {
    return WriteMontanCatalogue(list, path) == SafeWriteResult::kOk;
}

SafeWriteResult WriteMontanCatalogue(MontanCatalogue& list, const CString& path) {
    const SafeWriteResult r = WriteFileSafely(path, [&list](CFile& f) {
        WriteInt32(f, kVersion);
        WriteInt32(f, static_cast<int32_t>(list.size()));
        for (const mos::IItem* item : list) {
            WriteInt32(f, item->GetType());
            item->Write(f);
        }
    });
    DestroyAll(list);
    return r;
}

void SaveMontanCatalogueAtExit() {
    // No catalogue was ever loaded if this is null, so there is nothing to save.
    if (CMontanCatalogue* c = Instance())
        c->SaveOnceReporting();
}
