/*
 * Runs PrepareReport over a FakeJob and a two-group template, then examines the pages, rows and
 * texts that come back. The job is usually passed twice, once as the record source and once as the
 * functions that fill the cells. A page lists placed rows that index into the report's shared
 * rows, so a row's extent is the placement's top plus the row's height. After a run the job's own
 * reportRow and callsToPrior show how the records were walked.
 */
#include "workbench/report/report_layout.h"

#include "fake_job.h"
#include "layout_helpers.h"

#include <gtest/gtest.h>

namespace tessaro::report {
namespace {

using testing::FakeJob;
using testing::FixedClock;
using testing::PageTexts;
using testing::TemplateFrom;

TEST(ReportLayout, OneRecordPerDataRowEmptyRowsIncluded) {
    FakeJob job = FakeJob::TwoGroups(4);
    // Index 3 of cells comes out as records[2] below: data rows start at index 1, page texts at 0.
    job.cells[3] = {"", "", "", "", ""};  // an empty row in the middle
    const PreparedReport report = PrepareReport(TemplateFrom(testing::kTwoGroupTemplate), job, job, FixedClock());

    ASSERT_EQ(report.PageCount(), 1);
    EXPECT_EQ(report.recordCount, 4);
    EXPECT_EQ(job.reportRow, job.RowCount());  // walked to the end
    const QStringList records = PageTexts(report, 0, BandKind::Record);
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0], QStringLiteral("1|  200001.125 |  4200001.500 |38o 0΄ 1.2345\"|23o 43΄ 2.5\""));
    // Five empty cells joined by four bars, so an empty row still takes a record and the one after
    // it keeps number 4.
    EXPECT_EQ(records[2], QStringLiteral("||||"));
    EXPECT_EQ(records[3].section(u'|', 0, 0), QStringLiteral("4"));

    EXPECT_EQ(PageTexts(report, 0, BandKind::Title), QStringList{QStringLiteral("Μετατροπή Συστήματος Προβολής")});
    // The first header row has three cells, a blank one and one per group; the second has one for
    // each of the five columns.
    EXPECT_EQ(PageTexts(report, 0, BandKind::Header),
              (QStringList{QStringLiteral("|UTM\r(λο=0.000)|BESSEL\r "),
                           QStringLiteral("Α/Α|EAST|NORTH|φ|λ")}));
    EXPECT_EQ(PageTexts(report, 0, BandKind::Footer), QStringList{QStringLiteral("Σελίδα 1 από 1")});
}

TEST(ReportLayout, LongJobsRunOverPagesWithHeadingsOnEach) {
    FakeJob job = FakeJob::TwoGroups(150);
    const PreparedReport report = PrepareReport(TemplateFrom(testing::kTwoGroupTemplate), job, job, FixedClock());

    ASSERT_GE(report.PageCount(), 3);
    EXPECT_EQ(report.recordCount, 150);
    int records = 0;
    for (int p = 0; p < report.PageCount(); ++p) {
        EXPECT_EQ(PageTexts(report, p, BandKind::Title).size(), p == 0 ? 1 : 0) << "page " << p;
        EXPECT_EQ(PageTexts(report, p, BandKind::Header).size(), 2) << "page " << p;
        // The footer names the total as well as the page's own number, and the total is known only
        // once all records have been laid out.
        EXPECT_EQ(PageTexts(report, p, BandKind::Footer),
                  QStringList{QStringLiteral("Σελίδα %1 από %2").arg(p + 1).arg(report.PageCount())});
        const QStringList rows = PageTexts(report, p, BandKind::Record);
        // Stops the test before rows.front() is read; it also means that no page may consist of
        // headings alone.
        ASSERT_FALSE(rows.isEmpty());
        // Records continue in order from page to page.
        EXPECT_EQ(rows.front().section(u'|', 0, 0), QString::number(records + 1));
        records += static_cast<int>(rows.size());

        // Nothing reaches into the footer or off the sheet.
        const auto& page = report.pages[static_cast<std::size_t>(p)];
        // The start values lose to any real row. On a page without a footer, footerTop would stay
        // at 1e9 and fail the last check of the loop.
        double footerTop = 1e9, bodyBottom = 0;
        for (const PlacedRow& placed : page.rows) {
            const PreparedRow& row = report.rows[placed.row];
            if (row.band == BandKind::Footer) footerTop = std::min(footerTop, placed.top);
            else bodyBottom = std::max(bodyBottom, placed.top + row.height);
        }
        // The tolerance lets a body that ends exactly where the footer begins pass despite
        // floating-point rounding.
        EXPECT_LE(bodyBottom, footerTop + 1e-9);
        // 297 is the height of upright A4 in millimetres, so the footer must start at 282 or
        // higher up.
        EXPECT_LE(footerTop, 297.0 - 15.0);
    }
    EXPECT_EQ(records, 150);
}

TEST(ReportLayout, SummaryStaysWithTheLastRecord) {
    const QString text = testing::kTwoGroupTemplate + QStringLiteral(
                                                          "band summary\n"
                                                          "  row height 20\n"
                                                          "    cell 180 \"Σύνολο σημείων: [LINE]\"\n");
    auto layout = TemplateFrom(text);
    // Find the record count whose last record just fits the first page with
    // no room left for the summary.
    int fitting = 0;
    // Stops at the first count that spills onto a second page, leaving the count before it in
    // fitting. Less than one record's height is then free on page 1. Each count gets a fresh job
    // because preparing a report moves the job's reportRow.
    for (int n = 1; n < 80; ++n) {
        FakeJob probe = FakeJob::TwoGroups(n);
        auto withoutSummary = PrepareReport(TemplateFrom(testing::kTwoGroupTemplate), probe, probe, FixedClock());
        if (withoutSummary.PageCount() > 1) break;
        fitting = n;
    }
    // Guards against a search that broke off at once: with fitting at 0 or 1 the expectations
    // below would say little about a full page.
    ASSERT_GT(fitting, 10);
    // If 40 records just fit, for example, the report with a summary must put 39 on page 1 and
    // record 40 with the summary on page 2.
    FakeJob job = FakeJob::TwoGroups(fitting);
    const PreparedReport report = PrepareReport(layout, job, job, FixedClock());
    ASSERT_EQ(report.PageCount(), 2);
    // The last record moved to page 2 beside the summary.
    EXPECT_EQ(PageTexts(report, 1, BandKind::Record).size(), 1);
    EXPECT_EQ(PageTexts(report, 1, BandKind::Summary),
              QStringList{QStringLiteral("Σύνολο σημείων: %1").arg(fitting)});
    EXPECT_GT(job.callsToPrior, 0);  // looking ahead steps back
    // Having stepped back to look ahead, the walk must still finish at the end of the data.
    EXPECT_EQ(job.reportRow, job.RowCount());
}

TEST(ReportLayout, NoRecordsStillGivesHeadedPage) {
    // A job without data rows ends the walk at once, yet one page with both header rows is
    // expected, not a report of no pages.
    FakeJob job = FakeJob::TwoGroups(0);
    const PreparedReport report = PrepareReport(TemplateFrom(testing::kTwoGroupTemplate), job, job, FixedClock());
    ASSERT_EQ(report.PageCount(), 1);
    EXPECT_EQ(report.recordCount, 0);
    EXPECT_EQ(PageTexts(report, 0, BandKind::Header).size(), 2);
}

TEST(ReportLayout, ADataSourceThatNeverEndsIsCutOff) {
    // The walk can never finish by itself here, so only maxRecords can stop it.
    struct Endless : FakeJob {
        bool EndReached() override { return false; }
    } job;
    PrepareOptions options = FixedClock();
    options.maxRecords = 500;
    // The fake's MY_FUNC reads only rows it has; answer every call alike.
    struct Constant : ReportFunctions {
        void Call(std::string_view, std::span<const double>, std::string& result) override { result = "x"; }
    } functions;
    const PreparedReport report =
        PrepareReport(TemplateFrom(testing::kTwoGroupTemplate), job, functions, options);
    // The flag tells a report that was cut off at 500 from one whose data really ended there.
    EXPECT_TRUE(report.truncated);
    EXPECT_EQ(report.recordCount, 500);
}

TEST(ReportLayout, RowsGrowToTheirLines) {
    FakeJob job = FakeJob::TwoGroups(1);
    const PreparedReport report = PrepareReport(TemplateFrom(testing::kTwoGroupTemplate), job, job, FixedClock());
    const PreparedRow* heading = nullptr;
    const PreparedRow* record = nullptr;
    // Keeps the first row of each kind. The pointers lead into report.rows, which does not change
    // while they are used.
    for (const PreparedRow& row : report.rows) {
        if (row.band == BandKind::Header && !heading) heading = &row;
        if (row.band == BandKind::Record && !record) record = &row;
    }
    ASSERT_NE(heading, nullptr) << "no header row";
    ASSERT_NE(record, nullptr) << "no record row";
    // A group heading holds name and description parted by a carriage return, hence two lines. The
    // padding counts once above and once below the whole cell, not per line.
    EXPECT_NEAR(heading->height, 2 * LineHeight(9) + 2 * kCellPaddingY, 1e-9);  // name and description
    EXPECT_NEAR(record->height, LineHeight(9) + 2 * kCellPaddingY, 1e-9);
}

}  // namespace
}  // namespace tessaro::report
