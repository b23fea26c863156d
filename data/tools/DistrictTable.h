#pragma once
// The published zones of the German districts (data/plz/districts.txt) and the places of the
// postal-code list (data/plz/places.txt), read by the archive builder and the map tool.
#include "data/tools/SourceText.h"

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace datatools {

// The snow zone texts in the order of the program's snow zone index.
inline const char* const kSnowZoneText[] = {"1", "1a", "2", "2a", "3"};

struct SiteZones {
    int wind = 0;    // 1..4
    int snow = 0;    // index 0..4 of kSnowZoneText
    int lowland = 0; // 0 or 1
};

struct Place {
    std::string plz, name, key; // key: the municipality key
    double lat = 0, lon = 0;
};

inline std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream split(line);
    for (std::string cell; std::getline(split, cell, ';');)
        cells.push_back(cell);
    if (!line.empty() && line.back() == ';')
        cells.push_back("");
    return cells;
}

// -1 for a text that is no snow zone.
inline int SnowZoneIndex(const std::string& text) {
    for (int i = 0; i < 5; ++i)
        if (text == kSnowZoneText[i])
            return i;
    return -1;
}

class DistrictTable {
public:
    // False with a message naming the line when the file cannot be read or a line is wrong.
    bool Load(const std::string& path, std::string& error) {
        std::vector<std::string> lines;
        if (!ReadLines(path.c_str(), lines)) {
            error = path + ": cannot be read";
            return false;
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (line.empty() || line[0] == '#')
                continue;
            const std::vector<std::string> c = SplitCells(line);
            const std::string where = path + ":" + std::to_string(i + 1) + ": ";
            const std::string& kind = c[0];
            const size_t keyLength = kind == "D" ? 5 : 8;
            const size_t fields = kind == "X" || kind == "XP" ? 3 : 6;
            if (c.size() != fields || c[1].size() != keyLength) {
                error = where + "expected " + std::to_string(fields) + " fields and a key of " +
                        std::to_string(keyLength) + " digits";
                return false;
            }
            if (kind == "X") {
                m_LeftOut.insert(c[1]);
                continue;
            }
            if (kind == "XP") {
                m_LeftOutParts.insert({c[1], c[2]});
                continue;
            }
            Entry e;
            if (!ParseEntry(c, kind == "D", e)) {
                error = where + "a zone is not one the program knows";
                return false;
            }
            if (kind == "D")
                m_Districts[c[1]] = e;
            else if (kind == "M")
                m_Municipalities[c[1]] = e;
            else if (kind == "P")
                m_Parts[{c[1], c[2]}] = e;
            else {
                error = where + "unknown line";
                return false;
            }
        }
        return true;
    }

    size_t DistrictCount() const { return m_Districts.size(); }

    // The zones of a place of that municipality; false when its district is unknown.
    // leftOut: the published snow zone has no rule in the program (the wind zone still holds).
    bool Find(const std::string& key, const std::string& place, SiteZones& out,
              bool& leftOut) const {
        if (key.size() != 8)
            return false;
        auto d = m_Districts.find(key.substr(0, 5));
        if (d == m_Districts.end())
            return false;
        Entry zones = d->second;
        if (auto m = m_Municipalities.find(key); m != m_Municipalities.end())
            Overlay(zones, m->second);
        for (const auto& [part, entry] : m_Parts)
            if (part.first == key && IsPlace(place, part.second))
                Overlay(zones, entry);
        leftOut = m_LeftOut.count(key) || PartOf(m_LeftOutParts, key, place) || zones.snow < 0;
        out = {zones.wind, leftOut ? 0 : zones.snow, zones.lowland};
        return true;
    }

    // The zones of a place of the list; false when it is left out or its district is unknown.
    bool ZonesOf(const std::string& key, const std::string& place, SiteZones& out) const {
        bool leftOut = false;
        return Find(key, place, out, leftOut) && !leftOut;
    }

private:
    struct Entry {
        int wind = -1, snow = -1, lowland = -1; // -1: the district's (or, in D, none)
    };

    static bool ParseEntry(const std::vector<std::string>& c, bool district, Entry& e) {
        auto keep = [&](const std::string& s) { return s == "-"; };
        if (!keep(c[3])) {
            if (c[3].size() != 1 || c[3][0] < '1' || c[3][0] > '4')
                return false;
            e.wind = c[3][0] - '0';
        }
        if (!keep(c[4]) && (e.snow = SnowZoneIndex(c[4])) < 0)
            return false;
        if (!keep(c[5])) {
            if (c[5] != "0" && c[5] != "1")
                return false;
            e.lowland = c[5] == "1";
        }
        // A district's snow zone may be "-" (all of it left out); its wind zone may not.
        return !district || (e.wind > 0 && e.lowland >= 0);
    }

    static void Overlay(Entry& zones, const Entry& over) {
        if (over.wind > 0)
            zones.wind = over.wind;
        if (over.snow >= 0)
            zones.snow = over.snow;
        if (over.lowland >= 0)
            zones.lowland = over.lowland;
    }

    // The list shows a name several places share followed by their district: "Lindau (...)".
    static bool IsPlace(const std::string& shown, const std::string& name) {
        return shown == name || shown.rfind(name + " (", 0) == 0;
    }

    static bool PartOf(const std::set<std::pair<std::string, std::string>>& parts,
                       const std::string& key, const std::string& place) {
        for (const auto& part : parts)
            if (part.first == key && IsPlace(place, part.second))
                return true;
        return false;
    }

    std::map<std::string, Entry> m_Districts, m_Municipalities;
    std::map<std::pair<std::string, std::string>, Entry> m_Parts;
    std::set<std::string> m_LeftOut;
    std::set<std::pair<std::string, std::string>> m_LeftOutParts;
};

// The places of places.txt in file order; false with a message for a wrong line.
inline bool LoadPlaces(const std::string& path, std::vector<Place>& places, std::string& error) {
    std::vector<std::string> lines;
    if (!ReadLines(path.c_str(), lines)) {
        error = path + ": cannot be read";
        return false;
    }
    places.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] == '#')
            continue;
        const std::vector<std::string> c = SplitCells(lines[i]);
        if (c.size() != 5 || c[4].size() != 8 || c[1].empty()) {
            error = path + ":" + std::to_string(i + 1) + ": expected 5 fields";
            return false;
        }
        Place p;
        p.plz = c[0];
        p.name = c[1];
        p.key = c[4];
        try {
            p.lat = std::stod(c[2]);
            p.lon = std::stod(c[3]);
        } catch (...) {
            error = path + ":" + std::to_string(i + 1) + ": no coordinates";
            return false;
        }
        places.push_back(p);
    }
    return true;
}

// Both files, for the tools; false after writing the reason to stderr.
inline bool LoadPlacesAndDistricts(const char* placesPath, const char* districtsPath,
                                   std::vector<Place>& places, DistrictTable& districts) {
    std::string error;
    if (LoadPlaces(placesPath, places, error) && districts.Load(districtsPath, error))
        return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

} // namespace datatools
