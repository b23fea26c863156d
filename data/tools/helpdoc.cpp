// Typesets a help document from its Markdown source into an A4 PDF.
//   helpdoc <source.md> <target.pdf>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

// Picks the first installed family in order of preference. The font database needs a running
// QGuiApplication, so this may be called only after main has created one.
QString BodyFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const char* name : {"Liberation Sans", "Arial", "DejaVu Sans"})
        if (installed.contains(QString::fromLatin1(name)))
            return QString::fromLatin1(name);
    return QString();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: helpdoc <source.md> <target.pdf>\n");
        return 2;
    }
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first; it lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QFile src(QString::fromLocal8Bit(argv[1]));
    if (!src.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "helpdoc: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString markdown = QString::fromUtf8(src.readAll());

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // The order is left, top, right, bottom, so the wider 20 mm margin is on the left.
    pdf.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("Kavero"));
    // The title is the first line of the source without its heading marks: "# User guide" gives
    // "User guide".
    const QString title =
        markdown.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('#')).trimmed();
    pdf.setTitle(title);

    QTextDocument doc;
    QFont body(BodyFamily());
    body.setPointSizeF(10);
    doc.setDefaultFont(body);
    // Qt applies the default style sheet when HTML is set, not to a document already loaded. It
    // must therefore stand before the setHtml call below, which is also why the Markdown takes the
    // detour through HTML.
    doc.setDefaultStyleSheet(QStringLiteral("table { border-collapse: collapse; }"
                                            "td, th { padding: 3px; }"));
    doc.setMarkdown(markdown);
    // Tables get a thin rule so the module overview reads as a table on paper.
    doc.setHtml(doc.toHtml().replace(QStringLiteral("<table"),
                                     QStringLiteral("<table border=\"1\" cellspacing=\"0\"")));

    doc.print(&pdf);
    return 0;
}
