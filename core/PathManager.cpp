/*
 * Builds the folder paths of the program and of the user's data, and offers free helpers that
 * split, join and normalise paths. Program folders hang off the module's own location; user
 * folders hang off the application-data folder plus an edition subfolder, unless a stored data
 * root takes their place. The edition is fixed when the singleton is first used, while the data
 * root is read at each call. The getters only compose strings; folders are made by
 * CreateDirectories.
 */
#include "core/PathManager.h"

#include "core/RegistryManager.h"
#include "core/Variante.h"
#include "platform/System.h"

namespace pm {

// The edition flag finds its file through the free GetModuleDirectory, not through this class, so
// the two singletons do not wait for each other.
CPathManager& CPathManager::GetInstance() {
    static CPathManager inst(CVariante::Instance().IsBrevan());
    return inst;
}

CPathManager::CPathManager(bool brevan)
    : m_editionSubfolder(brevan ? L"brevan/kavero/" : L"orvela/kavero/") {}

CString CPathManager::GetProgramDir() const { return GetModuleDirectory(); }

CString CPathManager::GetInfosDir() const { return GetProgramDir() + L"infos/"; }

CString CPathManager::GetDataDir() const { return GetProgramDir() + L"data/"; }

CString CPathManager::GetAppDataBase() const {
    // Falls back to the XDG data folder, never to a relative path.
    CString base = GetUserAppDataFolder();
    NormalizeDirectory(base);
    return base;
}

CString CPathManager::GetAppDataDir() const {
    CString dir = GetAppDataBase() + m_editionSubfolder;
    NormalizeDirectory(dir);
    return dir;
}

CString CPathManager::GetUserDataDir() const {
    CString dir = GetAppDataBase() + m_editionSubfolder;
    CString root = CRegistryManager::Instance().GetDataRoot();
    // A stored root replaces the whole path, edition subfolder included; nothing is appended to it
    // but the closing separator.
    if (!root.IsEmpty())
        dir = root;
    NormalizeDirectory(dir);
    return dir;
}

void CPathManager::SetUserDataDir(const CString& dir) {
    CRegistryManager::Instance().SetDataRoot(dir);
}

CString CPathManager::GetAuftragDir() const { return GetUserDataDir() + L"Auftrag/"; }

void CPathManager::CreateDirectories(const CString& path) const {
    CString p = path;
    p.Replace(L'\\', L'/');
    p.TrimRight(L'/');
    if (p.IsEmpty() || PathExists(p))
        return;
    // Creates the parents from the top down, since a folder needs its parent first. The search
    // starts at 1 to skip a leading slash: "/x/y" creates "/x" here and "/x/y" after the loop.
    for (int i = p.Find(L'/', 1); i >= 0; i = p.Find(L'/', i + 1))
        CreateDirectory(p.Left(i));
    CreateDirectory(p);
}

} // namespace pm

void NormalizeDirectory(CString& dir) {
    dir.TrimRight(L"/\\");
    dir.Replace(L'\\', L'/');
    if (!dir.IsEmpty())
        dir += L'/';
}

CString GetModuleDirectory() {
    CString drive, dir;
    SplitPath(GetModuleFileName(), &drive, &dir, nullptr, nullptr);
    return MakePath(drive, dir, CString(), CString());
}

// "C:\data\plan.tar.gz" gives "C:", "\data\", "plan.tar" and ".gz": the separators stay with the
// folder and the last dot with the extension. Parts passed as null are skipped.
void SplitPath(const CString& path, CString* drive, CString* dir, CString* name, CString* ext) {
    CString p = path;
    CString d;
    if (p.GetLength() >= 2 && p[1] == L':') {
        d = p.Left(2);
        p = p.Mid(2);
    }
    // Without a separator this stays -1, so the folder becomes empty and the file part is the
    // whole text.
    int slash = -1;
    for (int i = 0; i < p.GetLength(); ++i)
        if (p[i] == L'/' || p[i] == L'\\')
            slash = i;
    CString directory = p.Left(slash + 1);
    CString file = p.Mid(slash + 1);
    int dot = file.ReverseFind(L'.');
    CString n = dot >= 0 ? file.Left(dot) : file;
    CString e = dot >= 0 ? file.Mid(dot) : CString();
    if (drive)
        *drive = d;
    if (dir)
        *dir = directory;
    if (name)
        *name = n;
    if (ext)
        *ext = e;
}

// Adds a separator or dot only where it is lacking, so "data", "plan" and "txt" give
// "data/plan.txt", and the parts from SplitPath join without doubling.
CString MakePath(const CString& drive, const CString& dir, const CString& name,
                 const CString& ext) {
    CString p = drive + dir;
    if (!dir.IsEmpty() && dir[dir.GetLength() - 1] != L'/' && dir[dir.GetLength() - 1] != L'\\')
        p += L'/';
    p += name;
    if (!ext.IsEmpty()) {
        if (ext[0] != L'.')
            p += L'.';
        p += ext;
    }
    return p;
}

CString MakeTempFileName(const CString& prefix) { return MakeTempFile(prefix); }

bool IsWindowsNT4() { return false; }
