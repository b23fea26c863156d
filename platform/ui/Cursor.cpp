/*
 * Hands out cursor handles and attaches them to the Qt widgets behind windows. Handles come from a
 * cache keyed by picture id or from one shared arrow, so callers must not free them. A handle put
 * on a window is kept as a widget property, from which it is read back later.
 */
#include "platform/ui/Cursor.h"

#include "platform/ui/QtSupport.h"
#include "platform/ui/Wnd.h"

#include <QCursor>
#include <QPixmap>

#include <map>
#include <memory>

struct KvCursorHandle {
    QCursor cursor;
};

namespace {

KvCursorHandle* Arrow() {
    static KvCursorHandle arrow{QCursor(Qt::ArrowCursor)};
    return &arrow;
}

} // namespace

HCURSOR LoadResCursor(UINT id) {
    static std::map<UINT, std::unique_ptr<KvCursorHandle>> cursors;
    auto it = cursors.find(id);
    if (it != cursors.end())
        return it->second.get();
    const QImage img = kvui::LoadResImage(id);
    // A failed load is not cached, so the next call tries again.
    if (img.isNull())
        return nullptr;
    auto handle = std::make_unique<KvCursorHandle>(
        KvCursorHandle{QCursor(QPixmap::fromImage(img), img.width() / 2, img.height() / 2)});
    HCURSOR result = handle.get();
    cursors[id] = std::move(handle);
    return result;
}

HCURSOR LoadArrowCursor() {
    return Arrow();
}

void SetWindowCursor(CWnd* wnd, HCURSOR cursor) {
    QWidget* w = kvui::WidgetOf(wnd);
    if (!w)
        return;
    w->setProperty("kvcursor", QVariant::fromValue(static_cast<void*>(cursor)));
    // The arrow counts as having no cursor: unsetting lets the widget take its parent's cursor
    // again.
    if (cursor && cursor != Arrow())
        w->setCursor(cursor->cursor);
    else
        w->unsetCursor();
}

HCURSOR GetWindowCursor(const CWnd* wnd) {
    QWidget* w = kvui::WidgetOf(wnd);
    if (!w)
        return Arrow();
    auto* cursor = static_cast<HCURSOR>(w->property("kvcursor").value<void*>());
    return cursor ? cursor : Arrow();
}

void TrackMouseMoves(CWnd* wnd) {
    QWidget* w = kvui::WidgetOf(wnd);
    if (!w)
        return;
    w->setMouseTracking(true);
    for (QWidget* child : w->findChildren<QWidget*>())
        child->setMouseTracking(true);
}
