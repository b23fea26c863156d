#pragma once
// The application object of the single-document program, its document template and the
// program's entry.
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/ui/UiTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDocument;
class CFrameWnd;
class CView;
class CWnd;

// Framework commands.
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_PRINT_SETUP = 57606;
constexpr UINT ID_FILE_PRINT = 57607;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_HELP_FINDER = 57667;
constexpr UINT ID_HELP = 57670;
// The idle text of the status bar.
constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;

// The parsed command line.
class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint, FileNothing } m_nShellCommand = FileNew;
    CString m_strFileName;
};

// Makes the document, frame and view of the one document.
class CSingleDocTemplate : public CObject {
public:
    CSingleDocTemplate(UINT resourceId, std::function<CDocument*()> makeDocument,
                       std::function<CFrameWnd*()> makeFrame, std::function<CView*()> makeView);
    template <class Doc, class Frame, class View> static CSingleDocTemplate* Make(UINT id) {
        return new CSingleDocTemplate(
            id, [] { return new Doc; }, [] { return new Frame; }, [] { return new View; });
    }
    ~CSingleDocTemplate() override;

    // Makes the frame on first use; a new or the opened document; null on failure.
    CDocument* OpenDocumentFile(const wchar_t* path);
    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetFrame() const { return m_pFrame; }
    UINT GetResourceId() const { return m_nIDResource; }

private:
    UINT m_nIDResource;
    std::function<CDocument*()> m_makeDocument;
    std::function<CFrameWnd*()> m_makeFrame;
    std::function<CView*()> m_makeView;
    CDocument* m_pDocument = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    std::vector<std::unique_ptr<CView>> m_views;
};

// The application: start and exit hooks around the message loop, and application commands.
class CWinApp : public CObject {
public:
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    // Runs at the end of the loop and also after a failed start.
    virtual int ExitInstance();
    // The message loop until the main window is closed.
    virtual int Run();

    void AddDocTemplate(CSingleDocTemplate* tmpl);
    // Deletes the document, its frame and views while the user interface still runs.
    void CloseDocTemplate();
    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }
    void ParseCommandLine(CCommandLineInfo& info);
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    void Enable3dControls() {}
    HICON LoadIcon(UINT id) const;

    // Application commands (routed after the frame and the view).
    void MapCommand(UINT id, std::function<void()> handler);
    BOOL HasCommandHandler(UINT id) const;
    virtual BOOL OnCmdMsg(UINT id);
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();

    // The framework names; the application name also captions the framework's messages.
    void SetAppName(const CString& name);
    const CString& GetAppName() const { return m_strAppName; }
    CString m_strProfileName;
    CString m_strHelpFilePath;

    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;

    // Arguments of the program, set by AfxWinMain.
    int m_argc = 0;
    char** m_argv = nullptr;

protected:
    CString m_strAppName;

private:
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
    std::map<UINT, std::function<void()>> m_commands;
};

// The application object (the last one made).
CWinApp* AfxGetApp();
// The program's entry: starts the user interface, runs InitInstance, the loop when it
// succeeded, and ExitInstance in every case; returns the exit code.
int AfxWinMain(int argc, char** argv);
