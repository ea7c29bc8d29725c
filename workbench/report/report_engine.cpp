/*
 * Keeps the current template and passes it to the layout code to prepare a report. Load replaces
 * the template and its path together, and only when reading succeeds, so the two always belong to
 * each other.
 */
#include "workbench/report/report_engine.h"

#include <QFileInfo>

namespace tessaro::report {

TemplateFile::Status ReportEngine::Load(const QString& path, TemplateError* error) {
    TemplateFile file = ReadReportTemplate(path);
    if (file.status == TemplateFile::Status::Loaded) {
        layout_ = std::make_shared<const ReportTemplate>(std::move(file.report));
        path_ = path;
    } else if (file.status == TemplateFile::Status::Invalid && error != nullptr) {
        *error = file.error;
    }
    return file.status;
}

PreparedReport ReportEngine::Prepare(ReportDataSource& data, ReportFunctions& functions,
                                     const PrepareOptions& options) const {
    auto layout = layout_ ? layout_ : std::make_shared<const ReportTemplate>();
    // The report gets its own share of the template, so its row pointers stay valid even if a
    // later Load replaces the engine's.
    return PrepareReport(std::move(layout), data, functions, options);
}

QString DescribeTemplateError(const QString& path, const TemplateError& error) {
    const QString name = QFileInfo(path).fileName();
    // A line number of 0 or less means the error has no line to point to.
    if (error.line > 0) {
        return QStringLiteral("Το πρότυπο εκτύπωσης «%1» έχει λάθος στη γραμμή %2:\n%3")
            .arg(name)
            .arg(error.line)
            .arg(error.message);
    }
    return QStringLiteral("Το πρότυπο εκτύπωσης «%1» δεν διαβάστηκε:\n%2").arg(name, error.message);
}

}  // namespace tessaro::report
