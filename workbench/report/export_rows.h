// The rows the text exports carry: the title band, then the page header of
// the first page, the records and the summary. Rules, spaces and footers are
// page furniture and stay on paper.
#pragma once

#include "workbench/report/prepared_report.h"

#include <QString>
#include <vector>

namespace tessaro::report {

struct ExportRows {
    std::vector<const PreparedRow*> title;
    std::vector<const PreparedRow*> body;  // header, records, summary
};

ExportRows CollectExportRows(const PreparedReport& report);

// A cell's text on one line: its non-empty lines joined by a blank.
QString OneLineText(const PreparedReport& report, const PreparedRow& row, std::size_t cell);

}  // namespace tessaro::report
