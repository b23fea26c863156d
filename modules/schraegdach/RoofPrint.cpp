/*
 * Measures the labels in the normal print font, which stays selected in the DC, and puts the
 * values past the widest.
 */
#include "modules/schraegdach/RoofPrint.h"

#include "app/PrintLines.h"
#include "platform/ui/DC.h"

#include <algorithm>

int RoofValueColumn(CDC* dc, int x, std::initializer_list<CString> labels) {
    dc->SelectObject(GetPrintFontNormal());
    int widest = 0;
    for (const CString& label : labels)
        widest = std::max(widest, int(dc->GetTextExtent(label).cx));
    return x + widest + int(dc->GetTextExtent(CString(L"Xg")).cx);
}
