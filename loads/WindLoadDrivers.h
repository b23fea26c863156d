#pragma once
// One load case of a single-span member of a facade, window or door: wind pressure, wind
// suction or a horizontal live load, from the load data into a result record.
#include "loads/BerechnungsErgebnis.h"
#include "loads/LoadRecord.h"

#include <cstdint>

class CLoadShareKind;
class CDistributedValue;
namespace la {
class CLastDat;
}

// Load cases of the single-span members.
enum : uint32_t {
    kLoadCaseAutomatic = 0,
    kLoadCaseWindPressure = 1,
    kLoadCaseWindSuction = 2,
    kLoadCaseLiveLoad = 3,
};

// The member loaded over its whole length: trapezoids of the two fields with 45-degree ends.
// Lengths in m, deflection limits in cm. False when the element does not fit the building
// (the message has been shown; result and load record are unchanged).
bool WindLoadTrapezoidDriver(const CLoadShareKind& loadCase, const CDistributedValue& liveLoad,
                             const la::CLastDat* lastDat, uint8_t windFromLeft, uint8_t isPost,
                             double L, double paneLength, double B1, double B2,
                             double deflectionLimit, double paneDeflectionLimit,
                             CBerechnungsErgebnis& result, CLoadRecord& loadRecord, double& factor);

// A post divided by transoms: uniform strips of half the field widths.
bool WindLoadStripDriver(const CLoadShareKind& loadCase, const CDistributedValue& liveLoad,
                         const la::CLastDat* lastDat, uint8_t windFromLeft, uint8_t isPost,
                         double L, double paneLength, double B1, double B2, double deflectionLimit,
                         double paneDeflectionLimit, CBerechnungsErgebnis& result,
                         CLoadRecord& loadRecord, double& factor);

// Forces (kN) on the lower and upper support of the member.
void MemberSupportForces(const CLoadShareKind& loadCase, const CDistributedValue& liveLoad,
                         const CLoadRecord& loadRecord, const double& L, const double& B1,
                         const double& B2, double& lower, double& upper);
