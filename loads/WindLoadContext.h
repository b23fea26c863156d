#pragma once
// The context of every wind-load function: the load data of the position it works for.
#include "KERN/GEOM2/TQ_Extent.h"
#include "loads/LoadRecord.h"

#include <cstdint>
#include <string>

namespace la {
class CLastDat;
class ILastDat;
} // namespace la

class CWindLoadContext {
public:
    CWindLoadContext() = default;
    explicit CWindLoadContext(const la::CLastDat* lastDat) : lastDat(lastDat) {}

    // Non-owning; the caller keeps the holder alive while the operations run.
    void SetLastDat(const la::CLastDat* data) { lastDat = data; }
    const la::CLastDat* GetLastDat() const { return lastDat; }

    // Velocity pressure (kN/m²) and heights (m).
    double GetVelocityPressureAtHeight() const;
    double GetVelocityPressureAtReferenceHeight() const;
    double ReferenceHeight(bool useInstallationHeight) const;
    void GetBuildingDimensions(double& b, double& h, double& t) const;
    double VelocityPressureDIN1055(double z) const;
    void GetNENParameters(double& c, double& z0, double& d, double& k) const;
    double VelocityPressureNEN6702() const;
    // Data of the country rule must give a pressure (at least 1e-6) from known codes; false with
    // the reason otherwise. Other types always pass.
    bool CheckCountryRuleData(double q, std::wstring& error) const;

    // Checks of an element (lengths in m); false with the reason in error.
    bool WindLoadCheckWall(uint32_t kind, uint8_t windFromLeft, uint8_t isPost, double L,
                           double paneLength, double B1, double B2, CLoadRecord& out,
                           std::wstring& error) const;
    bool WindLoadCheckTwoSpan(uint32_t kind, uint8_t windFromLeft, uint8_t isPost, double L1,
                              double L2, double paneLength, double B1, double B2, CLoadRecord& out,
                              std::wstring& error) const;
    bool WindLoadCheckRoof(uint32_t kind, double pitch, double L, double L2, double B1, double B2,
                           CLoadRecord& out, std::wstring& error) const;
    bool WindLoadCheckLamelle(uint32_t kind, uint8_t windFromLeft, uint8_t isPost, double W,
                              double H, CLoadRecord& out, std::wstring& error) const;

    // Geometry of the element in side b; lengths in mm from here on.
    bool IsInsideSideWidth(uint8_t isPost, double L, double B1, double B2) const;
    bool IsInsideHeight(uint8_t isPost, double L, double B1, double B2) const;
    // which 0: the first strip, else the second.
    TQ_C_Extent BuildLoadStrip(int which, uint8_t isPost, double L, double B1, double B2, double w1,
                               double w2) const;
    TQ_C_Extent BuildLamellaRect(uint8_t isPost, double W, double H) const;

    bool WallAreasAndCoefficients(uint8_t reduce, uint8_t isPost, double L, double paneLength,
                                  double B1, double B2, uint32_t kind, uint8_t windFromLeft,
                                  CLoadRecord& out) const;
    bool RoofAreasAndCoefficients(double pitch, double L, double L2, double B1, double B2,
                                  uint32_t kind, CLoadRecord& out) const;
    bool LamelleAreasAndCoefficient(double W, double H, uint8_t isPost, uint32_t kind,
                                    uint8_t windFromLeft, CLoadRecord& out) const;

    // Coefficients and areas of one strip (box in mm, loaded area A in m², widths in m).
    double GetWindCoefficient(uint32_t kind, uint8_t windFromLeft, double A,
                              const TQ_C_Extent& strip, uint32_t& area, double& widthA,
                              double& widthB, double& widthC) const;
    uint32_t DetermineWindArea(uint32_t kind, uint8_t windFromLeft, const TQ_C_Extent& strip,
                               double A, double& widthA, double& widthB, double& widthC) const;
    // b, t, h and the strip box in m.
    uint32_t SideZonesDE(double b, double t, double h, const TQ_C_Extent& strip,
                         uint8_t windFromLeft, double& widthA, double& widthB,
                         double& widthC) const;
    double WallCoefficientDE(uint32_t kind, uint8_t windFromLeft, double A,
                             const TQ_C_Extent& strip, uint32_t& area, double& widthA,
                             double& widthB, double& widthC) const;
    double GetCoefficientNL(uint32_t kind, uint8_t windFromLeft, double A, const TQ_C_Extent& strip,
                            uint32_t& area, double& widthA, double& widthB, double& widthC) const;
    double RoofCoefficient(uint32_t kind, double pitch, const TQ_C_Extent& strip,
                           uint32_t& area) const;

private:
    const la::ILastDat* Data() const;
    // The pressure of the data's kind and country at the height z.
    double VelocityPressureAt(double z) const;
    uint32_t Type() const;
    uint32_t Country() const;

    const la::CLastDat* lastDat = nullptr;
};

// Free helpers of the wind-area geometry.
// Box from (0,0) to (B1 + B2, L) for a post, to (L, B1 + B2) otherwise.
TQ_C_Extent ElementExtent(uint8_t isPost, double L, double B1, double B2);
// Loaded area (m²) of one half of the element from lengths in mm; with the trapezoid flag
// the ends rise at 45 degrees.
double LoadedAreaPart(uint8_t trapezoid, double L, double w);
// True when the flag is clear; else a - 0.1 <= b.
bool IsWithinLimit(uint8_t flag, double a, double b);
double InterpolateCpeByArea(double A, double c1, double c10);
bool OverlapsAlongSide(const TQ_C_Extent& zone, const TQ_C_Extent& strip);
uint32_t NormaliseLoadKind(uint32_t kind);
