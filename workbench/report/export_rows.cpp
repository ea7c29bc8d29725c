/*
 * Selects the rows for the text exports and flattens their cells to single lines; the collected
 * pointers refer into report.rows, so they hold only as long as those rows do.
 */
#include "workbench/report/export_rows.h"

#include "workbench/report/page_painter.h"
#include "workbench/report/report_export.h"

namespace tessaro::report {

ExportRows CollectExportRows(const PreparedReport& report) {
    ExportRows rows;
    for (const PreparedRow& row : report.rows) {
        if (!row.exported || row.row->kind != RowTemplate::Kind::Cells) continue;
        (row.band == BandKind::Title ? rows.title : rows.body).push_back(&row);
    }
    return rows;
}

QString OneLineText(const PreparedReport& report, const PreparedRow& row, std::size_t cell) {
    QStringList lines = DisplayLines(report.CellText(row, cell, row.firstPage));
    if (lines.size() == 1) return lines.front();
    // Empty lines would leave double blanks: "A", "", "B" becomes "A B".
    lines.removeAll(QString());
    return lines.join(u' ');
}

QString ReportTitle(const PreparedReport& report) {
    QStringList parts;
    // The loop's reference to the title member keeps the temporary ExportRows alive until the loop
    // ends.
    for (const PreparedRow* row : CollectExportRows(report).title) {
        for (std::size_t i = 0; i < row->texts.size(); ++i) {
            QString text = OneLineText(report, *row, i);
            if (!text.isEmpty()) parts << text;
        }
    }
    return parts.join(u' ');
}

}  // namespace tessaro::report
