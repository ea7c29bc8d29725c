// The six templates shipped in Reports/: each loads, fits its sheet, and
// asks for exactly the data of its grid shape.
#include "workbench/report/report_engine.h"

#include "fake_job.h"

#include <QDir>
#include <gtest/gtest.h>
#include <set>

namespace tessaro::report {
namespace {

// What a template is made for: the number of column groups in the grid, and whether its first
// column is headed for point names or for running numbers.
struct Shipped {
    const char* file;
    int groups;
    bool named;
};

// The last digit falls as the groups rise, groups being 5 less that digit: Rep_03 has 2, Rep_01
// has 4. A first digit of 1 marks the named variant.
constexpr Shipped kShipped[] = {
    {"Rep_03.frf", 2, false}, {"Rep_02.frf", 3, false}, {"Rep_01.frf", 4, false},
    {"Rep_13.frf", 2, true},  {"Rep_12.frf", 3, true},  {"Rep_11.frf", 4, true},
};

// The folder is a string literal supplied by the build, so the test reads the real templates
// wherever it is started.
QString PathOf(const char* file) {
    return QDir(QStringLiteral(TESSARO_REPORTS_DIR)).filePath(QString::fromLatin1(file));
}

TEST(ShippedTemplates, EachLoadsAndFitsItsSheet) {
    for (const Shipped& s : kShipped) {
        TemplateFile t = ReadReportTemplate(PathOf(s.file));
        ASSERT_EQ(t.status, TemplateFile::Status::Loaded)
            << s.file << ": line " << t.error.line << " " << t.error.message.toStdString();
        const ReportTemplate& r = t.report;
        // Cells may use the sheet's width as it is turned, less the side margins: 210 with margins
        // of 10 and 10, say, leaves 190.
        const double usable = r.OrientedPageSize().width() - r.margins.left() - r.margins.right();
        for (const auto& band : r.bands) {
            for (const RowTemplate& row : band) {
                // A row without cells sums to 0 and passes.
                double width = 0;
                for (const CellTemplate& cell : row.cells) width += cell.width;
                EXPECT_LE(width, usable + 1e-9) << s.file;
            }
        }
    }
}

TEST(ShippedTemplates, AskForTheTitleEveryGroupAndEveryColumn) {
    for (const Shipped& s : kShipped) {
        ReportEngine engine;
        ASSERT_EQ(engine.Load(PathOf(s.file)), TemplateFile::Status::Loaded) << s.file;
        testing::FakeJob job;
        // Each group needs one system name, one description and two captions, the pair for its two
        // columns.
        for (int g = 1; g <= s.groups; ++g) {
            job.systems.push_back("S" + std::to_string(g));
            job.descriptions.push_back("\r(d" + std::to_string(g) + ")");
            job.captions.push_back("X" + std::to_string(g));
            job.captions.push_back("Y" + std::to_string(g));
        }
        // Three rows of cells, the first for headings, give the two records expected below. Four
        // groups make 2 * 4 + 1 = 9 columns.
        job.cells.assign(3, std::vector<std::string>(2 * s.groups + 1, "c"));
        const PreparedReport report = engine.Prepare(job, job);

        // As a set, calls repeated for each record count once. Comparing for equality then catches
        // a call too many as well as one left out; two groups expect 1 + 2 * 4 + 5 = 14 different
        // calls.
        std::set<std::string> calls(job.calls.begin(), job.calls.end());
        std::set<std::string> expected{"GENTITL()"};
        for (int g = 1; g <= s.groups; ++g) {
            const std::string n = std::to_string(g);
            expected.insert({"SYSNAME(" + n + ")", "BASCOR(" + n + ")", "COOR(" + n + ",1)", "COOR(" + n + ",2)"});
        }
        for (int c = 0; c <= 2 * s.groups; ++c) expected.insert("MY_FUNC(" + std::to_string(c) + ")");
        EXPECT_EQ(calls, expected) << s.file;
        EXPECT_EQ(report.recordCount, 2) << s.file;
        EXPECT_EQ(report.PageCount(), 1) << s.file;

        // The first column is headed for numbers or for names.
        bool headed = false;
        // The heading may stand in any header row, and the check for empty texts protects
        // texts[0].
        for (const PreparedRow& row : report.rows) {
            if (row.band == BandKind::Header && !row.texts.empty() &&
                row.texts[0] == (s.named ? QStringLiteral("Σημείο") : QStringLiteral("Α/Α"))) {
                headed = true;
            }
        }
        EXPECT_TRUE(headed) << s.file;
    }
}

}  // namespace
}  // namespace tessaro::report
