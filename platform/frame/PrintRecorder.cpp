/*
 * Prints page 1 of a view into a list of drawing calls. RecordPrintedPage runs the view's print
 * steps with a painter on a RecordingSheet, whose metrics describe an A4 page at the wanted
 * resolution. The sheet's RecordingEngine receives what the painter draws and appends texts, lines
 * and pictures in drawing order, while polygons and paths are dropped.
 */
#include "platform/frame/PrintRecorder.h"

#include "platform/frame/Document.h"
#include "platform/ui/DC.h"
#include "platform/ui/QtSupport.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

using namespace kvui;

namespace {

// Records what the painter draws, transformed to device coordinates.
class RecordingEngine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating any, so coordinates arrive untransformed
    // and the draw methods map them.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing is cached here; the draw methods read transform and pen from the painter at the time
    // of each call.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    // The point is the left end of the baseline. Only that point is transformed; the box size
    // comes from the font metrics. With a baseline at 100, ascent 20.4 and descent 5.2, top is 80
    // and bottom 105.
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QTransform t = painter()->transform();
        const QPointF base = t.map(p);
        const QFont font = item.font();
        // Passing the device measures the font at the sheet's resolution instead of the screen's.
        QFontMetricsF fm(font, paintDevice());
        const QString text = item.text();
        RecordedDrawing d{RecordedDrawing::text, FromQ(text), CRect(), 0, 0, CString(), 0, CRect()};
        const int top = int(std::lround(base.y() - fm.ascent()));
        const int bottom = int(std::lround(base.y() + fm.descent()));
        // Device x after the first given number of characters, measured as the advance of that
        // prefix.
        auto x = [&](int chars) {
            return int(std::lround(base.x() + fm.horizontalAdvance(text.left(chars))));
        };
        d.rect = CRect(int(std::lround(base.x())), top, x(int(text.size())), bottom);
        // Narrows to the part without outer blanks: for " ab " first is 1 and last is 3. A text of
        // blanks ends with first equal to last, and inked stays empty.
        qsizetype first = 0, last = text.size();
        while (first < last && text[first].isSpace())
            ++first;
        while (last > first && text[last - 1].isSpace())
            --last;
        if (first < last)
            d.inked = CRect(x(int(first)), top, x(int(last)), bottom);
        // Qt reports -1 here for a font that was set in points.
        d.fontPixels = font.pixelSize();
        d.fontWeight = font.weight();
        d.fontFace = FromQ(font.family());
        const QColor c = painter()->pen().color();
        d.color = RGB(c.red(), c.green(), c.blue());
        d.fontStretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
        calls.push_back(d);
    }
    void drawLines(const QLineF* lines, int count) override {
        const QTransform t = painter()->transform();
        for (int i = 0; i < count; ++i) {
            const QLineF l = t.map(lines[i]);
            // The rectangle holds the two end points as drawn and is not normalized, so left may
            // exceed right.
            calls.push_back({RecordedDrawing::line, CString(),
                             CRect(int(std::lround(l.x1())), int(std::lround(l.y1())),
                                   int(std::lround(l.x2())), int(std::lround(l.y2()))),
                             0, 0, CString(), 0, CRect()});
        }
    }
    void drawLines(const QLine* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            const QLineF l(lines[i]);
            drawLines(&l, 1);
        }
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Picture(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&,
                   Qt::ImageConversionFlags) override {
        Picture(r);
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}

    std::vector<RecordedDrawing> calls;

private:
    void Picture(const QRectF& r) {
        // Under a rotation this is the bounding box of the turned picture.
        const QRect m = painter()->transform().mapRect(r).toRect();
        calls.push_back(
            {RecordedDrawing::picture, CString(), FromQRect(m), 0, 0, CString(), 0, CRect()});
    }
};

// An A4 sheet at a resolution; drawing goes to the recording engine.
class RecordingSheet : public QPaintDevice {
public:
    explicit RecordingSheet(int dpi) : m_dpi(dpi) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    RecordingEngine& Engine() { return m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            // At 300 dpi the sheet is 2480 wide and 3508 high.
            return int(std::lround(210.0 / 25.4 * m_dpi));
        case PdmHeight:
            return int(std::lround(297.0 / 25.4 * m_dpi));
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    int m_dpi;
    // Mutable because paintEngine is const but must hand out a pointer that can be drawn through.
    mutable RecordingEngine m_engine;
};

} // namespace

std::vector<RecordedDrawing> RecordPrintedPage(CView* view, int dpi, CRect* rectAfter) {
    // Declared before the painter, so the sheet outlives it on every return.
    RecordingSheet sheet(dpi);
    QPainter painter;
    // This early return leaves *rectAfter untouched.
    if (!view || !painter.begin(&sheet))
        return {};
    CPrintInfo info;
    info.SetMinPage(1);
    info.SetMaxPage(1);
    CDC dc;
    BeginPainterDC(dc, &painter, true);
    view->OnBeginPrinting(&dc, &info);
    info.m_nCurPage = 1;
    view->OnPrepareDC(&dc, &info);
    // Set after OnPrepareDC and just before OnPrint, so printing starts from the full sheet; what
    // the view leaves in it is reported at the end.
    info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    view->OnPrint(&dc, &info);
    view->OnEndPrinting(&dc, &info);
    // The DC works on this painter, so it is released before painting ends.
    dc.DeleteDC();
    painter.end();
    if (rectAfter)
        *rectAfter = info.m_rectDraw;
    return sheet.Engine().calls;
}
