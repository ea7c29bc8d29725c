#include "workbench/report/page_painter.h"

#include "fake_job.h"
#include "layout_helpers.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace tessaro::report {
namespace {

QImage Paint(const PreparedReport& report, double dpi) {
    const QSizeF sheet = report.layout->OrientedPageSize();
    QImage image(qRound(sheet.width() / 25.4 * dpi), qRound(sheet.height() / 25.4 * dpi), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, report, 0);
    return image;
}

// Dark runs along one pixel row between two x positions in mm.
int DarkRuns(const QImage& image, int y, double fromMm, double toMm, double dpi) {
    int runs = 0;
    bool inRun = false;
    for (int x = qRound(fromMm / 25.4 * dpi); x < qRound(toMm / 25.4 * dpi); ++x) {
        const bool dark = qGray(image.pixel(x, y)) < 128;
        if (dark && !inRun) ++runs;
        inRun = dark;
    }
    return runs;
}

TEST(PagePainter, TextWiderThanItsCellIsShrunkNotCut) {
    // Ten digits "1" need about 20 mm at 9 pt; the cell gives 10 mm.
    auto layout = testing::TemplateFrom(QStringLiteral(
        "page 80x40 landscape\nmargins 10 10 10 10\n"
        "band record\nrow height 10\n cell 12 right \"1111111111\"\n cell 40 left \"1111111111\"\n"));
    testing::FakeJob job = testing::FakeJob::TwoGroups(1);
    const PreparedReport report = PrepareReport(layout, job, job);
    const double dpi = 600;
    const QImage image = Paint(report, dpi);

    // Scan the middle of the row: every stem of the narrow cell shows, as in
    // the wide one, and no ink leaves the narrow cell.
    const int y = qRound(15.0 / 25.4 * dpi);
    EXPECT_EQ(DarkRuns(image, y, 10, 22, dpi), 10);
    EXPECT_EQ(DarkRuns(image, y, 22, 62, dpi), 10);
    EXPECT_EQ(DarkRuns(image, y, 0, 10 + kCellPaddingX - 0.05, dpi), 0);
}

}  // namespace
}  // namespace tessaro::report
