/*
 * Draws the map through a QPainter: sea and land, sheet blocks, the graticule, the job's points
 * and a scale bar, each layer over the one before. PaintMap sets the order and the clipping, and
 * without a backdrop it paints just the points on white. LandPath turns a coastline into a path
 * that does not depend on the view, so a caller can keep it and pass it in through the layers;
 * only the transform changes as the view moves. The other layers are computed in view pixels
 * through MapView::ToScreen.
 */
#include "workbench/ui/map_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaro {

namespace {

// A degree of longitude is shorter than one of latitude by the cosine of the latitude, so
// longitudes are multiplied by this; at 60 degrees it would be 0.5.
const double kXFactor = std::cos(MapView::kReferenceLatitude * std::numbers::pi / 180);

// The plane of LandPath to the view's pixels.
QTransform PlaneToScreen(const MapView& view) {
    // The pixel of latitude 0, longitude 0 is the plane's origin, and one plane unit is Scale()
    // pixels. This has to agree with ToScreen, or the coast would shift against the points.
    const ScreenPoint o = view.ToScreen({0, 0});
    return QTransform(view.Scale(), 0, 0, view.Scale(), o.x, o.y);
}

QRectF BlockRect(const MapView& view, SheetOrigin origin) {
    const GeoBox b = BlockBox(origin);
    const ScreenPoint nw = view.ToScreen({b.north, b.west}), se = view.ToScreen({b.south, b.east});
    return QRectF(QPointF(nw.x, nw.y), QPointF(se.x, se.y));
}

void PaintBlocks(QPainter& p, const MapView& view, const MapLayers& layers) {
    const GeoBox visible = view.Visible();
    if (layers.job) {
        for (SheetOrigin o : layers.job->sheetBlocks) {
            p.fillRect(BlockRect(view, o), QColor(255, 224, 102, 110));
        }
    }
    // The grid only where its lines stay apart.
    if (0.5 * view.Scale() * kXFactor >= 8) {
        // Reached when half a degree of longitude spans 8 pixels or more, that is from 16 pixels
        // per degree. A pen of width 0 is cosmetic: one device pixel under any transform.
        p.setPen(QPen(QColor(120, 120, 120, 110), 0));
        const std::vector<SheetOrigin> blocks = BlocksIn(visible);
        for (SheetOrigin o : blocks) p.drawRect(BlockRect(view, o));
    }
    if (layers.job) {
        p.setPen(QPen(QColor(200, 150, 0), 1.5));
        for (SheetOrigin o : layers.job->sheetBlocks) p.drawRect(BlockRect(view, o));
    }
    if (layers.hoveredBlock) {
        p.setPen(QPen(QColor(240, 120, 0), 2));
        p.drawRect(BlockRect(view, *layers.hoveredBlock));
    }
}

// Text sizes in the view's pixels, not in points: a printer's painter scales
// the view onto the page, and points would be scaled a second time.
void SetTextSize(QPainter& p, int pixels) {
    QFont f = p.font();
    f.setPixelSize(pixels);
    p.setFont(f);
}

void PaintGraticule(QPainter& p, const MapView& view) {
    const GeoBox v = view.Visible();
    const double step = GraticuleStep(view.Scale() * kXFactor);
    p.setPen(QPen(QColor(70, 90, 120, 90), 0, Qt::DashLine));
    SetTextSize(p, 10);
    const QFontMetricsF metrics(p.font());
    const double w = view.Width(), h = view.Height();
    // Starts at the first multiple of the step inside the view: from 37.3 with a step of 0.5,
    // ceil(74.6) is 75, so the first line is at 37.5. Lines are drawn before the labels so none
    // crosses a text.
    for (double lat = std::ceil(v.south / step) * step; lat <= v.north; lat += step) {
        const double y = view.ToScreen({lat, v.west}).y;
        p.drawLine(QPointF(0, y), QPointF(w, y));
    }
    for (double lon = std::ceil(v.west / step) * step; lon <= v.east; lon += step) {
        const double x = view.ToScreen({v.south, lon}).x;
        p.drawLine(QPointF(x, 0), QPointF(x, h));
    }
    p.setPen(QColor(40, 60, 90));
    // The longitudes along the top edge, the latitudes along the left one;
    // a label that would run off the edge goes to the line's other side.
    const double top = metrics.ascent() + 1;
    for (double lat = std::ceil(v.south / step) * step; lat <= v.north; lat += step) {
        const double y = view.ToScreen({lat, v.west}).y;
        double base = y - 2;
        // A label near the top would run into the row of longitudes, so it moves below its line;
        // one that then passes the bottom edge is left out.
        if (base - metrics.ascent() < top + metrics.descent()) base = y + metrics.ascent() + 2;
        if (base + metrics.descent() > h) continue;
        p.drawText(QPointF(3, base), QString::fromStdString(GraticuleLabel(lat)) + "N");
    }
    for (double lon = std::ceil(v.west / step) * step; lon <= v.east; lon += step) {
        const QString text = QString::fromStdString(GraticuleLabel(lon)) + "E";
        const double x = view.ToScreen({v.south, lon}).x;
        const double width = metrics.horizontalAdvance(text);
        double left = x + 2;
        // In a view 400 wide, a 30-pixel label for a line at 380 would end at 412, so it starts at
        // 348 instead. If that falls off the left edge it is dropped.
        if (left + width > w) left = x - 2 - width;
        if (left < 0) continue;
        p.drawText(QPointF(left, top), text);
    }
}

void PaintScaleBar(QPainter& p, const MapView& view) {
    const ScaleBar bar = ChooseScaleBar(view, 160);
    const QPointF at(12, view.Height() - 14.0);
    SetTextSize(p, 12);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(at, at + QPointF(bar.pixels, 0));
    p.drawLine(at, at + QPointF(0, -5));
    p.drawLine(at + QPointF(bar.pixels, 0), at + QPointF(bar.pixels, -5));
    p.drawText(at + QPointF(4, -4), QString::fromStdString(bar.label));
}

// Points in view as one batch each for the plain and the suspect ones.
void PaintPoints(QPainter& p, const MapView& view, const MapLayers& layers, std::size_t& inView) {
    const MapJob& job = *layers.job;
    const double w = view.Width(), h = view.Height();
    auto visible = [&](ScreenPoint s) { return s.x >= -4 && s.y >= -4 && s.x <= w + 4 && s.y <= h + 4; };

    // A point on a pixel that already has one of its colour adds nothing:
    // with many points in little room this keeps the batches small.
    const int stride = view.Width() + 10;
    // Visible points round to -4 up to the size plus 4; the offset of 5 makes that 1 to size plus
    // 9, within the 10 extra cells. For a width of 800 the columns used are 1 to 809 of 810.
    std::vector<unsigned char> taken(static_cast<std::size_t>(stride) * static_cast<std::size_t>(view.Height() + 10));
    // Call this only for points that passed visible(), or the index leaves the array. Each colour
    // is one bit (1 plain, 2 suspect, 4 final), so one pixel can hold all three.
    auto firstOnPixel = [&](ScreenPoint s, unsigned char colour) {
        const auto at = static_cast<std::size_t>(std::lround(s.y) + 5) * static_cast<std::size_t>(stride) +
                        static_cast<std::size_t>(std::lround(s.x) + 5);
        if (taken[at] & colour) return false;
        taken[at] |= colour;
        return true;
    };
    QPolygonF plain, suspect, selected, finals;
    for (const MapPoint& m : job.initial) {
        const ScreenPoint s = view.ToScreen(m.at);
        if (!visible(s)) continue;
        // Counts points that share a pixel too, since it later decides whether joins and labels
        // are drawn.
        ++inView;
        if (firstOnPixel(s, m.suspect ? 2 : 1)) (m.suspect ? suspect : plain).append(QPointF(s.x, s.y));
        const auto row = static_cast<std::size_t>(m.row);
        // A negative row becomes a huge unsigned number and fails the size test, so it counts as
        // not selected.
        if (row < layers.selected.size() && layers.selected[row]) selected.append(QPointF(s.x, s.y));
    }

    if (!job.finalPoints.empty()) {
        // Each final point joined to its initial point: the datum's shift.
        const bool joins = inView <= 2000;
        QPen line(QColor(46, 139, 58, 160), 1);
        // Walks both lists once, which needs both in ascending row order. For final rows 2 and 5
        // against initial rows 1, 2, 3, 5, j stops at index 1 and then at index 3.
        for (std::size_t i = 0, j = 0; i < job.finalPoints.size(); ++i) {
            const MapPoint& f = job.finalPoints[i];
            const ScreenPoint s = view.ToScreen(f.at);
            if (!visible(s)) continue;
            if (firstOnPixel(s, 4)) finals.append(QPointF(s.x, s.y));
            if (!joins) continue;
            while (j < job.initial.size() && job.initial[j].row < f.row) ++j;
            if (j < job.initial.size() && job.initial[j].row == f.row) {
                // The initial point may lie outside the view; PaintMap's clip cuts the line at the
                // edge.
                const ScreenPoint a = view.ToScreen(job.initial[j].at);
                p.setPen(line);
                p.drawLine(QPointF(a.x, a.y), QPointF(s.x, s.y));
            }
        }
        // Drawn after the joins and before the initial points; suspects follow, larger and round,
        // so they stay visible on top.
        p.setPen(QPen(QColor(kFinalColour), 5, Qt::SolidLine, Qt::SquareCap));
        p.drawPoints(finals);
    }
    p.setPen(QPen(QColor(kPointColour), 5, Qt::SolidLine, Qt::SquareCap));
    p.drawPoints(plain);
    p.setPen(QPen(QColor(kSuspectColour), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPoints(suspect);
    if (!selected.isEmpty()) {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::NoBrush);
        for (const QPointF& s : selected) p.drawEllipse(s, 6, 6);
    }

    if (layers.label && inView <= layers.labelLimit) {
        SetTextSize(p, 11);
        for (const MapPoint& m : job.initial) {
            const ScreenPoint s = view.ToScreen(m.at);
            if (!visible(s)) continue;
            p.setPen(m.suspect ? QColor(kSuspectColour) : QColor(20, 30, 60));
            p.drawText(QPointF(s.x + 6, s.y - 4), layers.label(m.row));
        }
    }
}

}  // namespace

QPainterPath LandPath(const Coastline& coast) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const CoastPolygon& poly : coast.polygons)
        for (const auto& ring : poly.rings) {
            QPolygonF r;
            r.reserve(static_cast<qsizetype>(ring.size()));
            // Latitude is negated because y grows downwards on the screen. With the odd-even rule
            // a ring inside another becomes a hole, whichever way it runs.
            for (GeoPoint g : ring) r.append(QPointF(g.lon * kXFactor, -g.lat));
            path.addPolygon(r);
            path.closeSubpath();
        }
    return path;
}

void PaintMap(QPainter& p, const MapView& view, const MapLayers& layers) {
    p.save();
    const QRectF all(0, 0, view.Width(), view.Height());
    p.setClipRect(all);
    p.fillRect(all, layers.backdrop ? QColor(kSeaColour) : QColor(Qt::white));
    if (layers.backdrop) {
        if (layers.land) {
            // Keeps the land's brush, transform and antialiasing from leaking out: with the brush
            // still set, the block outlines would be filled with the land colour.
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            // Combined with the painter's transform instead of replacing it, so a scaling onto a
            // printed page stays in force.
            p.setTransform(PlaneToScreen(view), true);
            p.setPen(QPen(QColor(120, 135, 110), 0));
            p.setBrush(QColor(kLandColour));
            p.drawPath(*layers.land);
            p.restore();
        }
        PaintBlocks(p, view, layers);
        PaintGraticule(p, view);
    }
    std::size_t inView = 0;
    if (layers.job) PaintPoints(p, view, layers, inView);
    if (layers.backdrop) PaintScaleBar(p, view);
    p.restore();
}

}  // namespace tessaro
