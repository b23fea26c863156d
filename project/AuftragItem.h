#pragma once
// A project file of the project folder, and the scan and orderings of the project list.
#include "platform/String.h"
#include "platform/Time.h"

#include <memory>
#include <utility>
#include <vector>

// Name (the Auftragsnummer, from the file name) and creation time of one project file.
class CAuftragItem : public std::pair<CString, CTime> {
public:
    CAuftragItem(const CString& name, const CTime& created)
        : std::pair<CString, CTime>(name, created) {}
    virtual ~CAuftragItem() = default;
};

using CAuftragItems = std::vector<std::unique_ptr<CAuftragItem>>;

// The project files ("<name>.sjs") of the folder with their creation times, in the order
// of the search.
CAuftragItems ScanAuftragFolder(const CString& folder);
// Ascending by name ignoring case.
void SortAuftragItemsByName(CAuftragItems& items);
// Ascending by creation time.
void SortAuftragItemsByDate(CAuftragItems& items);
