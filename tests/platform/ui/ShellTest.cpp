// Documents opened through xdg-open, and the toolkit's own texts in the program's language.
#include "platform/Shell.h"
#include "platform/ui/UserInterface.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

// An xdg-open of our own first on the path: it writes its argument and answers as told.
class FakeOpener : public ::testing::Test {
protected:
    void SetUp() override {
        InitUserInterface();
        bin = home.root + "/bin";
        ScopedTestHome::Run("mkdir -p '" + bin + "'");
        const char* path = std::getenv("PATH");
        home.Set("PATH", bin + ":" + (path ? path : "/usr/bin:/bin"));
    }
    void Answer(const std::string& body) {
        ScopedTestHome::WriteFile(bin + "/xdg-open", "#!/bin/sh\necho \"$1\" >> '" + home.root +
                                                         "/opened'\n" + body + "\n");
        ScopedTestHome::Run("chmod +x '" + bin + "/xdg-open'");
    }
    std::string Opened() const { return ScopedTestHome::ReadFile(home.root + "/opened"); }

    ScopedTestHome home;
    std::string bin;
};

TEST_F(FakeOpener, ADocumentCountsAsOpenedOnlyWhenAProgramTookIt) {
    const struct {
        const char* opener;
        bool opened;
    } cases[] = {
        {"exit 0", true},
        {"exit 3", false}, // xdg-open: no program for the document (no PDF viewer)
        {"exit 4", false}, // xdg-open: the program failed
        {"sleep 5", true}, // a viewer that xdg-open waits for
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        Answer(c.opener);
        ScopedTestHome::Run("rm -f '" + home.root + "/opened'");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ShellOpenDocument(CString(L"/tmp/Hilfe mit Leerzeichen.pdf")), c.opened);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
        // One argument, a file URL: never a command line.
        EXPECT_EQ(Opened(), "file:///tmp/Hilfe%20mit%20Leerzeichen.pdf\n");
    }
}

TEST(ToolkitLanguage, TheToolkitsDialogTextsFollowTheProgramsLanguage) {
    InitUserInterface();
    const struct {
        const wchar_t* code;
        const char *open, *print; // the file and the printer dialog
    } cases[] = {{L"DE", "Öffnen", "Drucken"},
                 {L"FR", "Ouvrir", "Imprimer"},
                 {L"EN", "Open", "Print"},
                 {L"DE", "Öffnen", "Drucken"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(SetToolkitLanguage(CString(c.code)))
            << "qt6-translations-l10n is missing (scripts/install-deps.sh installs it)";
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open").toStdString(), c.open);
        EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print").toStdString(), c.print);
    }
    SetToolkitLanguage(CString(L"EN"));
}

} // namespace
