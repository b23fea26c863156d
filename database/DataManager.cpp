/*
 * Keeps one table of profiles in the user-data folder, opened or created on first use, and refills
 * it from the maker's data file. The queries go through Open(), so callers need no opening step of
 * their own; m_opened records whether it succeeded. A rebuild closes and deletes the table, has
 * Open() create an empty one, reads the data file into the caller's list and appends its records
 * as rows. A row refers to its picture by the record's position in that list.
 */
#include "database/DataManager.h"

#include "core/Helpers.h"
#include "core/PathManager.h"
#include "database/KaveroDataFile.h"
#include "database/SerieManager.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/System.h"

#include <cmath>

namespace {

CDataManager::FileChooser& Chooser() {
    static CDataManager::FileChooser chooser;
    return chooser;
}

// The number at the start of a text, as "%lf" reads it; 0 for a text that starts with no
// finite decimal number.
double ScanDouble(const CString& text) {
    std::wstring s = text.str();
    size_t i = s.find_first_not_of(L" \t\r\n");
    if (i == std::wstring::npos)
        return 0.0;
    size_t k = i;
    if (s[k] == L'+' || s[k] == L'-')
        ++k;
    // Turns away "nan" and "inf" as well as a lone sign, where k has reached the end of the text.
    if (k >= s.size() || !((s[k] >= L'0' && s[k] <= L'9') || s[k] == L'.'))
        return 0.0;
    // Hexadecimal text such as "0x1F" counts as 0, not as 31.
    if (s[k] == L'0' && k + 1 < s.size() && (s[k + 1] == L'x' || s[k + 1] == L'X'))
        return 0.0;
    double v = StringToDoubleC(s.c_str() + i, nullptr);
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

CDataManager& CDataManager::GetInstance() {
    static CDataManager inst;
    return inst;
}

CString CDataManager::GetTablePath() {
    return pm::CPathManager::GetInstance().GetUserDataDir() + L"profdata.dat";
}

void CDataManager::Open() {
    if (m_opened)
        return;
    // If a table file exists but cannot be opened, Create() does not replace it, because
    // CreateProfileDb refuses an existing path. m_opened then stays false and the next call tries
    // again.
    if (m_database.Open(GetTablePath(), L"MAINKEY", L"SERIE", L".NOT.DELETED()"))
        m_opened = true;
    else
        Create();
}

void CDataManager::Create() {
    const pm::CPathManager& paths = pm::CPathManager::GetInstance();
    paths.CreateDirectories(paths.GetUserDataDir());
    m_opened = m_database.CreateProfileDb(GetTablePath());
}

CDatenbank& CDataManager::GetDatabase() {
    Open();
    return m_database;
}

bool CDataManager::FindSerie(int serie) {
    Open();
    std::wstring name = CSerieManager::Instance().GetSeriesNameDE(serie);
    // An empty key would match the first record of any series.
    return !name.empty() && m_database.Seek(CString(name)) == 0;
}

CDatenbank* CDataManager::GetDatabaseForSerie(int serie) {
    return FindSerie(serie) ? &m_database : nullptr;
}

CDataManager::FileChooser CDataManager::SetFileChooser(FileChooser chooser) {
    FileChooser old = std::move(Chooser());
    // The move above leaves the stored function in an unspecified state, so it must be assigned
    // before anyone tests or calls it.
    Chooser() = std::move(chooser);
    return old;
}

CString CDataManager::LocateProfileDataFile() {
    const CString dir = pm::CPathManager::GetInstance().GetProgramDir();
    for (const CString& name : FindFiles(dir, L"*.sdb"))
        if (FileExists(dir + name))
            return dir + name;
    CString chosen;
    // Calling an empty std::function throws, so it is tested first.
    if (Chooser() &&
        Chooser()(L"sdb", L"Profdata", L"Kavero Datenbank(*.sdb)|*.sdb|Alle Dateien (*.*)|*.*||",
                  chosen) &&
        FileExists(chosen))
        return chosen;
    return CString();
}

void CDataManager::ImportMakerProfiles(CKaveroDataFile& profiles) {
    const CString table = GetTablePath();
    // "profdata.dat" gives "profdata.cdx", the same name that CDatenbank::Open derives for the
    // index.
    const CString index = table.Left(table.GetLength() - 3) + L"cdx";
    m_database.Close();
    // Open() returns at once while this flag is set, so without the reset no new table would be
    // created below.
    m_opened = false;
    DeleteFile(table);
    DeleteFile(index);
    // Rebuilding over the old table would append every profile a second time.
    if (PathExists(table)) {
        AfxMessageBox(LoadResStringFormat(40301, table.str()).c_str(), MB_ICONSTOP);
        return;
    }
    Open();
    if (!m_opened)
        return;

    const CString path = LocateProfileDataFile();
    if (path.IsEmpty())
        return;
    if (profiles.Read(path) != CKaveroDataFile::readOk) {
        AfxMessageBox(LoadResStringFormat(40300, path.str()).c_str(), MB_ICONSTOP);
        return;
    }

    for (int i = 0; i < profiles.GetSize(); ++i) {
        CKaveroDataRecord& r = profiles.ElementAt(i);
        // Trims the caller's record itself, so the list and the table's key hold the same series
        // name.
        r.serie.Trim();
        m_database.BlankRecord();
        m_database.SetString(L"Serie", r.serie);
        m_database.SetString(L"ArtikelNr", r.artikelNr);
        m_database.SetDouble(L"Profilart", ScanDouble(r.profilart));
        m_database.SetDouble(L"ie", r.ie);
        m_database.SetDouble(L"iy", r.iy);
        m_database.SetDouble(L"ae", r.ae);
        m_database.SetDouble(L"we", r.we);
        m_database.SetString(L"ph", r.ph);
        // The third record stores 2 if it has a picture, else -1. The number stays valid only
        // while the list keeps its order.
        m_database.SetDouble(L"IMAGEINDEX", r.imageLength > 0 ? i : -1);
        if (!m_database.Append())
            break;
    }
    // Also reached after a failed Append, so that the rows added before it are still written.
    m_database.Flush();
}
