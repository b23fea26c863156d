#pragma once
// The geographic frame of the zone-map pictures: where a latitude and longitude lie on the
// 600 x 600 pixel maps of Germany and of the Netherlands (a plain equirectangular view).
#include <cmath>

namespace mapframe {

struct Frame {
    double lon0, lat0;      // the picture's centre
    double pixelsPerDegree; // along a meridian
    int width, height;
};

inline constexpr Frame kGermany{10.45, 51.165, 62.0, 600, 600};
inline constexpr Frame kNetherlands{5.30, 52.16, 180.0, 600, 600};

// The point in picture coordinates (x to the right, y down, pixel (i, j) covers
// i <= x < i + 1, j <= y < j + 1).
inline void ToPicture(const Frame& f, double lat, double lon, double& x, double& y) {
    const double kDegree = 3.14159265358979323846 / 180.0;
    x = f.width / 2.0 + (lon - f.lon0) * std::cos(f.lat0 * kDegree) * f.pixelsPerDegree;
    y = f.height / 2.0 - (lat - f.lat0) * f.pixelsPerDegree;
}

// The pixel that holds the point.
inline void ToPixel(const Frame& f, double lat, double lon, int& column, int& row) {
    double x = 0, y = 0;
    ToPicture(f, lat, lon, x, y);
    column = static_cast<int>(std::floor(x));
    row = static_cast<int>(std::floor(y));
}

} // namespace mapframe
