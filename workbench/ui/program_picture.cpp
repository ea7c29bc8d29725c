/*
 * Paints the picture in layers from back to front: sea, land, graticule, survey triangle, texts
 * and frame. Positions and font sizes are fractions of the rectangle, so the layout follows its
 * size, while pen widths, the corner dots and the text shadow stay fixed in pixels. Later steps
 * rely on the pen and brush left by earlier ones, so the order matters beyond what covers what.
 */
#include "workbench/ui/program_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

namespace tessaro {

void DrawProgramPicture(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Replaces the clip the caller had set; the restore at the end brings it back together with
    // pen, brush and font.
    p.setClipRect(r);

    // Sea.
    QLinearGradient sea(r.topLeft(), r.bottomRight());
    sea.setColorAt(0.0, QColor(0x1F, 0x4E, 0x79));
    sea.setColorAt(1.0, QColor(0x5B, 0x9B, 0xD5));
    p.fillRect(r, sea);

    // Land: a stylised stretch of coast with a peninsula and two islands.
    const qreal w = r.width();
    const qreal h = r.height();
    // Turns fractions into painter coordinates: with left 10 and width 200, fx 0.50 gives x = 110.
    auto at = [&](qreal fx, qreal fy) { return QPointF(r.left() + fx * w, r.top() + fy * h); };
    QPainterPath land;
    land.moveTo(at(0.00, 0.00));
    land.lineTo(at(0.55, 0.00));
    land.cubicTo(at(0.50, 0.18), at(0.60, 0.22), at(0.52, 0.36));
    land.cubicTo(at(0.45, 0.48), at(0.56, 0.58), at(0.47, 0.72));
    land.cubicTo(at(0.42, 0.80), at(0.36, 0.62), at(0.32, 0.78));
    land.cubicTo(at(0.28, 0.92), at(0.20, 0.70), at(0.14, 0.86));
    land.cubicTo(at(0.08, 1.00), at(0.04, 0.80), at(0.00, 0.90));
    // The coast runs from the top edge down to the left edge at 0.90; closing it draws the side
    // back up to the corner.
    land.closeSubpath();
    // The islands join the same path, whose default fill is odd-even: one moved over the mainland
    // would cut a hole in it.
    land.addEllipse(QRectF(at(0.55, 0.80), QSizeF(0.07 * w, 0.08 * h)));
    land.addEllipse(QRectF(at(0.68, 0.86), QSizeF(0.05 * w, 0.06 * h)));
    p.setPen(QPen(QColor(0x6B, 0x55, 0x2E), 1.2));
    p.setBrush(QColor(0xE8, 0xD9, 0xA8));
    p.drawPath(land);

    // The graticule of a map sheet.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.0, Qt::DashLine));
    // Five inner lines at sixths of the width, and below three at quarters of the height; the
    // edges are left to the frame.
    for (int i = 1; i < 6; ++i) {
        const qreal x = r.left() + i * w / 6.0;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    for (int i = 1; i < 4; ++i) {
        const qreal y = r.top() + i * h / 4.0;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }

    // A trig pillar with its triangle of sight lines.
    const QPointF a = at(0.20, 0.30), b = at(0.40, 0.52), c = at(0.12, 0.62);
    p.setPen(QPen(QColor(0xC0, 0x00, 0x00), 1.6));
    // Stays unfilled because the graticule set no brush. The white dots come afterwards to cover
    // its corners.
    p.drawPolygon(QPolygonF({a, b, c}));
    for (const QPointF& v : {a, b, c}) {
        p.setBrush(Qt::white);
        p.drawEllipse(v, 3.5, 3.5);
    }

    // Name and subtitle.
    QFont title(QStringLiteral("DejaVu Serif"));
    // Font sizes are cut to whole pixels: a height of 210 gives 54 here, then 19 and 15 for the
    // two lines below.
    title.setPixelSize(static_cast<int>(h * 0.26));
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    const QRectF textArea(at(0.50, 0.06), QSizeF(0.48 * w, 0.40 * h));
    // The shadow is the same text drawn first, two pixels down and right. All the text areas end
    // at 0.98 of the width, so the right-aligned lines share one edge.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(textArea.translated(2, 2), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Korvel"));
    p.setPen(Qt::white);
    p.drawText(textArea, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Korvel"));

    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(static_cast<int>(h * 0.095));
    sub.setBold(true);
    p.setFont(sub);
    p.drawText(QRectF(at(0.40, 0.44), QSizeF(0.58 * w, 0.16 * h)), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Μετατροπέας Συντεταγμένων"));
    sub.setBold(false);
    sub.setPixelSize(static_cast<int>(h * 0.075));
    p.setFont(sub);
    p.setPen(QColor(0xFF, 0xF2, 0xB0));
    p.drawText(QRectF(at(0.40, 0.60), QSizeF(0.58 * w, 0.14 * h)), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("UTM · BESSEL · HATT · Ε.Γ.Σ.Α."));

    p.setClipping(false);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::NoBrush);
    // Half a pixel inward puts the one-pixel line on pixel centres, so antialiasing does not smear
    // it over two.
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

}  // namespace tessaro
