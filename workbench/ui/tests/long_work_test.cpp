// Long commands through the real windows: the progress dialog comes up,
// its bar moves, the windows behind it take no input, and it goes when the
// command is done.
#include "app_fixture.h"

#include "core/system_kind.h"
#include "workbench/ui/long_work.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

namespace tessaro::ui_test {
namespace {

class LongWorkTest : public AppTest {
protected:
    // n points in the central UTM zone with a Hatt target.
    void Job(int n) {
        wb().SetSp1(n);
        {
            PointGrid::Batch batch(wb().HG());
            for (int r = 1; r <= n; ++r) {
                wb().HG().SetCell(1, r, std::to_string(200000 + r % 100 * 30) + ".000");
                wb().HG().SetCell(2, r, std::to_string(440000 + r / 100 * 30) + ".500");
            }
        }
        wb().Sets().InitialSet.Kind = skUTM;
        wb().Sets().FinalSet.Kind = skHatt;
        wb().Sets().FinalSet.Fo = 37.75L;
        wb().Sets().FinalSet.Lo = -0.25L;
    }

    // What the screen showed while the command ran: the bar of a visible
    // progress dialog, sampled whenever events were processed.
    struct Seen {
        std::vector<int> values;
        QString label;
        bool waitCursor = false;
        bool stayedAfterEscape = true;
    };
    Seen Watch(QAction* command) {
        Seen seen;
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            for (QProgressDialog* d : main().findChildren<QProgressDialog*>()) {
                if (!d->isVisible()) continue;
                if (seen.values.empty()) {
                    seen.label = d->labelText();
                    QTest::keyClick(d, Qt::Key_Escape);
                    d->close();
                    seen.stayedAfterEscape = d->isVisible();
                }
                seen.values.push_back(d->value());
                const QCursor* c = QApplication::overrideCursor();
                seen.waitCursor |= c && c->shape() == Qt::WaitCursor;
            }
        });
        probe.start();
        command->trigger();
        probe.stop();
        return seen;
    }
};

TEST_F(LongWorkTest, ALongConversionShowsABarThatMovesAndGoesAwayWhenDone) {
    ShowMain();
    const int n = 5000;
    Job(n);
    app->SetProgressTiming({0, 0});  // at once, so that the test does not wait half a second
    const Seen seen = Watch(main().ConvertAct);

    ASSERT_GE(seen.values.size(), 3u) << "the dialog came up and was repainted while the work ran";
    EXPECT_EQ(seen.label, QStringLiteral("Μετατροπή 5000 σημείων..."));
    EXPECT_TRUE(seen.stayedAfterEscape);
    EXPECT_TRUE(seen.waitCursor);
    for (std::size_t i = 1; i < seen.values.size(); ++i) EXPECT_GE(seen.values[i], seen.values[i - 1]);
    EXPECT_GT(seen.values.back(), seen.values.front()) << "the bar advanced";
    EXPECT_LT(seen.values.front(), LongWork::kBarMaximum / 2);
    EXPECT_GT(seen.values.back(), LongWork::kBarMaximum / 2);

    // Done: no dialog, the normal cursor, every point converted.
    for (QProgressDialog* d : main().findChildren<QProgressDialog*>()) EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(wb().HG().Cell(5, n).empty());
    EXPECT_EQ(wb().Progress(), nullptr);
}

TEST_F(LongWorkTest, AShortCommandNeverShowsTheDialog) {
    ShowMain();
    Job(300);
    const Seen seen = Watch(main().ConvertAct);  // the usual half second
    EXPECT_TRUE(seen.values.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(wb().HG().Cell(5, 300).empty());
}

// An export is the one long command that may stop: its dialog offers
// Cancel, and a cancelled export leaves the file that was there as it was,
// with nothing beside it; not cancelled, the same export writes the file.
TEST_F(LongWorkTest, ALongExportOffersCancelWhichLeavesTheOldFile) {
    ShowMain();
    const int n = 20000;
    Job(n);
    main().ConvertAct->trigger();
    ASSERT_FALSE(wb().HG().Cell(5, n).empty());
    const QString path = folder.filePath(QStringLiteral("points.gpkg"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older file");
    }
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    app->SetProgressTiming({0, 0});
    prompter.shown.clear();

    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        dialogs.answers.push_back(path);
        QString buttonText;
        int shownValue = -1;
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            for (QProgressDialog* d : main().findChildren<QProgressDialog*>()) {
                if (!d->isVisible() || !buttonText.isEmpty()) continue;
                auto* button = d->findChild<QPushButton*>();
                if (button == nullptr || !button->isVisible()) continue;
                buttonText = button->text();
                shownValue = d->value();
                if (cancel) button->click();
            }
        });
        probe.start();
        main().ToAsciiAct->trigger();
        probe.stop();

        EXPECT_EQ(buttonText, QStringLiteral("Ακύρωση"));
        EXPECT_LT(shownValue, LongWork::kBarMaximum) << "the dialog came up while the export ran";
        for (QProgressDialog* d : main().findChildren<QProgressDialog*>()) EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(prompter.shown.empty());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), before);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (cancel) EXPECT_EQ(bytes, QByteArray("older file"));
        else EXPECT_TRUE(bytes.startsWith("SQLite format 3")) << "the export wrote its file";
    }
}

}  // namespace
}  // namespace tessaro::ui_test
