#include "workbench/report/page_painter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace tessaro::report {
namespace {

constexpr double kFramePenMm = 0.2;
const QColor kHighlight(255, 236, 120);
constexpr double kSmallestScale = 0.4;

Qt::Alignment ToQt(Align align) {
    switch (align) {
        case Align::Left: return Qt::AlignLeft;
        case Align::Center: return Qt::AlignHCenter;
        case Align::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// A text wider than its cell is drawn smaller rather than cut: a clipped
// coordinate would print as a different number.
QFont FittingFont(QFont font, const QString& text, double width, QPaintDevice* device) {
    double widest = 0;
    const QFontMetricsF metrics(font, device);
    for (const QString& line : text.split(u'\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest > width && widest > 0) {
        const double scale = std::max(kSmallestScale, width / widest * 0.98);
        font.setPointSizeF(font.pointSizeF() * scale);
    }
    return font;
}

}  // namespace

QStringList DisplayLines(const QString& text) {
    QStringList lines = TextLines(text);
    for (QString& line : lines) line = line.trimmed();
    return lines;
}

QFont CellFont(const ReportTemplate& layout, const CellStyle& style) {
    QFont font(layout.fontFamily);
    font.setPointSizeF(style.size > 0 ? style.size : layout.fontSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    // Unhinted outlines scale alike on screen, paper and PDF, so a line that
    // fits in the preview fits on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void PaintPage(QPainter& painter, const PreparedReport& report, int page, const PaintOptions& options) {
    if (page < 0 || page >= report.PageCount()) return;
    const ReportTemplate& t = *report.layout;
    const double dpm = painter.device()->logicalDpiX() / 25.4;
    const double dpmY = painter.device()->logicalDpiY() / 25.4;
    auto toDevice = [&](double x, double y, double w, double h) {
        return QRectF(x * dpm, y * dpmY, w * dpm, h * dpmY);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QPen framePen(Qt::black, kFramePenMm * dpm);

    for (const PlacedRow& placed : report.pages[static_cast<std::size_t>(page)].rows) {
        const PreparedRow& row = report.rows[placed.row];
        const RowTemplate& tpl = *row.row;
        if (tpl.kind == RowTemplate::Kind::Space) continue;
        if (tpl.kind == RowTemplate::Kind::Rule) {
            const double y = (placed.top + row.height / 2) * dpmY;
            painter.setPen(QPen(Qt::black, tpl.thickness * dpm));
            painter.drawLine(QPointF(t.margins.left() * dpm, y),
                             QPointF((t.OrientedPageSize().width() - t.margins.right()) * dpm, y));
            continue;
        }
        double x = t.margins.left();
        for (std::size_t i = 0; i < tpl.cells.size(); ++i) {
            const CellTemplate& cell = tpl.cells[i];
            const QRectF box = toDevice(x, placed.top, cell.width, row.height);
            x += cell.width;
            const QString text = DisplayLines(report.CellText(row, i, page)).join(u'\n');
            if (!options.highlight.isEmpty() && text.contains(options.highlight, Qt::CaseInsensitive)) {
                painter.fillRect(box, kHighlight);
            }
            if (cell.style.frame) {
                painter.setPen(framePen);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box);
            }
            if (text.isEmpty()) continue;
            const QRectF inner = box.adjusted(kCellPaddingX * dpm, kCellPaddingY * dpmY, -kCellPaddingX * dpm,
                                              -kCellPaddingY * dpmY);
            painter.setFont(FittingFont(CellFont(t, cell.style), text, inner.width(), painter.device()));
            painter.setPen(Qt::black);
            painter.drawText(inner, static_cast<int>(ToQt(cell.style.align) | Qt::AlignVCenter), text);
        }
    }
    painter.restore();
}

void SetUpPrinter(QPrinter& printer, const PreparedReport& report) {
    const ReportTemplate& t = *report.layout;
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(t.pageSize, QPageSize::Millimeter),
                                      t.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

bool PrintPages(QPrinter& printer, const PreparedReport& report, int from, int to, const PaintOptions& options) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    from = std::max(from, 0);
    to = std::min(to, report.PageCount() - 1);
    for (int p = from; p <= to; ++p) {
        if (p > from) printer.newPage();
        PaintPage(painter, report, p, options);
    }
    return painter.end();
}

}  // namespace tessaro::report
