/*
 * Maps the stored numbers of a steel item to what they stand for: a type id to a new object, and
 * indexes to names, thicknesses, diameters and check constants. Unknown numbers don't throw here;
 * each lookup falls back to null, an empty text, zero or a default row.
 */
#include "steel/MosItems.h"

#include "core/Helpers.h"
#include "platform/File.h"
#include "steel/ItemDoppelTProfil.h"
#include "steel/ItemKastenProfil.h"
#include "steel/ItemTProfil.h"
#include "steel/ItemTRProfil.h"
#include "steel/ItemUProfil.h"

namespace {
// The position is the MosType value, so the order must follow the enum; the ids skip a number and
// can't be computed from the type.
constexpr unsigned kTypeNames[] = {61567, 61568, 61569, 61570, 61572};
constexpr unsigned kMaterialNames[] = {61577, 61578, 61579, 61580};
constexpr double kPlates[] = {5, 6, 8, 10, 12, 15, 18, 20, 25, 30};
// The E-modulus of the program's stainless materials, 17000 kN/cm².
constexpr double kStainlessE = 170000.0;
} // namespace

mos::IItem* CreateMosItem(int type) {
    switch (type) {
    case MOS_KASTEN:
        return new mos::CItemKastenProfil;
    case MOS_U:
        return new mos::CItemUProfil;
    case MOS_T:
        return new mos::CItemTProfil;
    case MOS_DOPPEL_T:
        return new mos::CItemDoppelTProfil;
    case MOS_TR:
        return new mos::CItemTRProfil;
    default:
        return nullptr;
    }
}

std::wstring MosTypeName(const mos::IItem& item) {
    int t = item.GetType();
    if (t < 0 || t > 4)
        return std::wstring();
    return LoadResString(kTypeNames[t]);
}

std::wstring MosMaterialNameOf(int material) {
    if (material < 0 || material > 3)
        return std::wstring();
    return LoadResString(kMaterialNames[material]);
}

std::wstring MosMaterialName(const mos::IItem& item) {
    return MosMaterialNameOf(item.GetMaterial());
}

double PlateThicknessMm(int index) {
    if (index < 0 || index > 9)
        return 0.0;
    // Index 3, for example, gives 10 mm.
    return kPlates[index];
}

double BarDiameterMm(int index) {
    switch (index) {
    case 1:
        return 30.0;
    case 2:
        return 36.0;
    default:
        return 25.0;
    }
}

std::wstring FormatDouble(double value) {
    return DoubleToWStringTrimmed(value, -1);
}

std::wstring FormatDouble2(double value) {
    return DoubleToWStringTrimmed(value, 2);
}

void ReadItemBytes(CFile& file, void* buffer, uint32_t count) {
    // A short read throws the item error type, unlike ReadExactOrThrow, which throws a text.
    if (file.Read(buffer, count) != count)
        throw mos::ESerializeReadError();
}

MosMaterialConstants MosCheckMaterial(int material) {
    switch (material) {
    case 2:
        // 17000 kN/cm² times 10 is 170000 N/mm², the unit of the other values; gammaM is a plain
        // factor.
        return {kStainlessE, 190.0, 1.1};
    case 3:
        return {kStainlessE, 200.0, 1.1};
    default:
        // Also serves materials 0 and 1 and any index out of range.
        return {210000.0, 240.0, 1.1};
    }
}
