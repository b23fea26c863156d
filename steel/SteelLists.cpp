/*
 * Builds the entries of the steel drop-down lists, maps stored values to list rows, fits a picture
 * into its frame and calculates the Iy a glass-load transom needs. The plate lists are prefixes of
 * one table, so a plate index means the same thickness in each of them.
 */
#include "steel/SteelLists.h"

#include "core/Helpers.h"
#include "core/Werkstoff.h"
#include "steel/GlaslastParameter.h"
#include "steel/Item.h"

#include <cmath>

namespace {

const wchar_t* const kPlateTexts[] = {L"5",  L"6",  L"8",  L"10", L"12",
                                      L"15", L"18", L"20", L"25", L"30"};

// count must not exceed the ten texts of the table; nothing checks it here.
SteelList Plates(int count) {
    SteelList list;
    for (int i = 0; i < count; ++i)
        list.push_back({kPlateTexts[i], -1});
    return list;
}

} // namespace

SteelList AnsichtsbreiteEntries() {
    return {{L"50", -1}, {L"60", -1}};
}

SteelList StabdurchmesserEntries() {
    return {{L"25", -1}, {L"30", -1}, {L"36", -1}};
}

SteelList TRStegEntries(bool) {
    return Plates(2);
}

SteelList StegEntries(bool isStainless, bool widthLimited, int widthIndex) {
    if (widthLimited)
        return Plates(widthIndex == 1 ? 7 : 6);
    return Plates(isStainless ? 10 : 9);
}

SteelList GurtEntries(bool isStainless) {
    return Plates(isStainless ? 10 : 9);
}

SteelList MaterialEntries(int mode) {
    SteelList list;
    // The item data stays the material index in each mode: in mode 2 row 0 carries 2, so a row
    // number must not be used as a material.
    if (mode == 0 || mode == 1) {
        list.push_back({LoadResString(61577), 0});
        list.push_back({LoadResString(61578), 1});
    }
    if (mode == 0 || mode == 2) {
        list.push_back({LoadResString(61579), 2});
        list.push_back({LoadResString(61580), 3});
    }
    return list;
}

int SteelListSelection(int count, int index) {
    if (count <= 0)
        return -1;
    if (index < 0 || index >= count)
        return 0;
    return index;
}

int MaterialListSelection(const SteelList& list, int material) {
    if (list.empty())
        return -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].data == material)
            return static_cast<int>(i);
    return 0;
}

RECT BitmapTargetInFrame(const RECT& frame, int w, int h, bool printer) {
    LONG fw = frame.right - frame.left;
    LONG fh = frame.bottom - frame.top;
    LONG tw = w, th = h;
    if (printer || fw < w || fh < h) {
        double ratio = h > 0 ? static_cast<double>(w) / h : 0.0;
        double frameRatio = fh > 0 ? static_cast<double>(fw) / fh : 0.0;
        // The relatively wider side sets the scale: 200 x 100 in a 100 x 100 frame becomes 100 x
        // 50, moved down by 25.
        if (ratio > frameRatio) {
            tw = fw;
            th = ratio > 0.0 ? static_cast<LONG>(fw / ratio) : 0;
        } else {
            th = fh;
            tw = static_cast<LONG>(fh * ratio);
        }
    }
    LONG left = frame.left + (fw - tw) / 2;
    LONG top = frame.top + (fh - th) / 2;
    return RECT{left, top, left + tw, top + th};
}

double CalcSingleSpanRequiredI(const GlaslastParameter* record, double q) {
    if (!record)
        return 0.0;
    // The E-modulus is read at each call, so the same record gives another result once the
    // program's material changes.
    double k = GlaslastFactorK(CWerkstoff::GetInstance().GetEModul(), record->f);
    return 0.3125 * q * std::pow(record->l, 4.0) * k * record->sinAlpha;
}

// The own weight makes the requirement depend on the candidate: 10 cm² adds a load of 0.079 kN/m.
double GlassLoadRequiredIy(const mos::IItem& item, const GlaslastParameter& record) {
    return record.PointLoadTerm() + CalcSingleSpanRequiredI(&record, item.GetArea() * 0.0079);
}
