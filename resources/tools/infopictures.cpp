// Draws the explanatory pictures of the load assumptions into PNG files named
// "<id>_<name>.png" (resources/images is their home; run by hand to redraw them):
//   infopictures <output folder>
// 305 wind pressure and 306 wind suction on a building with its dimensions, 316 the
// definitions of the dimensions in plan and elevation, 307 the kinds of supports.
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>

namespace {

QString g_family;

QFont Font(int px, bool bold = false, bool italic = false) {
    QFont f(g_family);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

const QColor kInk(35, 35, 35);
const QColor kWind(30, 100, 190);
const QColor kSuction(200, 60, 40);
const QColor kElement(250, 200, 60);
const QColor kDimension(90, 90, 90);

QImage Canvas(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

bool Save(const QImage& img, const QString& dir, int id, const char* name) {
    const QString path = dir + QStringLiteral("/%1_%2.png").arg(id).arg(QLatin1String(name));
    if (!img.convertToFormat(QImage::Format_RGB888).save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

void Arrow(QPainter& p, QPointF from, QPointF to, QColor c, double width = 2.2) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF head;
    head << to << to - u * 9 + n * 4.5 << to - u * 9 - n * 4.5;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
}

// A dimension line with end ticks and its letter in the middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& letter, QPointF textOffset) {
    p.setPen(QPen(kDimension, 1));
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len * 4, d.x() / len * 4);
    p.drawLine(a - n, a + n);
    p.drawLine(b - n, b + n);
    p.setPen(kInk);
    p.setFont(Font(15, true, true));
    const QPointF m = (a + b) / 2 + textOffset;
    p.drawText(QRectF(m.x() - 10, m.y() - 10, 20, 20), Qt::AlignCenter, letter);
}

// An oblique view of a building block: front face, side face and roof.
struct Block {
    QPointF origin; // bottom left of the front face
    double b, h, t; // width, height, depth (depth drawn at 30 degrees, halved)
    QPointF Depth() const { return QPointF(t * 0.6, -t * 0.35); }
    QPolygonF Front() const {
        return QPolygonF() << origin << origin + QPointF(b, 0) << origin + QPointF(b, -h)
                           << origin + QPointF(0, -h);
    }
    QPolygonF Side() const {
        return QPolygonF() << origin + QPointF(b, 0) << origin + QPointF(b, 0) + Depth()
                           << origin + QPointF(b, -h) + Depth() << origin + QPointF(b, -h);
    }
    QPolygonF Roof() const {
        return QPolygonF() << origin + QPointF(0, -h) << origin + QPointF(b, -h)
                           << origin + QPointF(b, -h) + Depth()
                           << origin + QPointF(0, -h) + Depth();
    }
};

void DrawBlock(QPainter& p, const Block& k) {
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(QColor(236, 236, 232));
    p.drawPolygon(k.Front());
    p.setBrush(QColor(214, 214, 208));
    p.drawPolygon(k.Side());
    p.setBrush(QColor(246, 246, 242));
    p.drawPolygon(k.Roof());
}

// The element (a post with its glass field) on the front face, r from the left edge, its top
// at height z.
QRectF ElementRect(const Block& k, double r, double z, double w) {
    return QRectF(k.origin.x() + r, k.origin.y() - z, w, z - 18);
}

void DrawElement(QPainter& p, const QRectF& e) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(190, 220, 240));
    p.drawRect(e);
    p.setBrush(kElement);
    p.setPen(QPen(kInk, 1));
    p.drawRect(QRectF(e.center().x() - 2.5, e.top(), 5, e.height()));
}

void Title(QPainter& p, const QString& text, double width) {
    p.setPen(kInk);
    p.setFont(Font(15, true));
    p.drawText(QRectF(0, 6, width, 20), Qt::AlignHCenter, text);
}

// The building with the dimensions b, t, h, r and z; wind onto the front face (pressure) or
// away from it (suction).
QImage DrawWindOnBuilding(bool pressure) {
    QImage img = Canvas(250, 250);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The dialog names the picture ("Winddruck", "Windsog") above it.
    const Block k{QPointF(62, 200), 110, 130, 80};
    DrawBlock(p, k);
    const QRectF e = ElementRect(k, 38, 88, 26);
    DrawElement(p, e);
    // Wind arrows in front of the face: towards it for pressure, away for suction.
    for (int i = 0; i < 4; ++i) {
        const double y = k.origin.y() - 20 - i * 28;
        const QPointF face(k.origin.x() - 4, y + 10);
        const QPointF out(k.origin.x() - 44, y + 22);
        if (pressure)
            Arrow(p, out, face, kWind);
        else
            Arrow(p, face, out, kSuction);
    }
    Dimension(p, k.origin + QPointF(0, 14), k.origin + QPointF(k.b, 14), QStringLiteral("b"),
              QPointF(0, 11));
    Dimension(p, k.origin + QPointF(k.b + 8, 8), k.origin + QPointF(k.b + 8, 8) + k.Depth(),
              QStringLiteral("t"), QPointF(10, 8));
    Dimension(p, k.origin + QPointF(k.b, -k.h) + k.Depth() + QPointF(10, 0),
              k.origin + QPointF(k.b, 0) + k.Depth() + QPointF(10, 0), QStringLiteral("h"),
              QPointF(11, 0));
    Dimension(p, QPointF(k.origin.x(), e.top() - 10), QPointF(e.left(), e.top() - 10),
              QStringLiteral("r"), QPointF(0, -11));
    Dimension(p, QPointF(e.right() + 10, k.origin.y()), QPointF(e.right() + 10, e.top()),
              QStringLiteral("z"), QPointF(10, 0));
    return img;
}

// Plan and elevation with the definitions of b, t, h, r and z.
QImage DrawDefinitions() {
    QImage img = Canvas(500, 233);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kInk);
    p.setFont(Font(14, true));
    p.drawText(QRectF(10, 6, 230, 20), Qt::AlignHCenter, QStringLiteral("Grundriss"));
    p.drawText(QRectF(260, 6, 230, 20), Qt::AlignHCenter, QStringLiteral("Ansicht"));
    // Plan: the building from above, the element's side at the bottom, the wind from below.
    const QRectF plan(70, 62, 130, 80);
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(QColor(236, 236, 232));
    p.drawRect(plan);
    p.setPen(QPen(kElement.darker(130), 5));
    p.drawLine(QPointF(plan.left() + 35, plan.bottom()), QPointF(plan.left() + 60, plan.bottom()));
    for (int i = 0; i < 3; ++i) {
        const double x = plan.left() + 25 + i * 40;
        Arrow(p, QPointF(x, plan.bottom() + 48), QPointF(x, plan.bottom() + 6), kWind);
    }
    p.setPen(kWind);
    p.setFont(Font(12, false, true));
    p.drawText(QRectF(plan.left() + 140, plan.bottom() + 22, 60, 18), Qt::AlignLeft,
               QStringLiteral("Wind"));
    Dimension(p, QPointF(plan.left(), plan.top() - 12), QPointF(plan.right(), plan.top() - 12),
              QStringLiteral("b"), QPointF(0, -11));
    Dimension(p, QPointF(plan.left() - 14, plan.top()), QPointF(plan.left() - 14, plan.bottom()),
              QStringLiteral("t"), QPointF(-11, 0));
    Dimension(p, QPointF(plan.left(), plan.bottom() + 14),
              QPointF(plan.left() + 35, plan.bottom() + 14), QStringLiteral("r"), QPointF(0, 11));
    // Elevation: the face with the element.
    const QRectF face(300, 40, 150, 160);
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(QColor(236, 236, 232));
    p.drawRect(face);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(face.left() - 20, face.bottom()), QPointF(face.right() + 30, face.bottom()));
    const QRectF e(face.left() + 40, face.top() + 40, 30, face.height() - 60);
    DrawElement(p, e);
    Dimension(p, QPointF(face.left() - 14, face.top()), QPointF(face.left() - 14, face.bottom()),
              QStringLiteral("h"), QPointF(-11, 0));
    Dimension(p, QPointF(e.right() + 14, face.bottom()), QPointF(e.right() + 14, e.top()),
              QStringLiteral("z"), QPointF(11, 0));
    Dimension(p, QPointF(face.left(), e.top() - 12), QPointF(e.left(), e.top() - 12),
              QStringLiteral("r"), QPointF(0, -11));
    Dimension(p, QPointF(face.left(), face.bottom() + 14),
              QPointF(face.right(), face.bottom() + 14), QStringLiteral("b"), QPointF(0, 11));
    return img;
}

// Support symbols: a fixed bearing (triangle), a sliding one (triangle on a roller line) and a
// clamped end (hatched wall).
void FixedBearing(QPainter& p, QPointF at) {
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF() << at << at + QPointF(-11, 16) << at + QPointF(11, 16));
    p.drawLine(at + QPointF(-16, 16), at + QPointF(16, 16));
    for (int i = -14; i <= 10; i += 6)
        p.drawLine(at + QPointF(i, 16), at + QPointF(i + 5, 22));
}

void SlidingBearing(QPainter& p, QPointF at) {
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF() << at << at + QPointF(-11, 16) << at + QPointF(11, 16));
    p.drawLine(at + QPointF(-16, 21), at + QPointF(16, 21));
    for (int i = -14; i <= 10; i += 6)
        p.drawLine(at + QPointF(i, 21), at + QPointF(i + 5, 27));
}

void Clamped(QPainter& p, QPointF at) {
    p.setPen(QPen(kInk, 1.6));
    p.drawLine(at + QPointF(0, -18), at + QPointF(0, 18));
    p.setPen(QPen(kInk, 1));
    for (int i = -18; i < 18; i += 6)
        p.drawLine(at + QPointF(0, i), at + QPointF(-7, i + 7));
}

void Beam(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

void Load(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(kWind, 1));
    p.setBrush(QColor(kWind.red(), kWind.green(), kWind.blue(), 40));
    p.drawRect(QRectF(a.x(), a.y() - 26, b.x() - a.x(), 12));
    for (double x = a.x() + 6; x < b.x(); x += 18)
        Arrow(p, QPointF(x, a.y() - 14), QPointF(x, a.y() - 3), kWind, 1.2);
}

QImage DrawSupports() {
    QImage img = Canvas(467, 442);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Title(p, QStringLiteral("Auflager"), 467);
    auto caption = [&](double y, const QString& text) {
        p.setPen(kInk);
        p.setFont(Font(13, true));
        p.drawText(QRectF(20, y, 430, 18), Qt::AlignLeft, text);
    };
    // Single span: fixed and sliding bearing.
    caption(38, QStringLiteral("Einfeldträger"));
    QPointF a(70, 105), b(400, 105);
    Load(p, a, b);
    Beam(p, a, b);
    FixedBearing(p, a);
    SlidingBearing(p, b);
    Dimension(p, a + QPointF(0, 40), b + QPointF(0, 40), QStringLiteral("L"), QPointF(0, 11));
    // Two spans: fixed bearing in the middle or at one end, sliding bearings elsewhere.
    caption(168, QStringLiteral("Zweifeldträger"));
    a = QPointF(70, 235);
    QPointF m(250, 235);
    b = QPointF(400, 235);
    Load(p, a, b);
    Beam(p, a, b);
    SlidingBearing(p, a);
    FixedBearing(p, m);
    SlidingBearing(p, b);
    Dimension(p, a + QPointF(0, 40), m + QPointF(0, 40), QStringLiteral("L1"), QPointF(0, 11));
    Dimension(p, m + QPointF(0, 40), b + QPointF(0, 40), QStringLiteral("L2"), QPointF(0, 11));
    // The symbols.
    caption(300, QStringLiteral("Lagerarten"));
    p.setFont(Font(13));
    FixedBearing(p, QPointF(60, 328));
    p.setPen(kInk);
    p.drawText(QRectF(95, 330, 350, 18), Qt::AlignLeft,
               QStringLiteral("festes Auflager: nimmt Kräfte in jeder Richtung auf"));
    SlidingBearing(p, QPointF(60, 362));
    p.setPen(kInk);
    p.drawText(QRectF(95, 366, 350, 18), Qt::AlignLeft,
               QStringLiteral("verschiebliches Auflager: nur quer zum Stab"));
    Clamped(p, QPointF(66, 410));
    Beam(p, QPointF(66, 410), QPointF(86, 410));
    p.setPen(kInk);
    p.drawText(QRectF(95, 402, 350, 18), Qt::AlignLeft,
               QStringLiteral("Einspannung: nimmt auch ein Moment auf"));
    return img;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: infopictures <output folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const char* name : {"Liberation Sans", "Arial", "DejaVu Sans"})
        if (QFontDatabase::families().contains(QString::fromLatin1(name))) {
            g_family = QString::fromLatin1(name);
            break;
        }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    bool ok = true;
    ok &= Save(DrawWindOnBuilding(true), dir, 305, "info_wind_pressure");
    ok &= Save(DrawWindOnBuilding(false), dir, 306, "info_wind_suction");
    ok &= Save(DrawSupports(), dir, 307, "info_supports");
    ok &= Save(DrawDefinitions(), dir, 316, "info_definitions");
    return ok ? 0 : 1;
}
