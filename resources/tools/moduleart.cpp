// Draws the sketches of the section-value, thermal-expansion and lamella pages into PNG files:
// moduleart <folder>. Run with QT_QPA_PLATFORM=offscreen; the results are kept in
// resources/images.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <cstdio>

namespace {

const QColor kInk(30, 30, 30);
const QColor kDim(0, 70, 160);
const QColor kLoad(190, 30, 30);
const QColor kFill(205, 215, 228);
const QColor kPaper(255, 255, 255);

QImage Blank(int w, int h) {
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(kPaper);
    return img;
}

void Arrow(QPainter& p, QPointF from, QPointF to, QColor c, double head = 6.0) {
    p.setPen(QPen(c, 1.4));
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
    Arrow(p, (a + b) / 2, a, kDim, 5);
    Arrow(p, (a + b) / 2, b, kDim, 5);
    p.setPen(kDim);
    p.drawText((a + b) / 2 + textOffset, text);
}

void Font(QPainter& p, int px, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    p.setFont(f);
}

// Three stacked rectangles A1..A3 in an X-Y system; A2 dimensioned with B, H, ex and ey.
QImage SectionValues() {
    QImage img = Blank(224, 240);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Font(p, 12);
    const QPointF o(24, 222);
    Arrow(p, o, QPointF(214, o.y()), kInk);
    Arrow(p, o, QPointF(o.x(), 8), kInk);
    p.setPen(kInk);
    p.drawText(QPointF(204, o.y() - 6), QStringLiteral("X"));
    p.drawText(QPointF(o.x() + 6, 18), QStringLiteral("Y"));
    const QRectF r1(70, 160, 110, 22), r2(113, 72, 24, 88), r3(70, 50, 110, 22);
    for (const QRectF& r : {r1, r2, r3}) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kFill);
        p.drawRect(r);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(kInk);
    p.drawText(QPointF(150, 176), QStringLiteral("A1"));
    p.drawText(QPointF(141, 120), QStringLiteral("A2"));
    p.drawText(QPointF(150, 66), QStringLiteral("A3"));
    // The centre of A2 and its distances from the axes.
    const QPointF c = r2.center();
    p.setPen(QPen(kDim, 1, Qt::DashLine));
    p.drawLine(QPointF(c.x(), c.y()), QPointF(c.x(), o.y()));
    p.drawLine(QPointF(c.x(), c.y()), QPointF(o.x(), c.y()));
    p.setBrush(kDim);
    p.drawEllipse(c, 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    Dimension(p, QPointF(o.x(), 206), QPointF(c.x(), 206), QStringLiteral("ex"), QPointF(-8, -4));
    Dimension(p, QPointF(40, o.y()), QPointF(40, c.y()), QStringLiteral("ey"), QPointF(4, 0));
    Dimension(p, QPointF(r2.left(), 86), QPointF(r2.right(), 86), QStringLiteral("B"),
              QPointF(-4, -4));
    Dimension(p, QPointF(200, r2.top()), QPointF(200, r2.bottom()), QStringLiteral("H"),
              QPointF(4, 4));
    p.setPen(QPen(kDim, 0.8, Qt::DotLine));
    p.drawLine(QPointF(r2.right(), r2.top()), QPointF(204, r2.top()));
    p.drawLine(QPointF(r2.right(), r2.bottom()), QPointF(204, r2.bottom()));
    return img;
}

// A bar at the reference temperature and, below it, the longer bar after warming.
QImage ThermalExpansion() {
    QImage img = Blank(474, 96);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Font(p, 12);
    const double x0 = 30, l0 = 320, dl = 60;
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kFill);
    p.drawRect(QRectF(x0, 14, l0, 14));
    p.setBrush(QColor(240, 200, 190));
    p.drawRect(QRectF(x0, 54, l0 + dl, 14));
    p.setBrush(Qt::NoBrush);
    // The fixed end.
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(x0, 6), QPointF(x0, 76));
    for (int i = 0; i < 7; ++i)
        p.drawLine(QPointF(x0, 10 + i * 10), QPointF(x0 - 8, 18 + i * 10));
    Dimension(p, QPointF(x0, 40), QPointF(x0 + l0, 40), QStringLiteral("L0"), QPointF(-8, -3));
    Dimension(p, QPointF(x0 + l0, 84), QPointF(x0 + l0 + dl, 84), QStringLiteral("ΔL"),
              QPointF(-8, 10));
    p.setPen(QPen(kDim, 0.8, Qt::DotLine));
    p.drawLine(QPointF(x0 + l0, 28), QPointF(x0 + l0, 90));
    p.setPen(kInk);
    p.drawText(QPointF(x0 + l0 + 10, 26), QStringLiteral("T"));
    p.drawText(QPointF(x0 + l0 + dl + 10, 66), QStringLiteral("T + ΔT"));
    return img;
}

// The lamella's cross-section, a flat aerofoil, centred at c and turned by the angle.
void LamellaSection(QPainter& p, QPointF c, double length, double angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath path;
    path.moveTo(-length / 2, 0);
    path.cubicTo(-length / 4, -length * 0.16, length / 4, -length * 0.16, length / 2, 0);
    path.cubicTo(length / 4, length * 0.07, -length / 4, length * 0.07, -length / 2, 0);
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(kFill);
    p.drawPath(path);
    p.restore();
    p.setBrush(Qt::NoBrush);
}

// A lamella over its span between two supports with the loads qs and qp; the horizontal one
// also with the support force F made of H and V.
QImage Lamella(bool horizontal) {
    QImage img = Blank(226, 178);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Font(p, 11);
    const double left = 36, right = 204, beam = horizontal ? 92 : 106;
    // Supports.
    for (double x : {left, right}) {
        QPolygonF s;
        s << QPointF(x, beam + 5) << QPointF(x - 8, beam + 18) << QPointF(x + 8, beam + 18);
        p.setPen(QPen(kInk, 1.3));
        p.drawPolygon(s);
        p.drawLine(QPointF(x - 12, beam + 20), QPointF(x + 12, beam + 20));
    }
    p.setPen(QPen(kInk, 4));
    p.drawLine(QPointF(left, beam), QPointF(right, beam));
    // Wind load qs (and the vertical load qp of own weight and ice when horizontal).
    for (int i = 0; i <= 7; ++i) {
        const double x = left + 6 + i * (right - left - 12) / 7;
        Arrow(p, QPointF(x, beam - 30), QPointF(x, beam - 4), kLoad, 5);
    }
    p.setPen(QPen(kLoad, 1));
    p.drawLine(QPointF(left + 6, beam - 30), QPointF(right - 6, beam - 30));
    p.setPen(kLoad);
    p.drawText(QPointF(right - 30, beam - 34),
               horizontal ? QStringLiteral("qs + qp") : QStringLiteral("qs"));
    if (horizontal) {
        // The support force and its parts.
        const QPointF a(left, beam + 36);
        Arrow(p, a, a + QPointF(0, -14), kDim, 5);
        Arrow(p, a + QPointF(0, 8), a + QPointF(-16, 8), kDim, 5);
        p.setPen(kDim);
        p.drawText(a + QPointF(4, -4), QStringLiteral("V"));
        p.drawText(a + QPointF(-24, 22), QStringLiteral("H"));
        p.drawText(a + QPointF(14, 10), QStringLiteral("F"));
    }
    Dimension(p, QPointF(left, beam + 54), QPointF(right, beam + 54), QStringLiteral("L min/geg."),
              QPointF(-26, 14));
    // The section, horizontal or standing, beside the title.
    LamellaSection(p, QPointF(horizontal ? 62 : 40, 24), 54, horizontal ? 0 : 90);
    p.setPen(kInk);
    Font(p, 11, true);
    p.drawText(QPointF(horizontal ? 100 : 70, 28),
               horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertikal"));
    if (!horizontal) {
        Font(p, 11);
        p.setPen(kLoad);
        p.drawText(QPointF(4, 16), QStringLiteral("qs"));
        Arrow(p, QPointF(4, 24), QPointF(24, 24), kLoad, 5);
    }
    return img;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: moduleart <folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    bool ok = SectionValues().save(dir + QStringLiteral("148_section_values.png")) &&
              ThermalExpansion().save(dir + QStringLiteral("171_thermal_expansion.png")) &&
              Lamella(true).save(dir + QStringLiteral("279_lamella_horizontal.png")) &&
              Lamella(false).save(dir + QStringLiteral("284_lamella_vertical.png"));
    return ok ? 0 : 1;
}
