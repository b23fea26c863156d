#pragma once
// Writing PNG pictures into memory (libpng), for the data tools and the tests.
#include <array>
#include <cstdint>
#include <vector>

struct PngImage {
    int width = 0;
    int height = 0;
    int colorType = 0; // PNG colour type: 0 grey, 2 RGB, 3 indexed, 4 grey+alpha, 6 RGBA
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<std::array<uint8_t, 3>> palette; // indexed pictures only
    // Rows top-down, each in PNG's own packing (big-endian samples, MSB-first bits).
    std::vector<std::vector<uint8_t>> rows;
};

// The PNG file bytes; empty when libpng refuses the picture.
std::vector<uint8_t> EncodePng(const PngImage& image);
