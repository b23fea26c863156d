#pragma once
// Template pass of the template tables: KDIALOG, KCONTROL and KEND become KvDlgItem lines of
// one flat array, which ends with {KC_END}.
#include "platform/ui/DialogMacros.h"
#include "platform/ui/DialogTemplate.h"

#define KDIALOG(cx, cy, style, font, size, de, en, fr)                                             \
    {KC_DIALOG, KV_DLG, 0, 0, cx, cy, style, 0, font, size, de},
#define KCONTROL(kind, id, x, y, cx, cy, style, image, de, en, fr)                                 \
    {kind, id, x, y, cx, cy, style, image, nullptr, 0, de},
#define KEND()
