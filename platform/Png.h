#pragma once
// PNG pictures decoded from memory into device-independent bitmaps.
#include "platform/Dib.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Decodes a PNG held in memory, keeping its depth where a DIB can: indexed and grey
// pictures of 1, 4 or 8 bits stay indexed (2 bits become 8), 16-bit channels become 8,
// colour becomes 24 bits and pictures with alpha 32 bits. On failure out is empty, error
// (when given) says why and the result is false.
bool DecodePng(const uint8_t* data, size_t size, CDib& out, std::string* error = nullptr);
