// Every text of every dialog template fits its control in German, English and French: no
// label, check box, group or button shows a cut text.
#include "platform/Resources.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/QtSupport.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/app/Screenshots.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <cstdlib>
#include <string>

namespace {

// The width and height a text needs in a control of the given kind and style, in pixels.
QSize Needed(const QFontMetrics& fm, const KvDlgItem& c, const QString& text, int width) {
    // A copy is measured, because carriage returns and access key marks are stripped from it. The
    // line feeds stay and still break the lines.
    QString t = text;
    t.remove(QLatin1Char('\r'));
    if (c.kind == KC_STATIC) {
        // The type is a number in the low bits of the style, not a set of flags, so it is masked
        // out and compared as a whole.
        const DWORD type = c.style & SS_TYPEMASK;
        int flags = Qt::AlignTop | Qt::AlignLeft;
        // Word wrap makes a long text taller, not wider. A single word wider than the control
        // still widens the rectangle, so the caller's width check can also fail for a wrapped
        // text.
        if (type != SS_LEFTNOWORDWRAP && !(c.style & SS_CENTERIMAGE))
            flags |= Qt::TextWordWrap;
        // With this flag the mark of an access key takes no width. Under SS_NOPREFIX ampersands
        // are ordinary characters and are measured.
        if (!(c.style & SS_NOPREFIX))
            flags |= Qt::TextShowMnemonic;
        return fm.boundingRect(QRect(0, 0, width, 10000), flags, t).size();
    }
    t.remove(QLatin1Char('&'));
    const DWORD type = c.style & BS_TYPEMASK;
    const int line = fm.height();
    // The caption stands in the frame, so one line of height is enough; 16 pixels are added for
    // the frame beside the text.
    if (type == BS_GROUPBOX)
        return QSize(fm.horizontalAdvance(t) + 16, line);
    if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
        type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE) {
        // The text wraps in what the 18 pixels for the box and its gap leave, and these are added
        // back afterwards. A control 100 pixels wide wraps at 82.
        if (c.style & BS_MULTILINE)
            return fm.boundingRect(QRect(0, 0, width - 18, 10000), Qt::TextWordWrap, t).size() +
                   QSize(18, 0);
        return QSize(fm.horizontalAdvance(t) + 18, line);
    }
    return QSize(fm.horizontalAdvance(t) + 6, line);
}

// Other static types, such as icons and frames, show no text, and controls that are neither static
// nor button are not measured.
bool HasText(const KvDlgItem& c) {
    if (c.kind == KC_STATIC) {
        const DWORD type = c.style & SS_TYPEMASK;
        return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT ||
               type == SS_LEFTNOWORDWRAP;
    }
    return c.kind == KC_BUTTON;
}

TEST(DialogTexts, EveryTextFitsItsControlInEachLanguage) {
    // Qt measures fonts only once its application object exists, so this has to come before the
    // first QFontMetrics.
    InitUserInterface();
    const char* libraries[] = {nullptr, KV_PROGRAM_DIR "/KaveroENU.dll",
                               KV_PROGRAM_DIR "/KaveroFRA.dll"};
    for (const char* library : libraries) {
        // A null library stands for the built-in German resources, so the language loaded in the
        // previous pass has to go first.
        ResetResourceModule();
        if (library) {
            ASSERT_TRUE(LoadResourceLibrary(CString(library)));
        }
        const std::string language = library ? library : "German";
        // The loop runs through the 16-bit range of resource ids and skips the gaps, so a new
        // template is covered without being listed here.
        for (UINT id = 1; id < 65536; ++id) {
            const KvDlgTemplate* t = FindDialogTemplate(id);
            if (!t || !t->header)
                continue;
            const KvDlgItem& h = *t->header;
            const QFont font =
                kvui::DialogFont(kvui::ToQ(h.font ? h.font : L"MS Sans Serif"), h.pointSize);
            const QFontMetrics fm(font);
            const int avg = fm.horizontalAdvance(
                QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
            // This is the rounded average width of the 52 letters, the horizontal dialog base
            // unit. A total of 338 pixels gives 13, then 14 / 2 = 7.
            const int baseX = (avg / 26 + 1) / 2, baseY = fm.height();
            auto mx = [baseX](int v) { return (v * baseX + 2) / 4; };
            auto my = [baseY](int v) { return (v * baseY + 4) / 8; };
            for (const KvDlgItem* c : t->controls) {
                if (!HasText(*c) || (c->style & KS_INVISIBLE))
                    continue;
                const QString text = kvui::ToQ(DialogItemText(id, *c));
                if (text.trimmed().isEmpty())
                    continue;
                // Both edges are converted and then subtracted, since rounding the size alone can
                // be a pixel off. With baseX 6, x 1 and cx 1 the edges are 2 and 3, so the width
                // is 1, while mx(1) is 2.
                const int w = mx(c->x + c->cx) - mx(c->x), hgt = my(c->y + c->cy) - my(c->y);
                const QSize need = Needed(fm, *c, text, w);
                // A failed expectation does not end the loops, so one run lists the texts that are
                // too long in all three languages.
                EXPECT_TRUE(need.width() <= w && need.height() <= hgt)
                    << language << ", dialog " << id << ", control " << c->id << ": \""
                    << text.toStdString() << "\" needs " << need.width() << " x " << need.height()
                    << " px, has " << w << " x " << hgt << " (one line "
                    << fm.horizontalAdvance(text) << " px, dialog units " << c->cx << ")";
            }
        }
    }
    // The loaded library applies to the whole process and would otherwise reach the next test.
    ResetResourceModule();
}

// With $KV_SCREENSHOT_DIR set: the pages whose layout was widened for their translations, in
// each language, to look at.
TEST(DialogTexts, PicturesOfTheWidenedPagesInEachLanguage) {
    if (!std::getenv("KV_SCREENSHOT_DIR"))
        GTEST_SKIP() << "no KV_SCREENSHOT_DIR";
    InitUserInterface();
    const std::pair<const char*, const char*> languages[] = {
        {"de", nullptr},
        {"en", KV_PROGRAM_DIR "/KaveroENU.dll"},
        {"fr", KV_PROGRAM_DIR "/KaveroFRA.dll"}};
    for (const auto& [code, library] : languages) {
        ResetResourceModule();
        if (library) {
            ASSERT_TRUE(LoadResourceLibrary(CString(library)));
        }
        for (UINT id : {134u, 135u, 136u, 139u, 189u, 219u, 276u, 277u, 279u}) {
            // The page is created without a parent and lives on the stack, so its window is
            // destroyed before the pass ends.
            CDialog page(id, nullptr);
            ASSERT_TRUE(page.Create(id, nullptr)) << id;
            page.ShowWindow(SW_SHOWNA);
            // The page has to handle its paint messages before its picture is taken.
            PumpWaitingMessages();
            EXPECT_TRUE(kvtest::SaveScreenshot(
                &page,
                ScreenshotPath("/tmp", "template_" + std::to_string(id) + "_" + code + ".png")));
            page.DestroyWindow();
        }
    }
    ResetResourceModule();
}

} // namespace
