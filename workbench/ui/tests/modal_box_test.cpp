// Boxes a command opens, answered by the user through the real event loop:
// nothing scripts the answer. A box stays open for five seconds while its
// command waits, then a key goes to the box the way the window system
// delivers it (a window blocked by a modal one gets nothing), and the
// program has to take the next command.
#include "app_fixture.h"

#include "core/system_kind.h"
#include "workbench/ui/long_work.h"
#include "workbench/ui/qt_prompter.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <functional>

namespace tessaro::ui_test {
namespace {

constexpr int kReadingMs = 5000;   // the user reads the box this long
constexpr int kGiveUpMs = 15000;   // a box no key reaches is closed by force

// The box of a command that is on screen and takes the input now.
QMessageBox* OpenBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

bool AnyProgressDialogShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QProgressDialog*>(w) && w->isVisible()) return true;
    return false;
}

// What the user saw of a box, and whether the key reached it.
struct BoxSeen {
    QString text;
    bool progressOverIt = false;
    bool tookTheKey = false;
};

// Keeps the next box open for kReadingMs, then presses `key` in it.
class User : public QObject {
public:
    explicit User(Qt::Key key) : key_(key) {
        QTimer::singleShot(kReadingMs, Qt::PreciseTimer, this, [this] { Answer(); });
        QTimer::singleShot(kGiveUpMs, Qt::PreciseTimer, this, [this] { GiveUp(); });
    }
    std::vector<BoxSeen> seen;

private:
    void Answer() {
        QMessageBox* box = OpenBox();
        BoxSeen s;
        s.progressOverIt = AnyProgressDialogShown() || !box;
        if (box) s.text = box->text();
        // Sent to whatever window the box lives in; the window system drops
        // it when another modal window blocks that one.
        QWidget* target = box ? box : QApplication::activeModalWidget();
        if (target && target->windowHandle()) QTest::keyClick(target->windowHandle(), key_);
        QApplication::processEvents();
        s.tookTheKey = box && !box->isVisible();
        seen.push_back(s);
    }
    void GiveUp() {
        // The program is stuck: free it so that the test can end and fail.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->done(0);
        }
    }
    Qt::Key key_;
};

class ModalBoxTest : public ::testing::Test {
public:  // the cases of the table below prepare their jobs through it
    ModalBoxTest() {
        SetRegionalSample("1,500.3");
        CaptureSeparators();
        ProgramSetup setup;
        setup.programFolder = folder.path();
        app = std::make_unique<WorkbenchApp>(prompter, dialogs, setup, &table, &table);
        prompter.SetParentWindow(&app->Main());
        app->Main().show();
        QApplication::setActiveWindow(&app->Main());
        QApplication::processEvents();
    }
    ~ModalBoxTest() override {
        app.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Workbench& wb() { return app->Model(); }
    TMainF& main() { return app->Main(); }

    // A command key pressed in the main window.
    void Press(Qt::Key key) {
        QTest::keyClick(main().windowHandle(), key, Qt::ControlModifier);
        QApplication::processEvents();
    }

    std::filesystem::path WriteFile(const char* name, const std::string& text) {
        const std::filesystem::path path = std::filesystem::path(folder.path().toStdString()) / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    QTemporaryDir folder;
    QtPrompter prompter;
    ScriptedDialogs dialogs;
    OneSheetTable table{prompter};
    std::unique_ptr<WorkbenchApp> app;
};

struct BoxCase {
    const char* name;
    std::function<void(ModalBoxTest&)> prepare;  // the job before the command
    Qt::Key command;                             // with Ctrl
    Qt::Key answer;
    const char* boxStartsWith;
};

class ABoxOfACommand : public ModalBoxTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ABoxOfACommand, StaysAnswerableForAsLongAsTheUserReadsItAndTheProgramGoesOn) {
    const BoxCase& c = GetParam();
    c.prepare(*this);
    QElapsedTimer clock;
    clock.start();
    User user(c.answer);
    Press(c.command);  // returns when the command is over

    ASSERT_EQ(user.seen.size(), 1u) << "the command ended before the box was answered";
    EXPECT_GE(clock.elapsed(), kReadingMs);
    EXPECT_TRUE(user.seen[0].text.startsWith(QString::fromUtf8(c.boxStartsWith))) << user.seen[0].text.toStdString();
    EXPECT_FALSE(user.seen[0].progressOverIt) << "a progress dialog covered the box";
    EXPECT_TRUE(user.seen[0].tookTheKey) << "the box did not take the key: the program was stuck";
    EXPECT_LT(clock.elapsed(), kGiveUpMs);
    EXPECT_FALSE(AnyProgressDialogShown());

    // The next command is taken: back in the main window (as a click on it
    // would bring the user), New empties the grid and marks the points as typed.
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    wb().SetLabel4("x");
    Press(Qt::Key_N);
    EXPECT_EQ(wb().Job().Label4(), kLabelTyped);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ABoxOfACommand,
    ::testing::Values(
        BoxCase{"ConvertAtStartUp", [](ModalBoxTest&) {}, Qt::Key_C, Qt::Key_Escape, "Δεν έχει οριστεί"},
        BoxCase{"BadNumberInACell",
                [](ModalBoxTest& t) {
                    t.wb().Sets().InitialSet.Kind = skUTM;
                    t.wb().Sets().FinalSet.Kind = skBessel;
                    t.wb().HG().SetCell(1, 1, "200000");
                    t.wb().HG().SetCell(2, 1, "44x");
                },
                Qt::Key_C, Qt::Key_Return, "Error in transofmation of 44x"},
        BoxCase{"EndOfALidra2Import",
                [](ModalBoxTest& t) {
                    t.dialogs.answers.push_back(
                        QString::fromStdString(t.WriteFile("job.txt", "P1~200000~440000~12\r\n").string()));
                },
                Qt::Key_S, Qt::Key_Escape, "Στο αρχείο δεν περιγράφεται"}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// The progress dialog itself, around a box: the time the box is open is not
// work, and a dialog already up steps aside for the box and comes back.
TEST_F(ModalBoxTest, TheProgressDialogCountsOnlyWorkingTimeAndStepsAsideForABox) {
    LongWork work(&main(), QStringLiteral("Μετατροπή 100 σημείων..."), wb(), {500, 0});
    auto askAndAnswerAfter = [&](int ms) {
        QTimer::singleShot(ms, [] {
            if (QMessageBox* box = OpenBox()) QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        return prompter.ShowMessage("Ερώτηση", IconKind::Warning, ButtonSet::Ok);
    };

    work.Step(10, 100);
    askAndAnswerAfter(1200);  // longer than the dialog waits for
    work.Step(20, 100);
    EXPECT_FALSE(work.Shown()) << "the time in the box counted as work";
    EXPECT_LT(work.WorkedMs(), 500);

    QTest::qWait(600);  // work
    work.Step(30, 100);
    ASSERT_TRUE(work.Shown());

    bool coveredTheBox = true;
    QTimer::singleShot(300, [&] {
        coveredTheBox = AnyProgressDialogShown() || !OpenBox();
    });
    askAndAnswerAfter(600);
    EXPECT_FALSE(coveredTheBox);
    work.Step(40, 100);
    EXPECT_TRUE(work.Shown()) << "the work goes on, and so does its dialog";
    EXPECT_EQ(work.Value(), 400);
    work.Step(100, 100);
    EXPECT_FALSE(work.Shown());
}

}  // namespace
}  // namespace tessaro::ui_test
