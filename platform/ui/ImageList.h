#pragma once
// Image lists of small icons for list and tree controls.
#include "platform/Object.h"
#include "platform/ui/UiTypes.h"

#include <memory>

class CBitmap;

constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR4 = 0x0004;
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR16 = 0x0010;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;

// An icon of the program's image resources; null when there is none. The icon lives for the
// rest of the run.
HICON LoadResIcon(UINT id);

// A list of equally sized images.
class CImageList : public CObject {
public:
    CImageList();
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    int Add(HICON icon);
    int Add(CBitmap* bitmap, COLORREF mask);
    int GetImageCount() const;
    CSize GetImageSize() const;
    bool IsCreated() const;

    struct Impl;
    Impl* GetImpl() const { return m_impl.get(); }

private:
    std::unique_ptr<Impl> m_impl;
};
