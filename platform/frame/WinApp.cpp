/*
 * Runs a program that has one document, from the start of the user interface to the deletion of
 * its windows. AfxWinMain picks up the application object that registered itself in g_app, lets
 * InitInstance set things up, runs the loop and then closes the template. The template builds its
 * document and frame on first use and reuses both for each later new or open command. Commands
 * reach their handlers through a map from id to function. A timer driven by environment variables
 * can operate the menu for tests.
 */
#include "platform/frame/WinApp.h"

#include "platform/MessageBox.h"
#include "platform/frame/Document.h"
#include "platform/frame/FrameWnd.h"
#include "platform/frame/Print.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/QtSupport.h"
#include "platform/ui/UserInterface.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

using namespace kvui;

namespace {
CWinApp* g_app = nullptr;

// Reduces a menu label to its bare name by cutting at the first tab and dropping the ampersands:
// "&Beenden\tAlt+F4" becomes "Beenden".
QString PlainMenuText(const QString& text) {
    return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// KAVERO_TEST_TOOLBAR names a file that gets one line per toolbar button once the main window
// shows: its command and its rectangle on the screen ("32814 x y width height").
void ReportToolbar(QMainWindow* window) {
    const QString path = qEnvironmentVariable("KAVERO_TEST_TOOLBAR");
    if (path.isEmpty())
        return;
    QString lines;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (QWidget* button = bar->widgetForAction(a); button && a->data().isValid()) {
                const QPoint at = button->mapToGlobal(QPoint(0, 0));
                lines += QStringLiteral("%1 %2 %3 %4 %5\n")
                             .arg(a->data().toUInt())
                             .arg(at.x())
                             .arg(at.y())
                             .arg(button->width())
                             .arg(button->height());
            }
    // The report is written under a temporary name and then renamed, so a process waiting for the
    // final name finds a complete file. QFile::rename does not replace an existing file, so the
    // target must not exist beforehand.
    QFile file(path + QStringLiteral(".part"));
    if (file.open(QIODevice::WriteOnly) && file.write(lines.toUtf8()) == lines.toUtf8().size()) {
        file.close();
        QFile::rename(path + QStringLiteral(".part"), path);
    }
}

// For tests that start the program as its own process: KAVERO_TEST_MENU="Auftrag/Beenden"
// chooses that menu item once the main window shows (after KAVERO_TEST_MENU_GATE, a file,
// exists, when it is set); until the main window shows, a modal window (the splash) gets an
// Escape key.
void StartTestDrive() {
    const QString path = qEnvironmentVariable("KAVERO_TEST_MENU");
    if (path.isEmpty())
        return;
    const QString gate = qEnvironmentVariable("KAVERO_TEST_MENU_GATE");
    // Polls every 50 ms until the main window is ready; the application object owns the timer.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, path, gate] {
        // The windows a test opens after the main window showed stay open.
        static bool shown = false;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && !shown) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(modal, &press);
            return;
        }
        auto* window = qobject_cast<QMainWindow*>(WidgetOf(AfxGetMainWnd()));
        if (!window || !window->isVisible())
            return;
        // The toolbar report is written once, and before the checks for a modal window and the
        // gate file, so neither of them delays it.
        if (!shown) {
            shown = true;
            ReportToolbar(window);
        }
        if (QApplication::activeModalWidget())
            return;
        if (!gate.isEmpty() && !QFileInfo::exists(gate))
            return;
        // Stopped before the item is triggered, because a command that opens a modal dialog runs a
        // nested event loop in which the timer would fire again.
        timer->stop();
        QWidget* menu = window->menuBar();
        const QStringList names = path.split(QLatin1Char('/'));
        // Each name but the last descends into a submenu. For "Auftrag/Beenden" the first pass
        // moves to the menu of "Auftrag" and the second triggers "Beenden". A missing or disabled
        // item ends the walk at the warning below.
        for (int i = 0; menu && i < names.size(); ++i) {
            QAction* found = nullptr;
            for (QAction* a : menu->actions())
                if (PlainMenuText(a->text()) == names[i])
                    found = a;
            if (!found)
                break;
            if (i + 1 < names.size()) {
                menu = found->menu();
                continue;
            }
            // Chosen from the open menu (which sets what is enabled), as a user would.
            auto* popup = qobject_cast<QMenu*>(menu);
            if (!popup)
                break;
            popup->popup(window->mapToGlobal(QPoint(0, 0)));
            const bool enabled = found->isEnabled();
            popup->close();
            if (!enabled)
                break;
            found->trigger();
            return;
        }
        qWarning("KAVERO_TEST_MENU: no menu item %s", qPrintable(path));
    });
    timer->start(50);
}
} // namespace

CWinApp* AfxGetApp() {
    return g_app;
}

// ---- CSingleDocTemplate ----

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, std::function<CDocument*()> makeDocument,
                                       std::function<CFrameWnd*()> makeFrame,
                                       std::function<CView*()> makeView)
    : m_nIDResource(resourceId), m_makeDocument(std::move(makeDocument)),
      m_makeFrame(std::move(makeFrame)), m_makeView(std::move(makeView)) {}

// The frame goes before the document it was loaded with; the view objects in m_views are freed
// after this body has run.
CSingleDocTemplate::~CSingleDocTemplate() {
    delete m_pFrame; // the frame's widget owns the view's widget
    delete m_pDocument;
}

// A null path asks for a new document. When loading fails, the result is null but the document and
// frame stay for the next attempt; when the frame cannot be loaded, the next call builds another
// one.
CDocument* CSingleDocTemplate::OpenDocumentFile(const wchar_t* path) {
    if (!m_pDocument)
        m_pDocument = m_makeDocument();
    if (!m_pFrame) {
        CFrameWnd* frame = m_makeFrame();
        CView* view = m_makeView();
        if (!frame->LoadFrame(m_nIDResource, m_pDocument, view)) {
            delete view;
            delete frame;
            return nullptr;
        }
        m_pFrame = frame;
        // From here the template owns the view object and the frame pointer, so the failure branch
        // above must free both itself.
        m_views.emplace_back(view);
        if (CWinApp* app = AfxGetApp(); app && !app->m_pMainWnd) {
            app->m_pMainWnd = frame;
            AfxSetMainWnd(frame);
        }
    }
    const BOOL ok = path ? m_pDocument->OnOpenDocument(path) : m_pDocument->OnNewDocument();
    if (!ok)
        return nullptr;
    if (path) {
        m_pDocument->SetPathName(path);
        m_pDocument->SetTitle(QFileInfo(ToQ(path)).fileName().toStdWString().c_str());
    }
    // The view is initialised only after the document has its content, path and title.
    if (CView* view = m_pFrame->GetActiveView())
        view->OnInitialUpdate();
    m_pFrame->OnUpdateFrameTitle();
    return m_pDocument;
}

// ---- CWinApp ----

CWinApp::CWinApp() : m_strAppName(L"Kavero") {
    g_app = this;
    ::SetAppName(m_strAppName);
}

CWinApp::~CWinApp() {
    // The template is deleted while AfxGetApp still returns this object, so code running during
    // the teardown can reach it.
    m_pDocTemplate.reset();
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    return 0;
}

int CWinApp::Run() {
    // Without a main window there is nothing whose closing would end the loop, so the program
    // exits at once.
    if (!m_pMainWnd)
        return ExitInstance();
    RunMessageLoop();
    return ExitInstance();
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* tmpl) {
    m_pDocTemplate.reset(tmpl);
}

// The main window pointers are cleared before the frame is deleted, so nothing can reach a
// half-destroyed window through them.
void CWinApp::CloseDocTemplate() {
    if (AfxGetMainWnd() == m_pMainWnd)
        AfxSetMainWnd(nullptr);
    m_pMainWnd = nullptr;
    m_pDocTemplate.reset();
    // The widgets of the deleted windows go now, not after the event loop is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The first argument that does not begin with '-' is the file to open and the rest are ignored:
// "-x a.dat b.dat" opens a.dat. Without such an argument a new document is requested.
void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    info.m_nShellCommand = CCommandLineInfo::FileNew;
    for (int i = 1; i < m_argc; ++i) {
        const char* arg = m_argv[i];
        if (!arg || arg[0] == '-')
            continue;
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
        info.m_strFileName = CString(arg);
        break;
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    if (!m_pDocTemplate)
        return FALSE;
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        return m_pDocTemplate->OpenDocumentFile(nullptr) != nullptr;
    case CCommandLineInfo::FileOpen:
        return m_pDocTemplate->OpenDocumentFile(info.m_strFileName) != nullptr;
    default:
        return TRUE;
    }
}

HICON CWinApp::LoadIcon(UINT id) const {
    return LoadResIcon(id);
}

void CWinApp::MapCommand(UINT id, std::function<void()> handler) {
    m_commands[id] = std::move(handler);
}

BOOL CWinApp::HasCommandHandler(UINT id) const {
    return m_commands.count(id) != 0;
}

BOOL CWinApp::OnCmdMsg(UINT id) {
    auto it = m_commands.find(id);
    if (it == m_commands.end())
        return FALSE;
    // A copy is called, so a handler may map its own command anew without destroying the function
    // that is running.
    auto handler = it->second;
    handler();
    return TRUE;
}

void CWinApp::OnFileNew() {
    if (m_pDocTemplate)
        m_pDocTemplate->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    if (!m_pDocTemplate)
        return;
    const QString path = QFileDialog::getOpenFileName(WidgetOf(m_pMainWnd), QString(), QString(),
                                                      QStringLiteral("* (*)"));
    if (!path.isEmpty())
        m_pDocTemplate->OpenDocumentFile(path.toStdWString().c_str());
}

void CWinApp::OnFilePrintSetup() {
    RunPrinterSetup();
}

void CWinApp::SetAppName(const CString& name) {
    m_strAppName = name;
    ::SetAppName(name);
}

// Needs an application object built before the call, otherwise it returns -1. The arguments are
// stored before InitInstance because ParseCommandLine reads them. A failed InitInstance also gives
// -1, while Run calls ExitInstance itself and supplies the exit code.
int AfxWinMain(int argc, char** argv) {
    InitUserInterface();
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    app->m_argc = argc;
    app->m_argv = argv;
    StartTestDrive();
    int code = -1;
    if (app->InitInstance())
        code = app->Run();
    else
        app->ExitInstance();
    // Windows and documents end here, while Qt runs; the global application object outlives
    // main and must find nothing left to delete.
    app->CloseDocTemplate();
    return code;
}
