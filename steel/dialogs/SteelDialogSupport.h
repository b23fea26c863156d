#pragma once
// The drop-down lists and the picture frame of the steel profile dialogs.
#include "platform/ui/Rect.h"

class CComboBox;
class CDC;
class CWinBmpEx;
class CWnd;
namespace mos {
class IItem;
}

// The hidden frame control that gives the picture's place in the steel dialogs.
constexpr int IDC_MOS_PICTURE = 1182;

// Selects the entry at the index; the first one for -1 or an index beyond the last; nothing
// on an empty list.
void SelectComboEntry(CComboBox& list, int index);
void FillAnsichtsbreiteCombo(CComboBox& list, int widthIndex);
void FillStabdurchmesserCombo(CComboBox& list, int barIndex);
void FillTRStegCombo(CComboBox& list, bool isStainless, int webIndex);
void FillStegCombo(CComboBox& list, bool isStainless, int webIndex, bool widthLimited,
                   int widthIndex);
void FillGurtCombo(CComboBox& list, bool isStainless, int flangeIndex);
// Mode 0 all four materials, 1 the steels, 2 the stainless steels; the entry of the material
// is selected, else the first.
void FillMaterialCombo(CComboBox& list, int mode, int material);
// The selected entry's position (-1 when none) and item data.
int GetComboSel(const CComboBox& list);
int GetComboSelData(const CComboBox& list);

// Has the dialog paint its picture frame anew.
void RedrawPictureControl(CWnd* dialog);
// The frame's rectangle in the dialog's client coordinates.
CRect PictureControlRect(const CWnd* dialog);
// Draws the bitmap centred into the frame: unscaled on a screen when it fits, otherwise
// fitted to the frame's aspect; a printer gets it stretched to that size.
void DrawBitmapInFrame(CDC* dc, const RECT& frame, CWinBmpEx* bitmap);
// The grey frame of the dialogs with the item's picture, or "kein Bild" without an item.
void PaintSteelPictureFrame(CDC& dc, const CRect& frame, const mos::IItem* item);
