#pragma once
// Section values of a cross-section composed of rectangles (dimensions in mm).
#include "platform/String.h"

#include <vector>

// Area, centroid, moments of inertia and extreme-fibre distances of the rectangles.
struct SectionValues {
    double A = 0.0;     // mm²
    double xs = 0.0;    // centroid, mm
    double ys = 0.0;    // mm
    double Ix = 0.0;    // cm⁴, about the centroidal x axis
    double Iy = 0.0;    // cm⁴, about the centroidal y axis
    double exMax = 0.0; // largest distance of an outer fibre from the centroid in x, mm
    double eyMax = 0.0; // the same in y, mm
};

// The first n rectangles of the arrays (height H, width B, centre Ex, Ey); false when there is
// none or their total area is exactly zero.
bool ComputeSectionValues(const std::vector<double>& H, const std::vector<double>& B,
                          const std::vector<double>& Ex, const std::vector<double>& Ey, int n,
                          SectionValues& out);

// The texts of the result page: A, Ix, Iy, Sx, Sy, Wx, Wy with their units; a section modulus
// over a zero extreme-fibre distance is "-".
struct SectionValueTexts {
    CString A, Ix, Iy, Sx, Sy, Wx, Wy;
};
SectionValueTexts FormatSectionValues(const SectionValues& v);
