// Builds the sample postal-code database: every place of the list gets the wind zone, the snow
// zone and the lowland flag that the program's zone-map masks show at its position, so the
// list and a click on the map always agree.
//   plzgen <places.txt> <wind mask.png> <snow mask.png> <lowland mask.png> <out.sqlite>
// A place that falls on a border line or just off the coast takes the nearest zone pixel
// within a few pixels; a place farther from every zone stops the build.
#include "data/tools/MapFrame.h"
#include "platform/Dib.h"
#include "platform/Png.h"

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Colour {
    uint8_t r, g, b;
    bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b; }
};

const std::vector<Colour> kWind = {{1, 128, 1}, {170, 212, 1}, {255, 170, 1}, {255, 1, 1}};
const std::vector<Colour> kSnow = {
    {166, 202, 240}, {64, 128, 192}, {0, 128, 192}, {0, 96, 192}, {0, 64, 128}};
const char* const kSnowText[] = {"1", "1a", "2", "2a", "3"};
const Colour kLowland{252, 0, 7};
constexpr int kSearchRadius = 4;

bool LoadMask(const char* path, CDib& out) {
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), {});
    std::string error;
    if (bytes.empty() || !DecodePng(bytes.data(), bytes.size(), out, &error)) {
        std::fprintf(stderr, "%s: cannot read the mask %s\n", path, error.c_str());
        return false;
    }
    return true;
}

// The program compares a pixel's colour together with the blue byte of the pixel after it:
// only where that one has the same blue does a click hit the zone.
int ZoneAt(const CDib& mask, int x, int y, const std::vector<Colour>& zones) {
    Colour c{}, next{};
    if (!mask.GetPixel(x, y, c.r, c.g, c.b))
        return -1;
    if (x + 1 < mask.GetWidth() &&
        (!mask.GetPixel(x + 1, y, next.r, next.g, next.b) || next.b != c.b))
        return -1;
    for (size_t i = 0; i < zones.size(); ++i)
        if (zones[i] == c)
            return static_cast<int>(i);
    return -1;
}

// The zone at the pixel, or at the nearest zone pixel around it (-1 when none is near).
int NearestZone(const CDib& mask, int x, int y, const std::vector<Colour>& zones, int& px,
                int& py) {
    int best = -1, bestDistance = 1 << 30;
    for (int dy = -kSearchRadius; dy <= kSearchRadius; ++dy)
        for (int dx = -kSearchRadius; dx <= kSearchRadius; ++dx) {
            const int d = dx * dx + dy * dy;
            if (d >= bestDistance || d > kSearchRadius * kSearchRadius)
                continue;
            const int zone = ZoneAt(mask, x + dx, y + dy, zones);
            if (zone >= 0) {
                best = zone;
                bestDistance = d;
                px = x + dx;
                py = y + dy;
            }
        }
    return best;
}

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
    if (argc != 6) {
        std::fprintf(stderr, "usage: plzgen <places.txt> <wind mask> <snow mask> <lowland mask> "
                             "<out.sqlite>\n");
        return 2;
    }
    CDib wind, snow, lowland;
    if (!LoadMask(argv[2], wind) || !LoadMask(argv[3], snow) || !LoadMask(argv[4], lowland))
        return 1;
    std::remove(argv[5]);
    sqlite3* db = nullptr;
    if (sqlite3_open(argv[5], &db) != SQLITE_OK) {
        std::fprintf(stderr, "%s: cannot create the database\n", argv[5]);
        sqlite3_close(db);
        return 1;
    }
    bool ok = Exec(db, "CREATE TABLE plz_wind_snow_DE (plz TEXT, ort TEXT, schneezone TEXT, "
                       "windzone INTEGER, tiefebene INTEGER)") &&
              Exec(db, "BEGIN");
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO plz_wind_snow_DE VALUES (?, ?, ?, ?, ?)", -1,
                                  &insert, nullptr) == SQLITE_OK;
    std::ifstream in(argv[1]);
    std::string line;
    int rows = 0, lineNo = 0;
    while (ok && std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::istringstream split(line);
        for (std::string cell; std::getline(split, cell, ';');)
            cells.push_back(cell);
        if (cells.size() != 4) {
            std::fprintf(stderr, "%s:%d: expected 4 fields\n", argv[1], lineNo);
            ok = false;
            break;
        }
        const double lat = std::stod(cells[2]), lon = std::stod(cells[3]);
        int x = 0, y = 0;
        mapframe::ToPixel(mapframe::kGermany, lat, lon, x, y);
        int wx = x, wy = y, sx = x, sy = y;
        const int windZone = NearestZone(wind, x, y, kWind, wx, wy);
        const int snowZone = NearestZone(snow, x, y, kSnow, sx, sy);
        if (windZone < 0 || snowZone < 0) {
            std::fprintf(stderr, "%s:%d: %s lies outside every zone (pixel %d, %d)\n", argv[1],
                         lineNo, cells[1].c_str(), x, y);
            ok = false;
            break;
        }
        if (wx != x || wy != y || sx != x || sy != y)
            std::printf("%s: zones taken %d/%d pixels away\n", cells[1].c_str(),
                        std::abs(wx - x) + std::abs(wy - y), std::abs(sx - x) + std::abs(sy - y));
        Colour c{}, next{};
        const bool low =
            lowland.GetPixel(sx, sy, c.r, c.g, c.b) && c == kLowland &&
            (sx + 1 >= lowland.GetWidth() ||
             (lowland.GetPixel(sx + 1, sy, next.r, next.g, next.b) && next.b == kLowland.b));
        sqlite3_reset(insert);
        sqlite3_bind_text(insert, 1, cells[0].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, cells[1].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, kSnowText[snowZone], -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 4, windZone + 1);
        sqlite3_bind_int(insert, 5, low ? 1 : 0);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        ++rows;
    }
    sqlite3_finalize(insert);
    ok = ok && Exec(db, "COMMIT");
    sqlite3_close(db);
    if (!ok) {
        std::remove(argv[5]);
        return 1;
    }
    std::printf("%d places\n", rows);
    return 0;
}
