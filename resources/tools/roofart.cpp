// Draws the system pictures of the sloped-roof rafter pages into PNG files: roofart <folder>.
// Run with QT_QPA_PLATFORM=offscreen; the results are kept in resources/images.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <cstdio>

namespace {

// Paints three roof pictures and writes them as PNG files. The two rafter pictures share one
// layout: a side view on the left, built from the rafter line, supports, pitch arc and dimensions,
// and a plan of three rafters on the right from Plan. The wall step is a separate section through
// two buildings. Coordinates are fixed pixels with y growing downwards, and the drawing order
// decides what covers what. The helpers pass pen and brush changes on to the next step through the
// shared painter.
const QColor kInk(30, 30, 30);
const QColor kDim(0, 70, 160);
const QColor kSnow(120, 160, 210);
const QColor kGlass(205, 225, 240);
const QColor kWall(200, 200, 200);
const QColor kPaper(255, 255, 255);

// The fill is needed because the pixels of a new QImage are undefined.
QImage Blank(int w, int h) {
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(kPaper);
    return img;
}

void Font(QPainter& p, int px, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    p.setFont(f);
}

// Ends with no pen and no brush set, so a caller that goes on to draw lines or text must choose a
// pen first.
void Arrow(QPainter& p, QPointF from, QPointF to, QColor c, double head = 5.0) {
    p.setPen(QPen(c, 1.2));
    p.drawLine(from, to);
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    QPolygonF tip;
    tip << to << to - QPointF(head * std::cos(a - 0.4), head * std::sin(a - 0.4))
        << to - QPointF(head * std::cos(a + 0.4), head * std::sin(a + 0.4));
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawPolygon(tip);
    p.setBrush(Qt::NoBrush);
}

// Here textAt is an absolute position for the start of the text's baseline, not an offset from the
// middle. The pen stays kDim afterwards, which WallStep relies on for its next label.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& text, QPointF textAt) {
    Arrow(p, (a + b) / 2, a, kDim);
    Arrow(p, (a + b) / 2, b, kDim);
    p.setPen(kDim);
    p.drawText(textAt, text);
}

// A support triangle under the point.
void Support(QPainter& p, QPointF at) {
    QPolygonF t;
    t << at << at + QPointF(-5, 8) << at + QPointF(5, 8);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawPolygon(t);
    // The white brush is cleared so that later shapes are not filled by accident.
    p.setBrush(Qt::NoBrush);
    p.drawLine(at + QPointF(-7, 10), at + QPointF(7, 10));
}

// The pitch angle at the corner between the horizontal and the rafter direction.
void Pitch(QPainter& p, QPointF corner, double degrees, const QString& text) {
    p.setPen(QPen(kDim, 1.0));
    const QRectF r(corner.x() - 26, corner.y() - 26, 52, 52);
    // Qt measures arcs in sixteenths of a degree, starting at three o'clock and running
    // anticlockwise. SingleSpan's pitch of about 31.1 degrees becomes a span of 497, opening from
    // the horizontal up to the rafter.
    p.drawArc(r, 0, int(degrees * 16));
    p.drawText(corner + QPointF(30, -4), text);
}

// Plan of three rafters with the spacings B1, B2 and a pane of length L between them.
void Plan(QPainter& p, QRectF box, bool lowerSpanPane) {
    // With the box (196, 8, 92, 160) used by both callers the rafters stand at x = 204, 242 and
    // 280 and run from y = 22 to 146. The margin below leaves room for the B1 and B2 dimensions.
    const double x1 = box.left() + 8, x2 = box.center().x(), x3 = box.right() - 8;
    const double top = box.top() + 14, bottom = box.bottom() - 22;
    // For that box the pane begins at y = 84, halfway up the rafters, when it lies in the lower
    // span, and otherwise at 42. It ends at 136 in both cases.
    const double paneTop = lowerSpanPane ? (top + bottom) / 2 : top + 20;
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    // The glass is painted before the rafters so that their thick lines stay visible on top of it.
    p.drawRect(QRectF(x1, paneTop, x3 - x1, bottom - 10 - paneTop));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 3.0));
    for (double x : {x1, x2, x3})
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.setPen(QPen(kInk, 1.0));
    p.drawLine(QPointF(x1, paneTop), QPointF(x3, paneTop));
    p.drawLine(QPointF(x1, bottom - 10), QPointF(x3, bottom - 10));
    Font(p, 11);
    Dimension(p, QPointF(x1, bottom + 8), QPointF(x2, bottom + 8), QStringLiteral("B1"),
              QPointF((x1 + x2) / 2 - 7, bottom + 20));
    Dimension(p, QPointF(x2, bottom + 8), QPointF(x3, bottom + 8), QStringLiteral("B2"),
              QPointF((x2 + x3) / 2 - 7, bottom + 20));
    Dimension(p, QPointF(x3 + 5, paneTop), QPointF(x3 + 5, bottom - 10), QStringLiteral("L"),
              QPointF(x3 - 14, (paneTop + bottom) / 2));
}

// The single-span rafter from the eaves to the wall, its lengths along and across the roof.
QImage SingleSpan() {
    QImage img = Blank(294, 176);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF eaves(22, 128), top(168, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(kWall);
    p.drawRect(QRectF(172, 14, 14, 136));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 3.0));
    p.drawLine(eaves, top);
    Support(p, eaves);
    Support(p, top);
    Font(p, 11);
    // Since y grows downwards, the rise is eaves.y() minus top.y(), here 88 over a run of 146.
    // Taking the angle from the points keeps the arc in step when they are moved.
    const double angle = std::atan2(eaves.y() - top.y(), top.x() - eaves.x()) * 180.0 / M_PI;
    Pitch(p, eaves, angle, QStringLiteral("µ"));
    // Shifting both ends by the same (-8, -14) keeps the dimension parallel to the rafter and as
    // long. The shift is almost square to the rafter, so the line sits about 16 px above it.
    Dimension(p, eaves + QPointF(-8, -14), top + QPointF(-8, -14), QStringLiteral("L2 (DFL)"),
              QPointF(50, 62));
    Dimension(p, QPointF(eaves.x(), 160), QPointF(top.x(), 160), QStringLiteral("L1 (GFL)"),
              QPointF(70, 172));
    // Dashed lines carry the rafter's ends down past the horizontal dimension at y = 160. The pen
    // is set again because Dimension changed it.
    p.setPen(QPen(kDim, 0.8, Qt::DashLine));
    p.drawLine(eaves, QPointF(eaves.x(), 164));
    p.drawLine(top, QPointF(top.x(), 164));
    Plan(p, QRectF(196, 8, 92, 160), false);
    return img;
}

// The wall step: the higher building with its roof, the wall h and the drift on the lower roof.
QImage WallStep() {
    QImage img = Blank(261, 70);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double wallX = 92, ground = 66, wallTop = 8, lowTop = 40;
    // Higher building with a pitched roof.
    QPolygonF high;
    // Both eaves are at y = 22 and the ridge at wallTop, x = 50. The right wall at wallX is where
    // the lower roof and the drift begin.
    high << QPointF(8, ground) << QPointF(8, 22) << QPointF(50, wallTop) << QPointF(wallX, 22)
         << QPointF(wallX, ground);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kWall);
    p.drawPolygon(high);
    // Drift wedge at the wall on the lower roof.
    QPolygonF drift;
    // The wedge is 20 px high at the wall and runs out to a point at x = 190.
    drift << QPointF(wallX, lowTop) << QPointF(wallX, lowTop - 20) << QPointF(190, lowTop + 10);
    p.setBrush(kSnow);
    p.setPen(Qt::NoPen);
    p.drawPolygon(drift);
    p.setBrush(Qt::NoBrush);
    // The lower roof is drawn after the drift so that its line is not covered by the snow.
    p.setPen(QPen(kInk, 2.4));
    p.drawLine(QPointF(wallX, lowTop), QPointF(236, lowTop + 18));
    Font(p, 10);
    p.setPen(kDim);
    p.drawText(QPointF(44, 34), QStringLiteral("α"));
    p.drawText(QPointF(36, 58), QStringLiteral("b1"));
    // The upper end, y = 22, is the eaves height of the higher building, so both have to change
    // together.
    Dimension(p, QPointF(wallX + 6, lowTop - 2), QPointF(wallX + 6, 22), QStringLiteral("h"),
              QPointF(wallX + 10, 34));
    p.drawText(QPointF(200, 46), QStringLiteral("µ"));
    Dimension(p, QPointF(wallX, ground - 2), QPointF(236, ground - 2), QStringLiteral("L1"),
              QPointF(160, ground - 6));
    return img;
}

// The two-span rafter: lower span L1 at the eaves, upper span L2, the pane in the lower span.
QImage TwoSpan() {
    QImage img = Blank(294, 176);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The rafter is drawn as one line from eaves to top, so middle must lie on it: at x = 100 that
    // line is at about y = 88.1.
    const QPointF eaves(18, 140), middle(100, 88), top(176, 40);
    p.setPen(QPen(kInk, 3.0));
    p.drawLine(eaves, top);
    Support(p, eaves);
    Support(p, middle);
    Support(p, top);
    Font(p, 11);
    const double angle = std::atan2(eaves.y() - top.y(), top.x() - eaves.x()) * 180.0 / M_PI;
    Pitch(p, eaves, angle, QStringLiteral("µ"));
    Dimension(p, eaves + QPointF(-8, -14), middle + QPointF(-8, -14), QStringLiteral("L1"),
              QPointF(36, 100));
    Dimension(p, middle + QPointF(-8, -14), top + QPointF(-8, -14), QStringLiteral("L2"),
              QPointF(116, 50));
    Plan(p, QRectF(196, 8, 92, 160), true);
    return img;
}

bool Save(const QImage& img, const QString& folder, const char* name) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    // The format is given explicitly, so the output is PNG whatever the name's suffix.
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: roofart <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The chain stops at the first failure, and the pictures after it are neither drawn nor saved.
    const bool ok = Save(SingleSpan(), folder, "297_system_rafter.png") &&
                    Save(WallStep(), folder, "322_wall_step.png") &&
                    Save(TwoSpan(), folder, "298_system_rafter_two_span.png");
    return ok ? 0 : 1;
}
