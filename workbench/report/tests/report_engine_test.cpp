/*
 * Checks that a report engine goes on using its last good template when a later load fails. The
 * test writes a sound and a broken template to a temporary directory, then loads missing, sound,
 * missing and broken files in turn on one engine. After each load it prepares the same job and
 * looks at the first record cell, so the order of the steps matters.
 */
#include "workbench/report/report_engine.h"

#include "fake_job.h"
#include "layout_helpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tessaro::report {
namespace {

using testing::FakeJob;

// The file closes when the function returns, so the text is on disk before the engine loads it.
void Write(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QString FirstRecordCell(const PreparedReport& report) {
    for (const PreparedRow& row : report.rows) {
        if (row.band == BandKind::Record) return report.CellText(row, 0, row.firstPage);
    }
    return QStringLiteral("<none>");
}

TEST(ReportEngine, KeepsTheLastTemplateWhenTheNextIsMissingOrBroken) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("Rep_03.frf"));
    const QString broken = dir.filePath(QStringLiteral("Rep_02.frf"));
    Write(a, "band record\nrow\ncell 20 \"A:[MY_FUNC(0)]\"\n");
    Write(broken, "band record\nrow\ncell 20 \"[MY_FUNC(0\"\n");

    ReportEngine engine;
    FakeJob job = FakeJob::TwoGroups(2);

    // Nothing loaded yet, and the file is missing: one blank page, the data
    // still walked.
    EXPECT_EQ(engine.Load(dir.filePath(QStringLiteral("Rep_01.frf"))), TemplateFile::Status::Missing);
    EXPECT_FALSE(engine.HasTemplate());
    PreparedReport blank = engine.Prepare(job, job);
    EXPECT_EQ(blank.PageCount(), 1);
    EXPECT_EQ(blank.recordCount, 2);
    EXPECT_EQ(FirstRecordCell(blank), QStringLiteral("<none>"));

    EXPECT_EQ(engine.Load(a), TemplateFile::Status::Loaded);
    // "A:" is literal text from the template and 1 is column 0 of the first record, so the result
    // identifies both template and row.
    EXPECT_EQ(FirstRecordCell(engine.Prepare(job, job)), QStringLiteral("A:1"));

    EXPECT_EQ(engine.Load(dir.filePath(QStringLiteral("Rep_13.frf"))), TemplateFile::Status::Missing);
    EXPECT_EQ(engine.TemplatePath(), a);
    EXPECT_EQ(FirstRecordCell(engine.Prepare(job, job)), QStringLiteral("A:1"));

    TemplateError error;
    EXPECT_EQ(engine.Load(broken, &error), TemplateFile::Status::Invalid);
    EXPECT_EQ(error.line, 3);
    EXPECT_EQ(engine.TemplatePath(), a);
    EXPECT_EQ(FirstRecordCell(engine.Prepare(job, job)), QStringLiteral("A:1"));
    // Only the first line of the message is compared; it names the file without its directory.
    EXPECT_EQ(DescribeTemplateError(broken, error).section(u'\n', 0, 0),
              QStringLiteral("Το πρότυπο εκτύπωσης «Rep_02.frf» έχει λάθος στη γραμμή 3:"));
}

}  // namespace
}  // namespace tessaro::report
