/*
 * Builds the project list from a folder: the scan turns each matching file into an owned item of
 * name and creation time, and the two sorts reorder that vector in place.
 */
#include "project/AuftragItem.h"

#include "platform/System.h"

#include <algorithm>

namespace {
const wchar_t kExtension[] = L".sjs";
constexpr int kExtensionLength = 4;

std::wstring Lower(const CString& s) {
    std::wstring out = s.str();
    std::transform(out.begin(), out.end(), out.begin(), WideToLower);
    return out;
}
} // namespace

CAuftragItems ScanAuftragFolder(const CString& folder) {
    CAuftragItems items;
    for (const CString& file : FindFiles(folder, L"*.sjs")) {
        // The search ignores case; a project is opened as name + ".sjs", so only files of
        // exactly that extension can be opened again.
        if (file.GetLength() <= kExtensionLength || file.Right(kExtensionLength) != kExtension)
            continue;
        const CString path = folder + file;
        if (!FileExists(path))
            continue;
        items.push_back(std::make_unique<CAuftragItem>(
            file.Left(file.GetLength() - kExtensionLength), CTime(GetCreationTime(path))));
    }
    return items;
}

void SortAuftragItemsByName(CAuftragItems& items) {
    // Stable, so names differing only in case keep their previous relative order.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return Lower(a->first) < Lower(b->first);
    });
}

void SortAuftragItemsByDate(CAuftragItems& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->second < b->second; });
}
