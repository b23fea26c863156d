/*
 * Backs a printing device context with an in-memory RGB32 image, so that what code draws through
 * the CDC can be read back pixel by pixel or saved as PNG.
 */
#include "platform/ui/testing/PageDC.h"

#include "platform/ui/QtSupport.h"
#include "platform/ui/UserInterface.h"

namespace kvtest {

struct PageDC::Page {
    QImage image;
    QPainter painter;
};

PageDC::PageDC(int width, int height) : m_page(std::make_unique<Page>()) {
    InitUserInterface();
    m_page->image = QImage(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32);
    m_page->image.fill(Qt::white);
    m_page->painter.begin(&m_page->image);
    kvui::BeginPainterDC(*this, &m_page->painter, true);
}

PageDC::~PageDC() {
    // The device context is released first, while the painter it draws with still exists and is
    // active.
    DeleteDC();
    m_page->painter.end();
}

COLORREF PageDC::Pixel(int x, int y) const {
    if (!m_page->image.valid(x, y))
        return CLR_INVALID;
    QRgb c = m_page->image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

bool PageDC::SaveImage(const std::string& path) const {
    return m_page->image.save(QString::fromStdString(path), "PNG");
}

} // namespace kvtest
