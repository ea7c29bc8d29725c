// Saving a prepared report in the formats the preview offers. PDF is the
// pages as printed; the text formats carry the title, the headings once and
// one line per record, lined up in columns.
#pragma once

#include "workbench/report/page_painter.h"
#include "workbench/report/prepared_report.h"

#include <QByteArray>
#include <QString>

namespace tessaro::report {

enum class ExportFormat { Pdf, Csv, Html, Rtf };

// Delimited text: ";" between fields, UTF-8 with a byte-order mark, CR LF.
QByteArray ExportCsv(const PreparedReport& report);
// One HTML page (UTF-8): the title, then a table with the headings in its head.
QByteArray ExportHtml(const PreparedReport& report);
// RTF (ASCII; Greek as \u escapes with Windows-1253 fallbacks).
QByteArray ExportRtf(const PreparedReport& report);

// Writes `report` to `path`; on failure returns false and says why in
// `error`. A PDF export stopped through `progress` returns false with an
// empty `error` and leaves no file behind.
bool ExportReport(const PreparedReport& report, ExportFormat format, const QString& path, QString* error,
                  const PageProgress& progress = {});

// The text of the report's title band, lines joined by blanks (document
// titles of the exports).
QString ReportTitle(const PreparedReport& report);

}  // namespace tessaro::report
