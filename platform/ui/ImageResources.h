#pragma once
// The program's pictures (resources/images/<id>_<name>.png), by resource id.
#include "platform/Types.h"

#include <cstddef>
#include <vector>

// One embedded picture: PNG bytes.
struct KvImageResource {
    unsigned id;
    const unsigned char* data;
    size_t size;
};

// The PNG data of a picture; null when the program has none of that id.
const KvImageResource* FindImageResource(UINT id);
// Adds or replaces a picture at run time (the bytes are copied).
void RegisterImageResource(UINT id, const std::vector<unsigned char>& png);
