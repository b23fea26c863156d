// Draws the program's pictures into PNG files: MakeImages <folder>. Run with
// QT_QPA_PLATFORM=offscreen; the results are kept in resources/images.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>

namespace {

// A glazed facade in perspective: posts, transoms and panes.
void DrawFacade(QPainter& p, const QRectF& area, QColor frame, QColor glass) {
    const int cols = 6, rows = 5;
    // Maps u (0 left, 1 right) and v (0 top, 1 bottom) into the area. At the top the width shrinks
    // by 18 percent, half on each side: in an area 200 wide the top edge runs from 18 to 182, the
    // bottom edge from 0 to 200.
    auto at = [&](double u, double v) {
        // The top edge recedes: the facade leans away from the viewer.
        double shrink = 0.18 * (1.0 - v);
        double x = area.left() + area.width() * (shrink / 2 + u * (1.0 - shrink));
        double y = area.top() + area.height() * v;
        return QPointF(x, y);
    };
    // Panes are painted before the frame, so that the posts and transoms cover the seams between
    // them.
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            double u0 = double(c) / cols, u1 = double(c + 1) / cols;
            double v0 = double(r) / rows, v1 = double(r + 1) / rows;
            QPolygonF pane;
            pane << at(u0, v0) << at(u1, v0) << at(u1, v1) << at(u0, v1);
            QLinearGradient g(pane.boundingRect().topLeft(), pane.boundingRect().bottomRight());
            // The factor cycles through 130, 136 and 142 along the diagonals, so neighbouring
            // panes differ: column 2, row 3 gives 5 % 3 = 2 and thus 142.
            QColor light = glass.lighter(130 + 6 * ((c + r) % 3));
            g.setColorAt(0, light);
            g.setColorAt(1, glass.darker(110));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPolygon(pane);
        }
    }
    p.setBrush(Qt::NoBrush);
    // The loop includes the end value, because six columns need seven posts. The two outer ones
    // are drawn thicker, as are the outer transoms below.
    for (int c = 0; c <= cols; ++c) {
        double u = double(c) / cols;
        p.setPen(QPen(frame, c == 0 || c == cols ? 7 : 5));
        p.drawLine(at(u, 0), at(u, 1));
    }
    for (int r = 0; r <= rows; ++r) {
        double v = double(r) / rows;
        p.setPen(QPen(frame, r == 0 || r == rows ? 6 : 3.5));
        p.drawLine(at(0, v), at(1, v));
    }
}

QImage Splash(int w, int h, const QString& firm, QColor top, QColor bottom, QColor accent) {
    // A new QImage has undefined pixels, so the gradient has to fill the whole picture before
    // anything else is drawn.
    QImage img(w, h, QImage::Format_RGB888);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, top);
    bg.setColorAt(1, bottom);
    p.fillRect(img.rect(), bg);
    DrawFacade(p, QRectF(w * 0.52, h * 0.12, w * 0.42, h * 0.62), QColor(60, 66, 74),
               QColor(120, 170, 205));
    // Ground line under the facade.
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    // The facade ends at 0.12 + 0.62 = 0.74 of the height, so the line at 0.745 lies just beneath
    // it.
    p.drawLine(QPointF(w * 0.48, h * 0.745), QPointF(w * 0.98, h * 0.745));
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(54);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(28, 60, w * 0.5, 70), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Kavero"));
    p.fillRect(QRectF(30, 132, 150, 4), accent);
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(15);
    p.setFont(sub);
    p.setPen(QColor(235, 240, 245));
    // The text column ends at 30 + 0.46 w and the facade begins at 0.52 w, so they stay apart only
    // for widths above 500. At 502 the column ends at about 260.9 and the facade begins at about
    // 261.0.
    p.drawText(QRectF(30, 148, w * 0.46, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Statische Vordimensionierung von Aluminium- und "
                              "Stahlprofilen"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(QColor(220, 228, 236));
    p.drawText(QRectF(30, 220, w * 0.46, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Pfosten, Riegel und Sparren von Fassaden, Fenstern, Türen und "
                              "Schrägdächern"));
    // Footer band with the firm.
    p.fillRect(QRectF(0, h - 46, w, 46), QColor(0, 0, 0, 70));
    QFont firmFont(QStringLiteral("DejaVu Sans"));
    firmFont.setPixelSize(17);
    firmFont.setBold(true);
    p.setFont(firmFont);
    p.setPen(Qt::white);
    // The firm and the loading text share one rectangle and differ only in alignment, so the firm
    // name must be short enough to leave room on the right.
    p.drawText(QRectF(30, h - 46, w - 60, 46), Qt::AlignLeft | Qt::AlignVCenter, firm);
    p.setFont(small);
    p.drawText(QRectF(30, h - 46, w - 60, 46), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("wird geladen ..."));
    return img;
}

bool Save(const QImage& img, const QString& folder, const char* name) {
    QString path = folder + QLatin1Char('/') + QLatin1String(name);
    // Saving does not create the folder; if it is missing, the save fails and the line printed
    // says FAILED.
    bool ok = img.save(path, "PNG");
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.toLocal8Bit().constData());
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before fonts and text can be used. It also removes the Qt
    // options it knows from argc and argv, so the arguments are checked afterwards.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: MakeImages <folder>\n");
        return 2;
    }
    QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    // The &= operator does not short-circuit, so the second picture is written even if the first
    // fails. One failure is enough for exit code 1.
    ok &= Save(Splash(502, 373, QStringLiteral("Orvela Software"), QColor(22, 70, 120),
                      QColor(70, 130, 180), QColor(240, 170, 40)),
               folder, "176_splash.png");
    ok &= Save(Splash(524, 373, QStringLiteral("Brevan Fassadentechnik"), QColor(90, 30, 30),
                      QColor(160, 80, 60), QColor(250, 220, 120)),
               folder, "214_splash_brevan.png");
    return ok ? 0 : 1;
}
