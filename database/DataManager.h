#pragma once
// The owner of the working profile table and its rebuild from the profile data file.
#include "database/Datenbank.h"
#include "platform/Object.h"
#include "platform/String.h"

#include <functional>

class CKaveroDataFile;

// Opens, creates and rebuilds the working profile table "profdata.dat" of the user-data
// folder and finds the profiles of a series in it.
class CDataManager : public CObject {
public:
    // Asks the user for a profile data file (default extension, proposed name, filter);
    // true with the chosen path.
    using FileChooser = std::function<bool(const CString& defaultExt, const CString& fileName,
                                           const CString& filter, CString& path)>;

    static CDataManager& GetInstance();
    CDataManager() = default;

    // Opens the table, creating it when it cannot be opened; nothing when open.
    void Open();
    // Creates the user-data folder and the table; open only when that succeeded.
    void Create();
    bool IsOpen() const { return m_opened; }
    // The table, opened when needed.
    CDatenbank& GetDatabase();
    // True when the table holds a record of the series' German name.
    bool FindSerie(int serie);
    // The table on the series' first record; null when the series has none.
    CDatenbank* GetDatabaseForSerie(int serie);
    // Rebuilds the table from the profile data file of the program folder, whose records
    // are read into profiles.
    void ImportMakerProfiles(CKaveroDataFile& profiles);

    // The profile data file: the first "*.sdb" of the program folder by name, else the file
    // the user chooses; empty when there is none.
    static CString LocateProfileDataFile();
    // Installs the dialog that asks for a file; returns the previous one. Without one
    // nothing is asked.
    static FileChooser SetFileChooser(FileChooser chooser);

    static CString GetTablePath();

private:
    CDatenbank m_database;
    bool m_opened = false;
};
