/*
 * Exports small prepared jobs as CSV, HTML, RTF and PDF, checking the first three by their content
 * and the PDF by progress calls and the files left on disk. SmallJob builds each report from the
 * shared two-group template, whose one title row, two heading rows and row per record give the
 * counts expected below. The text formats must leave out the page footer, while the PDF test
 * depends on a job long enough to fill several pages.
 */
#include "workbench/report/report_export.h"

#include "fake_job.h"
#include "layout_helpers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tessaro::report {
namespace {

using testing::FakeJob;

PreparedReport SmallJob(FakeJob& job) {
    // The job goes in twice because it is both the data source and the report functions.
    return PrepareReport(testing::TemplateFrom(testing::kTwoGroupTemplate), job, job, testing::FixedClock());
}

TEST(CsvExport, TitleHeadingsOnceAndOneLinePerRecord) {
    FakeJob job = FakeJob::TwoGroups(3);
    job.title = "Έργο 12; Κόρινθος";
    const QByteArray csv = ExportCsv(SmallJob(job));

    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    ASSERT_TRUE(csv.endsWith("\r\n"));
    // The first three bytes are the byte-order mark checked above, and they would otherwise stick
    // to the first line.
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    // Every line has five fields, so a spanning cell is followed by empty ones: the title by four,
    // each system name by one. The title is quoted for its semicolon, and the seconds mark is
    // doubled inside quotes, so 2.5" ends in three quote characters. The carriage return between
    // UTM and its description becomes a blank.
    const QStringList expected = {
        QStringLiteral("\"Έργο 12; Κόρινθος\";;;;"),
        QStringLiteral(";UTM (λο=0.000);;BESSEL;"),
        QStringLiteral("Α/Α;EAST;NORTH;φ;λ"),
        QStringLiteral("1;200001.125;4200001.500;\"38o 0΄ 1.2345\"\"\";\"23o 43΄ 2.5\"\"\""),
        QStringLiteral("2;200002.125;4200002.500;\"38o 0΄ 1.2345\"\"\";\"23o 43΄ 2.5\"\"\""),
        QStringLiteral("3;200003.125;4200003.500;\"38o 0΄ 1.2345\"\"\";\"23o 43΄ 2.5\"\"\""),
        QString(),  // after the last CR LF
    };
    EXPECT_EQ(lines, expected);
}

TEST(CsvExport, HeadingsAppearOnceHoweverManyPages) {
    FakeJob job = FakeJob::TwoGroups(200);
    const PreparedReport report = SmallJob(job);
    // Without several pages the headings would not repeat on paper, and the count of one below
    // would prove nothing.
    ASSERT_GT(report.PageCount(), 2);
    const QString csv = QString::fromUtf8(ExportCsv(report));
    EXPECT_EQ(csv.count(QStringLiteral("Α/Α;EAST")), 1);
    // One title line, two heading lines and 200 records, each with a single CR LF; a line break
    // kept inside a cell would raise the count.
    EXPECT_EQ(csv.count(QStringLiteral("\r\n")), 1 + 2 + 200);
    EXPECT_FALSE(csv.contains(QStringLiteral("Σελίδα")));  // footers stay on paper
}

TEST(HtmlExport, ATableWithHeadingsInItsHeadAndARowPerRecord) {
    FakeJob job = FakeJob::TwoGroups(3);
    job.title = "Σημεία <Α & Β>";
    const QString html = QString::fromUtf8(ExportHtml(SmallJob(job)));

    EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Σημεία &lt;Α &amp; Β&gt;</title>")));

    // Cutting at the report table keeps anything before it out of the row and column counts.
    const QString report = html.section(QStringLiteral("<table class=\"report\""), 1);
    const QString head = report.section(QStringLiteral("<thead>"), 1).section(QStringLiteral("</thead>"), 0, 0);
    const QString body = report.section(QStringLiteral("<tbody>"), 1).section(QStringLiteral("</tbody>"), 0, 0);
    // Only the two heading rows belong in the head; the title row must not be counted there.
    EXPECT_EQ(head.count(QStringLiteral("<tr>")), 2);
    EXPECT_TRUE(head.contains(QStringLiteral("<th class=\"c b f\" colspan=\"2\">UTM<br>(λο=0.000)</th>")));
    EXPECT_TRUE(head.contains(QStringLiteral("<th class=\"c b f\">φ</th><th class=\"c b f\">λ</th>")));
    EXPECT_EQ(body.count(QStringLiteral("<tr>")), 3);
    EXPECT_TRUE(body.contains(QStringLiteral(
        "<tr><td class=\"c f\">2</td><td class=\"r f\">200002.125</td><td class=\"r f\">4200002.500</td>"
        "<td class=\"r f\">38o 0΄ 1.2345&quot;</td>")));
    // The cell edges at 0, 20, 60, 100, 140 and 180 mm make five columns.
    EXPECT_EQ(report.count(QStringLiteral("<col ")), 5);
    EXPECT_FALSE(html.contains(QStringLiteral("Σελίδα")));
}

TEST(RtfExport, OpensAsGreekRtfAndCarriesEveryRow) {
    FakeJob job = FakeJob::TwoGroups(3);
    const QByteArray rtf = ExportRtf(SmallJob(job));

    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1253\\deff0\\uc1"));
    EXPECT_TRUE(rtf.contains("\\fcharset161 DejaVu Sans"));
    // A4 in twips, 1440 to the inch: 210 / 25.4 * 1440 rounds to 11906 and 297 / 25.4 * 1440 to
    // 16838.
    EXPECT_TRUE(rtf.contains("\\paperw11906\\paperh16838"));
    for (char c : rtf) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "RTF must be 7-bit";
    EXPECT_EQ(rtf.count('{'), rtf.count('}'));

    // Greek as \uN with its Windows-1253 byte after it.
    EXPECT_TRUE(rtf.contains("\\u924\\'cc\\u949\\'e5\\u964\\'f4\\u945\\'e1"));  // "Μετα" of the title
    EXPECT_TRUE(rtf.contains("\\u966\\'f6\\cell"));                             // φ
    EXPECT_TRUE(rtf.contains("38o 0\\u900\\'b4 1.2345\"\\cell"));             // the minutes mark
    EXPECT_TRUE(rtf.contains("\\b UTM\\line (\\u955\\'eb\\u959\\'ef=0.000)\\cell"));

    EXPECT_EQ(rtf.count("\\row"), 1 + 2 + 3);
    EXPECT_EQ(rtf.count("\\trhdr"), 2);
    // The title cell has no frame, which leaves three and five heading cells plus five for each of
    // the three records.
    EXPECT_EQ(rtf.count("\\clbrdrt"), 3 + 5 + 5 * 3);  // the framed cells
    EXPECT_FALSE(rtf.contains("\\u931\\'d3\\u949\\'e5\\u955\\'eb"));  // no "Σελ"ίδα footer
}

TEST(PdfExportProgress, ReportsEachPageAndStoppingLeavesNoFile) {
    FakeJob job = FakeJob::TwoGroups(150);
    const PreparedReport report = SmallJob(job);
    ASSERT_GE(report.PageCount(), 3);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stopped.pdf"));

    std::vector<int> seen;
    // The preset text shows that stopping clears the error, so a caller can tell a stop from a
    // failure.
    QString error = QStringLiteral("untouched");
    EXPECT_FALSE(ExportReport(report, ExportFormat::Pdf, path, &error, [&](int done, int total) {
        EXPECT_EQ(total, report.PageCount());
        seen.push_back(done);
        // Returning false stops the export: page 1 gives true, page 2 gives false, and no third
        // call may follow.
        return done < 2;
    }));
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    // Listing the whole directory also catches a partial file written under another name.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "no temporary file left";

    // The same report and path must still export in full after the stopped run.
    seen.clear();
    EXPECT_TRUE(ExportReport(report, ExportFormat::Pdf, path, &error, [&](int done, int) {
        seen.push_back(done);
        return true;
    }));
    EXPECT_EQ(static_cast<int>(seen.size()), report.PageCount());
    EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
}  // namespace tessaro::report
