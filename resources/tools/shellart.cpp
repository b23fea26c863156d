// Draws the pictures of the main window, the splash page, the printed sheet, the toolbar and
// its pickers into PNG files named "<id>_<name>.png" (resources/images is their home; run by hand
// to redraw).
//   shellart <output folder>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

// Draws a program's pictures and saves them under names built from an id and a word. Two editions
// supply colours and firm names for the backgrounds and logos, while the splash takes its colours
// directly. Picker images pass a drawing function through Tile twice, plain and highlighted, and
// toolbar buttons are drawn by functions of the same shape into one strip. The family name held
// here is shared by the text drawing, so main has to choose it before the first picture with text.
// A failed save does not stop the run but shows in the exit code.
QString g_family;

// The pixel size is cut to a whole number, not rounded: 10% of a height of 618 gives 61.
QFont Font(double px, int weight = QFont::Normal) {
    QFont f(g_family);
    f.setPixelSize(static_cast<int>(px));
    f.setWeight(static_cast<QFont::Weight>(weight));
    return f;
}

// The firm name is a plain pointer that the struct does not own, so it must refer to text that
// lives as long as the edition, such as a literal. It is read as Latin-1 when drawn.
struct Edition {
    const char* firm;
    QColor dark, mid, light, accent;
};

const Edition kOrvela{"ORVELA", QColor(22, 38, 60), QColor(44, 74, 110), QColor(150, 180, 210),
                      QColor(230, 140, 40)};
const Edition kBrevan{"BREVAN", QColor(18, 48, 44), QColor(36, 90, 82), QColor(150, 200, 188),
                      QColor(220, 180, 60)};

bool Save(const QImage& img, const QString& dir, int id, const char* name) {
    // The arg calls bind to the literal before the folder is prepended, so a percent sign in the
    // folder name is not mistaken for a placeholder. Id 368 with "background" gives
    // 368_background.png.
    const QString path = dir + QStringLiteral("/%1_%2.png").arg(id).arg(QString::fromLatin1(name));
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "shellart: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A facade elevation in thin lines: posts, transoms and a sloped glazed roof.
void DrawFacadeSketch(QPainter& p, const QRectF& r, const QColor& line) {
    // Pen and rendering hints are restored at the end, so the caller's settings survive.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(line, 1.2);
    p.setPen(pen);
    // A double, so that the width of a bay is not the result of an integer division.
    const double bays = 6;
    const double bw = r.width() / bays;
    const double roofH = r.height() * 0.28;
    // The upper 28% of the rectangle holds the roof and the rest the upright facade. The drawing
    // goes beyond r: 0.6 of a bay to the right and 25 px below, so callers must leave that space.
    const double top = r.top() + roofH;
    for (int i = 0; i <= bays; ++i) {
        const double x = r.left() + i * bw;
        p.drawLine(QPointF(x, top), QPointF(x, r.bottom()));
    }
    // Heights of the horizontal members as fractions of the facade, from the eaves at 0 to the
    // base at 1. The uneven steps give fields of different heights.
    for (double f : {0.0, 0.18, 0.55, 0.82, 1.0}) {
        const double y = top + f * (r.bottom() - top);
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    // sloped roof rafters
    for (int i = 0; i <= bays; ++i) {
        const double x = r.left() + i * bw;
        // Each rafter leans right by 0.6 of a bay as it rises, which gives the roof its slanted
        // look. The ridge line that follows is shifted by the same amount so that it meets their
        // ends.
        p.drawLine(QPointF(x, top), QPointF(x + bw * 0.6, r.top()));
    }
    p.drawLine(QPointF(r.left() + bw * 0.6, r.top()), QPointF(r.right() + bw * 0.6, r.top()));
    // Closes the side of the building: its base runs back by the same 0.6 of a bay and rises by
    // half a bay.
    p.drawLine(QPointF(r.right(), r.bottom()),
               QPointF(r.right() + bw * 0.6, r.bottom() - bw * 0.5));
    p.drawLine(QPointF(r.right() + bw * 0.6, r.top()),
               QPointF(r.right() + bw * 0.6, r.bottom() - bw * 0.5));
    // dimension line below
    pen.setWidthF(0.8);
    // The painter holds its own copy of the pen, so the thinner width takes effect only once it is
    // set again.
    p.setPen(pen);
    const double dy = r.bottom() + 18;
    p.drawLine(QPointF(r.left(), dy), QPointF(r.right(), dy));
    for (int i = 0; i <= bays; ++i) {
        const double x = r.left() + i * bw;
        p.drawLine(QPointF(x - 4, dy + 4), QPointF(x + 4, dy - 4));
        p.drawLine(QPointF(x, dy - 7), QPointF(x, dy + 7));
    }
    p.restore();
}

// The cross-section of a facade mullion (hollow box, neck and cover plate), the firms' emblem.
void DrawProfileSection(QPainter& p, const QRectF& r, const QColor& fill, const QColor& bg) {
    p.save();
    // Without antialiasing the small filled rectangles get hard edges, which matters for the
    // one-bit logo. The hint is put back by restore.
    p.setRenderHint(QPainter::Antialiasing, false);
    const double w = r.width(), h = r.height();
    // The wall is 14% of the width but at least 1 px, so it does not vanish in small emblems. A
    // width of 24 gives 3.36.
    const double wall = std::max(1.0, w * 0.14);
    // Box, neck and cover plate take 70, 14 and 16% of the height and so fill r from top to
    // bottom. For a height of 32 that is 22.4, 4.48 and 5.12.
    p.fillRect(QRectF(r.left() + w * 0.18, r.top(), w * 0.64, h * 0.70), fill);
    // The hollow is not cut out but painted over with bg, so bg should suit the surface behind the
    // emblem.
    p.fillRect(QRectF(r.left() + w * 0.18 + wall, r.top() + wall, w * 0.64 - 2 * wall,
                      h * 0.70 - 2 * wall),
               bg);
    p.fillRect(QRectF(r.left() + w * 0.40, r.top() + h * 0.70, w * 0.20, h * 0.14), fill);
    p.fillRect(QRectF(r.left(), r.top() + h * 0.84, w, h * 0.16), fill);
    p.restore();
}

// The main window's background; the program writes the subtitle and the keywords (in the
// user's language) below "Kavero" at run time.
QImage Background(const Edition& e, int w, int h) {
    QImage img(w, h, QImage::Format_RGB888);
    QPainter p(&img);
    // The gradient axis runs from the top left corner to 40% of the width at the bottom, so the
    // colour bands lie at a slant.
    QLinearGradient g(0, 0, w * 0.4, h);
    g.setColorAt(0, e.mid);
    g.setColorAt(1, e.dark);
    // Covers the whole image, which also replaces the undefined pixels of the new QImage.
    p.fillRect(img.rect(), g);
    // drawing-sheet grid
    QColor grid = e.light;
    // An alpha of 22 out of 255 leaves the grid barely visible. The sketch uses 110 and stands out
    // more.
    grid.setAlpha(22);
    p.setPen(QPen(grid, 1));
    for (int x = 0; x < w; x += 25)
        p.drawLine(x, 0, x, h);
    for (int y = 0; y < h; y += 25)
        p.drawLine(0, y, w, y);
    QColor sketch = e.light;
    sketch.setAlpha(110);
    // Ends at 86% of the width, leaving room for the part of the roof that reaches past the
    // rectangle.
    DrawFacadeSketch(p, QRectF(w * 0.44, h * 0.22, w * 0.42, h * 0.52), sketch);
    // title block
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    // Sizes and positions follow w and h, so the same layout serves both background sizes drawn by
    // main.
    p.setFont(Font(h * 0.10, QFont::Bold));
    p.drawText(QRectF(w * 0.06, h * 0.30, w * 0.40, h * 0.14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Kavero"));
    p.fillRect(QRectF(w * 0.06, h * 0.52, w * 0.22, 3), e.accent);
    DrawProfileSection(p, QRectF(w * 0.06, h * 0.82, h * 0.05, h * 0.07), Qt::white, e.dark);
    p.setPen(Qt::white);
    p.setFont(Font(h * 0.045, QFont::Bold));
    // The text starts 0.07 h after the left margin while the emblem is 0.05 h wide, which leaves a
    // gap of 0.02 h between them.
    p.drawText(QRectF(w * 0.06 + h * 0.07, h * 0.81, w * 0.5, h * 0.09),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(e.firm));
    return img;
}

// The splash page (498 x 373, the size of its window): "Kavero", a glazed facade and the
// firm's line; the program writes the description and "loading" in the user's language.
QImage Splash(const QColor& top, const QColor& bottom, const QColor& accent, const char* firm) {
    const int w = 498, h = 373;
    QImage img(w, h, QImage::Format_RGB888);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
    // facade: a frame of posts and transoms with glass panes, seen slightly from below
    const QPolygonF outline(
        {QPointF(282, 42), QPointF(456, 42), QPointF(474, 276), QPointF(262, 276)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 60, 70));
    p.drawPolygon(outline);
    const int cols = 6, rows = 5;
    // Maps u (left to right) and v (top to bottom), both from 0 to 1, onto the slanted frame. It
    // finds the points at height v on the left and right edges and goes the share u between them:
    // u = 0.5, v = 1 gives (368, 276), the middle of the lower edge.
    auto at = [&](double u, double v) {
        const QPointF l = outline[0] + (outline[3] - outline[0]) * v;
        const QPointF r = outline[1] + (outline[2] - outline[1]) * v;
        return l + (r - l) * u;
    };
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j) {
            // The margins leave strips of the dark frame showing between the panes as posts and
            // transoms. The first column runs from u = 0.012 to about 0.155, and neighbouring
            // panes are 0.024 apart.
            const double m = 0.012;
            const double u0 = double(i) / cols + m, u1 = double(i + 1) / cols - m;
            const double v0 = double(j) / rows + 0.02, v1 = double(j + 1) / rows - 0.015;
            // Each pane gets its own gradient from its upper left to its lower right corner, so
            // the shine repeats in every field.
            QLinearGradient glass(at(u0, v0), at(u1, v1));
            glass.setColorAt(0, QColor(200, 228, 246));
            glass.setColorAt(1, QColor(120, 178, 222));
            p.setBrush(glass);
            p.drawPolygon(QPolygonF({at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)}));
        }
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    p.drawLine(QPointF(240, 278), QPointF(492, 278));
    p.setPen(Qt::white);
    p.setFont(Font(56, QFont::Bold));
    p.drawText(QRectF(30, 62, 240, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kavero"));
    p.fillRect(QRectF(30, 132, 150, 4), accent);
    // the firm's band
    p.fillRect(QRectF(0, 327, w, 46), QColor(0, 0, 0, 70));
    p.setFont(Font(17, QFont::Bold));
    p.drawText(QRectF(30, 327, 300, 46), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromLatin1(firm));
    return img;
}

// A one-bit logo: emblem and firm name in black on white.
QImage Logo(const Edition& e, int w, int h) {
    // Drawn in full colour first and reduced to one bit at the end, so text and emblem go through
    // the ordinary painting path.
    QImage rgb(w, h, QImage::Format_RGB888);
    rgb.fill(Qt::white);
    QPainter p(&rgb);
    DrawProfileSection(p, QRectF(2, 4, h * 0.62, h - 8), Qt::black, Qt::white);
    p.setFont(Font(h * 0.78, QFont::Bold));
    p.setPen(Qt::black);
    p.drawText(QRectF(h * 0.78, 0, w - h * 0.78, h), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromLatin1(e.firm));
    // The painter is finished before the image is read for the conversion.
    p.end();
    // Threshold dithering turns each pixel plainly black or white, so the smoothed edges of the
    // letters do not become dot patterns.
    return rgb.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
}

// ---- toolbar and picker pictures (64 x 64) ----

constexpr int S = 64;
const QColor kInk(34, 44, 58);
const QColor kMetal(120, 132, 148);
const QColor kGlass(176, 214, 236);
const QColor kHot(214, 96, 24);

using Painter = std::function<void(QPainter&, bool highlighted)>;

// Builds one picker picture: background, optional frame, then the drawing. The flag is also handed
// to the drawing function, which may recolour its main member.
QImage Tile(const Painter& draw, bool highlighted) {
    QImage img(S, S, QImage::Format_RGB888);
    img.fill(highlighted ? QColor(222, 234, 246) : QColor(240, 240, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (highlighted) {
        p.setPen(QPen(QColor(60, 110, 170), 2));
        p.drawRect(QRectF(1, 1, S - 2, S - 2));
    }
    draw(p, highlighted);
    return img;
}

void Support(QPainter& p, QPointF at) {
    QPolygonF tri;
    tri << at << at + QPointF(-5, 8) << at + QPointF(5, 8);
    p.setPen(QPen(kInk, 1.2));
    // The white brush stays set when this returns. Callers that draw closed shapes afterwards must
    // set their own.
    p.setBrush(Qt::white);
    p.drawPolygon(tri);
    p.drawLine(at + QPointF(-7, 10), at + QPointF(7, 10));
}

void LoadArrows(QPainter& p, double x0, double x1, double y, const QColor& c) {
    p.setPen(QPen(c, 1.2));
    p.drawLine(QPointF(x0, y - 10), QPointF(x1, y - 10));
    // Five arrows at equal steps: from -24 to 24 they stand at -24, -12, 0, 12 and 24. The extra
    // 0.1 keeps the last one if the sum overshoots x1 slightly. x1 must be greater than x0, or the
    // step would not move the loop on.
    for (double x = x0; x <= x1 + 0.1; x += (x1 - x0) / 4) {
        p.drawLine(QPointF(x, y - 10), QPointF(x, y - 2));
        p.drawLine(QPointF(x, y - 2), QPointF(x - 2, y - 5));
        p.drawLine(QPointF(x, y - 2), QPointF(x + 2, y - 5));
    }
}

// A frame of glass fields with one member picked out.
void FrameWith(QPainter& p, bool hot, bool post, bool door) {
    const QRectF outer(10, 8, 44, 48);
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawRect(outer);
    p.setPen(QPen(kMetal, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer);
    p.drawLine(QPointF(32, 8), QPointF(32, 56));
    p.drawLine(QPointF(10, 28), QPointF(54, 28));
    if (door) {
        p.setPen(QPen(kMetal, 2));
        p.drawLine(QPointF(36, 44), QPointF(36, 50));
    }
    // The chosen member is drawn last and thicker, so it covers the grey frame line beneath it.
    // With post it is the vertical at x = 32, otherwise the horizontal at y = 28.
    p.setPen(QPen(hot ? kHot : kInk, 5));
    if (post)
        p.drawLine(QPointF(32, 8), QPointF(32, 56));
    else
        p.drawLine(QPointF(10, 28), QPointF(54, 28));
}

void Beam(QPainter& p, bool hot, int spans, double slope) {
    p.save();
    p.translate(32, 36);
    // Positive angles turn clockwise in Qt, so the minus sign lifts the right end. With a slope of
    // 90 the beam stands upright and the load, drawn above it, comes from the left.
    p.rotate(-slope);
    const double x0 = -24, x1 = 24;
    LoadArrows(p, x0, x1, -3, kInk);
    p.setPen(QPen(hot ? kHot : kInk, 4));
    p.drawLine(QPointF(x0, 0), QPointF(x1, 0));
    for (int i = 0; i <= spans; ++i)
        Support(p, QPointF(x0 + (x1 - x0) * i / spans, 2));
    p.restore();
}

void GlassLoad(QPainter& p, bool hot, bool roof) {
    p.save();
    if (roof) {
        // Moving the origin to (32, 34), turning and moving back rotates the picture about that
        // point, so it stays near the middle of the tile.
        p.translate(32, 34);
        p.rotate(-25);
        p.translate(-32, -34);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawRect(QRectF(12, 10, 40, 28));
    p.setPen(QPen(kMetal, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12, 10, 40, 28));
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    // The two blocks fill the space between the pane's lower edge at 38 and the bar, which begins
    // at 41.5. Their centres, 20 and 44, are the x positions of the load arrows below.
    p.drawRect(QRectF(17, 38, 6, 3));
    p.drawRect(QRectF(41, 38, 6, 3));
    p.setPen(QPen(hot ? kHot : kInk, 5));
    p.drawLine(QPointF(8, 44), QPointF(56, 44));
    p.setPen(QPen(kInk, 1.2));
    for (double x : {20.0, 44.0}) {
        p.drawLine(QPointF(x, 47), QPointF(x, 56));
        p.drawLine(QPointF(x, 56), QPointF(x - 2, 53));
        p.drawLine(QPointF(x, 56), QPointF(x + 2, 53));
    }
    p.restore();
}

// Has the signature of Painter, so the picker table can use it without a lambda. The highlight
// recolours the left and top frame edges as well as the flame.
void FireDoor(QPainter& p, bool hot) {
    p.setPen(QPen(kMetal, 4));
    p.setBrush(QColor(200, 200, 196));
    p.drawRect(QRectF(14, 8, 36, 50));
    p.setPen(QPen(hot ? kHot : kInk, 5));
    p.drawLine(QPointF(14, 8), QPointF(14, 58));
    p.drawLine(QPointF(14, 8), QPointF(50, 8));
    QPainterPath flame;
    // The three curves start and end at (32, 46), so the outline is closed when it is filled.
    flame.moveTo(32, 46);
    flame.cubicTo(22, 44, 26, 32, 30, 26);
    flame.cubicTo(31, 32, 34, 33, 35, 28);
    flame.cubicTo(40, 34, 42, 44, 32, 46);
    p.setPen(Qt::NoPen);
    p.setBrush(hot ? kHot : QColor(200, 70, 30));
    p.drawPath(flame);
}

void Sheet(QPainter& p) {
    QPolygonF page;
    page << QPointF(14, 6) << QPointF(40, 6) << QPointF(50, 16) << QPointF(50, 58)
         << QPointF(14, 58);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    // The polygon already cuts the corner off; this line adds the turned-down flap.
    p.drawPolyline(QPolygonF() << QPointF(40, 6) << QPointF(40, 16) << QPointF(50, 16));
    p.setPen(QPen(kMetal, 1.2));
    for (int y = 24; y <= 50; y += 6)
        p.drawLine(QPointF(19, y), QPointF(45, y));
}

// The highlight flag is unnamed because the drawing does not change with it, but it must be there
// to match Painter. The other toolbar functions do the same.
void ToolNew(QPainter& p, bool) {
    Sheet(p);
    p.setPen(QPen(QColor(40, 140, 60), 4));
    p.drawLine(QPointF(46, 40), QPointF(46, 58));
    p.drawLine(QPointF(37, 49), QPointF(55, 49));
}

void ToolOpen(QPainter& p, bool) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(226, 190, 100));
    QPolygonF back;
    back << QPointF(8, 16) << QPointF(24, 16) << QPointF(28, 21) << QPointF(52, 21)
         << QPointF(52, 50) << QPointF(8, 50);
    p.drawPolygon(back);
    // The lighter front is drawn second so that it overlaps the back of the folder.
    p.setBrush(QColor(244, 214, 130));
    QPolygonF front;
    front << QPointF(8, 50) << QPointF(16, 29) << QPointF(58, 29) << QPointF(52, 50);
    p.drawPolygon(front);
}

void ToolProfiles(QPainter& p, bool) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 8, 34, 44));
    p.setBrush(QColor(210, 222, 236));
    p.drawRect(QRectF(4, 8, 34, 8));
    for (int y = 24; y <= 48; y += 8)
        p.drawLine(QPointF(4, y), QPointF(38, y));
    p.drawLine(QPointF(16, 8), QPointF(16, 52));
    // The hollow of the section is filled with the same grey as Tile's plain background.
    DrawProfileSection(p, QRectF(40, 30, 18, 26), kInk, QColor(240, 240, 240));
}

void ToolWindowDoor(QPainter& p, bool) {
    p.setPen(QPen(kMetal, 4));
    p.setBrush(kGlass);
    p.drawRect(QRectF(6, 8, 24, 30));
    p.setBrush(QColor(200, 200, 196));
    p.drawRect(QRectF(36, 8, 22, 50));
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(6, 23), QPointF(30, 23));
    p.drawLine(QPointF(40, 36), QPointF(40, 42));
}

void ToolFacade(QPainter& p, bool) {
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawRect(QRectF(6, 6, 52, 52));
    p.setPen(QPen(kMetal, 3));
    for (double x : {6.0, 23.0, 40.0, 58.0})
        p.drawLine(QPointF(x, 6), QPointF(x, 58));
    for (double y : {6.0, 24.0, 42.0, 58.0})
        p.drawLine(QPointF(6, y), QPointF(58, y));
}

void ToolRoof(QPainter& p, bool) {
    QPolygonF roof;
    roof << QPointF(6, 52) << QPointF(40, 12) << QPointF(58, 12) << QPointF(58, 52);
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawPolygon(roof);
    p.setPen(QPen(kMetal, 3));
    p.drawPolygon(roof);
    // The left ends must lie on the sloped edge from (6, 52) to (40, 12). At x = 17 that edge is
    // at about y = 39, and at x = 29 at about 25.
    p.drawLine(QPointF(17, 39), QPointF(58, 39));
    p.drawLine(QPointF(29, 25), QPointF(58, 25));
    p.setPen(QPen(kInk, 3));
    p.drawLine(QPointF(6, 52), QPointF(40, 12));
}

void ToolLamella(QPainter& p, bool) {
    p.setPen(QPen(kMetal, 3));
    p.drawLine(QPointF(8, 6), QPointF(8, 58));
    p.drawLine(QPointF(56, 6), QPointF(56, 58));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int i = 0; i < 5; ++i) {
        const double y = 10 + i * 10;
        QPolygonF blade;
        // A blade is 3 px thick and drops 6 px from right to left. With a pitch of 10 px there is
        // open space between neighbouring blades.
        blade << QPointF(8, y + 6) << QPointF(56, y) << QPointF(56, y + 3) << QPointF(8, y + 9);
        p.drawPolygon(blade);
    }
}

void ToolThermal(QPainter& p, bool) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kMetal);
    p.drawRect(QRectF(12, 36, 40, 8));
    p.setPen(QPen(kHot, 2));
    p.drawLine(QPointF(4, 40), QPointF(11, 40));
    p.drawLine(QPointF(4, 40), QPointF(7, 37));
    p.drawLine(QPointF(4, 40), QPointF(7, 43));
    p.drawLine(QPointF(53, 40), QPointF(60, 40));
    p.drawLine(QPointF(60, 40), QPointF(57, 37));
    p.drawLine(QPointF(60, 40), QPointF(57, 43));
    // thermometer
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(29, 4, 6, 22), 3, 3);
    p.setBrush(kHot);
    p.drawEllipse(QPointF(32, 28), 5, 5);
    // The column is drawn last and without an outline. It reaches from inside the tube into the
    // bulb, hiding the line between them so that they look connected.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(31, 12, 2, 14));
}

void ToolSection(QPainter& p, bool) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(190, 200, 214));
    p.drawRect(QRectF(14, 10, 36, 8));
    p.drawRect(QRectF(28, 18, 8, 28));
    p.drawRect(QRectF(18, 46, 28, 8));
    p.setPen(QPen(kHot, 1, Qt::DashDotLine));
    // The axes cross at (32, 32), the centre of the section's outline, which spans 14 to 50 across
    // and 10 to 54 down.
    p.drawLine(QPointF(32, 4), QPointF(32, 60));
    p.drawLine(QPointF(6, 32), QPointF(58, 32));
}

// One drawing with two ids, since the plain and the highlighted picture are saved as separate
// files.
struct Item {
    int normal, highlighted;
    const char* name;
    Painter draw;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: shellart <output folder>\n");
        return 2;
    }
    // Has to be set before the application object is created, because the platform plugin is
    // chosen there. It replaces a value set by the user, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Takes the first family in this order that is installed. The font database needs the
    // application object, so this cannot move above it.
    for (const char* name : {"Liberation Sans", "Arial", "DejaVu Sans"})
        if (QFontDatabase::families().contains(QString::fromLatin1(name))) {
            g_family = QString::fromLatin1(name);
            break;
        }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // Creates the folder with any missing parents, since saving an image does not.
    QDir().mkpath(dir);
    bool ok = true;
    // The backgrounds are decoded at every start: pngupfilter.py rewrites them for a fast decode.
    ok &= Save(Background(kOrvela, 950, 618), dir, 368, "background");
    ok &= Save(Background(kBrevan, 1113, 792), dir, 213, "background_brevan");
    ok &= Save(
        Splash(QColor(22, 70, 122), QColor(62, 122, 172), QColor(240, 190, 60), "Orvela Software"),
        dir, 176, "splash");
    ok &= Save(Splash(QColor(90, 30, 32), QColor(150, 76, 60), QColor(250, 210, 110),
                      "Brevan Fassadentechnik"),
               dir, 214, "splash_brevan");
    ok &= Save(Logo(kOrvela, 284, 49), dir, 311, "logo");
    ok &= Save(Logo(kBrevan, 284, 49), dir, 360, "logo_brevan");

    const Item pickers[] = {
        {184, 193, "pick_post_window", [](QPainter& p, bool h) { FrameWith(p, h, true, true); }},
        {191, 192, "pick_transom_window",
         [](QPainter& p, bool h) { FrameWith(p, h, false, true); }},
        {286, 285, "pick_fire_door", FireDoor},
        {203, 204, "pick_post_single", [](QPainter& p, bool h) { Beam(p, h, 1, 90); }},
        {205, 206, "pick_post_two", [](QPainter& p, bool h) { Beam(p, h, 2, 90); }},
        {194, 195, "pick_transom_facade",
         [](QPainter& p, bool h) { FrameWith(p, h, false, false); }},
        {210, 211, "pick_glass_facade", [](QPainter& p, bool h) { GlassLoad(p, h, false); }},
        {196, 197, "pick_rafter_single", [](QPainter& p, bool h) { Beam(p, h, 1, 30); }},
        {201, 202, "pick_rafter_two", [](QPainter& p, bool h) { Beam(p, h, 2, 30); }},
        {198, 199, "pick_glass_roof", [](QPainter& p, bool h) { GlassLoad(p, h, true); }},
    };
    for (const Item& it : pickers) {
        ok &= Save(Tile(it.draw, false), dir, it.normal, it.name);
        // The temporary string with the _hot suffix lives until the call to Save has finished, so
        // the pointer stays valid there.
        ok &=
            Save(Tile(it.draw, true), dir, it.highlighted, (std::string(it.name) + "_hot").c_str());
    }

    // Toolbar 182: one strip of 64 x 64 buttons in the order of the toolbar's commands.
    const Painter buttons[] = {ToolNew,  ToolOpen,    ToolProfiles, ToolWindowDoor, ToolFacade,
                               ToolRoof, ToolLamella, ToolThermal,  ToolSection};
    const int n = static_cast<int>(std::size(buttons));
    // Nine buttons give a strip of 576 x 64. The format has an alpha channel so that the area
    // around the symbols stays transparent.
    QImage strip(S * n, S, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    {
        QPainter p(&strip);
        for (int i = 0; i < n; ++i) {
            // Each button is painted on its own tile with a fresh painter. Pens and brushes
            // therefore do not carry over, and strokes beyond 64 px are cut off instead of
            // reaching the next button.
            QImage tile(S, S, QImage::Format_ARGB32);
            tile.fill(Qt::transparent);
            QPainter tp(&tile);
            tp.setRenderHint(QPainter::Antialiasing);
            buttons[i](tp, false);
            tp.end();
            p.drawImage(i * S, 0, tile);
        }
    }
    ok &= Save(strip, dir, 182, "toolbar");

    // Application icon 128: the emblem on the edition colour.
    QImage icon(48, 48, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    {
        // The inner block ends the painter before the icon is saved.
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kOrvela.mid);
        p.drawRoundedRect(QRectF(1, 1, 46, 46), 8, 8);
        // The hollow takes the colour of the rounded square, so the emblem looks open there.
        DrawProfileSection(p, QRectF(12, 8, 24, 32), Qt::white, kOrvela.mid);
    }
    ok &= Save(icon, dir, 128, "kavero");
    return ok ? 0 : 1;
}
