// Draws the two system sketches of the glass-load input page into PNG files:
// glassart <folder>. Run with QT_QPA_PLATFORM=offscreen; the results are kept in
// resources/images (296 sloped roof, 302 vertical facade).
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
const QColor kGlass(200, 225, 240);
const QColor kProfile(170, 170, 175);
const QColor kBlock(60, 60, 60);
const QColor kPaper(255, 255, 255);

constexpr int kWidth = 255, kHeight = 192;

void Font(QPainter& p, int px, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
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

// A horizontal dimension from x0 to x1 at y with its text above the middle.
void Dimension(QPainter& p, double x0, double x1, double y, const QString& text) {
    const double m = (x0 + x1) / 2;
    Arrow(p, QPointF(m, y), QPointF(x0, y), kDim, 4);
    Arrow(p, QPointF(m, y), QPointF(x1, y), kDim, 4);
    p.setPen(QPen(kDim, 0.8));
    p.drawLine(QPointF(x0, y - 4), QPointF(x0, y + 4));
    p.drawLine(QPointF(x1, y - 4), QPointF(x1, y + 4));
    Font(p, 10, true);
    p.drawText(QRectF(x0, y - 14, x1 - x0, 12), Qt::AlignCenter, text);
}

// A vertical dimension from y0 to y1 at x with its text left of the middle.
void DimensionV(QPainter& p, double x, double y0, double y1, const QString& text) {
    const double m = (y0 + y1) / 2;
    Arrow(p, QPointF(x, m), QPointF(x, y0), kDim, 4);
    Arrow(p, QPointF(x, m), QPointF(x, y1), kDim, 4);
    Font(p, 10, true);
    p.setPen(kDim);
    p.drawText(QRectF(x - 22, m - 6, 20, 12), Qt::AlignRight | Qt::AlignVCenter, text);
}

// Front view: the pane (B1 x L) standing on two setting blocks at B2 from the ends of the
// transom (B3) between two posts; the two point loads P below the blocks.
void FrontView(QPainter& p, double top) {
    const double left = 30, right = 165, transomY = top + 96, transomH = 9;
    // Posts.
    p.setPen(QPen(kInk, 1));
    p.setBrush(kProfile);
    p.drawRect(QRectF(left - 8, top, 8, transomY + transomH + 14 - top));
    p.drawRect(QRectF(right, top, 8, transomY + transomH + 14 - top));
    // Transom.
    p.drawRect(QRectF(left, transomY, right - left, transomH));
    // Pane.
    p.setBrush(kGlass);
    p.drawRect(QRectF(left + 4, top + 8, right - left - 8, transomY - 4 - top - 8));
    // Setting blocks.
    const double b2 = 26;
    p.setBrush(kBlock);
    p.drawRect(QRectF(left + b2 - 5, transomY - 4, 10, 4));
    p.drawRect(QRectF(right - b2 - 5, transomY - 4, 10, 4));
    // Point loads.
    Arrow(p, QPointF(left + b2, transomY - 26), QPointF(left + b2, transomY - 6), kLoad);
    Arrow(p, QPointF(right - b2, transomY - 26), QPointF(right - b2, transomY - 6), kLoad);
    Font(p, 10, true);
    p.setPen(kLoad);
    p.drawText(QPointF(left + b2 + 4, transomY - 16), QStringLiteral("P"));
    p.drawText(QPointF(right - b2 - 12, transomY - 16), QStringLiteral("P"));
    // Dimensions.
    Dimension(p, left, right, transomY + transomH + 26, QStringLiteral("B3"));
    Dimension(p, left, left + b2, transomY + transomH + 12, QStringLiteral("B2"));
    Dimension(p, right - b2, right, transomY + transomH + 12, QStringLiteral("B2"));
    Dimension(p, left + 4, right - 4, top + 5, QStringLiteral("B1"));
    DimensionV(p, left - 12, top + 8, transomY - 4, QStringLiteral("L"));
}

// Side view: the pane at the pitch on the transom's section.
void SideView(QPainter& p, double pitchDegrees, const QString& label) {
    const double baseX = 200, baseY = 150, length = 105;
    const double a = pitchDegrees * M_PI / 180.0;
    const QPointF foot(baseX, baseY);
    const QPointF head(baseX + length * std::cos(a), baseY - length * std::sin(a));
    // Horizontal reference.
    p.setPen(QPen(kInk, 0.8, Qt::DashLine));
    p.drawLine(QPointF(baseX - 8, baseY), QPointF(baseX + 45, baseY));
    // Pane.
    p.setPen(QPen(QColor(70, 120, 160), 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(foot, head);
    // Transom section below the pane's foot.
    p.setPen(QPen(kInk, 1));
    p.setBrush(kProfile);
    p.drawRect(QRectF(baseX - 9, baseY + 2, 18, 22));
    p.setBrush(Qt::NoBrush);
    // The pitch.
    p.setPen(QPen(kDim, 1));
    const double r = 26;
    p.drawArc(QRectF(baseX - r, baseY - r, 2 * r, 2 * r), 0, static_cast<int>(pitchDegrees * 16));
    Font(p, 10, true);
    p.setPen(kDim);
    p.drawText(QPointF(baseX + 14, baseY - 8), label);
}

// The sketches carry no words of a language: the page's caption names the module.
QImage Sketch(double pitchDegrees, const QString& pitchLabel) {
    QImage img(kWidth, kHeight, QImage::Format_RGB888);
    img.fill(kPaper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    FrontView(p, 26);
    SideView(p, pitchDegrees, pitchLabel);
    return img;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glassart <folder>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok =
        Sketch(60.0, QStringLiteral("α")).save(folder + QStringLiteral("/296_glass_load_roof.png"));
    ok = Sketch(90.0, QStringLiteral("90°"))
             .save(folder + QStringLiteral("/302_glass_load_facade.png")) &&
         ok;
    return ok ? 0 : 1;
}
