/*
 * Turns curves into a small grey-scale picture that a test can measure or save for a person to
 * look at. Draw breaks curves into strokes, Line maps their world points to pixels and walks along
 * them, and Plot blackens single pixels. They share one buffer that starts white and is only
 * darkened, so several Draw calls add up in one picture. Ink and Save read that buffer and
 * therefore belong after the drawing.
 */
#pragma once
// A tiny rasteriser for looking at curves: each curve sampled into short strokes on a white
// grey-scale picture, saved as PNG.
#include "KERN/GEOM2/TQ_Curve.h"
#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/GEOM2/TQ_PolyCurve.h"
#include "data/tools/PngWriter.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace fonttest {

class Raster {
public:
    // The picture shows the world box (x0, y0) to (x0 + width / scale, y0 + height / scale).
    Raster(int width, int height, double x0, double y0, double scale)
        : m_w(width), m_h(height), m_x0(x0), m_y0(y0), m_scale(scale),
          m_pixels(static_cast<std::size_t>(width) * height, 255) {}

    void Draw(const TQ_C_PolyCurve& curves) {
        for (unsigned i = 0; i < curves.GetElementCount(); ++i) {
            const TQ_C_Curve* c = curves.GetElement(i);
            // An arc becomes 32 chords; any other curve is drawn as one straight stroke between
            // its ends.
            int steps = c->GetType() == TQ_C_Curve::TYPE_ARC ? 32 : 1;
            TQ_C_Vec3 a = c->PointAt(0.0);
            for (int k = 1; k <= steps; ++k) {
                TQ_C_Vec3 b = c->PointAt(static_cast<double>(k) / steps);
                Line(a, b);
                a = b;
            }
        }
    }

    // Dark pixels.
    int Ink() const {
        int n = 0;
        for (std::uint8_t p : m_pixels)
            n += p < 128;
        return n;
    }

    bool Save(const std::string& path) const {
        PngImage img;
        img.width = m_w;
        img.height = m_h;
        // Colour type 0 is PNG's grey scale, one sample per pixel, which matches the buffer.
        img.colorType = 0;
        for (int y = 0; y < m_h; ++y)
            img.rows.emplace_back(m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_w,
                                  m_pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * m_w);
        std::vector<std::uint8_t> png = EncodePng(img);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()),
                  static_cast<std::streamsize>(png.size()));
        // A file that could not be opened leaves the stream failed, so the result is false.
        return !png.empty() && static_cast<bool>(out);
    }

private:
    // World y grows upwards and picture rows grow downwards, hence the flip. With height 480, y0
    // -15 and scale 16, world y 0 lands on row 479 - 240 = 239.
    void Line(const TQ_C_Vec3& a, const TQ_C_Vec3& b) {
        double ax = (a.x - m_x0) * m_scale, ay = m_h - 1 - (a.y - m_y0) * m_scale;
        double bx = (b.x - m_x0) * m_scale, by = m_h - 1 - (b.y - m_y0) * m_scale;
        // Steps are at most one pixel along the longer axis, so strokes have no holes. The added 1
        // keeps n above zero when both ends coincide, where t would otherwise divide by zero.
        int n = static_cast<int>(std::ceil(std::max(std::fabs(bx - ax), std::fabs(by - ay)))) + 1;
        for (int k = 0; k <= n; ++k) {
            double t = static_cast<double>(k) / n;
            Plot(static_cast<int>(std::lround(ax + (bx - ax) * t)),
                 static_cast<int>(std::lround(ay + (by - ay) * t)));
        }
    }
    // Clipping happens here, pixel by pixel, so strokes may run outside the picture.
    void Plot(int x, int y) {
        if (x >= 0 && y >= 0 && x < m_w && y < m_h)
            m_pixels[static_cast<std::size_t>(y) * m_w + x] = 0;
    }

    int m_w, m_h;
    double m_x0, m_y0, m_scale;
    // Rows lie one after another from the top, m_w bytes each; 255 is white and 0 is black.
    std::vector<std::uint8_t> m_pixels;
};

} // namespace fonttest
