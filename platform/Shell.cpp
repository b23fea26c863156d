#include "platform/Shell.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace {

ShellOpenHandler& Handler() {
    static ShellOpenHandler h;
    return h;
}

bool Open(const QUrl& url) {
    if (!url.isValid())
        return false;
    if (Handler())
        return Handler()(CString(url.toString(QUrl::FullyEncoded).toStdWString()));
    if (!QGuiApplication::instance())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace

ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler) {
    ShellOpenHandler old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}

bool ShellOpenDocument(const CString& path) {
    if (path.IsEmpty())
        return false;
    return Open(QUrl::fromLocalFile(QString::fromStdWString(path.str())));
}

bool ShellOpenWebPage(const CString& url) {
    const QUrl u(QString::fromStdWString(url.str()), QUrl::StrictMode);
    if (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https"))
        return false;
    return Open(u);
}
