/*
 * Keeps equally sized pixmaps for list and tree controls and loads resource icons. An icon handle
 * is a pointer to BitmapData, which is why Add can read an icon the way it reads a bitmap. Create
 * has to come before Add; the pictures are scaled to the size given there, and the kvui functions
 * at the end hand them to the Qt views.
 */
#include "platform/ui/ImageList.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DC.h"

#include <QPixmap>

#include <map>
#include <memory>

using namespace kvui;

struct CImageList::Impl {
    QSize size{16, 16};
    std::vector<QPixmap> images;
    bool created = false;
};

HICON LoadResIcon(UINT id) {
    // The handles stay valid for the whole program and are freed at its end.
    static std::map<UINT, std::unique_ptr<BitmapData>> icons;
    auto it = icons.find(id);
    if (it != icons.end())
        return reinterpret_cast<HICON>(it->second.get());
    // A picture that is not found is not remembered, so a later call tries again. One that was
    // found is served from the map from then on, even if another picture is registered under its
    // id.
    QImage img = LoadResImage(id);
    if (img.isNull())
        return nullptr;
    auto& d = icons[id];
    d.reset(new BitmapData{img.convertToFormat(QImage::Format_ARGB32)});
    return reinterpret_cast<HICON>(d.get());
}

CImageList::CImageList() : m_impl(std::make_unique<Impl>()) {}
CImageList::~CImageList() = default;

// Drops the images of an earlier Create. The flags and the two counts are ignored, since the
// vector grows as needed.
BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
    if (cx <= 0 || cy <= 0)
        return FALSE;
    m_impl->size = QSize(cx, cy);
    m_impl->images.clear();
    m_impl->created = true;
    return TRUE;
}

// Returns whether there was a list to delete. The size is kept, but Add fails until the next
// Create.
BOOL CImageList::DeleteImageList() {
    bool was = m_impl->created;
    m_impl->images.clear();
    m_impl->created = false;
    return was;
}

int CImageList::Add(HICON icon) {
    QImage* img = BitmapImage(reinterpret_cast<HBITMAP>(icon));
    if (!m_impl->created || !img || img->isNull())
        return -1;
    m_impl->images.push_back(QPixmap::fromImage(
        img->scaled(m_impl->size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return int(m_impl->images.size()) - 1;
}

// Cuts a strip into images as wide as the list's and returns the index of the first. With width 16
// a strip of 50 pixels gives images at x = 0, 16 and 32; the last 2 pixels are dropped.
int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
    if (!m_impl->created || !bitmap)
        return -1;
    QImage strip = ImageOfBitmap(*bitmap).convertToFormat(QImage::Format_ARGB32);
    if (strip.isNull())
        return -1;
    // qRgb sets full alpha, so the comparison below masks the alpha off and looks at the colour
    // alone. Matching pixels become fully transparent.
    QRgb key = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    int first = int(m_impl->images.size());
    int w = m_impl->size.width();
    for (int x = 0; x + w <= strip.width(); x += w) {
        QImage part = strip.copy(x, 0, w, strip.height());
        for (int yy = 0; yy < part.height(); ++yy)
            for (int xx = 0; xx < part.width(); ++xx)
                if ((part.pixel(xx, yy) & 0xFFFFFF) == (key & 0xFFFFFF))
                    part.setPixel(xx, yy, 0);
        m_impl->images.push_back(QPixmap::fromImage(part.scaled(m_impl->size)));
    }
    // A strip narrower than one image adds nothing and counts as a failure.
    return int(m_impl->images.size()) > first ? first : -1;
}

int CImageList::GetImageCount() const {
    return int(m_impl->images.size());
}
CSize CImageList::GetImageSize() const {
    return CSize(m_impl->size.width(), m_impl->size.height());
}
bool CImageList::IsCreated() const {
    return m_impl->created;
}

namespace kvui {

QIcon ImageListIcon(CImageList* list, int index) {
    // An index of -1, used for rows without a picture, ends here and gives an empty icon.
    if (!list || index < 0 || index >= list->GetImageCount())
        return QIcon();
    return QIcon(list->GetImpl()->images[size_t(index)]);
}

QSize ImageListSize(CImageList* list) {
    // Without a list the size is 16 x 16, the same as a list has before Create.
    return list ? list->GetImpl()->size : QSize(16, 16);
}

} // namespace kvui
