/*
 * Draws the placed rows of a prepared report on a painter and runs the page loop of a printout.
 * PrintPages calls PaintPage for each page in the range, and PaintPage converts millimetres to
 * device units, walks the page's rows and hands the text of each cell that is not blank to
 * CellFonts. CellFonts measures the lines, shrinks the font if they are too wide and places them
 * one by one. PaintPage saves and restores the painter, so no pen or font carries over to the next
 * page or to the caller's last page.
 */
#include "workbench/report/page_painter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <map>
#include <vector>
#include <tuple>

namespace tessaro::report {
namespace {

constexpr double kFramePenMm = 0.2;
const QColor kHighlight(255, 236, 120);
constexpr double kSmallestScale = 0.4;

// The fonts of a page's cells with their metrics on the device, made once
// per style (a page has hundreds of cells and a handful of styles).
class CellFonts {
public:
    CellFonts(const ReportTemplate& layout, QPaintDevice* device) : layout_(layout), device_(device) {}

    // Draws the lines of a cell inside `inner`, aligned and centred
    // vertically. A text wider than its cell is drawn smaller rather than
    // cut: a clipped coordinate would print as a different number.
    void Draw(QPainter& painter, const CellStyle& style, const QStringList& lines, const QRectF& inner) {
        const Entry& entry = For(style);
        std::vector<double> widths;
        widths.reserve(static_cast<std::size_t>(lines.size()));
        double widest = 0;
        for (const QString& line : lines) {
            widths.push_back(entry.metrics.horizontalAdvance(line));
            widest = std::max(widest, widths.back());
        }
        // The second test covers lines without any width, which would otherwise be a divisor of
        // zero below when the cell is narrower than its padding.
        if (widest <= inner.width() || widest <= 0) {
            DrawLines(painter, entry.font, entry.metrics, widths, style.align, lines, inner);
            return;
        }
        // The factor 0.98 leaves a little slack, as glyph widths need not scale exactly with the
        // point size. With 20 units of room and a line of 25 the scale is 0.784, so 10 pt becomes
        // 7.84 pt. Below kSmallestScale the text shrinks no further and may run past the cell.
        const double scale = std::max(kSmallestScale, inner.width() / widest * 0.98);
        QFont smaller = entry.font;
        smaller.setPointSizeF(entry.font.pointSizeF() * scale);
        const QFontMetricsF metrics(smaller, device_);
        // Centring and right alignment work from these widths, so they are measured again in the
        // smaller font.
        for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = metrics.horizontalAdvance(lines[static_cast<qsizetype>(i)]);
        DrawLines(painter, smaller, metrics, widths, style.align, lines, inner);
    }

private:
    struct Entry {
        QFont font;
        QFontMetricsF metrics;
    };

    const Entry& For(const CellStyle& style) {
        // The family and the default size come from the one template this object serves, so the
        // three style fields are enough to tell fonts apart. Alignment and frame do not affect the
        // font and stay out of the key.
        const auto key = std::make_tuple(style.bold, style.italic, style.size);
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            QFont font = CellFont(layout_, style);
            it = entries_.emplace(key, Entry{font, QFontMetricsF(font, device_)}).first;
        }
        // The reference stays valid while other styles are added, since a std::map does not move
        // its entries.
        return it->second;
    }

    // Placing each line by hand is several times faster than the rectangle
    // form of drawText, which lays the text out anew for every cell.
    static void DrawLines(QPainter& painter, const QFont& font, const QFontMetricsF& metrics,
                          const std::vector<double>& widths, Align align, const QStringList& lines,
                          const QRectF& inner) {
        painter.setFont(font);
        const double lineHeight = metrics.height();
        // Centres the block of lines, then steps down to the first baseline. With two lines of
        // height 10, an ascent of 8 and a centre at 50, the baselines are 48 and 58.
        double baseline = inner.center().y() - lineHeight * static_cast<double>(lines.size()) / 2 + metrics.ascent();
        for (qsizetype i = 0; i < lines.size(); ++i, baseline += lineHeight) {
            // An empty line is not drawn but still moves the baseline, so blank lines inside a
            // cell keep their height.
            if (lines[i].isEmpty()) continue;
            const double w = widths[static_cast<std::size_t>(i)];
            double x = inner.left();
            if (align == Align::Center) x = inner.center().x() - w / 2;
            else if (align == Align::Right) x = inner.right() - w;
            painter.drawText(QPointF(x, baseline), lines[i]);
        }
    }

    // Neither the template nor the device is owned; both must outlive this object, which PaintPage
    // keeps local to one call.
    const ReportTemplate& layout_;
    QPaintDevice* device_;
    std::map<std::tuple<bool, bool, double>, Entry> entries_;
};

}  // namespace

QStringList DisplayLines(const QString& text) {
    if (!text.contains(u'\r') && !text.contains(u'\n')) return {text.trimmed()};
    QStringList lines = TextLines(text);
    for (QString& line : lines) line = line.trimmed();
    return lines;
}

QFont CellFont(const ReportTemplate& layout, const CellStyle& style) {
    QFont font(layout.fontFamily);
    // A style size of 0 means the template's default size. The layouter applies the same rule when
    // it computes row heights, so the two must change together.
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
    // Device units per millimetre, taken for each axis because the resolutions may differ. At 600
    // dpi this is about 23.6, which makes the 0.2 mm frame pen about 4.7 units wide.
    const double dpm = painter.device()->logicalDpiX() / 25.4;
    const double dpmY = painter.device()->logicalDpiY() / 25.4;
    auto toDevice = [&](double x, double y, double w, double h) {
        return QRectF(x * dpm, y * dpmY, w * dpm, h * dpmY);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QPen framePen(Qt::black, kFramePenMm * dpm);
    CellFonts fonts(t, painter.device());

    for (const PlacedRow& placed : report.pages[static_cast<std::size_t>(page)].rows) {
        const PreparedRow& row = report.rows[placed.row];
        const RowTemplate& tpl = *row.row;
        if (tpl.kind == RowTemplate::Kind::Space) continue;
        if (tpl.kind == RowTemplate::Kind::Rule) {
            // A rule runs through the middle of its row's height and spans the sheet from margin
            // to margin, whatever the widths of the cells in other rows.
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
            // Moved on before the blank-cell exit below, so that a blank cell still takes up its
            // width and the cells after it stay in their columns.
            x += cell.width;
            const QStringList lines = DisplayLines(report.CellText(row, i, page));
            const bool empty = lines.size() == 1 && lines.front().isEmpty();
            if (!options.highlight.isEmpty() && !empty &&
                std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                    return line.contains(options.highlight, Qt::CaseInsensitive);
                })) {
                // Filled before the frame and the text are drawn, or it would cover them.
                painter.fillRect(box, kHighlight);
            }
            if (cell.style.frame) {
                painter.setPen(framePen);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box);
            }
            // Leaves only after the frame is drawn: a blank cell keeps its border.
            if (empty) continue;
            const QRectF inner = box.adjusted(kCellPaddingX * dpm, kCellPaddingY * dpmY, -kCellPaddingX * dpm,
                                              -kCellPaddingY * dpmY);
            painter.setPen(Qt::black);
            fonts.Draw(painter, cell.style, lines, inner);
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

PrintOutcome PrintPages(QPrinter& printer, const PreparedReport& report, int from, int to,
                        const PaintOptions& options, const PageProgress& progress) {
    QPainter painter;
    if (!painter.begin(&printer)) return PrintOutcome::Failed;
    // The range is cut to the pages that exist. For a report of 5 pages, -1 to 99 becomes 0 to 4;
    // a range that ends up empty skips the loop.
    from = std::max(from, 0);
    to = std::min(to, report.PageCount() - 1);
    for (int p = from; p <= to; ++p) {
        // The printer starts out on a fresh page, so a new one is asked for only between pages.
        if (p > from) printer.newPage();
        PaintPage(painter, report, p, options);
        if (progress && !progress(p - from + 1, to - from + 1)) {
            printer.abort();
            painter.end();
            return PrintOutcome::Cancelled;
        }
    }
    // Compared after the clamping, so a range that stops before the report's last page leaves this
    // page out. If the loop drew nothing, the printer's first page is still unused and no new one
    // is needed.
    if (options.lastPage && to == report.PageCount() - 1) {
        if (to >= from) printer.newPage();
        options.lastPage(painter, QRectF(QPointF(0, 0), QSizeF(printer.width(), printer.height())));
    }
    return painter.end() ? PrintOutcome::Done : PrintOutcome::Failed;
}

}  // namespace tessaro::report
