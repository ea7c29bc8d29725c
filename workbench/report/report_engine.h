// The report engine of the print command: holds the template loaded last and
// prepares reports from it.
#pragma once

#include "workbench/report/prepared_report.h"
#include "workbench/report/report_layout.h"
#include "workbench/report/report_source.h"
#include "workbench/report/report_template.h"

#include <memory>

namespace tessaro::report {

class ReportEngine {
public:
    // Loads the template at `path`. A missing file loads nothing, and so
    // does a file that cannot be read or parsed (Invalid, with the reason in
    // `error`): either way the engine keeps the template it had.
    TemplateFile::Status Load(const QString& path, TemplateError* error = nullptr);

    bool HasTemplate() const { return layout_ != nullptr; }
    // The file the current template came from; empty when there is none.
    const QString& TemplatePath() const { return path_; }

    // Without a template the report has one blank page.
    PreparedReport Prepare(ReportDataSource& data, ReportFunctions& functions,
                           const PrepareOptions& options = {}) const;

    // Where the last printout was saved, for the next preview's Save.
    const QString& LastSaveFolder() const { return lastSaveFolder_; }
    void SetLastSaveFolder(const QString& folder) { lastSaveFolder_ = folder; }

private:
    std::shared_ptr<const ReportTemplate> layout_;
    QString path_;
    QString lastSaveFolder_;
};

// "Rep_03.frf, γραμμή 7: ..." for a message box.
QString DescribeTemplateError(const QString& path, const TemplateError& error);

}  // namespace tessaro::report
