#pragma once
// Arrays of doubles.
#include <vector>

// Empties dst, then appends every element of src in order.
void CopyDoubleArray(std::vector<double>& dst, const std::vector<double>& src);
