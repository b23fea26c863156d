/*
 * Sizes a single-span member for one load case: required moment of inertia, bending moment,
 * required section modulus and support forces. Both public drivers call RunDriver and differ in
 * the load shape alone. It checks the input, lets CWindLoadContext fill a copy of the load record
 * with coefficients, adds up the two fields beside the member, and then passes that record to
 * MemberSupportForces. Result and load record are written at the end, after the checks have
 * passed.
 */
#include "loads/WindLoadDrivers.h"

#include "core/Helpers.h"
#include "core/Werkstoff.h"
#include "loads/LoadFormulas.h"
#include "loads/DistributedValue.h"
#include "loads/LoadShareKind.h"
#include "loads/WindLoadContext.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <string>

namespace {

constexpr double kEps = 1e-6;
constexpr unsigned kIdInvalidMemberInput = 40204;

uint32_t CaseOf(const CLoadShareKind& loadCase) {
    return loadCase.m_nKind;
}

struct FieldResult {
    double I = 0.0; // cm⁴
    double M = 0.0; // kN·cm
};

// Required moment of inertia and moment of one field half under the live load.
FieldResult LiveLoadField(const CDistributedValue& liveLoad, uint8_t isPost, double L, double B,
                          double E, double f) {
    // A post takes the load as a single force at height h, otherwise it is spread along the span.
    // The factor 1e6 goes with L in m, E in kN/cm² and f in cm to give cm⁴; 100 turns kN·m into
    // kN·cm.
    FieldResult r;
    const double F = liveLoad.m_Kind.GetFactor();
    const double h = liveLoad.GetHeight();
    // The deflection formula below needs the distance to the nearer support, so that t is at most
    // 0.5.
    const double a = std::min(h, L - h);
    const double b = std::max(h, L - h);
    if (isPost && a > kEps && b > kEps) {
        // Half the field width loads this member. F = 1, B = 2, L = 3 and h = 1 give P = 1 and M =
        // 1 * 1 * 2 / 3 * 100, about 66.7 kN·cm.
        const double P = F * B / 2.0;
        const double t = a / L;
        r.I = P * L * L * L * (3.0 * t - 4.0 * t * t * t) * 1e6 / (48.0 * E * f);
        r.M = P * a * b / L * 100.0;
    } else {
        const double w = F / 2.0;
        r.I = 5.0 * w * L * L * L * L * 1e6 / (384.0 * E * f);
        r.M = w * L * L / 8.0 * 100.0;
    }
    return r;
}

bool RunDriver(bool trapezoid, const CLoadShareKind& loadCase, const CDistributedValue& liveLoad,
               const la::CLastDat* lastDat, uint8_t windFromLeft, uint8_t isPost, double L,
               double paneLength, double B1, double B2, double deflectionLimit,
               double paneDeflectionLimit, CBerechnungsErgebnis& result, CLoadRecord& loadRecord,
               double& factor) {
    // Every formula below divides by these.
    if (!(L > kEps) || !(deflectionLimit > 0.0) || !(paneDeflectionLimit > 0.0)) {
        AfxMessageBox(LoadResString(kIdInvalidMemberInput).c_str(), MB_ICONERROR | MB_OK);
        return false;
    }
    double fMember = 0.0, fPane = 0.0;
    PaneDeflectionLimits(L, deflectionLimit, paneLength, paneDeflectionLimit, factor, fMember,
                         fPane);

    const uint32_t lc = CaseOf(loadCase);
    CWindLoadContext context(lastDat);
    std::wstring error;
    // The check fills this copy, so a refused element leaves the caller's record as it was.
    CLoadRecord record = loadRecord;
    // Suction is checked as kind 2 and the other load cases as kind 1, so a live load must also
    // pass the wall check.
    if (!context.WindLoadCheckWall(lc == kLoadCaseWindSuction ? 2 : 1, windFromLeft, isPost, L,
                                   paneLength, B1, B2, record, error)) {
        if (!error.empty())
            AfxMessageBox(error.c_str(), MB_ICONERROR | MB_OK);
        return false;
    }

    const double q = context.GetVelocityPressureAtReferenceHeight();
    const double E = CWerkstoff::GetInstance().GetEModul();
    double widths[2] = {B1, B2};
    const double cp[2] = {record.cpFirstStrip, record.cpSecondStrip};
    FieldResult fields[2];
    for (int i = 0; i < 2; ++i) {
        double s = 0.0, k = 0.0;
        if (trapezoid) {
            // s is the part of the span covered by one 45-degree end, which is half the field
            // width long. A field wider than the span is cut to L, where the two ends meet in a
            // triangle with s = 0.5.
            s = widths[i] / (2.0 * L);
            if (widths[i] > L) {
                widths[i] = L;
                s = 0.5;
            }
            // The formula joins two known cases: s = 0 gives k = 25 and 25/1920 = 5/384, the
            // uniform load; s = 0.5 gives k = 16 and 16/1920 = 1/120, the triangle.
            k = 25.0 - 40.0 * s * s + 16.0 * s * s * s * s;
        }
        if (lc == kLoadCaseWindPressure || lc == kLoadCaseWindSuction) {
            // Line load in kN/m from half the field width, after any cut to L. With q = 0.8, cp =
            // 1 and a width of 2 m it is 0.8 kN/m; a uniform strip over L = 3 then gives M = 90
            // kN·cm.
            const double w = q * cp[i] * widths[i] / 2.0;
            const double L2 = L * L, L4 = L2 * L2;
            if (trapezoid) {
                fields[i].I = w * k * L4 * 1e6 / (1920.0 * E * deflectionLimit);
                fields[i].M = w * L2 * (3.0 - 4.0 * s * s) / 24.0 * 100.0;
            } else {
                fields[i].I = 5.0 * w * L4 * 1e6 / (384.0 * E * deflectionLimit);
                fields[i].M = w * L2 / 8.0 * 100.0;
            }
        } else if (lc == kLoadCaseLiveLoad) {
            // The automatic load case matches neither branch, so its moments and support forces
            // stay 0.
            fields[i] = LiveLoadField(liveLoad, isPost, L, widths[i], E, deflectionLimit);
        }
    }
    const double requiredI = (fields[0].I + fields[1].I) * factor;
    const double M = fields[0].M + fields[1].M;
    // The divisor depends on the material: M = 140 kN·cm requires 10 cm³ for steel and about 15.9
    // cm³ otherwise.
    const double requiredW = CWerkstoff::GetInstance().IsStahl() ? M / 14.0 : M / 8.8;

    double lower = 0.0, upper = 0.0;
    // Uses the coefficients of this run and the widths after the cut, not the caller's B1 and B2.
    MemberSupportForces(loadCase, liveLoad, record, L, widths[0], widths[1], lower, upper);

    loadRecord = record;
    result = CBerechnungsErgebnis(q, 0.0, fMember, fPane, M, 0.0, requiredW, 0.0, 0.0, 0.0,
                                  paneDeflectionLimit, lower, 0.0, upper, std::wstring(), requiredI,
                                  0, 0);
    return true;
}

} // namespace

bool WindLoadTrapezoidDriver(const CLoadShareKind& loadCase, const CDistributedValue& liveLoad,
                             const la::CLastDat* lastDat, uint8_t windFromLeft, uint8_t isPost,
                             double L, double paneLength, double B1, double B2,
                             double deflectionLimit, double paneDeflectionLimit,
                             CBerechnungsErgebnis& result, CLoadRecord& loadRecord,
                             double& factor) {
    return RunDriver(true, loadCase, liveLoad, lastDat, windFromLeft, isPost, L, paneLength, B1, B2,
                     deflectionLimit, paneDeflectionLimit, result, loadRecord, factor);
}

bool WindLoadStripDriver(const CLoadShareKind& loadCase, const CDistributedValue& liveLoad,
                         const la::CLastDat* lastDat, uint8_t windFromLeft, uint8_t isPost,
                         double L, double paneLength, double B1, double B2, double deflectionLimit,
                         double paneDeflectionLimit, CBerechnungsErgebnis& result,
                         CLoadRecord& loadRecord, double& factor) {
    return RunDriver(false, loadCase, liveLoad, lastDat, windFromLeft, isPost, L, paneLength, B1,
                     B2, deflectionLimit, paneDeflectionLimit, result, loadRecord, factor);
}

void MemberSupportForces(const CLoadShareKind& loadCase, const CDistributedValue& liveLoad,
                         const CLoadRecord& loadRecord, const double& L, const double& B1,
                         const double& B2, double& lower, double& upper) {
    lower = upper = 0.0;
    const uint32_t lc = CaseOf(loadCase);
    if (lc == kLoadCaseWindPressure || lc == kLoadCaseWindSuction) {
        // The larger coefficient is applied to both fields, and the load counts as a full
        // rectangle without sloping ends. B1 = B2 = 2, L = 3, cMax = 1 and q = 0.8 give 2.4 kN at
        // each support.
        const double cMax = std::max(loadRecord.cpFirstStrip, loadRecord.cpSecondStrip);
        const double R = (B1 + B2) / 2.0 * L * cMax * loadRecord.q * 0.5;
        lower = upper = R;
    } else if (lc == kLoadCaseLiveLoad && L >= 1.0) {
        // One force at height h, shared by the lever rule: P = 1, L = 3 and h = 1 put 2/3 on the
        // lower support and 1/3 on the upper.
        const double P = liveLoad.m_Kind.GetFactor() * (B1 + B2) / 2.0;
        const double h = liveLoad.GetHeight();
        lower = P * (L - h) / L;
        upper = P * h / L;
    }
}
