// The delimited-text and HTML exports.
#include "workbench/report/column_grid.h"
#include "workbench/report/export_rows.h"
#include "workbench/report/page_painter.h"
#include "workbench/report/report_export.h"

#include <QStringList>

namespace tessaro::report {
namespace {

QString CsvField(const QString& text) {
    // Only the separator and the quote call for quoting: a;b becomes "a;b", and 5" becomes "5"""
    // with its quote doubled.
    if (!text.contains(u';') && !text.contains(u'"')) return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString HtmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString HtmlCellText(const PreparedReport& report, const PreparedRow& row, std::size_t cell) {
    QStringList lines = DisplayLines(report.CellText(row, cell, row.firstPage));
    // Each line is escaped before the join, so that the <br> put between them remains markup.
    for (QString& line : lines) line = HtmlEscaped(line);
    // A heading whose first line is empty (a group without a system) keeps
    // its height; trailing empty lines do not.
    while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines.join(QStringLiteral("<br>"));
}

QString Millimetres(double mm) {
    // QString::number writes a decimal point whatever the locale, as CSS needs: 12.5 becomes
    // 12.50mm.
    return QString::number(mm, 'f', 2) + QStringLiteral("mm");
}

QString HtmlCell(const PreparedReport& report, const PreparedRow& row, const GridCell& placed, bool heading) {
    const CellTemplate& cell = row.row->cells[placed.cell];
    // The one-letter classes are defined in the style sheet that ExportHtml writes; the two must
    // change together.
    QStringList classes;
    switch (cell.style.align) {
        case Align::Left: classes << QStringLiteral("l"); break;
        case Align::Center: classes << QStringLiteral("c"); break;
        case Align::Right: classes << QStringLiteral("r"); break;
    }
    if (cell.style.bold) classes << QStringLiteral("b");
    if (cell.style.italic) classes << QStringLiteral("i");
    if (cell.style.frame) classes << QStringLiteral("f");
    const QString tag = heading ? QStringLiteral("th") : QStringLiteral("td");
    QString html = u'<' + tag + QStringLiteral(" class=\"") + classes.join(u' ') + u'"';
    if (placed.span > 1) html += QStringLiteral(" colspan=\"%1\"").arg(placed.span);
    // A size of 0 writes no style, and the cell inherits the font size of the body.
    if (cell.style.size > 0) html += QStringLiteral(" style=\"font-size:%1pt\"").arg(cell.style.size);
    html += u'>' + HtmlCellText(report, row, placed.cell) + QStringLiteral("</") + tag + u'>';
    return html;
}

QString HtmlRow(const PreparedReport& report, const PreparedRow& row, const ColumnGrid& grid, bool heading) {
    QString html = QStringLiteral("<tr>");
    // The first grid column not yet covered. Place returns the cells from left to right, so the
    // value after the last cell is where the row ends.
    int covered = 0;
    for (const GridCell& placed : grid.Place(row)) {
        html += HtmlCell(report, row, placed, heading);
        covered = placed.column + placed.span;
    }
    // A row that is shorter than the grid is filled up with one empty cell: with 6 columns and a
    // last cell at column 2 spanning 2, `covered` is 4 and the filler spans 2.
    if (covered < grid.ColumnCount()) {
        html += QStringLiteral("<td colspan=\"%1\"></td>").arg(grid.ColumnCount() - covered);
    }
    return html + QStringLiteral("</tr>\n");
}

QString HtmlTable(const PreparedReport& report, const std::vector<const PreparedRow*>& rows,
                  const QString& className) {
    // A report without title rows gets no empty title table.
    if (rows.empty()) return {};
    // The grid comes from this table's rows alone, so the title's cell widths do not split the
    // columns of the records.
    const ColumnGrid grid(rows);
    double width = 0;
    QString html = QStringLiteral("<colgroup>");
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        html += QStringLiteral("<col style=\"width:%1\">").arg(Millimetres(grid.ColumnWidth(c)));
        width += grid.ColumnWidth(c);
    }
    html += QStringLiteral("</colgroup>\n");
    // Rows are gathered by band and keep their order within it; the head is written first and the
    // foot last, wherever their rows stood in the list. Title rows fall under the default and go
    // into the table body.
    QString head, body, foot;
    for (const PreparedRow* row : rows) {
        switch (row->band) {
            case BandKind::Header: head += HtmlRow(report, *row, grid, true); break;
            case BandKind::Summary: foot += HtmlRow(report, *row, grid, false); break;
            default: body += HtmlRow(report, *row, grid, false); break;
        }
    }
    if (!head.isEmpty()) html += QStringLiteral("<thead>\n") + head + QStringLiteral("</thead>\n");
    html += QStringLiteral("<tbody>\n") + body + QStringLiteral("</tbody>\n");
    if (!foot.isEmpty()) html += QStringLiteral("<tfoot>\n") + foot + QStringLiteral("</tfoot>\n");
    // The opening tag is put in front at the end because the width is known only after the columns
    // are summed. The fixed table layout in the style sheet needs this width to honour the column
    // widths as given.
    return QStringLiteral("<table class=\"%1\" style=\"width:%2\">\n").arg(className, Millimetres(width)) + html +
           QStringLiteral("</table>\n");
}

}  // namespace

QByteArray ExportCsv(const PreparedReport& report) {
    const ExportRows rows = CollectExportRows(report);
    // The columns come from the body rows only. Title cells are not placed on this grid: they fill
    // the fields from the left, one each, and the row is padded with empty fields up to the column
    // count.
    const ColumnGrid grid(rows.body);
    QStringList lines;
    for (const PreparedRow* row : rows.title) {
        QStringList fields;
        for (std::size_t i = 0; i < row->texts.size(); ++i) fields << CsvField(OneLineText(report, *row, i));
        while (fields.size() < grid.ColumnCount()) fields << QString();
        lines << fields.join(u';');
    }
    for (const PreparedRow* row : rows.body) {
        // Each grid column has a field, empty at first. A spanning cell fills only the first of
        // its columns, so A, then X over two columns, then B gives A;X;;B and the records below
        // stay aligned.
        QStringList fields(grid.ColumnCount());
        for (const GridCell& placed : grid.Place(*row)) {
            // A cell without width at the right edge of the grid starts one past the last column;
            // it has no field and is passed over.
            if (placed.column < fields.size()) fields[placed.column] = CsvField(OneLineText(report, *row, placed.cell));
        }
        lines << fields.join(u';');
    }
    // UTF-8 with a byte-order mark, unlike the program's Windows-1253 point
    // files: a spreadsheet on Windows takes the mark to mean UTF-8 whatever
    // the system's code page, where 1253 without a mark reads right only on
    // a Greek Windows. ';' is the list separator of the Greek regional
    // settings, so the fields split on opening.
    QByteArray out("\xEF\xBB\xBF");
    // The last line also ends in CR LF, and a report without rows leaves only the byte-order mark.
    for (const QString& line : lines) out += line.toUtf8() + "\r\n";
    return out;
}

QByteArray ExportHtml(const PreparedReport& report) {
    const ReportTemplate& t = *report.layout;
    const ExportRows rows = CollectExportRows(report);
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"el\">\n<head>\n<meta charset=\"utf-8\">\n");
    html += QStringLiteral("<title>") + HtmlEscaped(ReportTitle(report)) + QStringLiteral("</title>\n");
    // The two markers are filled one after the other, the font family first and then the size. A
    // percent sign followed by a digit anywhere else in this text would be taken for a marker too.
    html += QStringLiteral(
                "<style>\n"
                "body { font-family: \"%1\", \"DejaVu Sans\", Arial, sans-serif; font-size: %2pt; margin: 10mm; }\n"
                "table { border-collapse: collapse; table-layout: fixed; margin-bottom: 4mm; }\n"
                "th, td { padding: 0.6mm 1mm; vertical-align: middle; font-weight: normal; overflow: hidden; }\n"
                ".l { text-align: left; } .c { text-align: center; } .r { text-align: right; }\n"
                ".b { font-weight: bold; } .i { font-style: italic; }\n"
                ".f { border: 0.2mm solid #000; }\n"
                "</style>\n</head>\n<body>\n")
                .arg(HtmlEscaped(t.fontFamily))
                .arg(t.fontSize);
    // Title and records are separate tables, each with its own columns and total width; their
    // order here is their order on the page.
    html += HtmlTable(report, rows.title, QStringLiteral("title"));
    html += HtmlTable(report, rows.body, QStringLiteral("report"));
    html += QStringLiteral("</body>\n</html>\n");
    // The encoding has to match the charset declared in the head.
    return html.toUtf8();
}

}  // namespace tessaro::report
