/*
 * Drives the print preview window through its public calls, its triggered actions and a simulated
 * key press, over a template written to a temporary folder. The fixture loads that template into a
 * ReportEngine, and each test builds its windows on that engine with a FakeJob as both record
 * source and functions. Tests that read page counts or geometry show the window and wait for it to
 * be exposed first. Results are read from the status text, the current page, the Qt preview widget
 * or the saved files.
 */
#include "workbench/report/report_preview.h"

#include "fake_job.h"
#include "layout_helpers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolBar>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tessaro::report {
namespace {

using testing::FakeJob;

// Each test gets its own folder, template file and engine. Members are destroyed in reverse order,
// so the folder is removed only after the engine is gone.
class Preview : public ::testing::Test {
protected:
    // A failed ASSERT here makes the framework skip the test body, so tests may rely on a loaded
    // template.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        templatePath_ = dir_.filePath(QStringLiteral("Rep_03.frf"));
        QFile f(templatePath_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testing::kTwoGroupTemplate.toUtf8());
        // Closing flushes the text to disk before the engine reads the same path.
        f.close();
        ASSERT_EQ(engine_.Load(templatePath_), TemplateFile::Status::Loaded);
    }

    QTemporaryDir dir_;
    QString templatePath_;
    ReportEngine engine_;
};

TEST_F(Preview, OffersEveryCommand) {
    FakeJob job = FakeJob::TwoGroups(3);
    ReportPreview preview(engine_, job, job);
    for (const char* name : {"zoomIn", "zoomOut", "fitWidth", "fitPage", "firstPage", "priorPage", "nextPage",
                             "lastPage", "load", "save", "print", "find", "help", "exit"}) {
        // EXPECT rather than ASSERT, so that one run names every command that is absent.
        EXPECT_NE(preview.Command(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(preview.windowTitle(), QStringLiteral(" Προεπισκόπηση Εκτύπωσης"));
    preview.show();
    // The Qt preview widget generates its pages when it is shown, so its page count means nothing
    // before this point.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    EXPECT_EQ(preview.View()->pageCount(), 1);
    EXPECT_TRUE(preview.StatusText().contains(QStringLiteral("Σελίδα 1 από 1")));
    EXPECT_TRUE(preview.StatusText().contains(QStringLiteral("Rep_03.frf")));

    // Fixes the starting zoom, which would otherwise depend on how the page was fitted to the
    // window.
    preview.View()->setZoomFactor(1.0);
    preview.Command(QStringLiteral("zoomIn"))->trigger();
    EXPECT_NEAR(preview.View()->zoomFactor(), 1.25, 1e-9);
    preview.Command(QStringLiteral("zoomOut"))->trigger();
    preview.Command(QStringLiteral("zoomOut"))->trigger();
    // Each step is a factor of 1.25: 1.0 goes up to 1.25, back to 1.0, then down to 0.8.
    EXPECT_NEAR(preview.View()->zoomFactor(), 0.8, 1e-9);

    preview.Command(QStringLiteral("exit"))->trigger();
    EXPECT_FALSE(preview.isVisible());
}

// A page of the program's own after the report (the job's map) is one more
// page of the preview: drawn there, counted in the status line, reached by
// "last page".
TEST_F(Preview, APageAfterTheReportIsShownAndCounted) {
    FakeJob job = FakeJob::TwoGroups(3);
    ReportPreview preview(engine_, job, job);
    int drawn = 0;
    // Set before the window is shown, so the pages generated on showing already include it.
    preview.SetLastPage([&](QPainter&, const QRectF& page) {
        ++drawn;
        EXPECT_GT(page.width(), 0);
    });
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    // Three records fill one page, as the test above shows, and the extra page makes two.
    EXPECT_EQ(preview.View()->pageCount(), 2);
    // At least once, not exactly once, since the widget may ask for its pages again.
    EXPECT_GE(drawn, 1);
    EXPECT_TRUE(preview.StatusText().contains(QStringLiteral("Σελίδα 1 από 2"))) << preview.StatusText().toStdString();
    preview.Command(QStringLiteral("lastPage"))->trigger();
    EXPECT_EQ(preview.View()->currentPage(), 2);
}

TEST_F(Preview, FindGoesToThePageOfEachMatchInTurn) {
    FakeJob job = FakeJob::TwoGroups(150);
    // The two marked cells differ in letter case from the searched word, and the second has a
    // suffix, so the search must ignore case and match part of a cell. Record 5 is on page 1,
    // record 150 on the last.
    job.cells[5][0] = "ΚΟΡΥΦΗ";
    job.cells[150][0] = "κορυφη-2";  // the last record: on the last page
    ReportPreview preview(engine_, job, job);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    const int pages = preview.View()->pageCount();
    ASSERT_GE(pages, 3);

    EXPECT_TRUE(preview.FindNext(QStringLiteral("Κορυφη")));
    EXPECT_EQ(preview.CurrentPage(), 1);
    EXPECT_TRUE(preview.FindNext(QStringLiteral("Κορυφη")));
    // The second call goes on from the previous match instead of finding record 5 again.
    EXPECT_EQ(preview.CurrentPage(), pages);
    EXPECT_TRUE(preview.FindNext(QStringLiteral("Κορυφη")));  // wraps round
    EXPECT_EQ(preview.CurrentPage(), 1);
    EXPECT_TRUE(preview.StatusText().contains(QStringLiteral("Βρέθηκε το «Κορυφη»")));

    EXPECT_FALSE(preview.FindNext(QStringLiteral("ΧΧΧ")));
    EXPECT_TRUE(preview.StatusText().contains(QStringLiteral("Δεν βρέθηκε το «ΧΧΧ»")));

    // Typing in the find box and pressing Enter runs the same search.
    auto* box = preview.findChild<QLineEdit*>(QStringLiteral("findText"));
    ASSERT_NE(box, nullptr);
    // This text occurs only in the last record, and the last successful search ended on page 1, so
    // reaching the last page shows that Enter started a search.
    box->setText(QStringLiteral("κορυφη-2"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(preview.CurrentPage(), pages);
}

TEST_F(Preview, LoadAnotherTemplateAndSaveEachFormat) {
    FakeJob job = FakeJob::TwoGroups(2);
    ReportPreview preview(engine_, job, job);

    const QString other = dir_.filePath(QStringLiteral("Names.frf"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // With no title or header band, the first prepared row is a record, which is why rows.front()
    // can be checked below. MY_FUNC(0) gives the record's number.
    f.write("band record\nrow\ncell 30 \"Σημείο [MY_FUNC(0)]\"\n");
    f.close();
    ASSERT_TRUE(preview.LoadTemplate(other));
    EXPECT_EQ(preview.Report().recordCount, 2);
    EXPECT_EQ(preview.Report().rows.front().texts.front(), QStringLiteral("Σημείο 1"));
    // Loading through the window changes the engine it was given, not a private copy.
    EXPECT_EQ(engine_.TemplatePath(), other);

    struct Case {
        const char* name;
        ExportFormat format;
        // The bytes the saved file must begin with, enough to tell the formats apart.
        QByteArray start;
    };
    const Case cases[] = {
        {"out.pdf", ExportFormat::Pdf, "%PDF-"},
        {"out.csv", ExportFormat::Csv, "\xEF\xBB\xBF\xCE\xA3"},  // BOM, "Σ"
        {"out.htm", ExportFormat::Html, "<!DOCTYPE html>"},
        {"out.rtf", ExportFormat::Rtf, "{\\rtf1"},
    };
    for (const Case& c : cases) {
        const QString path = dir_.filePath(QString::fromLatin1(c.name));
        EXPECT_EQ(ReportPreview::FormatForPath(path), c.format) << c.name;
        // Saving must succeed before the file is opened and its first bytes are compared.
        ASSERT_TRUE(preview.SaveAs(path, c.format)) << c.name;
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().startsWith(c.start)) << c.name;
    }
    // An extension without a matching format gives an empty optional, not a default format.
    EXPECT_FALSE(ReportPreview::FormatForPath(QStringLiteral("out.doc")).has_value());
}

// At its first size the whole tool bar is in view: nothing, help and exit
// included, hides behind the extension button.
TEST_F(Preview, EveryToolBarCommandIsVisibleAtTheFirstSize) {
    FakeJob job = FakeJob::TwoGroups(3);
    ReportPreview preview(engine_, job, job);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    auto* bar = preview.findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    for (const char* name : {"zoomIn", "print", "find", "help", "exit"}) {
        // widgetForAction gives null when the action has no place on the bar, which is a different
        // failure from a button that is hidden.
        QWidget* button = bar->widgetForAction(preview.Command(QString::fromLatin1(name)));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        EXPECT_LE(button->geometry().right(), bar->width()) << name;
    }
    // The whole window fits the screen (the test screen is 800 x 600, smaller
    // than the 1024 x 768 the bar once did not fit).
    const QRect screen = preview.screen()->availableGeometry();
    // frameGeometry includes the title bar and borders, and availableGeometry leaves out space the
    // desktop reserves, so this compares what the user really sees.
    EXPECT_LE(preview.frameGeometry().width(), screen.width());
    EXPECT_LE(preview.frameGeometry().height(), screen.height());
}

TEST_F(Preview, SaveProposesTheJobsNameInTheFolderOfTheLastSave) {
    FakeJob job = FakeJob::TwoGroups(3);
    ReportPreview preview(engine_, job, job);
    preview.SetSaveSuggestion({dir_.path(), QStringLiteral("Οικόπεδο: 12/Α")});
    // The colon and the slash, which cannot stand in a Windows file name, each become an
    // underscore; the space stays.
    EXPECT_EQ(preview.ProposedSavePath(), dir_.filePath(QStringLiteral("Οικόπεδο_ 12_Α.pdf")));
    // Without a job name the proposal falls back to a fixed one.
    preview.SetSaveSuggestion({dir_.path(), QString()});
    EXPECT_EQ(QFileInfo(preview.ProposedSavePath()).fileName(), QStringLiteral("Εκτύπωση.pdf"));

    // A save elsewhere: the next preview proposes that folder.
    QTemporaryDir other;
    ASSERT_TRUE(preview.SaveAs(QDir(other.path()).filePath(QStringLiteral("a.csv")), ExportFormat::Csv));
    ReportPreview next(engine_, job, job);
    next.SetSaveSuggestion({dir_.path(), QStringLiteral("job")});
    // The folder of the last save wins over the suggested folder, while the name still comes from
    // the suggestion. The extension is pdf although the last save was a csv.
    EXPECT_EQ(next.ProposedSavePath(), QDir(other.path()).filePath(QStringLiteral("job.pdf")));
}

}  // namespace
}  // namespace tessaro::report
