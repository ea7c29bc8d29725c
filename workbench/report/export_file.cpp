// Writing the exports to disk; PDF is painted like paper.
#include "workbench/report/page_painter.h"
#include "workbench/report/report_export.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace tessaro::report {
namespace {

QString WriteFailure(const QString& path, const QString& reason) {
    // Both markers are filled in one call, so a path that itself contains "%2" is not mistaken for
    // the place of the reason.
    return QStringLiteral("Δεν ήταν δυνατή η εγγραφή του αρχείου «%1»:\n%2").arg(path, reason);
}

bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // The steps run in order and stop at the first failure. QSaveFile replaces the target only in
    // commit(), so a failed or short write leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) *error = WriteFailure(path, file.errorString());
        return false;
    }
    return true;
}

bool WritePdf(const PreparedReport& report, const QString& path, QString* error, const PageProgress& progress) {
    const ReportTemplate& t = *report.layout;
    // Written beside the target and moved over it at the end, so a failed
    // export leaves no half-written PDF under the user's name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = WriteFailure(path, file.errorString());
        return false;
    }
    {
        // The writer and the painter live in their own block so that both are gone before the
        // commit below: the PDF has to be complete in the file by then.
        QPdfWriter writer(&file);
        writer.setTitle(ReportTitle(report));
        writer.setCreator(QStringLiteral("Tessaro"));
        writer.setResolution(600);
        // The page margins are zero, so the painter's origin is the corner of the paper and not of
        // a printable area.
        writer.setPageLayout(QPageLayout(QPageSize(t.pageSize, QPageSize::Millimeter),
                                         t.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            if (error) *error = WriteFailure(path, QStringLiteral("PDF"));
            return false;
        }
        for (int p = 0; p < report.PageCount(); ++p) {
            // The writer starts with its first page open, so a new one is asked for only between
            // pages; asking after each page would add a blank one at the end.
            if (p > 0) writer.newPage();
            PaintPage(painter, report, p);
            // The callback gets the number of pages done, from 1 up to the page count. When it
            // returns false the export is dropped and the error text emptied, which lets the
            // caller tell a cancelled export from a failed one.
            if (progress && !progress(p + 1, report.PageCount())) {
                painter.end();
                file.cancelWriting();
                if (error) error->clear();
                return false;
            }
        }
        painter.end();
    }
    if (!file.commit()) {
        if (error) *error = WriteFailure(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace

bool ExportReport(const PreparedReport& report, ExportFormat format, const QString& path, QString* error,
                  const PageProgress& progress) {
    // Only the PDF export reports progress and can be cancelled; the others are built whole in
    // memory and written in one go.
    switch (format) {
        case ExportFormat::Pdf: return WritePdf(report, path, error, progress);
        case ExportFormat::Csv: return WriteBytes(path, ExportCsv(report), error);
        case ExportFormat::Html: return WriteBytes(path, ExportHtml(report), error);
        case ExportFormat::Rtf: return WriteBytes(path, ExportRtf(report), error);
    }
    // Reached only with a value that no case names; `error` is then left untouched.
    return false;
}

}  // namespace tessaro::report
