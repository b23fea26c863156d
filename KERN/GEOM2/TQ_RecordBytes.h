#pragma once

#include <cstdint>

// Little-endian fields of the saved curve records.
void TQ_PutU32(unsigned char* p, std::uint32_t v);
void TQ_PutDouble(unsigned char* p, double v);
std::uint32_t TQ_GetU32(const unsigned char* p);
double TQ_GetDouble(const unsigned char* p);
