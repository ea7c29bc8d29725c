// Prepares a report: walks the data source, fills the template's rows
// through the report functions, and lays the rows out on pages.
#pragma once

#include "workbench/report/prepared_report.h"
#include "workbench/report/report_source.h"

#include <QDateTime>

namespace tessaro::report {

struct PrepareOptions {
    QDateTime now = QDateTime::currentDateTime();
    // A data source that never reports its end stops here.
    int maxRecords = 2'000'000;
};

PreparedReport PrepareReport(std::shared_ptr<const ReportTemplate> layout, ReportDataSource& data,
                             ReportFunctions& functions, const PrepareOptions& options = {});

}  // namespace tessaro::report
