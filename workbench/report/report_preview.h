// The print preview: the prepared pages with zoom, page turning, load
// (another template), save (PDF, delimited text, HTML, RTF), print, find,
// help and exit.
#pragma once

#include "workbench/report/prepared_report.h"
#include "workbench/report/report_engine.h"
#include "workbench/report/report_export.h"
#include "workbench/report/page_painter.h"

#include <QDialog>
#include <QPrinter>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QToolBar;

namespace tessaro::report {

// What Save proposes: a file name without suffix and the folder it goes in.
struct SaveSuggestion {
    QString folder;  // empty: the folder of the last save, or Documents
    QString name;    // empty: "Εκτύπωση"
};

class ReportPreview : public QDialog {
public:
    ReportPreview(ReportEngine& engine, ReportDataSource& data, ReportFunctions& functions,
                  QWidget* parent = nullptr);

    // The help command runs this; without it a short description of the
    // preview is shown.
    void SetHelp(std::function<void()> help) { help_ = std::move(help); }
    void SetSaveSuggestion(const SaveSuggestion& s);
    // A page printed after the report's pages (the job's map); none when empty.
    void SetLastPage(LastPage lastPage);
    // The path Save proposes.
    QString ProposedSavePath() const;

    const PreparedReport& Report() const { return report_; }
    QPrintPreviewWidget* View() const { return view_; }
    int CurrentPage() const;  // 1-based
    QString StatusText() const;
    QAction* Command(const QString& objectName) const;

    // The commands behind the tool bar, after their dialogs.
    bool LoadTemplate(const QString& path);
    bool SaveAs(const QString& path, ExportFormat format);
    bool FindNext(const QString& text);

    // The export format for a file name, by its suffix.
    static std::optional<ExportFormat> FormatForPath(const QString& path);

private:
    void BuildToolBar(QToolBar* bar);
    void Prepare();
    void ShowPageStatus();
    void OnLoad();
    void OnSave();
    void OnPrint();
    void OnFind();
    void OnHelp();

    ReportEngine& engine_;
    ReportDataSource& data_;
    ReportFunctions& functions_;
    PreparedReport report_;
    QPrinter printer_{QPrinter::HighResolution};
    QPrintPreviewWidget* view_ = nullptr;
    QLineEdit* findBox_ = nullptr;
    QLabel* status_ = nullptr;
    QString highlight_;
    // Where the last match was: page, placed row, cell.
    std::tuple<int, std::size_t, std::size_t> lastMatch_{-1, 0, 0};
    QString lastSearch_;
    QString exportFolder_;
    QString saveName_;
    std::function<void()> help_;
    LastPage lastPage_;

    // The report's pages and the last page after them, if any.
    int PagesInAll() const;
};

// The print command: loads the template at `templatePath` (a missing file
// is passed over silently and the template loaded before is used; a broken
// one is reported, and the one before is used too), then shows the preview.
void RunPrintCommand(QWidget* parent, ReportEngine& engine, const QString& templatePath, ReportDataSource& data,
                     ReportFunctions& functions, std::function<void()> help = {}, const SaveSuggestion& save = {},
                     LastPage lastPage = {});

}  // namespace tessaro::report
