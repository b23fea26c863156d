// Draws the zone maps (German wind, Dutch wind, snow with the lowland, ice), their masks and the
// map cursor into PNG files named "<id>_<name>.png" (resources/images is their home; run by
// hand to redraw them):
//   zonemaps <dcw-gmt.nc> <zonemaps.txt> <places.txt> <districts.txt> <output folder>
// The country outlines come from the Digital Chart of the World of GMT (Debian gmt-dcw). The
// German wind and snow zones and the lowland are those of the postal-code list: every pixel
// inside the country takes the zones of the place nearest to it. The Dutch and ice zones are
// the polygons of zonemaps.txt. Maps are drawn antialiased; masks are not, so every mask pixel
// carries exactly one zone colour.
#include "data/tools/DistrictTable.h"
#include "data/tools/MapFrame.h"

#include <netcdf.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QBitmap>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>

#include <cmath>
#include <cstdio>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Chosen once in main, after the application object exists and before the first picture is drawn;
// Font() reads it for every label, so text drawn earlier would not get the chosen family.
QString g_family;

// Sizes are in pixels, not points, so labels keep their place in the fixed layout of legend and
// towns whatever resolution the platform reports.
QFont Font(int px, bool bold = false) {
    QFont f(g_family);
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

using Ring = std::vector<QPointF>; // longitude, latitude

// The outline rings of one country of the chart.
std::vector<Ring> ReadCountry(int nc, const char* code) {
    std::vector<Ring> rings;
    // Unpacks one chart variable: the coordinates are stored as unsigned shorts and come back as
    // min + raw / scale. With min 5 and scale 1000, a raw 2500 gives 7.5. It returns false only if
    // the variable does not exist.
    auto read = [&](const std::string& name, std::vector<double>& out) {
        int var = 0, dim = 0;
        size_t n = 0;
        if (nc_inq_varid(nc, name.c_str(), &var) != NC_NOERR)
            return false;
        nc_inq_vardimid(nc, var, &dim);
        nc_inq_dimlen(nc, dim, &n);
        std::vector<unsigned short> raw(n);
        double min = 0, scale = 1;
        nc_get_var_ushort(nc, var, raw.data());
        nc_get_att_double(nc, var, "min", &min);
        nc_get_att_double(nc, var, "scale", &scale);
        out.resize(n);
        // The marker 65535 becomes -1e9, far beyond any longitude or latitude, so the test against
        // -1e8 below finds it without comparing doubles for equality.
        for (size_t i = 0; i < n; ++i)
            out[i] = raw[i] == 65535 ? -1e9 : min + raw[i] / scale;
        return true;
    };
    // The two lists run in parallel: entry i of both makes one point.
    std::vector<double> lon, lat;
    // A country missing from the chart is reported and gives no rings. The callers then get an
    // empty path and draw nothing for it, and the run goes on.
    if (!read(std::string(code) + "_lon", lon) || !read(std::string(code) + "_lat", lat)) {
        std::fprintf(stderr, "no outline of %s\n", code);
        return rings;
    }
    // A longitude of 65535 starts a new ring.
    for (size_t i = 0; i < lon.size(); ++i) {
        // Only the longitude is tested. The latitude at the same index belongs to the marker and
        // is skipped with it, which keeps the two lists in step.
        if (lon[i] < -1e8) {
            rings.emplace_back();
            continue;
        }
        // Data that begins with a point instead of a marker still needs a ring to go into.
        if (rings.empty())
            rings.emplace_back();
        rings.back().push_back(QPointF(lon[i], lat[i]));
    }
    return rings;
}

// One coloured surface of a map, given in one of three ways. PaintZones asks in this order: the
// whole picture if frame is set, else area if it is not empty, else ring.
struct Layer {
    // Counts from 0 and is used directly as index into the colour lists of MapSpec, so it must be
    // smaller than their length.
    int zone = 0;
    bool frame = false;
    // Longitude and latitude as read from the text file; projected only when painted.
    Ring ring;
    QPainterPath area; // in picture coordinates, in place of the ring
};

// All that is painted on one map. It is filled either by ReadZones (ring or frame layers and
// marks) or by ZonesFromPlaces (area layers, lowland, grids and keep); the painting code accepts
// both forms.
struct ZoneDef {
    std::vector<Layer> layers;
    // Lowland outlines in longitude and latitude.
    std::vector<Ring> marks;
    QPainterPath lowland; // in picture coordinates, in place of the marks
    // Zones drawn from places: the zone and lowland flag of every pixel (-1 none) and the
    // places' own pixels, which the border line of the masks leaves as they are.
    std::vector<int> grid, lowGrid;
    // Empty for maps read from the text file, so KeepPlacePixels does nothing there and never
    // looks into their empty grids.
    std::vector<QPoint> keep;
};

// Puts the places' own pixels back after the border line: a click on a town on the coast or
// at the border gives its zone.
void KeepPlacePixels(QImage& img, const ZoneDef& zones, const std::vector<int>& grid,
                     const std::function<QColor(int)>& colour) {
    for (const QPoint& at : zones.keep) {
        // The grids are stored row by row, so they must have the size of the image. In a picture
        // 100 wide, the pixel x 3, y 2 is entry 2 * 100 + 3 = 203.
        const int v = grid[static_cast<size_t>(at.y() * img.width() + at.x())];
        if (v >= 0)
            img.setPixelColor(at, colour(v));
    }
}

// Reads the polygon file line by line. "map" names the map that the following entries belong to,
// "layer" and "mark" open a ring, lines of numbers add points to the open ring, and "end" closes
// it. Layers keep the order of the file, which is also the order of painting.
std::map<std::string, ZoneDef> ReadZones(const std::string& path) {
    std::map<std::string, ZoneDef> maps;
    std::ifstream in(path);
    std::string line, current;
    // The ring that takes the next points, or null. It points into a vector that may move its
    // elements when it grows, so it is set anew right after every push to layers or marks.
    Ring* ring = nullptr;
    while (std::getline(in, line)) {
        // Everything from a # to the end of the line is a remark; a line left empty by this is
        // skipped below.
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word))
            continue;
        if (word == "map") {
            words >> current;
        } else if (word == "layer") {
            Layer layer;
            words >> layer.zone;
            std::string frame;
            // The word after the zone number is optional; without it the layer expects a ring.
            layer.frame = (words >> frame) && frame == "frame";
            maps[current].layers.push_back(layer);
            // A frame layer covers the whole picture and has no points, so lines of numbers after
            // it are ignored.
            ring = layer.frame ? nullptr : &maps[current].layers.back().ring;
        } else if (word == "mark") {
            maps[current].marks.emplace_back();
            ring = &maps[current].marks.back();
        } else if (word == "end") {
            ring = nullptr;
        } else if (ring) {
            // The line is read again from its start, because the first number has already been
            // taken out of words. A line may hold several pairs: "5.1 52.0 5.3 52.2" adds two
            // points, and a single number left over at the end is dropped.
            std::istringstream numbers(line);
            double lon = 0, lat = 0;
            while (numbers >> lon >> lat)
                ring->push_back(QPointF(lon, lat));
        }
    }
    return maps;
}

// A labelled dot on a map; DrawTowns projects it and sets the name beside it.
struct Town {
    QString name;
    double lat, lon;
    int side; // label: 1 right, -1 left, 2 above, -2 below
};

// The towns drawn on the German maps, taken from the place list (the one with a postal code
// where several places share the name).
std::vector<Town> ReadTowns(const std::vector<datatools::Place>& places,
                            const std::map<QString, int>& shown) {
    std::vector<Town> towns;
    for (const auto& [name, side] : shown) {
        const datatools::Place* best = nullptr;
        // The first place of the name is taken, and each later one replaces it only if it has a
        // postal code. So among several with a code the last one wins, and a place without a code
        // stays only if no later namesake has one.
        for (const datatools::Place& p : places)
            if (QString::fromStdString(p.name) == name && (!best || !p.plz.empty()))
                best = &p;
        // A name that is not in the list is reported and left off the map; the run does not fail.
        if (best)
            towns.push_back({name, best->lat, best->lon, side});
        else
            std::fprintf(stderr, "no place %s\n", qPrintable(name));
    }
    return towns;
}

// The fixed description of one map. Entry i of shown, mask and labels belongs to zone index i, so
// the lists must keep the same order; zones themselves come separately as a ZoneDef.
struct MapSpec {
    const char* name;
    const char* country;
    // Gives the picture size and the projection. Map and mask of one spec share it, so a point
    // lies on the same pixel in both.
    mapframe::Frame frame;
    std::vector<const char*> neighbours;
    std::vector<QColor> shown; // zone colours of the map
    std::vector<QColor> mask;  // zone colours of the mask
    std::vector<QString> labels;
    QString title;
};

const QColor kSea(214, 232, 243);
const QColor kNeighbour(238, 236, 230);
const QColor kNeighbourLine(150, 150, 150);
const QColor kBorder(40, 40, 40);
// Used for the hatching on the map and in its legend. The lowland mask has a red of its own, 252,
// 0, 7.
const QColor kLowland(180, 20, 30);
// Mask colour of the areas whose snow zone has no rule in the program: no zone of the map.
const QColor kNoZoneMask(128, 128, 128);

// The point holds longitude in x and latitude in y, while ToPicture takes the latitude first,
// hence the swapped arguments.
QPointF Project(const mapframe::Frame& f, QPointF lonLat) {
    double x = 0, y = 0;
    mapframe::ToPicture(f, lonLat.y(), lonLat.x(), x, y);
    return QPointF(x, y);
}

// Joins rings into one path in picture coordinates, for filling as well as for stroking.
QPainterPath PathOf(const mapframe::Frame& f, const std::vector<Ring>& rings) {
    QPainterPath path;
    // With Qt's default odd-even rule, an area covered by two overlapping rings would become a
    // hole. The winding rule keeps it filled when both run the same way round.
    path.setFillRule(Qt::WindingFill);
    for (const Ring& r : rings) {
        QPolygonF poly;
        for (const QPointF& p : r)
            poly << Project(f, p);
        // Fewer than three points enclose no area and are dropped. The first point is added again
        // at the end because addPolygon does not close the outline, and a stroked border would
        // lack its last side.
        if (poly.size() > 2) {
            poly << poly.front();
            path.addPolygon(poly);
        }
    }
    return path;
}

QPainterPath RingPath(const mapframe::Frame& f, const Ring& r) {
    return PathOf(f, std::vector<Ring>{r});
}

// Reaches 10 pixels beyond the picture on each side, from -10 to width + 10, so the pixels at the
// edge are fully covered.
QPainterPath FramePath(const mapframe::Frame& f) {
    QPainterPath p;
    p.addRect(QRectF(-10, -10, f.width + 20, f.height + 20));
    return p;
}

// The zones in the country: the map colours, or exactly the mask colours without smoothing.
void PaintZones(QPainter& p, const MapSpec& spec, const ZoneDef& zones, const QPainterPath& country,
                bool mask) {
    // Later layers paint over earlier ones. A frame layer therefore works as a background when it
    // comes first, with the rings of other zones on top.
    for (const Layer& layer : zones.layers) {
        // Areas drawn from places already lie inside the country (and on its small islands).
        const bool fromPlaces = !layer.area.isEmpty();
        // An area layer for which no pixel was found has an empty path and an empty ring too; it
        // ends up in the last case and paints nothing.
        const QPainterPath area = layer.frame  ? FramePath(spec.frame)
                                  : fromPlaces ? layer.area
                                               : RingPath(spec.frame, layer.ring);
        // Save and restore keep clip, pen and brush of one layer from reaching the next one or the
        // caller.
        p.save();
        if (!fromPlaces)
            p.setClipPath(country);
        p.fillPath(area, mask ? spec.mask[layer.zone] : spec.shown[layer.zone]);
        // Only the map gets a thin darker line around each zone. In a mask such a line would be a
        // colour that stands for no zone, and around a frame it would lie outside the picture.
        if (!mask && !layer.frame) {
            p.setPen(QPen(spec.shown[layer.zone].darker(135), 0.9));
            p.setBrush(Qt::NoBrush);
            p.drawPath(area);
        }
        p.restore();
    }
}

// Draws the box with its top left corner at the given point: title, one row for each label, and a
// last row for the lowland if wanted.
void DrawLegend(QPainter& p, const MapSpec& spec, bool lowland, QPointF at) {
    const int rows = static_cast<int>(spec.labels.size()) + (lowland ? 1 : 0);
    // 30 pixels for title and margin and 18 for each row: four labels give 102, six labels with
    // the lowland row 156. The box is wider with the lowland because its label is the longest.
    const double w = lowland ? 136 : 104, h = 30 + rows * 18;
    QRectF box(at, QSizeF(w, h));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(box, 4, 4);
    p.setPen(kBorder);
    p.setFont(Font(12, true));
    p.drawText(QRectF(at.x() + 8, at.y() + 5, w - 16, 18), Qt::AlignLeft, spec.title);
    p.setFont(Font(11));
    // Row i starts 26 + 18 * i below the top of the box; row 3 of a four-row box ends at 80 + 13 =
    // 93 of 102. The text begins at 8 + 22 + 6 = 36, and its width w - 40 leaves 4 pixels free on
    // the right.
    auto row = [&](int i, const QString& label, QPen pen, QBrush brush) {
        QRectF swatch(at.x() + 8, at.y() + 26 + i * 18, 22, 13);
        p.setPen(pen);
        p.setBrush(brush);
        p.drawRect(swatch);
        p.setPen(kBorder);
        p.drawText(QRectF(swatch.right() + 6, swatch.top() - 2, w - 40, 17),
                   Qt::AlignLeft | Qt::AlignVCenter, label);
    };
    // Labels and map colours are paired by index, so there must not be more labels than colours.
    for (size_t i = 0; i < spec.labels.size(); ++i)
        row(static_cast<int>(i), spec.labels[i], QPen(spec.shown[i].darker(150), 1),
            QBrush(spec.shown[i]));
    if (lowland)
        row(static_cast<int>(spec.labels.size()), QStringLiteral("Norddt. Tiefebene"),
            QPen(kLowland, 1.2, Qt::DashLine), QBrush(kLowland, Qt::BDiagPattern));
}

void DrawTowns(QPainter& p, const mapframe::Frame& f, const std::vector<Town>& towns) {
    p.setFont(Font(11));
    QFontMetricsF fm(p.font());
    for (const Town& t : towns) {
        const QPointF c = Project(f, QPointF(t.lon, t.lat));
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(c, 3.2, 3.2);
        // The width of the name is needed to end a label left of the dot or to centre it above or
        // below.
        const double tw = fm.horizontalAdvance(t.name);
        QPointF at;
        // The points set here are the start of the text's baseline. Right and left labels keep 6
        // pixels from the centre of the dot, and the 4 pixels downwards bring the small letters
        // level with it.
        switch (t.side) {
        case -1:
            at = QPointF(c.x() - 6 - tw, c.y() + 4);
            break;
        case 2:
            at = QPointF(c.x() - tw / 2, c.y() - 7);
            break;
        case -2:
            at = QPointF(c.x() - tw / 2, c.y() + 15);
            break;
        default:
            at = QPointF(c.x() + 6, c.y() + 4);
            break;
        }
        // The name is turned into a path so that it can be stroked. The wide white line goes first
        // and the dark fill over it; the other way round the halo would cover the letters.
        QPainterPath text;
        text.addText(at, p.font(), t.name);
        p.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 25, 25));
        p.drawPath(text);
    }
}

// Writes one picture and prints its path: id 248 and name "wind_de_map" give
// "248_wind_de_map.png". A failure is reported and returned, so main can go on with the other
// pictures.
bool Save(const QImage& img, const QString& dir, int id, const char* name) {
    const QString path = dir + QStringLiteral("/%1_%2.png").arg(id).arg(QLatin1String(name));
    // 24 bits per pixel: the program compares the masks' bytes.
    if (!img.convertToFormat(QImage::Format_RGB888).save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// An opaque picture of the frame's size in one colour, without an alpha channel; the starting
// point of maps and masks.
QImage Canvas(const mapframe::Frame& f, QColor fill) {
    QImage img(f.width, f.height, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// The lowland comes either as marks from the text file or as an area from places. DrawMap uses
// this both for the hatching and for the extra legend row.
bool HasLowland(const ZoneDef& zones) {
    return !zones.marks.empty() || !zones.lowland.isEmpty();
}

// A place of the list on a German map.
struct MapPlace {
    // Picture coordinates with fractions; they may lie outside the picture, so every use as a
    // pixel checks the bounds.
    double x, y;
    datatools::SiteZones zones;
    bool leftOut; // no snow zone the program knows
};

// The area of the pixels that carry a value, as pixel squares joined into outlines.
QPainterPath PixelArea(const std::vector<int>& grid, int width, int height, int value) {
    // Marks the wanted pixels opaque, turns the opacity into a bitmap and the bitmap into a
    // region. A value that no pixel carries gives an empty path.
    QImage marks(width, height, QImage::Format_ARGB32);
    marks.fill(Qt::transparent);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (grid[static_cast<size_t>(y * width + x)] == value)
                marks.setPixel(x, y, 0xFF000000u);
    QPainterPath path;
    path.addRegion(QRegion(QBitmap::fromImage(marks.createAlphaMask())));
    // The region consists of many rectangles. Merging them leaves only the outer edges, else the
    // zone line on the map would also run along the seams inside.
    return path.simplified();
}

// The German wind and snow zones and the lowland: every pixel inside the country takes the
// zones of the nearest place of the list; near a place left out the snow map shows no zone
// (layer "noZone").
void ZonesFromPlaces(const mapframe::Frame& f, const QPainterPath& country,
                     const std::vector<MapPlace>& places, int noZone, ZoneDef& wind,
                     ZoneDef& snow) {
    // Painted without antialiasing, so each pixel is either black or white and the threshold of
    // 128 below is clear of both.
    QImage inside(f.width, f.height, QImage::Format_Grayscale8);
    inside.fill(0);
    {
        QPainter p(&inside);
        p.fillPath(country, Qt::white);
    }
    // A place whose own pixel falls just off the outline (small islands) keeps its pixel.
    for (const MapPlace& pl : places) {
        // Floor, not a plain cast: a cast turns -0.4 into 0 and would claim a pixel at the edge
        // for a place outside the picture, while floor gives -1 and the place is skipped.
        const int x = static_cast<int>(std::floor(pl.x)), y = static_cast<int>(std::floor(pl.y));
        if (x >= 0 && y >= 0 && x < f.width && y < f.height)
            inside.setPixelColor(x, y, Qt::white);
    }
    const size_t n = static_cast<size_t>(f.width * f.height);
    // Pixels outside the country keep -1, which PixelArea is never asked for and KeepPlacePixels
    // skips.
    std::vector<int> windGrid(n, -1), snowGrid(n, -1), lowGrid(n, -1);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            if (qGray(inside.pixel(x, y)) < 128)
                continue;
            // Distances are measured from the middle of the pixel, not from its corner.
            const double cx = x + 0.5, cy = y + 0.5;
            const MapPlace* best = nullptr;
            double bestDistance = 1e30;
            // Every place is tried for every pixel inside, so the time grows with both numbers.
            // The squared distance is enough for comparing, and at equal distance the place that
            // comes first in the list wins.
            for (const MapPlace& pl : places) {
                const double d = (pl.x - cx) * (pl.x - cx) + (pl.y - cy) * (pl.y - cy);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = &pl;
                }
            }
            const size_t i = static_cast<size_t>(y * f.width + x);
            // Wind zones count from 1 and the colour lists from 0: zone 3 becomes index 2. The
            // snow zone is taken over as it is, already an index from 0.
            windGrid[i] = best->zones.wind - 1;
            snowGrid[i] = best->leftOut ? noZone : best->zones.snow;
            // A place left out never counts as lowland, whatever its flag says; its wind zone
            // still applies.
            lowGrid[i] = best->leftOut ? 0 : best->zones.lowland;
        }
    // Both results are built anew, so nothing from an earlier content remains.
    wind = ZoneDef();
    snow = ZoneDef();
    for (int z = 0; z < 4; ++z)
        wind.layers.push_back({z, false, {}, PixelArea(windGrid, f.width, f.height, z)});
    // Runs up to and including noZone, so the pixels near places left out get a layer and a colour
    // of their own.
    for (int z = 0; z <= noZone; ++z)
        snow.layers.push_back({z, false, {}, PixelArea(snowGrid, f.width, f.height, z)});
    snow.lowland = PixelArea(lowGrid, f.width, f.height, 1);
    // The grids are kept beside the painted areas because KeepPlacePixels needs the zone of single
    // pixels after the border has been drawn over them.
    wind.grid = windGrid;
    snow.grid = snowGrid;
    snow.lowGrid = lowGrid;
    // The same pixel rule as for the inside picture above, so each pixel kept here has a value in
    // the grids.
    for (const MapPlace& pl : places) {
        const QPoint at(static_cast<int>(std::floor(pl.x)), static_cast<int>(std::floor(pl.y)));
        if (at.x() >= 0 && at.y() >= 0 && at.x() < f.width && at.y() < f.height) {
            wind.keep.push_back(at);
            snow.keep.push_back(at);
        }
    }
}

// The map picture: sea, neighbours, the zones, the lowland, the border, towns and legend.
QImage DrawMap(int nc, const MapSpec& spec, const ZoneDef& zones, const std::vector<Town>& towns,
               QPointF legendAt) {
    const mapframe::Frame& f = spec.frame;
    // The picture is built from back to front, and each step below may cover the ones before it.
    QImage img = Canvas(f, kSea);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Neighbours come before the country, so along a shared border the country's own area and its
    // heavier line lie on top.
    for (const char* code : spec.neighbours) {
        const QPainterPath n = PathOf(f, ReadCountry(nc, code));
        p.fillPath(n, kNeighbour);
        p.strokePath(n, QPen(kNeighbourLine, 0.8));
    }
    const QPainterPath country = PathOf(f, ReadCountry(nc, spec.country));
    // White ground for any part of the country that no zone layer covers.
    p.fillPath(country, Qt::white);
    PaintZones(p, spec, zones, country, false);
    if (HasLowland(zones)) {
        QPainterPath lowland = zones.lowland;
        for (const Ring& r : zones.marks)
            lowland.addPath(RingPath(f, r));
        // The clip cuts the lowland at the coast and must be gone again before border and towns
        // are drawn, which reach beyond the country.
        p.save();
        p.setClipPath(country);
        p.fillPath(lowland, QBrush(QColor(kLowland.red(), kLowland.green(), kLowland.blue(), 150),
                                   Qt::BDiagPattern));
        p.strokePath(lowland, QPen(kLowland, 1.6, Qt::DashLine));
        p.restore();
    }
    // Drawn after zones and hatching, whose lines would otherwise run over it.
    p.strokePath(country, QPen(kBorder, 1.4));
    DrawTowns(p, f, towns);
    // The ice map's legend is drawn by the program, in its language (legendAt off the picture).
    if (legendAt.x() >= 0)
        DrawLegend(p, spec, HasLowland(zones), legendAt);
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(Qt::NoBrush);
    // The half pixel puts the one-pixel line on the middle of the outermost pixels; on whole
    // coordinates antialiasing would spread it over two rows.
    p.drawRect(QRectF(0.5, 0.5, f.width - 1, f.height - 1));
    return img;
}

// A mask: white outside, the zone colours inside, the border one black pixel wide.
QImage DrawMask(int nc, const MapSpec& spec, const ZoneDef& zones) {
    QImage img = Canvas(spec.frame, Qt::white);
    QPainter p(&img);
    const QPainterPath country = PathOf(spec.frame, ReadCountry(nc, spec.country));
    PaintZones(p, spec, zones, country, true);
    p.strokePath(country, QPen(Qt::black, 1));
    // Painting has to be finished before pixels are set directly: the places' pixels must be
    // written over the black border, not under it.
    p.end();
    KeepPlacePixels(img, zones, zones.grid, [&](int z) { return spec.mask[z]; });
    return img;
}

// White means no lowland, red lowland, black the border. It uses the frame of the snow map, so one
// position can be looked up in both snow masks.
QImage DrawLowlandMask(int nc, const MapSpec& spec, const ZoneDef& zones) {
    QImage img = Canvas(spec.frame, Qt::white);
    QPainter p(&img);
    const QPainterPath country = PathOf(spec.frame, ReadCountry(nc, spec.country));
    p.setClipPath(country);
    for (const Ring& r : zones.marks)
        p.fillPath(RingPath(spec.frame, r), QColor(252, 0, 7));
    // The area from places is filled without the clip, since it also holds the pixels of small
    // islands that lie just off the outline.
    p.setClipping(false);
    p.fillPath(zones.lowland, QColor(252, 0, 7));
    p.strokePath(country, QPen(Qt::black, 1));
    p.end();
    // A kept pixel also goes back to white where the place is not in the lowland, so black never
    // remains on a place that has a value.
    KeepPlacePixels(img, zones, zones.lowGrid,
                    [](int low) { return low ? QColor(252, 0, 7) : QColor(Qt::white); });
    return img;
}

// The map cursor: a cross-hair with an open centre, hot spot in the middle of 32 x 32.
QImage DrawCursor() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 16);
    // The same figure is drawn twice, wide in white and then narrow in dark, which leaves a light
    // edge that keeps the cursor visible on any background.
    for (const auto& [color, width] :
         {std::pair{QColor(255, 255, 255), 4.0}, std::pair{QColor(20, 20, 20), 1.6}}) {
        p.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 7, 7);
        // The circle reaches from 9 to 23. Each arm starts near the edge, crosses the circle and
        // stops 5 pixels before the centre at 16, so the point aimed at stays free except for the
        // small red dot.
        p.drawLine(QPointF(16, 1), QPointF(16, 11));
        p.drawLine(QPointF(16, 21), QPointF(16, 31));
        p.drawLine(QPointF(1, 16), QPointF(11, 16));
        p.drawLine(QPointF(21, 16), QPointF(31, 16));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20));
    p.drawEllipse(c, 1.6, 1.6);
    return img;
}

} // namespace

// Returns 2 for a wrong call, 1 if an input or output fails and 0 if every picture was written.
int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: zonemaps <dcw-gmt.nc> <zonemaps.txt> <places.txt> "
                             "<districts.txt> <folder>\n");
        return 2;
    }
    std::vector<datatools::Place> places;
    datatools::DistrictTable districts;
    if (!datatools::LoadPlacesAndDistricts(argv[3], argv[4], places, districts))
        return 1;
    // Must be set before the application object is created, because Qt picks its platform then.
    // The offscreen platform lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The first installed family of the list is used, so the lettering can differ between
    // machines.
    for (const char* name : {"Liberation Sans", "Arial", "DejaVu Sans"})
        if (QFontDatabase::families().contains(QString::fromLatin1(name))) {
            g_family = QString::fromLatin1(name);
            break;
        }
    int nc = 0;
    if (nc_open(argv[1], NC_NOWRITE, &nc) != NC_NOERR) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    const auto zones = ReadZones(argv[2]);
    const QString dir = QString::fromLocal8Bit(argv[5]);
    // Creates the folder and any missing parents; a failure shows up later when the pictures are
    // saved.
    QDir().mkpath(dir);

    // The number is the side of the label as in Town; it keeps names clear of the border and of
    // each other. Names must match the place list exactly.
    const std::map<QString, int> shownDE = {
        {QStringLiteral("Kiel"), 1},
        {QStringLiteral("Hamburg"), 1},
        {QStringLiteral("Bremen"), -1},
        {QStringLiteral("Rostock"), 1},
        {QStringLiteral("Berlin"), 1},
        {QStringLiteral("Hannover"), 1},
        {QStringLiteral("Magdeburg"), 1},
        {QStringLiteral("Münster"), -1},
        {QStringLiteral("Dortmund"), 1},
        {QStringLiteral("Köln"), -1},
        {QStringLiteral("Kassel"), 1},
        {QStringLiteral("Leipzig"), 1},
        {QStringLiteral("Dresden"), -2},
        {QStringLiteral("Erfurt"), 1},
        {QStringLiteral("Frankfurt am Main"), 1},
        {QStringLiteral("Nürnberg"), 1},
        {QStringLiteral("Saarbrücken"), -2},
        {QStringLiteral("Stuttgart"), 1},
        {QStringLiteral("Regensburg"), 1},
        {QStringLiteral("München"), 1},
        {QStringLiteral("Freiburg"), -1},
        {QStringLiteral("Schwerin"), -2},
        {QStringLiteral("Cottbus"), 1},
        {QStringLiteral("Würzburg"), -1},
        {QStringLiteral("Emden"), -2},
        {QStringLiteral("Flensburg"), 1},
        {QStringLiteral("Augsburg"), -1},
        {QStringLiteral("Koblenz"), -1},
    };
    const std::vector<Town> townsDE = ReadTowns(places, shownDE);
    // These towns carry their own coordinates, latitude first, and are not looked up in the place
    // list.
    const std::vector<Town> townsNL = {
        {QStringLiteral("Amsterdam"), 52.37403, 4.88969, 1},
        {QStringLiteral("Rotterdam"), 51.9225, 4.47917, -2},
        {QStringLiteral("Den Haag"), 52.07667, 4.29861, -1},
        {QStringLiteral("Utrecht"), 52.09083, 5.12222, 1},
        {QStringLiteral("Eindhoven"), 51.44083, 5.47778, 1},
        {QStringLiteral("Groningen"), 53.21917, 6.56667, 1},
        {QStringLiteral("Leeuwarden"), 53.20271, 5.80973, -2},
        {QStringLiteral("Zwolle"), 52.5125, 6.09444, 1},
        {QStringLiteral("Arnhem"), 51.98, 5.91111, 1},
        {QStringLiteral("Maastricht"), 50.84833, 5.68889, 1},
        {QStringLiteral("Middelburg"), 51.5, 3.61389, -2},
        {QStringLiteral("Den Helder"), 52.95988, 4.75933, 1},
        {QStringLiteral("Enschede"), 52.21833, 6.89583, -2},
        {QStringLiteral("Breda"), 51.58656, 4.77596, -2},
        {QStringLiteral("Lelystad"), 52.50833, 5.475, 1},
        {QStringLiteral("Alkmaar"), 52.63167, 4.74861, -1},
        {QStringLiteral("Assen"), 52.99667, 6.5625, 1},
    };

    // Codes as the chart uses them: ReadCountry adds "_lon" and "_lat", so "NL" reads NL_lon and
    // NL_lat.
    const std::vector<const char*> aroundDE = {"NL", "BE", "LU", "FR", "CH", "LI", "AT", "IT",
                                               "SI", "HU", "SK", "CZ", "PL", "DK", "SE"};
    const std::vector<const char*> aroundNL = {"BE", "DE", "LU", "FR", "GB"};
    // First the colours of the map, then those of the mask. Index 0 is WZ 1, matching the wind
    // index that ZonesFromPlaces has already lowered by one.
    const MapSpec windDE{
        "wind_de",
        "DE",
        mapframe::kGermany,
        aroundDE,
        {QColor(205, 232, 180), QColor(238, 238, 160), QColor(250, 206, 140),
         QColor(240, 150, 136)},
        {QColor(1, 128, 1), QColor(170, 212, 1), QColor(255, 170, 1), QColor(255, 1, 1)},
        {QStringLiteral("WZ 1"), QStringLiteral("WZ 2"), QStringLiteral("WZ 3"),
         QStringLiteral("WZ 4")},
        QStringLiteral("Windzonen")};
    // The colours run the other way round than on the German map: here WZ 1 is the red one.
    const MapSpec windNL{"wind_nl",
                         "NL",
                         mapframe::kNetherlands,
                         aroundNL,
                         {QColor(240, 150, 136), QColor(250, 206, 140), QColor(222, 236, 168)},
                         {QColor(255, 0, 0), QColor(255, 170, 1), QColor(170, 212, 1)},
                         {QStringLiteral("WZ 1"), QStringLiteral("WZ 2"), QStringLiteral("WZ 3")},
                         QStringLiteral("Windzonen")};
    // Six entries for the indexes 0 to 5. The last is the layer for places left out, and its
    // position must agree with the noZone argument given to ZonesFromPlaces.
    const MapSpec snow{"snow",
                       "DE",
                       mapframe::kGermany,
                       aroundDE,
                       {QColor(232, 241, 251), QColor(204, 222, 242), QColor(170, 198, 232),
                        QColor(134, 170, 218), QColor(96, 136, 196), QColor(62, 72, 104)},
                       {QColor(166, 202, 240), QColor(64, 128, 192), QColor(0, 128, 192),
                        QColor(0, 96, 192), QColor(0, 64, 128), kNoZoneMask},
                       {QStringLiteral("Zone 1"), QStringLiteral("Zone 1a"),
                        QStringLiteral("Zone 2"), QStringLiteral("Zone 2a"),
                        QStringLiteral("Zone 3"), QStringLiteral("3a, über 3")},
                       QStringLiteral("Schneelastzonen")};
    const MapSpec ice{"ice",
                      "DE",
                      mapframe::kGermany,
                      aroundDE,
                      {QColor(238, 246, 246), QColor(206, 226, 228), QColor(172, 202, 205),
                       QColor(134, 166, 170)},
                      {QColor(186, 228, 230), QColor(165, 202, 204), QColor(145, 177, 179),
                       QColor(123, 150, 152)},
                      {QStringLiteral("Eiszone 1"), QStringLiteral("Eiszone 2"),
                       QStringLiteral("Eiszone 3"), QStringLiteral("Eiszone 4")},
                      QStringLiteral("Eislastzonen")};

    // The German zones from the place list.
    std::vector<MapPlace> mapPlaces;
    for (const datatools::Place& pl : places) {
        MapPlace m{};
        // A place without a district stops the run before any picture is written, as its
        // surroundings could not be given a zone.
        if (!districts.Find(pl.key, pl.name, m.zones, m.leftOut)) {
            std::fprintf(stderr, "%s: no district %s\n", pl.name.c_str(), pl.key.c_str());
            return 1;
        }
        mapframe::ToPicture(mapframe::kGermany, pl.lat, pl.lon, m.x, m.y);
        mapPlaces.push_back(m);
    }
    ZoneDef windZones, snowZones;
    // The 5 is the index of "3a, über 3" and kNoZoneMask in the snow lists. If a snow zone is
    // added before them, this number has to move too.
    ZonesFromPlaces(mapframe::kGermany, PathOf(mapframe::kGermany, ReadCountry(nc, "DE")),
                    mapPlaces, 5, windZones, snowZones);

    // With &= the right side always runs, so one failed picture does not keep the others from
    // being written, yet the result stays false.
    bool ok = true;
    const QPointF legendDE(12, 12), legendNL(12, 12);
    ok &= Save(DrawMap(nc, windDE, windZones, townsDE, legendDE), dir, 248, "wind_de_map");
    ok &= Save(DrawMask(nc, windDE, windZones), dir, 249, "wind_de_mask");
    // The text file must contain maps named "wind_nl" and "ice"; at() throws for a name that is
    // not there.
    ok &=
        Save(DrawMap(nc, windNL, zones.at("wind_nl"), townsNL, legendNL), dir, 346, "wind_nl_map");
    ok &= Save(DrawMask(nc, windNL, zones.at("wind_nl")), dir, 348, "wind_nl_mask");
    ok &= Save(DrawMap(nc, snow, snowZones, townsDE, legendDE), dir, 272, "snow_map");
    ok &= Save(DrawMask(nc, snow, snowZones), dir, 273, "snow_mask");
    ok &= Save(DrawLowlandMask(nc, snow, snowZones), dir, 313, "snow_lowland_mask");
    ok &= Save(DrawMap(nc, ice, zones.at("ice"), townsDE, QPointF(-1, -1)), dir, 317, "ice_map");
    ok &= Save(DrawMask(nc, ice, zones.at("ice")), dir, 318, "ice_mask");
    const QString cursor = dir + QStringLiteral("/250_map_cursor.png");
    // Saved directly and not through Save, whose 24-bit conversion would lose the transparent
    // background.
    ok &= DrawCursor().save(cursor, "PNG");
    nc_close(nc);
    return ok ? 0 : 1;
}
