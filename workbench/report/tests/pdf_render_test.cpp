// The PDF export read back by an independent reader (poppler): its text, its
// fonts, and the page rendered to an image.
#include "workbench/report/report_export.h"

#include "fake_job.h"
#include "layout_helpers.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace tessaro::report {
namespace {

using testing::FakeJob;

QString RunTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Share of dark pixels in a band of the page, between two heights in mm.
double Ink(const QImage& page, double fromMm, double toMm) {
    const double dpm = page.height() / 297.0;
    int dark = 0, all = 0;
    for (int y = static_cast<int>(fromMm * dpm); y < static_cast<int>(toMm * dpm); ++y) {
        for (int x = 0; x < page.width(); ++x, ++all) {
            if (qGray(page.pixel(x, y)) < 128) ++dark;
        }
    }
    return all ? static_cast<double>(dark) / all : 0;
}

class PdfExport : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"pdftotext", "pdftoppm", "pdffonts", "pdfinfo"}) {
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                << tool << " is missing (poppler-utils; scripts/setup installs it)";
        }
        ASSERT_TRUE(QDir().mkpath(QStringLiteral(TESSARO_TEST_OUTPUT_DIR)));
    }
    QString Out(const char* name) const {
        return QDir(QStringLiteral(TESSARO_TEST_OUTPUT_DIR)).filePath(QString::fromLatin1(name));
    }
};

TEST_F(PdfExport, PageShowsTitleHeadingsAndNumbersInGreek) {
    FakeJob job = FakeJob::TwoGroups(4);
    const PreparedReport report =
        PrepareReport(testing::TemplateFrom(testing::kTwoGroupTemplate), job, job, testing::FixedClock());
    const QString pdf = Out("small_job.pdf");
    QString error;
    ASSERT_TRUE(ExportReport(report, ExportFormat::Pdf, pdf, &error)) << error.toStdString();

    // The text layer: what a reader copies or searches, Greek included.
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString& expected :
         {QStringLiteral("Μετατροπή Συστήματος Προβολής"), QStringLiteral("UTM"), QStringLiteral("(λο=0.000)"),
          QStringLiteral("BESSEL"), QStringLiteral("Α/Α"), QStringLiteral("NORTH"), QStringLiteral("200004.125"),
          QStringLiteral("4200003.500"), QStringLiteral("38o 0΄ 1.2345\""), QStringLiteral("Σελίδα 1 από 1")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages: +1\n"))));

    // The glyphs come from an embedded font, not from the reader's.
    const QString fonts = RunTool(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSans"))) << fonts.toStdString();
    for (const QString& line : fonts.split(u'\n').mid(2)) {
        if (line.trimmed().isEmpty()) continue;
        EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << "font not embedded: " << line.toStdString();
    }

    // The page as pixels: a sheet of A4 with ink where the title, the
    // headings and the records are, and none in the margins.
    const QString prefix = Out("small_job_page");
    RunTool(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-singlefile"), pdf, prefix});
    QImage page(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 827, 2);
    EXPECT_NEAR(page.height(), 1169, 2);
    EXPECT_GT(Ink(page, 15, 22), 0.005) << "title";
    EXPECT_GT(Ink(page, 22, 35), 0.01) << "headings";
    EXPECT_GT(Ink(page, 35, 45), 0.01) << "records";
    EXPECT_EQ(Ink(page, 0, 14), 0) << "top margin";
    EXPECT_EQ(Ink(page, 80, 270), 0) << "below the records";
    EXPECT_GT(Ink(page, 272, 283), 0.001) << "footer";
}

}  // namespace
}  // namespace tessaro::report
