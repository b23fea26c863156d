#pragma once
// The report-style list base of the project, position and article lists.
#include "platform/ui/ImageList.h"
#include "platform/ui/ListCtrl.h"

// A report list with a one-icon image list and helpers for columns and cells.
class CListCtrlEx : public CListCtrl {
public:
    // Inserts a report column with the text and width in pixels at the index.
    void AddColumn(int index, const CString& text, int width);
    // Column 0 inserts a new row at the index with the text and the image; another column
    // sets the row's sub-item text.
    void SetCellText(int row, int column, const CString& text, int image);
    // Every row shows the one icon of the resources.
    void SetIcon(UINT iconId);

protected:
    CImageList m_imageList;
};
