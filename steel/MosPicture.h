#pragma once
// The picture of a steel item's section: filled plates with their outlines on white.
class CWinBmpEx;

namespace mos {
class IItem;
}

// A new bitmap of width x height pixels, owned by the caller, or null.
CWinBmpEx* RenderMosPicture(const mos::IItem& item, int width, int height);
