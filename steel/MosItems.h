#pragma once
// Factory, names, tables and number texts of the steel items.
#include <cstdint>
#include <string>

class CFile;

namespace mos {
class IItem;
}

// Type ids of the kinds, as GetType gives them and the catalogue file stores them.
enum MosType : int {
    MOS_KASTEN = 0,
    MOS_U = 1,
    MOS_T = 2,
    MOS_DOPPEL_T = 3,
    MOS_TR = 4,
};

// A new default item of the kind, or null for an id outside 0..4.
mos::IItem* CreateMosItem(int type);
// The kind's name from the string table; empty for a type outside 0..4.
std::wstring MosTypeName(const mos::IItem& item);
// The material's text from the string table; empty for an index outside 0..3.
std::wstring MosMaterialName(const mos::IItem& item);
std::wstring MosMaterialNameOf(int material);
// Plate thickness in mm of a thickness index; 0.0 outside 0..9.
double PlateThicknessMm(int index);
// Bar diameter in mm of a bar index; 25.0 for any index but 1 and 2.
double BarDiameterMm(int index);
// As many decimals as needed, trailing zeros dropped.
std::wstring FormatDouble(double value);
// Two decimals.
std::wstring FormatDouble2(double value);
// Reads exactly count bytes or throws mos::ESerializeReadError.
void ReadItemBytes(CFile& file, void* buffer, uint32_t count);

// Material constants of a steel check (N/mm²).
struct MosMaterialConstants {
    double e;
    double fy;
    double gammaM;
};
// Structural steel: E 210000, f_y 240 (also for S 355); stainless: E 170000 and the yield
// strength its name states (1.4301: 190, 1.4401: 200).
MosMaterialConstants MosCheckMaterial(int material);
