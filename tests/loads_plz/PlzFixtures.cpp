/*
 * Builds postal-code archives and gives the tests their folders and reference data. A test archive
 * takes two steps: rows go into an SQLite file, which the zip command then packs under a chosen
 * entry name. Both steps report failure by returning false. The remaining helpers locate the
 * delivered archive, parse the place list and find temporary files left behind in a folder.
 */
#include "PlzFixtures.h"

#include <sqlite3.h>

#include <dirent.h>
#include <fstream>
#include <sstream>

namespace plztest {

namespace {

// Makes one shell word of the text. A quote inside closes the string, adds an escaped quote and
// reopens it: it's becomes 'it'\''s'.
std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

bool MakeDatabase(const std::string& path, const std::vector<Row>& rows,
                  const std::string& create) {
    // An existing file would make CREATE TABLE fail.
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must still be closed.
        sqlite3_close(db);
        return false;
    }
    const std::string table = create.empty() ? "CREATE TABLE plz_wind_snow_DE (plz TEXT, ort "
                                               "TEXT, schnee TEXT, wind INTEGER, tief INTEGER)"
                                             : create;
    bool ok = sqlite3_exec(db, table.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Stays null without rows, which sqlite3_finalize accepts. Rows combined with a custom
    // statement need a plz_wind_snow_DE table of five columns.
    sqlite3_stmt* s = nullptr;
    if (ok && !rows.empty())
        ok = sqlite3_prepare_v2(db, "INSERT INTO plz_wind_snow_DE VALUES (?, ?, ?, ?, ?)", -1, &s,
                                nullptr) == SQLITE_OK;
    for (const Row& r : rows) {
        if (!ok)
            break;
        // A stepped statement must be reset before it takes new values.
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, r.plz.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, r.ort.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 3, r.snow.c_str(), -1, SQLITE_TRANSIENT);
        if (r.wind == -1)
            sqlite3_bind_null(s, 4);
        else
            sqlite3_bind_int(s, 4, r.wind);
        sqlite3_bind_int(s, 5, r.lowland);
        ok = sqlite3_step(s) == SQLITE_DONE;
    }
    // The statement goes first, since sqlite3_close refuses while one is open.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return ok;
}

bool MakeArchive(const std::string& archive, const std::string& file, const std::string& entry,
                 const std::string& password, int level) {
    // The entry takes its name from a file of that name in a folder of its own.
    const std::string dir = archive + ".src";
    // The old archive is deleted because zip would add to it. zip runs after the cd, so the
    // archive path must be absolute.
    std::string cmd = "rm -rf " + Quoted(dir) + " " + Quoted(archive) + " && mkdir -p " +
                      Quoted(dir) + " && cp " + Quoted(file) + " " + Quoted(dir + "/" + entry) +
                      " && cd " + Quoted(dir) + " && zip -q -X -" + std::to_string(level);
    if (!password.empty())
        cmd += " -P " + Quoted(password);
    cmd += " " + Quoted(archive) + " " + Quoted(entry) + " && rm -rf " + Quoted(dir);
    return std::system(cmd.c_str()) == 0;
}

// A folder that cannot be opened gives an empty result, just like one without leftovers.
std::vector<std::string> LeftoverTempFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name).rfind("0815", 0) == 0)
                names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

std::string DeliveredArchive() {
    return std::string(KV_PROGRAM_DIR) + "/data/kavero.data";
}

std::vector<Place> ListedPlaces() {
    std::vector<Place> places;
    std::ifstream in(std::string(KV_PLZ_TESTS_DIR) + "/../../data/plz/places.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::istringstream split(line);
        for (std::string cell; std::getline(split, cell, ';');)
            cells.push_back(cell);
        // An empty code still counts as a cell, but an empty last cell does not, so a line ending
        // in ";" after four values is skipped.
        if (cells.size() == 5)
            places.push_back(
                {cells[0], cells[1], std::stod(cells[2]), std::stod(cells[3]), cells[4]});
    }
    return places;
}

PlzHome::PlzHome() {
    temp = root + "/tmp";
    Run("mkdir -p '" + temp + "'");
    // Temporary files that follow TMPDIR land here, where LeftoverTempFiles can look for them.
    Set("TMPDIR", temp);
}

} // namespace plztest
