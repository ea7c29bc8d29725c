/*
 * Feeds the report engine from the workbench's report data through one adapter object, which goes
 * to the print command twice, as data source and as report functions, so both work on the same
 * ReportData.
 */
#include "workbench/report/workbench_report.h"

#include "workbench/report/report_preview.h"

#include <vector>

namespace tessaro::report {

void WorkbenchReportSource::Call(std::string_view name, std::span<const double> args, std::string& result) {
    // The span is copied because ReportData takes its arguments as a vector of real, so each
    // double is converted here.
    const std::vector<real> values(args.begin(), args.end());
    data_.Call(std::string(name), values, result);
}

void PrintWorkbench(QWidget* parent, ReportEngine& engine, Workbench& workbench, std::function<void()> help,
                    LastPage lastPage) {
    ReportData data(workbench);
    WorkbenchReportSource source(data);
    const SaveSuggestion save{QString::fromStdString(data.SaveFolder()), QString::fromStdString(data.SaveName())};
    RunPrintCommand(parent, engine, QString::fromStdString(data.TemplatePath()), source, source, std::move(help), save,
                    std::move(lastPage));
}

}  // namespace tessaro::report
