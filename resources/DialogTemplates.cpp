// The program's dialog templates: the template pass over resources/dialogs/*.inc.
#include "platform/ui/DialogTemplateTable.h"

extern const KvDlgItem kKvBuiltinDialogs[];
const KvDlgItem kKvBuiltinDialogs[] = {
#include "kv_all_dialogs.inc"
    {KC_END, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, nullptr}};
