/*
 * Builds the load-assumption holders that the wind tests pass to the calculation. A site struct
 * carries defaults, a test changes only the fields it is about, and the matching function copies
 * them into country data, resets a holder to that country and puts the data in. Holders are
 * returned by value, and the caller must keep them alive while a context points to them.
 */
#pragma once
// Load-assumption holders for the wind tests.
#include "loads/LastDat.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatNL.h"
#include "loads/LastDatSpec.h"

// Zone and terrain are indices from 0. Lengths are in metres; z is the upper edge of the element,
// so the default z = h puts it at the top of the side.
struct GermanSite {
    unsigned windZone = 1; // "WZ 2", q_ref 0.39
    unsigned terrain = 0;
    double b = 10, h = 10, t = 30;
    double r = 0, z = 10;
    unsigned plan = 0;
    bool altitudeOn = false;
    double altitude = 800;
};

inline la::CLastDat GermanHolder(const GermanSite& s) {
    la::CLastDatDE de;
    de.SetWindZone(s.windZone);
    de.SetTerrain(s.terrain);
    de.SetB(s.b);
    de.SetH(s.h);
    de.SetT(s.t);
    de.SetR(s.r);
    de.SetZ(s.z);
    de.SetPlanShape(s.plan);
    de.SetAltitudeOn(s.altitudeOn);
    de.SetAltitude(s.altitude);
    la::CLastDat holder;
    holder.Reset(la::kCountryDE);
    holder.SetData(de);
    return holder;
}

struct DutchSite {
    unsigned area = 0;
    bool builtUp = false;
    double b = 20, h = 10, t = 12;
    double r = 0, z = 10;
};

inline la::CLastDat DutchHolder(const DutchSite& s) {
    la::CLastDatNL nl;
    nl.SetArea(s.area);
    nl.SetBuiltUp(s.builtUp);
    nl.SetB(s.b);
    nl.SetH(s.h);
    nl.SetT(s.t);
    nl.SetR(s.r);
    nl.SetZ(s.z);
    la::CLastDat holder;
    holder.Reset(la::kCountryNL);
    holder.SetData(nl);
    return holder;
}

// The country is still set, but the entered pressure and coefficient take the place of its rules.
inline la::CLastDat SpecifiedHolder(double q, double cp, unsigned country = la::kCountryDE) {
    la::CLastDatSpec entered;
    entered.SetQ(q);
    entered.SetCoefficient(cp);
    la::CLastDat holder;
    holder.Reset(country);
    holder.SetData(entered);
    return holder;
}

#include "platform/Archive.h"

#include <cstdint>
#include <vector>

// A holder read from a record of country and type alone (no data record follows).
inline la::CLastDat HolderFromCodes(uint32_t country, uint32_t type) {
    std::vector<uint8_t> bytes;
    {
        // The inner block ends the writing archive before a reader is opened on the same bytes.
        CArchive out(bytes, CArchive::store);
        out << static_cast<DWORD>(country) << static_cast<DWORD>(type);
    }
    la::CLastDat holder;
    CArchive in(bytes, CArchive::load);
    holder.Load(in);
    return holder;
}
