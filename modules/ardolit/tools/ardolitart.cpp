// Draws the system sketch of the fire-protection door page into a PNG file: ardolitart <folder>.
// Run with QT_QPA_PLATFORM=offscreen; the result is kept in resources/images.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>
#include <cstdio>

namespace {

const QColor kInk(30, 30, 30);
const QColor kDim(0, 70, 160);
const QColor kLoad(190, 30, 30);
const QColor kGlass(205, 225, 240);
const QColor kPaper(255, 255, 255);

QImage Blank(int w, int h) {
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(kPaper);
    return img;
}

// The size is set in pixels, not points, so that the text keeps its place among the pixel offsets
// of the sketch whatever the screen resolution.
void Font(QPainter& p, int px) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    p.setFont(f);
}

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

// A dimension line with arrows at both ends and its text beside the middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& text, QPointF textOffset) {
    // Both arrows start in the middle and run outwards, which puts a head on each end.
    Arrow(p, (a + b) / 2, a, kDim, 4);
    Arrow(p, (a + b) / 2, b, kDim, 4);
    p.setPen(kDim);
    p.drawText((a + b) / 2 + textOffset, text);
}

void Pane(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kGlass);
    p.drawRect(r);
    // The empty brush matters to later outlines, which would otherwise be filled with the glass
    // colour.
    p.setBrush(Qt::NoBrush);
}

// A door construction: element height H1, the transom at H2, three fields and the line load
// at 0.90 m.
QImage FireDoor() {
    QImage img = Blank(225, 225);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Font(p, 10);
    // Pixels, with y growing downwards: the element is 175 by 175, the fields below the transom
    // are 55, 70 and 50 wide.
    const double left = 30, right = 205, floor = 195, head = 20, transom = 70;
    const double x1 = left + 55, x2 = x1 + 70;
    Pane(p, QRectF(left, head, right - left, transom - head));
    Pane(p, QRectF(left, transom, x1 - left, floor - transom));
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(QColor(235, 228, 215));
    p.drawRect(QRectF(x1, transom, x2 - x1, floor - transom));
    Pane(p, QRectF(x2, transom, right - x2, floor - transom));
    p.fillRect(QRectF(left, transom - 3, right - left, 6), kInk);
    p.fillRect(QRectF(x1 - 2, transom, 4, floor - transom), kInk);
    p.fillRect(QRectF(x2 - 2, transom, 4, floor - transom), kInk);
    p.setPen(QPen(kInk, 2));
    // Drawn after the fills so that the frame lies on top; it relies on the last Pane having
    // cleared the brush, or it would cover the sketch.
    p.drawRect(QRectF(left, head, right - left, floor - head));
    // The line load, drawn as arrows at 0.90 m above the floor.
    const double yLoad = floor - 0.9 / 2.2 * (floor - head);
    // The 175 pixels stand for 2.2 m here, so 0.9 m puts the arrow tips at 195 - 71.6 = 123.4. Ten
    // arrows result, from x = 38 to x = 200.
    for (double x = left + 8; x < right; x += 18)
        Arrow(p, QPointF(x, yLoad - 14), QPointF(x, yLoad), kLoad, 4);
    p.setPen(kLoad);
    p.drawText(QPointF(left + 4, yLoad - 17), QStringLiteral("qH"));
    Dimension(p, QPointF(12, head), QPointF(12, floor), QStringLiteral("H1"), QPointF(2, 4));
    Dimension(p, QPointF(22, transom), QPointF(22, floor), QStringLiteral("H2"), QPointF(-18, 30));
    Dimension(p, QPointF(left, 212), QPointF(x1, 212), QStringLiteral("B1"), QPointF(-6, -3));
    Dimension(p, QPointF(x1, 212), QPointF(x2, 212), QStringLiteral("B2"), QPointF(-6, -3));
    Dimension(p, QPointF(x2, 212), QPointF(right, 212), QStringLiteral("B3"), QPointF(-6, -3));
    return img;
}

bool Save(const QImage& img, const QString& folder, const char* name) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    // Qt takes the image format from the file name's ending.
    if (!img.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Must exist before any font or text is used. Qt also takes its own options, such as
    // -platform, out of argc, so the count is tested afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ardolitart <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Exit code 1 means the file could not be written, 2 a wrong call.
    return Save(FireDoor(), folder, "301_system_fire_door.png") ? 0 : 1;
}
