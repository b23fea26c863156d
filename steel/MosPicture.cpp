#include "steel/MosPicture.h"

CWinBmpEx* RenderMosPicture(const mos::IItem&, int, int) {
    return nullptr;
}
