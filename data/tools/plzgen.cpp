// Builds the postal-code database: every place of the list with the wind zone, the snow zone
// and the lowland flag its district or municipality has in the published assignment; places
// whose published zone has no rule in the program are left out.
//   plzgen <places.txt> <districts.txt> <out.sqlite>
#include "data/tools/DistrictTable.h"

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The message is allocated by SQLite and has to be released with sqlite3_free, which accepts null.
bool Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", error ? error : "?");
        sqlite3_free(error);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: plzgen <places.txt> <districts.txt> <out.sqlite>\n");
        return 2;
    }
    std::vector<datatools::Place> places;
    datatools::DistrictTable districts;
    if (!datatools::LoadPlacesAndDistricts(argv[1], argv[2], places, districts))
        return 1;
    // An existing database is deleted first; otherwise CREATE TABLE would fail on the table of an
    // earlier run.
    std::remove(argv[3]);
    sqlite3* db = nullptr;
    if (sqlite3_open(argv[3], &db) != SQLITE_OK) {
        std::fprintf(stderr, "%s: cannot create the database\n", argv[3]);
        // SQLite usually hands out a handle even when opening fails, and that handle still has to
        // be closed.
        sqlite3_close(db);
        return 1;
    }
    // The inserts share one transaction, which spares a disk sync for each row.
    bool ok = Exec(db, "CREATE TABLE plz_wind_snow_DE (plz TEXT, ort TEXT, schneezone TEXT, "
                       "windzone INTEGER, tiefebene INTEGER)") &&
              Exec(db, "BEGIN");
    // Stays null when an earlier step failed; finalizing a null statement does nothing.
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO plz_wind_snow_DE VALUES (?, ?, ?, ?, ?)", -1,
                                  &insert, nullptr) == SQLITE_OK;
    int rows = 0, leftOut = 0, withCode = 0;
    for (const datatools::Place& p : places) {
        if (!ok)
            break;
        datatools::SiteZones z;
        // A place without usable zones is counted and skipped; it does not make the run fail.
        if (!districts.ZonesOf(p.key, p.name, z)) {
            ++leftOut;
            continue;
        }
        // A statement that has been stepped refuses new bindings until it is reset. On the first
        // pass the reset has no effect.
        sqlite3_reset(insert);
        sqlite3_bind_text(insert, 1, p.plz.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, p.name.c_str(), -1, SQLITE_TRANSIENT);
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so this text must outlive
        // the statement; the place's strings are copied instead.
        sqlite3_bind_text(insert, 3, datatools::kSnowZoneText[z.snow], -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 4, z.wind);
        sqlite3_bind_int(insert, 5, z.lowland);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        ++rows;
        withCode += p.plz.empty() ? 0 : 1;
    }
    // The statement must be finalized before closing, since sqlite3_close refuses a connection
    // that still has open statements.
    sqlite3_finalize(insert);
    ok = ok && Exec(db, "COMMIT");
    sqlite3_close(db);
    if (!ok) {
        // A failed run leaves no half-filled database behind.
        std::remove(argv[3]);
        return 1;
    }
    std::printf("%d places (%d with a postal code), %d left out, %zu districts\n", rows, withCode,
                leftOut, districts.DistrictCount());
    return 0;
}
