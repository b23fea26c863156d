#include "platform/Shell.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

ShellOpenHandler& Handler() {
    static ShellOpenHandler h;
    return h;
}

// Openers that were still running when we stopped waiting (a viewer that xdg-open waits
// for); reaped later so that they leave no zombie behind.
std::vector<pid_t>& Running() {
    static std::vector<pid_t> pids;
    return pids;
}

void ReapFinished() {
    auto& pids = Running();
    for (auto it = pids.begin(); it != pids.end();)
        it = ::waitpid(*it, nullptr, WNOHANG) == 0 ? it + 1 : pids.erase(it);
}

// xdg-open reports whether a program took the document (QDesktopServices only says that
// xdg-open started): exit 0 is success; an opener still running after a while is a viewer
// in the foreground, so the document is shown.
bool RunOpener(const QString& opener, const QUrl& url) {
    ReapFinished();
    const QByteArray program = opener.toLocal8Bit();
    const QByteArray argument = url.toString(QUrl::FullyEncoded).toLocal8Bit();
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(argument.constData()),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    using namespace std::chrono;
    const auto until = steady_clock::now() + milliseconds(2000);
    while (steady_clock::now() < until) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0)
            return false;
        std::this_thread::sleep_for(milliseconds(10));
    }
    Running().push_back(pid);
    return true;
}

bool Open(const QUrl& url) {
    if (!url.isValid())
        return false;
    if (Handler())
        return Handler()(CString(url.toString(QUrl::FullyEncoded).toStdWString()));
    if (!QGuiApplication::instance())
        return false;
    if (url.isLocalFile()) {
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (!opener.isEmpty())
            return RunOpener(opener, url);
    }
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
