// Draws the system sketches of the single-span and two-span facade pages into
// PNG files: memberart <folder>. Run with QT_QPA_PLATFORM=offscreen; the results are kept in
// resources/images.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>
#include <cstdio>

namespace {

// Paints three small system sketches, each by its own function on a fresh white image, and writes
// them out as picture files. The figures share helpers for panes, supports and dimensions and use
// fixed pixel coordinates in which y grows downwards. Later strokes cover earlier ones, so the
// glass goes first, then the member, then supports and dimensions. The helpers leave the painter's
// pen and brush changed, so a step that depends on a certain pen has to set it after calling them.
const QColor kInk(30, 30, 30);
const QColor kDim(0, 70, 160);
const QColor kGlass(205, 225, 240);
const QColor kPaper(255, 255, 255);

// A new QImage holds undefined pixels, so the fill must come before any painting.
QImage Blank(int w, int h) {
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(kPaper);
    return img;
}

void Font(QPainter& p, int px) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    p.setFont(f);
}

void Arrow(QPainter& p, QPointF from, QPointF to, QColor c, double head = 5.0) {
    p.setPen(QPen(c, 1.2));
    p.drawLine(from, to);
    // The head is a filled triangle whose two rear corners lie head pixels behind the tip, 0.4 rad
    // to either side of the shaft. From (0,0) to (10,0) with head 5 the angle is 0 and the corners
    // land near (5.4, 1.9) and (5.4, -1.9).
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    QPolygonF tip;
    tip << to << to - QPointF(head * std::cos(a - 0.4), head * std::sin(a - 0.4))
        << to - QPointF(head * std::cos(a + 0.4), head * std::sin(a + 0.4));
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawPolygon(tip);
    p.setBrush(Qt::NoBrush);
}

// A dimension line with arrows at both ends and its text beside the middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& text, QPointF textOffset) {
    // Both arrows start at the midpoint and run outwards, so the two shafts join into one line
    // with a head at each end.
    Arrow(p, (a + b) / 2, a, kDim, 4);
    Arrow(p, (a + b) / 2, b, kDim, 4);
    // Arrow leaves the painter without a pen, and text drawn then would not show.
    p.setPen(kDim);
    p.drawText((a + b) / 2 + textOffset, text);
}

// A support: a small triangle pointing at the member from the side.
void SupportLeft(QPainter& p, QPointF at) {
    QPolygonF t;
    // The tip touches the given point and the body extends 8 px to its left, so callers pass the
    // member's left edge, not its axis.
    t << at << at + QPointF(-8, -5) << at + QPointF(-8, 5);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPolygon(t);
    p.drawLine(at + QPointF(-10, -6), at + QPointF(-10, 6));
}

void SupportBelow(QPainter& p, QPointF at) {
    QPolygonF t;
    t << at << at + QPointF(-5, 8) << at + QPointF(5, 8);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPolygon(t);
    p.drawLine(at + QPointF(-6, 10), at + QPointF(6, 10));
}

void Pane(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kGlass);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
}

// A facade post between two fields on two supports: H2 the post, H1 the larger pane.
QImage Post() {
    QImage img = Blank(150, 190);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Font(p, 10);
    // The post is 6 px wide around x, from 72 to 78, which is where the left panes end (28 + 44)
    // and the right ones begin. The lower panes start at top + 98 = 118 and are 47 high, so they
    // end exactly at bottom.
    const double x = 75, top = 20, bottom = 165;
    Pane(p, QRectF(28, top, 44, 95));
    Pane(p, QRectF(28, top + 98, 44, 47));
    Pane(p, QRectF(78, top, 44, 95));
    Pane(p, QRectF(78, top + 98, 44, 47));
    p.fillRect(QRectF(x - 3, top, 6, bottom - top), kInk);
    SupportLeft(p, QPointF(x - 3, top));
    SupportLeft(p, QPointF(x - 3, bottom));
    Dimension(p, QPointF(12, top), QPointF(12, bottom), QStringLiteral("H2"), QPointF(2, 4));
    Dimension(p, QPointF(138, top), QPointF(138, top + 95), QStringLiteral("H1"), QPointF(-16, 4));
    Dimension(p, QPointF(28, 180), QPointF(72, 180), QStringLiteral("B1"), QPointF(-6, -3));
    Dimension(p, QPointF(78, 180), QPointF(122, 180), QStringLiteral("B2"), QPointF(-6, -3));
    return img;
}

// A transom between a field above and one below, on supports at its ends.
QImage Transom() {
    QImage img = Blank(150, 190);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Font(p, 10);
    // The bar covers y 92 to 98, filling the gap between the upper panes' end (30 + 62) and the
    // lower pane's start. Moving y means moving the panes and the H1 and H2 dimensions too.
    const double y = 95, left = 25, right = 125;
    Pane(p, QRectF(left, 30, right - left, 62));
    Pane(p, QRectF(left, 98, right - left, 62));
    p.fillRect(QRectF(left, y - 3, right - left, 6), kInk);
    SupportBelow(p, QPointF(left, y + 3));
    SupportBelow(p, QPointF(right, y + 3));
    Dimension(p, QPointF(left, 176), QPointF(right, 176), QStringLiteral("B"), QPointF(-4, -3));
    Dimension(p, QPointF(138, 30), QPointF(138, 92), QStringLiteral("H1"), QPointF(-16, 4));
    Dimension(p, QPointF(138, 98), QPointF(138, 160), QStringLiteral("H2"), QPointF(-16, 4));
    return img;
}

// A post over two storeys: supports at the foot, the floor and the head.
QImage TwoSpanPost() {
    QImage img = Blank(150, 190);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Font(p, 10);
    // The middle support divides the post into 70 px above and 90 px below. Panes keep 2 px clear
    // of it, ending at 80 and starting again at 84.
    const double x = 75, top = 12, middle = 82, bottom = 172;
    Pane(p, QRectF(30, top, 42, middle - top - 2));
    Pane(p, QRectF(78, top, 42, middle - top - 2));
    Pane(p, QRectF(30, middle + 2, 42, 60));
    Pane(p, QRectF(30, middle + 65, 42, bottom - middle - 65));
    Pane(p, QRectF(78, middle + 2, 42, 60));
    Pane(p, QRectF(78, middle + 65, 42, bottom - middle - 65));
    p.fillRect(QRectF(x - 3, top, 6, bottom - top), kInk);
    SupportLeft(p, QPointF(x - 3, top));
    SupportLeft(p, QPointF(x - 3, middle));
    SupportLeft(p, QPointF(x - 3, bottom));
    Dimension(p, QPointF(14, top), QPointF(14, middle), QStringLiteral("L2"), QPointF(2, 4));
    Dimension(p, QPointF(14, middle), QPointF(14, bottom), QStringLiteral("L1"), QPointF(2, 4));
    // Spans y 84 to 144, the height of the larger pane in the lower storey.
    Dimension(p, QPointF(136, middle + 2), QPointF(136, middle + 62), QStringLiteral("L"),
              QPointF(-10, 4));
    Dimension(p, QPointF(30, 183), QPointF(72, 183), QStringLiteral("B1"), QPointF(-6, -3));
    Dimension(p, QPointF(78, 183), QPointF(120, 183), QStringLiteral("B2"), QPointF(-6, -3));
    return img;
}

bool Save(const QImage& img, const QString& folder, const char* name) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    // No format is passed, so Qt picks it from the file name's suffix. The folder must already
    // exist, as saving does not create it.
    if (!img.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need the application object. It also removes the options Qt itself understands from
    // argc, so the check below counts what is left.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: memberart <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = Save(Post(), folder, "293_system_post.png");
    // Save stands before the && so that this picture is still written when an earlier one failed.
    ok = Save(Transom(), folder, "299_system_transom.png") && ok;
    ok = Save(TwoSpanPost(), folder, "291_system_two_span_post.png") && ok;
    return ok ? 0 : 1;
}
