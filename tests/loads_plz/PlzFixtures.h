#pragma once
// Postal-code archives made for the tests: an SQLite table packed with "zip -P", and a private
// temporary folder in which no "0815" file may remain.
#include "tests/loads_maps/CStringPrint.h"
#include "tests/support/TestEnv.h"

#include <string>
#include <vector>

namespace plztest {

// One row of plz_wind_snow_DE; a wind zone of -1 stores NULL.
struct Row {
    std::string plz, ort, snow;
    int wind;
    int lowland;
};

// Writes the table (or, with a statement of one's own, whatever it creates) to a new
// database file.
bool MakeDatabase(const std::string& path, const std::vector<Row>& rows,
                  const std::string& create = "");
// Packs the file as the entry of that name; an empty password packs it unencrypted, level 0
// stores it.
bool MakeArchive(const std::string& archive, const std::string& file, const std::string& entry,
                 const std::string& password, int level = 6);
// The names in the folder that begin with "0815".
std::vector<std::string> LeftoverTempFiles(const std::string& folder);
// The delivered archive of the program folder.
std::string DeliveredArchive();
// The place list of the repository: postal code (often empty), place, latitude, longitude and
// municipality key.
struct Place {
    std::string plz, ort;
    double lat, lon;
    std::string key;
};
std::vector<Place> ListedPlaces();

// A private home whose temporary folder is its own.
class PlzHome : public ScopedTestHome {
public:
    PlzHome();
    std::string temp;
};

} // namespace plztest
