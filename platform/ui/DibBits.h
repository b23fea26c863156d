#pragma once
// Transfers between bitmaps and device-independent bitmaps.
#include "platform/ui/DC.h"

// Copies rows of a bitmap into device-independent form, bottom-up and padded to 4 bytes, for
// 24 or 32 bits per pixel. With bits null only the header's image size is filled in. Returns
// the number of rows copied (with bits null: the bitmap's height), 0 on failure.
int GetDIBits(CDC* dc, CBitmap* bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage);

// Makes a bitmap from a device-independent bitmap's header, colour table and rows.
BOOL CreateDIBitmap(CBitmap& bitmap, const BITMAPINFO* info, const void* bits);
