// Pictures of printing for the screenshots script: a sample conversion (UTM
// to the national grid through the sheet "Αθήναι-Πειραιεύς", intermediate
// systems shown) printed through the shipped template; writes the preview
// window and the first page as PNG, and the four exports beside them.
//
//   report-snapshot OUTPUT_FOLDER
#include "core/number_text.h"
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "data/table/coef_table.h"
#include "workbench/model/report_data.h"
#include "workbench/model/workbench.h"
#include "workbench/report/page_painter.h"
#include "workbench/report/report_export.h"
#include "workbench/report/report_preview.h"
#include "workbench/report/workbench_report.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <cstdio>

using namespace tessaro;

namespace {

// The origin texts are degrees and minutes: 37o 45 is the 37.75 and -0o 15 the -0.25 that main
// sets as Fo and Lo, where Kod and Periox are repeated too. Change them together.
CoefRow AthensPiraeus() {
    CoefRow row;
    row.intkod = 19;
    row.f = "37o 45";
    row.l = "-0o 15";
    row.kod = 19;
    row.periox = "Αθήναι-Πειραιεύς";
    row.a = {452996.01, 0.9996362, 0.0057472, -7.00E-011, -1.10E-010, -2.80E-010};
    row.b = {4178032.26, -0.0057297, 0.9996069, -5.00E-11, 8.00E-10, -8.70E-10};
    return row;
}

// Returns the exit code so that main can report and leave in one statement; wrong usage exits with
// 2 instead.
int Fail(const char* what) {
    std::fprintf(stderr, "report-snapshot: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Created before the arguments are counted because QApplication removes the options that Qt
    // itself understands from argc and argv.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: report-snapshot OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath creates absent parent folders too and succeeds when the folder already exists.
    if (!QDir().mkpath(out.path())) return Fail("cannot create the output folder");

    // The sample fixes the comma for thousands and the point for decimals before the separators
    // are captured, so the pictures do not depend on the machine's settings.
    SetRegionalSample("1,500.3");
    CaptureSeparators();
    testing::ScriptedPrompter prompter;
    CoefTable table;
    table.AddRow(AthensPiraeus());
    // The workbench is handed the prompter and the table's address, so both are declared first and
    // outlive it.
    Workbench wb(prompter, &table);
    wb.SetProgramFolder(TESSARO_BIN_DIR);
    wb.SetEditTitlos("Μετατροπή Συστήματος Προβολής — Πειραιάς");

    const int points = 14;
    wb.SetSp1(points);
    SystType& ini = wb.Sets().InitialSet;
    SystType& fin = wb.Sets().FinalSet;
    ini.Kind = skUTM;
    ini.Lo = 0;
    fin.Kind = skEgsa;
    fin.Fo = 37.75L;
    fin.Lo = -0.25L;
    fin.Kod = 19;
    fin.Periox = "Αθήναι-Πειραιεύς";
    // Data rows start at 1. The fraction is appended as text, which avoids any rounding: the first
    // point is 196731.125 and 436517.480, the last 206234.125 and 443238.480.
    for (int i = 1; i <= points; ++i) {
        wb.EditCell(1, i, std::to_string(196000 + 731 * i) + ".125");
        wb.EditCell(2, i, std::to_string(436000 + 517 * i) + ".480");
    }
    wb.Convert();
    // Nobody is there to answer a message, so any the conversion raised ends the run with its text
    // as the error.
    if (!prompter.shown.empty()) return Fail(prompter.shown.front().text.c_str());

    report::ReportEngine engine;
    ReportData data(wb);
    report::WorkbenchReportSource source(data);
    // The template path is asked for only after the conversion, when the grid has its final shape.
    if (engine.Load(QString::fromStdString(data.TemplatePath())) != report::TemplateFile::Status::Loaded) {
        return Fail("the template did not load");
    }

    report::ReportPreview preview(engine, source, source);
    preview.resize(1100, 800);
    preview.show();
    // The program never enters Qt's event loop, so pending layout and painting happen only in
    // these calls. The second one lets the new zoom take effect before the window is grabbed.
    app.processEvents();
    preview.View()->setZoomMode(QPrintPreviewWidget::FitToWidth);
    app.processEvents();
    if (!preview.grab().save(out.filePath(QStringLiteral("report-preview.png")))) return Fail("cannot write a PNG");

    const report::PreparedReport& prepared = preview.Report();
    const QSizeF sheet = prepared.layout->OrientedPageSize();
    const double dpi = 110;
    // Millimetres to pixels: an upright A4 sheet of 210 by 297 becomes 909 by 1286 at 110 dpi.
    QImage page(qRound(sheet.width() / 25.4 * dpi), qRound(sheet.height() / 25.4 * dpi), QImage::Format_RGB32);
    // Gives the image the same resolution in dots per metre, 4331 here, so that sizes in points
    // are painted to the scale of the page.
    page.setDotsPerMeterX(qRound(dpi / 0.0254));
    page.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A new QImage holds undefined pixels until it is filled.
    page.fill(Qt::white);
    {
        // The inner block destroys the painter, which ends painting before the image is saved.
        QPainter painter(&page);
        report::PaintPage(painter, prepared, 0);
    }
    if (!page.save(out.filePath(QStringLiteral("report-page.png")))) return Fail("cannot write a PNG");

    const std::pair<const char*, report::ExportFormat> exports[] = {
        {"report-sample.pdf", report::ExportFormat::Pdf},
        {"report-sample.csv", report::ExportFormat::Csv},
        {"report-sample.html", report::ExportFormat::Html},
        {"report-sample.rtf", report::ExportFormat::Rtf},
    };
    // The first export that fails ends the run; files written before it stay in the folder.
    for (const auto& [name, format] : exports) {
        QString error;
        if (!report::ExportReport(prepared, format, out.filePath(QString::fromLatin1(name)), &error)) {
            return Fail(error.toUtf8().constData());
        }
    }
    std::printf("report-snapshot: wrote report-preview.png, report-page.png and report-sample.* to %s\n", argv[1]);
    return 0;
}
