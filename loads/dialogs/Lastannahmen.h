#pragma once
// Entries of the input pages into the load-assumption dialog and the snow dialog.
#include <cstdint>
#include <string>

class CSnowValue;
namespace la {
class CLastDat;
class ILastDat;
} // namespace la

// Element kinds of the load-assumption dialog.
constexpr uint32_t kElementFacade = 0;
constexpr uint32_t kElementRoof = 1;

// Edits the position's load assumptions. L, B1 and B2 (m) are read once: the member length
// and the widths of the two fields beside it; post: the element stands over the member
// length (posts), else over the two field widths (transoms, lamellae). True when the user
// confirmed: loads then holds the chosen data and is offered to the default set. False when
// cancelled, or with errText set when the length or both widths are not above 0.
bool RunLastannahmen(uint32_t elementKind, const double* L, const double* B1, const double* B2,
                     uint8_t post, la::CLastDat& loads, std::wstring& errText);

// Edits the caller's working copy of a snow value; a position of another country than
// Germany offers only the typed ground snow load. True when confirmed (copy value back only
// then); errText is never written.
bool RunSchneelast(CSnowValue& value, const la::CLastDat& loads, std::wstring& errText);

// The country rule's data give a velocity pressure for the element (a roof element at its
// installation height, other elements at the reference height); false with the reason.
bool CheckCountryRuleEvaluates(uint32_t country, const la::ILastDat& data, uint32_t elementKind,
                               std::wstring& error);
