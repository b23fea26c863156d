#pragma once

class TQ_C_Curve;

namespace VTools {
class VStream;
}

// Reads one saved curve: its type byte, then its record. out is the new curve (the caller's),
// also when its record fails to load. An unknown type code throws a format error.
void TQ_CreateCurve(VTools::VStream& s, TQ_C_Curve*& out);
