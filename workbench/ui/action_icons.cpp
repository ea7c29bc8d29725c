/*
 * Paints the action icons from vector shapes instead of loading image files. ActionIcon asks
 * Render for a normal and a disabled pixmap at four sizes; Render scales the painter so that Draw
 * can work in 32 x 32 units whatever the size, and Draw builds each picture from the small helpers
 * and its own shapes. They all share one painter and none restores its pen, brush or font, so a
 * shape takes whatever was set last and later shapes cover earlier ones.
 */
#include "workbench/ui/action_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace tessaro {

namespace {

// Every icon is drawn on a 32 x 32 design grid and scaled.
void Page(QPainter& p, const QColor& fill = Qt::white) {
    QPainterPath path;
    path.moveTo(7, 3);
    path.lineTo(20, 3);
    path.lineTo(26, 9);
    path.lineTo(26, 29);
    path.lineTo(7, 29);
    path.closeSubpath();
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.2));
    p.setBrush(fill);
    p.drawPath(path);
    // The turned-down corner goes on after the sheet and keeps the sheet's pen. Its long edge,
    // from (20, 3) to (26, 9), lies on the slanted edge of the page outline.
    p.setBrush(QColor(0xDD, 0xDD, 0xDD));
    p.drawPolygon(QPolygonF({QPointF(20, 3), QPointF(20, 9), QPointF(26, 9)}));
}

void TextLines(QPainter& p, int top, int count) {
    p.setPen(QPen(QColor(0x70, 0x90, 0xB0), 1.4));
    // Lines are 4 units apart: top 12 with count 4 puts them at y = 12, 16, 20 and 24. The caller
    // must keep the last one inside the sheet, as nothing clips it.
    for (int i = 0; i < count; ++i) p.drawLine(QPointF(10, top + 4 * i), QPointF(23, top + 4 * i));
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, qreal width = 3.0) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // The two barbs lie 6.5 units back from the tip, turned 0.5 radian to either side of the
    // shaft. For the arrow from (16, 2) to (16, 13) the angle is a quarter turn, which puts them
    // near (12.9, 7.3) and (19.1, 7.3). Equal end points give angle 0, a head pointing right.
    const qreal ang = std::atan2(to.y() - from.y(), to.x() - from.x());
    const qreal head = 6.5;
    QPolygonF tip;
    tip << to << to - QPointF(head * std::cos(ang - 0.5), head * std::sin(ang - 0.5))
        << to - QPointF(head * std::cos(ang + 0.5), head * std::sin(ang + 0.5));
    // A thin pen for the head, since the shaft's wide one would swell its outline. This pen and
    // the brush in the arrow's colour stay set for the caller.
    p.setPen(QPen(c, 1.0));
    p.setBrush(c);
    p.drawPolygon(tip);
}

void Folder(QPainter& p) {
    p.setPen(QPen(QColor(0x8A, 0x6A, 0x10), 1.2));
    p.setBrush(QColor(0xF2, 0xC8, 0x4B));
    QPainterPath back;
    back.moveTo(2, 8);
    back.lineTo(11, 8);
    back.lineTo(14, 11);
    back.lineTo(28, 11);
    back.lineTo(28, 27);
    back.lineTo(2, 27);
    back.closeSubpath();
    p.drawPath(back);
    // The lighter front is painted over the back in the same outline, leaving the tab and the
    // upper rim of the back in sight.
    p.setBrush(QColor(0xFB, 0xDD, 0x78));
    p.drawPolygon(QPolygonF({QPointF(2, 27), QPointF(6, 15), QPointF(31, 15), QPointF(28, 27)}));
}

void Disc(QPainter& p, const QColor& c, const QString& glyph) {
    // The gradient starts at (12, 10) while the disc is centred on (16, 16), so the light seems to
    // fall from the upper left. Beyond radius 18 the gradient goes on in the plain colour.
    QRadialGradient g(QPointF(12, 10), 18);
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c);
    p.setPen(QPen(c.darker(150), 1.2));
    p.setBrush(g);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    // A pixel size counts in the painter's units and so scales with the icon; a point size would
    // also depend on the resolution of the device.
    f.setPixelSize(19);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, glyph);
}

void Badge(QPainter& p, const QString& text, const QColor& c) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(QPen(c.darker(140), 1));
    p.setBrush(c);
    // The badge takes the lower right, x 14 to 31 and y 18 to 30, and must come after the picture
    // it marks or it would be covered.
    p.drawRoundedRect(QRectF(14, 18, 17, 12), 2, 2);
    p.setPen(Qt::white);
    p.drawText(QRectF(14, 18, 17, 12), Qt::AlignCenter, text);
}

void Draw(QPainter& p, ActionIconKind kind) {
    const QColor green(0x1E, 0x8C, 0x2E);
    const QColor blue(0x1F, 0x5F, 0xB4);
    const QColor red(0xC0, 0x20, 0x20);
    // There is no default branch: a kind without a case draws nothing, and its icon comes out
    // fully transparent.
    switch (kind) {
        case ActionIconKind::New: {
            Page(p);
            p.setPen(QPen(green, 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(22, 18), QPointF(22, 28));
            p.drawLine(QPointF(17, 23), QPointF(27, 23));
            break;
        }
        case ActionIconKind::Open:
            Folder(p);
            Arrow(p, QPointF(16, 2), QPointF(16, 13), green);
            break;
        case ActionIconKind::OpenLidra:
            Folder(p);
            Badge(p, QStringLiteral("L2"), blue);
            break;
        case ActionIconKind::ToAscii:
            Page(p);
            TextLines(p, 12, 4);
            Arrow(p, QPointF(14, 22), QPointF(30, 22), green);
            break;
        case ActionIconKind::Print: {
            p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.2));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 3, 14, 10));
            p.setBrush(QColor(0x9A, 0xA4, 0xAE));
            p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 19, 14, 10));
            // The lines fall at y = 22 and 26, inside the output sheet that spans 19 to 29.
            // TextLines leaves its own pen behind, so the lamp below has to switch the pen off to
            // get no outline.
            TextLines(p, 22, 2);
            p.setBrush(green);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(24, 15, 3, 3));
            break;
        }
        case ActionIconKind::Exit: {
            p.setPen(QPen(QColor(0x5A, 0x3A, 0x1A), 1.2));
            p.setBrush(QColor(0xB0, 0x7A, 0x45));
            p.drawRect(QRectF(5, 3, 14, 26));
            p.setBrush(QColor(0xF0, 0xD0, 0x40));
            p.drawEllipse(QRectF(15, 15, 2.5, 2.5));
            Arrow(p, QPointF(14, 16), QPointF(30, 16), red);
            break;
        }
        case ActionIconKind::SelSyst: {
            // Two sets of axes: the initial and the final system.
            p.setPen(QPen(blue, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 28), QPointF(4, 6));
            p.drawLine(QPointF(4, 28), QPointF(26, 28));
            p.setPen(QPen(red, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(10, 22), QPointF(26, 6));
            p.drawLine(QPointF(10, 22), QPointF(29, 25));
            p.setBrush(QColor(0xFF, 0xD0, 0x40));
            p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
            p.drawEllipse(QRectF(13, 11, 7, 7));
            break;
        }
        case ActionIconKind::Convert: {
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setBold(true);
            f.setPixelSize(12);
            p.setFont(f);
            p.setPen(blue);
            p.drawText(QRectF(0, 1, 14, 14), Qt::AlignCenter, QStringLiteral("A"));
            p.setPen(green);
            p.drawText(QRectF(18, 17, 14, 14), Qt::AlignCenter, QStringLiteral("B"));
            Arrow(p, QPointF(8, 17), QPointF(8, 27), QColor(0xE0, 0x70, 0x10), 2.6);
            p.drawLine(QPointF(8, 27), QPointF(8, 27));
            Arrow(p, QPointF(4, 24), QPointF(17, 24), QColor(0xE0, 0x70, 0x10), 2.6);
            Arrow(p, QPointF(15, 8), QPointF(27, 8), QColor(0xE0, 0x70, 0x10), 2.6);
            Arrow(p, QPointF(24, 5), QPointF(24, 15), QColor(0xE0, 0x70, 0x10), 2.6);
            break;
        }
        case ActionIconKind::Antis: {
            // Out and back: the result converted back to where it started.
            p.setPen(QPen(blue, 3.0, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // Angles are in sixteenths of a degree, counted from three o'clock, and a negative
            // span runs clockwise. Starting at 90 degrees and sweeping 180 gives the right half of
            // the circle, from (17, 5) down to (17, 23), the points where the straight line and
            // the arrow join on.
            p.drawArc(QRectF(8, 5, 18, 18), 90 * 16, -180 * 16);
            p.drawLine(QPointF(17, 5), QPointF(6, 5));
            Arrow(p, QPointF(17, 23), QPointF(4, 23), blue);
            p.setPen(QPen(green, 2.0));
            p.setBrush(QColor(0xFF, 0xFF, 0xFF));
            p.drawEllipse(QRectF(2, 2, 6, 6));
            break;
        }
        case ActionIconKind::About:
            Disc(p, blue, QStringLiteral("i"));
            break;
        case ActionIconKind::Help:
            Disc(p, QColor(0x2E, 0x8B, 0x57), QStringLiteral("?"));
            break;
        case ActionIconKind::Table: {
            p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3, 5, 26, 22));
            p.setBrush(QColor(0x00, 0x80, 0x80));
            p.drawRect(QRectF(3, 5, 26, 6));
            p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.0));
            // The rows fall at y = 16, 21 and 26 and the columns at x = 11, 19 and 27. The column
            // lines start at 11, the lower edge of the heading band, so they do not cross it.
            for (int y = 16; y < 27; y += 5) p.drawLine(QPointF(3, y), QPointF(29, y));
            for (int x = 11; x < 29; x += 8) p.drawLine(QPointF(x, 11), QPointF(x, 27));
            break;
        }
        case ActionIconKind::Map: {
            // Sea, a coast and a red point.
            p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
            p.setBrush(QColor(0xDC, 0xEB, 0xF7));
            p.drawRect(QRectF(3, 5, 26, 22));
            QPainterPath land;
            land.moveTo(3, 5);
            land.lineTo(20, 5);
            // The coast runs from the top edge at x = 20 to the bottom edge at x = 12. The land
            // shares the frame's left side and covers the sea there, so the sea must be painted
            // first.
            land.cubicTo(14, 12, 22, 16, 12, 27);
            land.lineTo(3, 27);
            land.closeSubpath();
            p.setBrush(QColor(0xE8, 0xDC, 0xB5));
            p.drawPath(land);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xD8, 0x1B, 0x1B));
            p.drawEllipse(QPointF(23, 19), 3, 3);
            break;
        }
        case ActionIconKind::Settings: {
            QPainterPath gear;
            const QPointF c(16, 16);
            const int teeth = 8;
            // Sixteen steps of 22.5 degrees go round the wheel, even ones at radius 14 for a tooth
            // and odd ones at 10.5 for a gap. Step 0 runs from (30, 16) to about (28.9, 21.4);
            // step 1 begins at the same angle but near (25.7, 20.0), and the line between the two
            // is the tooth's flank.
            for (int i = 0; i < teeth * 2; ++i) {
                const qreal a0 = (i * M_PI) / teeth;
                const qreal a1 = ((i + 1) * M_PI) / teeth;
                const qreal r = (i % 2 == 0) ? 14.0 : 10.5;
                const QPointF p0 = c + QPointF(r * std::cos(a0), r * std::sin(a0));
                const QPointF p1 = c + QPointF(r * std::cos(a1), r * std::sin(a1));
                if (i == 0) gear.moveTo(p0);
                else gear.lineTo(p0);
                gear.lineTo(p1);
            }
            gear.closeSubpath();
            // A second closed shape in the same path: under the path's default odd-even filling it
            // becomes a hole that shows the background, not a disc.
            gear.addEllipse(c, 4.5, 4.5);
            p.setPen(QPen(QColor(0x40, 0x40, 0x50), 1.2));
            p.setBrush(QColor(0x8C, 0x98, 0xA8));
            p.drawPath(gear);
            break;
        }
    }
}

QPixmap Render(ActionIconKind kind, int size, bool disabled) {
    QPixmap pm(size, size);
    // A new pixmap has undefined contents, so it must be cleared before anything is drawn on it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Pen widths scale along with the shapes: at size 48 the factor is 1.5 and a 1.2 pen becomes
    // 1.8 pixels, at size 16 it becomes 0.6.
    p.scale(size / 32.0, size / 32.0);
    Draw(p, kind);
    // Painting has to be finished before the pixmap is read back or replaced below.
    p.end();
    if (disabled) {
        // This format stores colours not multiplied by alpha, so the grey is worked out from the
        // true colour and alpha can be halved on its own. It also gives the 32 bits per pixel that
        // the QRgb pointer relies on.
        QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const int gray = qGray(line[x]);
                // Grey is squeezed into 128 to 213: black gives 128 and white 128 + 85 = 213. With
                // alpha halved, 255 to 127, the icon looks faded on light and dark backgrounds,
                // and transparent pixels stay transparent.
                const int g = 128 + gray / 3;
                line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
            }
        }
        pm = QPixmap::fromImage(img);
    }
    return pm;
}

}  // namespace

// Supplying the disabled pixmaps keeps Qt from deriving its own from the normal ones. Each call
// paints all eight pixmaps again, and as pixmaps are involved the GUI application object must
// already exist.
QIcon ActionIcon(ActionIconKind kind) {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        icon.addPixmap(Render(kind, size, false), QIcon::Normal);
        icon.addPixmap(Render(kind, size, true), QIcon::Disabled);
    }
    return icon;
}

}  // namespace tessaro
