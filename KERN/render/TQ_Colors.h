#pragma once

#include <cstdint>

// The colour value (red + 256 green + 65536 blue) of a colour index of the 256-colour table;
// black outside 0 to 255.
std::uint32_t TQ_IndexColor(int index);

// The 8-bit value of a colour component from 0 to 1, through the table's quantisation.
int TQ_QuantizeComponent(double c);
