#include "steel/MosPicture.h"

CWinBmp* RenderMosPicture(const mos::IItem&, int, int) {
    return nullptr;
}
