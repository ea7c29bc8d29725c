// The print command of the workbench: the model's report data (template
// choice, data source, report functions) served to the report engine.
#pragma once

#include "workbench/model/report_data.h"
#include "workbench/report/page_painter.h"
#include "workbench/report/report_engine.h"
#include "workbench/report/report_source.h"

#include <functional>

class QWidget;

namespace tessaro::report {

class WorkbenchReportSource : public ReportDataSource, public ReportFunctions {
public:
    explicit WorkbenchReportSource(ReportData& data) : data_(data) {}

    void First() override { data_.First(); }
    void Next() override { data_.Next(); }
    void Prior() override { data_.Prior(); }
    bool EndReached() override { return data_.EndReached(); }
    void Call(std::string_view name, std::span<const double> args, std::string& result) override;

private:
    ReportData& data_;
};

// PrintAct: picks the template for the grid as it is, loads it from
// Reports/ in the program folder (a missing file keeps the engine's last
// template) and opens the preview. `help` is the preview's help command.
// `lastPage`, when given, is printed after the report (the job's map).
void PrintWorkbench(QWidget* parent, ReportEngine& engine, Workbench& workbench, std::function<void()> help = {},
                    LastPage lastPage = {});

}  // namespace tessaro::report
